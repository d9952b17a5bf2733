#include "engine/playbyplay/mediator/StatsReplay.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/tree/TavrixEditableObject.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"

CTavrixStatsReplay::CTavrixStatsReplay(CTavrixPbpDoc* document, CTavrixPlaybyPlayMediator* mediator)
    : m_pDocument(document), m_pMediator(mediator), m_iterator(document) {}

int CTavrixStatsReplay::NumberOfSteps() const {
  CTavrixCompetition* root = m_pDocument ? m_pDocument->GetCompetition() : nullptr;
  return root ? root->NumberOfItems() + 1 : 0;
}

void CTavrixStatsReplay::Start() {
  if (m_pMediator) m_pMediator->ClearCompTables();
  m_iterator.SetToStart();
  m_pCurrent = m_iterator.GetCurrent();
  m_bStarted = true;
}

bool CTavrixStatsReplay::Step() {
  if (!m_bStarted) Start();
  if (!m_pCurrent) return false;
  if (auto* node = dynamic_cast<ITavrixEditableObject*>(m_pCurrent)) {
    node->ResetStatsSetFlag(0);
    // The game refuses period 0 (the root): its open period stays.
    GTavrixActiveCompClient::SetOpenPeriod(node->GetPeriodNum());
    m_sCurrentText = node->GetString();
    // An event applies its statistics with its first play, so one without
    // plays (a crash can leave it in the file before its play) applies none.
    auto* event = dynamic_cast<CTavrixEvent*>(node);
    if (!event || !event->NeedsSegments()) node->SetStats(1);
  }
  m_pCurrent = m_iterator.NextObject();
  return m_pCurrent != nullptr;
}

void CTavrixStatsReplay::Go() {
  while (Step()) {
  }
}

bool CTavrixStatsReplay::Run(CTavrixPbpDoc* document, int automatic, CTavrixPlaybyPlayMediator* mediator) {
  if (m_pfnRunner) return m_pfnRunner(document, automatic, mediator);
  CTavrixStatsReplay replay(document, mediator);
  replay.Go();
  return true;
}
