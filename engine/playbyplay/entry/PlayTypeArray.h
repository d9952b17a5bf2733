// A list of (play, sub-play) pairs, in which 0 is "none" when stored and
// "any" when compared.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/foundation/types/PlayTuple.h"

class UPlayTypeArray {
 public:
  void Add(const TPlayTuple& tuple) { m_tuples.push_back(tuple); }
  void Add(int32_t play, int32_t subPlay) { m_tuples.emplace_back(play, subPlay); }
  // TRUE when a stored pair matches, 0 matching anything on either side.
  int FindMatch(const TPlayTuple& tuple) const { return FindMatch(tuple.GetPlay(), tuple.GetSubPlay()); }
  int FindMatch(int32_t play, int32_t subPlay) const;
  // TRUE only for a stored pair equal in both parts.
  int FindSame(const TPlayTuple& tuple) const { return FindSame(tuple.GetPlay(), tuple.GetSubPlay()); }
  int FindSame(int32_t play, int32_t subPlay) const;
  int GetSize() const { return static_cast<int>(m_tuples.size()); }
  const TPlayTuple& GetAt(int index) const { return m_tuples[static_cast<size_t>(index)]; }

 private:
  std::vector<TPlayTuple> m_tuples;
};
