// The least sport's mediator, for the tests: a new play joins the game's
// last event through the editor (refused while there is none); every
// changed object is kept.
#pragma once

#include <vector>

#include "engine/foundation/tree/PbpEditor.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"

class CTestMediator : public CTavrixPlaybyPlayMediator {
 public:
  using CTavrixPlaybyPlayMediator::AddSegment;
  int AddSegment(CTavrixSegment* segment) override {
    ITavrixPbpEditor* editor = GetEditor();
    return editor ? editor->AddSegment(segment, nullptr, nullptr) : 0;
  }
  void OnObjectChanged(ITavrixEditableObject* object) override { m_changed.push_back(object); }

  std::vector<ITavrixEditableObject*> m_changed;
};
