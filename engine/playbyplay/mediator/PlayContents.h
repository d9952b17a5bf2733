// The contents of every play of a document, copied before a rebuild, so that
// a rebuild whose writes are rolled back can put them back: replayed plays
// take the ids of the rows their replay wrote (goals, cards), which the
// rollback takes away again, while the rows they named before come back.
#pragma once

#include <memory>
#include <utility>
#include <vector>

class CTavrixPbpDoc;
class CTavrixSegment;

class CTavrixPlayContents {
 public:
  explicit CTavrixPlayContents(CTavrixPbpDoc* document);
  ~CTavrixPlayContents();
  CTavrixPlayContents(const CTavrixPlayContents&) = delete;
  CTavrixPlayContents& operator=(const CTavrixPlayContents&) = delete;

  // Gives every play its copied contents again (links and flags stay).
  void PutBack();

 private:
  std::vector<std::pair<CTavrixSegment*, std::unique_ptr<CTavrixSegment>>> m_plays;
};
