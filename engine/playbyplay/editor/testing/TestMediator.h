// The least sport's mediator, for the tests: a new play joins the game's
// last event through the editor (refused while there is none; an entered
// play belongs to the mediator, so a refused one outside the tree is
// deleted); every changed object is kept.
#pragma once

#include <vector>

#include "engine/foundation/tree/PbpEditor.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"

class CTestMediator : public CTavrixPlaybyPlayMediator {
 public:
  using CTavrixPlaybyPlayMediator::AddSegment;
  int AddSegment(CTavrixSegment* segment) override {
    ITavrixPbpEditor* editor = GetEditor();
    if (editor && editor->AddSegment(segment, nullptr, nullptr)) return 1;
    if (!segment->GetParent()) delete segment;
    return 0;
  }
  void OnObjectChanged(ITavrixEditableObject* object) override { m_changed.push_back(object); }

  std::vector<ITavrixEditableObject*> m_changed;
};
