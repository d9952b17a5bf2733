/*
 * Finds periods, events and plays by moving the base iterator's current node through the tree. The
 * first, next and previous searches, and the last event and play, run through Seek, which sets the
 * direction and steps until a class test succeeds; they differ only in where they start and
 * whether the current node counts. The remaining look-ups read the tree around the root or the
 * current node and leave the position alone, so they can be called in the middle of a walk.
 */
#include "engine/playbyplay/DocIterator.h"

#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"

UTavrixDocIterator::UTavrixDocIterator(CTavrixPbpDoc* document)
    : UQelLibObjectDocumentIterator(document) {}

template <class Kind>
Kind* UTavrixDocIterator::Seek(int direction, bool fromCurrent) {
  // Set before the first step, because NextObject takes no direction of its own. The value stays
  // in force after the search.
  m_nDirection = direction;
  // Without `fromCurrent` the walk leaves the current node first; otherwise repeated calls for the
  // next event would keep returning the same one.
  IQelLibEditableObject* object = fromCurrent ? m_pCurrent : NextObject();
  while (object && !dynamic_cast<Kind*>(object)) object = NextObject();
  return dynamic_cast<Kind*>(object);
}

CTavrixPeriod* UTavrixDocIterator::GetFirstPeriod() {
  return SetToStart() ? Seek<CTavrixPeriod>(kForward, true) : nullptr;
}

CTavrixEvent* UTavrixDocIterator::GetFirstEvent() {
  return SetToStart() ? Seek<CTavrixEvent>(kForward, true) : nullptr;
}

CTavrixSegment* UTavrixDocIterator::GetFirstSegment() {
  return SetToStart() ? Seek<CTavrixSegment>(kForward, true) : nullptr;
}

CTavrixEvent* UTavrixDocIterator::GetLastEvent() {
  return SetToEnd() ? Seek<CTavrixEvent>(kBackward, true) : nullptr;
}

CTavrixSegment* UTavrixDocIterator::GetLastSegment() {
  return SetToEnd() ? Seek<CTavrixSegment>(kBackward, true) : nullptr;
}

CTavrixPeriod* UTavrixDocIterator::GetLastPeriod() const {
  IQelLibEditableObject* root = m_pDocument ? m_pDocument->GetRoot() : nullptr;
  // Only the very last child is tested: if it is not a period the answer is null, even when an
  // earlier sibling is one.
  return root ? dynamic_cast<CTavrixPeriod*>(root->GetTailChild()) : nullptr;
}

CTavrixPeriod* UTavrixDocIterator::GetNextPeriod() { return Seek<CTavrixPeriod>(kForward, false); }

CTavrixEvent* UTavrixDocIterator::GetNextEvent() { return Seek<CTavrixEvent>(kForward, false); }

CTavrixSegment* UTavrixDocIterator::GetNextSegment() {
  return Seek<CTavrixSegment>(kForward, false);
}

CTavrixPeriod* UTavrixDocIterator::GetPrevPeriod() { return Seek<CTavrixPeriod>(kBackward, false); }

CTavrixEvent* UTavrixDocIterator::GetPrevEvent() { return Seek<CTavrixEvent>(kBackward, false); }

CTavrixSegment* UTavrixDocIterator::GetPrevSegment() {
  return Seek<CTavrixSegment>(kBackward, false);
}

CTavrixSegment* UTavrixDocIterator::GetCurrentSegment() const {
  // On a period this goes down through its first event only. If that event has no plays, the leaf
  // is the event itself and the answer is null, whatever later events hold.
  return m_pCurrent ? dynamic_cast<CTavrixSegment*>(m_pCurrent->GetFirstChildLeaf()) : nullptr;
}

CTavrixEvent* UTavrixDocIterator::GetCurrentEvent() const {
  // With nothing current, each of these casts yields null and the method ends at the final return.
  if (dynamic_cast<CTavrixSegment*>(m_pCurrent))
    return dynamic_cast<CTavrixEvent*>(m_pCurrent->GetParent());
  if (auto* event = dynamic_cast<CTavrixEvent*>(m_pCurrent)) return event;
  if (auto* period = dynamic_cast<CTavrixPeriod*>(m_pCurrent)) return period->GetHeadEvent();
  return nullptr;
}

CTavrixPeriod* UTavrixDocIterator::GetCurrentPeriod() const {
  IQelLibEditableObject* node = m_pCurrent;
  // A play lies two levels below its period and an event one. The inner test covers a play that
  // has no parent; a current root passes through unchanged and fails the last cast.
  if (dynamic_cast<CTavrixSegment*>(node))
    node = node->GetParent() ? node->GetParent()->GetParent() : nullptr;
  else if (dynamic_cast<CTavrixEvent*>(node))
    node = node->GetParent();
  return dynamic_cast<CTavrixPeriod*>(node);
}
