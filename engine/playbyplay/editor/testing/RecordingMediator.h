// The least sport's mediator keeping what the editor asks of it in place of
// doing it: the objects shown (each answered with m_nShowResult), how often
// its state was restored, and the objects whose status was shown.
#pragma once

#include <vector>

#include "engine/playbyplay/editor/testing/TestMediator.h"

class CRecordingMediator : public CTestMediator {
 public:
  int ShowObject(ITavrixEditableObject* object) override {
    m_shown.push_back(object);
    return m_nShowResult;
  }
  void RestoreState() override { ++m_nRestored; }
  void UpdateStatus(ITavrixEditableObject* object) override { m_status.push_back(object); }

  int m_nShowResult = 1;
  int m_nRestored = 0;
  std::vector<ITavrixEditableObject*> m_shown, m_status;
};
