/*
 * Clones the plays of a document in tree order and assigns the clones back on demand. The plays
 * must stay alive until then, since the pairs hold raw pointers.
 */
#include "engine/playbyplay/mediator/PlayContents.h"

#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Segment.h"

CTavrixPlayContents::CTavrixPlayContents(CTavrixPbpDoc* document) {
  if (!document) return;
  for (IQelLibEditableObject* node = document->GetRoot(); node; node = node->GetNextObject())
    if (auto* play = dynamic_cast<CTavrixSegment*>(node)) m_plays.emplace_back(play, play->Clone());
}

CTavrixPlayContents::~CTavrixPlayContents() = default;

void CTavrixPlayContents::PutBack() {
  for (auto& [play, copy] : m_plays) *play = *copy;
}
