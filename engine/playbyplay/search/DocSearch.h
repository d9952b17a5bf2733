// The search of the play-by-play document, with its shortcuts: plays like a
// typed play, events of a class and plays that involve a player.
#pragma once

#include "engine/foundation/types/PlrID.h"
#include "engine/playbyplay/search/ObjectDocumentSearch.h"

class CTavrixEvent;
class CTavrixPbpDoc;
class CTavrixSegment;

class UTavrixDocSearch : public UQelLibObjectDocumentSearch {
 public:
  explicit UTavrixDocSearch(CTavrixPbpDoc* document);

  using UQelLibObjectDocumentSearch::Find;
  // The first play similar to `play`, searching in the direction (1 forwards).
  CTavrixSegment* Find(CTavrixSegment* play, int direction);
  // The next play similar to the one of the last Find.
  CTavrixSegment* FindNext();
  // From the current object on (the current object first), the next event of
  // the class; null at the end.
  CTavrixEvent* FindNext(int eventClass);
  // After the current object, the next play whose players include `player`;
  // null at the end.
  CTavrixSegment* FindNext(const TPlrID& player);
};
