/*
 * Narrows the general document search to plays and events. Its methods share one position in the
 * document, so each search moves the place where the next begins. The similarity searches use the
 * base's stored criterion, while the event and player searches walk by themselves and consult
 * neither that criterion nor the search-to object.
 */
#include "engine/playbyplay/search/DocSearch.h"

#include "engine/foundation/tree/CriteriaSimilar.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Segment.h"

UTavrixDocSearch::UTavrixDocSearch(CTavrixPbpDoc* document) : UQelLibObjectDocumentSearch(document) {}

CTavrixSegment* UTavrixDocSearch::Find(CTavrixSegment* play, int direction) {
  // A local is enough, since the base keeps its own clone for the FindNext calls that follow.
  const UQelLibCriteriaSimilar similar(direction);
  return dynamic_cast<CTavrixSegment*>(UQelLibObjectDocumentSearch::Find(play, &similar));
}

CTavrixSegment* UTavrixDocSearch::FindNext() {
  return dynamic_cast<CTavrixSegment*>(UQelLibObjectDocumentSearch::FindNext());
}

CTavrixEvent* UTavrixDocSearch::FindNext(int eventClass) {
  for (IQelLibEditableObject* object = GetCurrent(); object; object = NextObject()) {
    auto* event = dynamic_cast<CTavrixEvent*>(object);
    if (event && event->GetEventType() == eventClass) return event;
  }
  return nullptr;
}

CTavrixSegment* UTavrixDocSearch::FindNext(const TPlrID& player) {
  for (IQelLibEditableObject* object = NextObject(); object; object = NextObject()) {
    auto* play = dynamic_cast<CTavrixSegment*>(object);
    if (play && play->HasPlayer(player)) return play;
  }
  return nullptr;
}
