// Walks the play-by-play document in document order and answers by node
// kind: first, last, next and previous period, event or play, and the
// period, event or play at the current position. Kinds are tested by class
// derivation, so a sport's own node classes count as the engine kinds.
#pragma once

#include "engine/foundation/tree/DocumentIterator.h"

class CTavrixEvent;
class CTavrixPbpDoc;
class CTavrixPeriod;
class CTavrixSegment;

class UTavrixDocIterator : public UQelLibObjectDocumentIterator {
 public:
  // Starts at the root, forwards.
  explicit UTavrixDocIterator(CTavrixPbpDoc* document);

  // From the start, forwards: the first node of the kind, which becomes
  // current; null when there is none.
  CTavrixPeriod* GetFirstPeriod();
  CTavrixEvent* GetFirstEvent();
  CTavrixSegment* GetFirstSegment();
  // From the last leaf, backwards: the first node of the kind, which becomes
  // current.
  CTavrixEvent* GetLastEvent();
  CTavrixSegment* GetLastSegment();
  // The root's last child; the position does not change.
  CTavrixPeriod* GetLastPeriod() const;
  // From the current node, forwards or backwards, the nearest node of the
  // kind, which becomes current; null (and nothing current) at the end.
  CTavrixPeriod* GetNextPeriod();
  CTavrixEvent* GetNextEvent();
  CTavrixSegment* GetNextSegment();
  CTavrixPeriod* GetPrevPeriod();
  CTavrixEvent* GetPrevEvent();
  CTavrixSegment* GetPrevSegment();
  // The first leaf below the current node (the node itself when it has no
  // children) when it is a play; else null.
  CTavrixSegment* GetCurrentSegment() const;
  // The play's event, the event itself, or a period's first event; else null.
  CTavrixEvent* GetCurrentEvent() const;
  // The play's or the event's period, or the period itself; else null.
  CTavrixPeriod* GetCurrentPeriod() const;

 private:
  enum { kBackward = 0, kForward = 1 };
  // Moves in the direction until the current node is of the kind; with
  // `fromCurrent` the current node itself is tested first.
  template <class Kind>
  Kind* Seek(int direction, bool fromCurrent);
};
