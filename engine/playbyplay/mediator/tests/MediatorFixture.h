// A mediator over the play-by-play document of the recording open game,
// with a recording entry bar, view, line score and webcast; the editor is
// either the real one or a mock that links what it is given into the
// document as the real one does.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/foundation/tree/testing/MockEditor.h"
#include "engine/foundation/tree/testing/RecordingEntryBar.h"
#include "engine/foundation/tree/testing/RecordingWebCast.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"
#include "engine/playbyplay/editor/testing/RecordingOpenGame.h"
#include "engine/playbyplay/editor/testing/TestMediator.h"
#include "engine/playbyplay/mediator/LineScore.h"
#include "engine/playbyplay/mediator/PbpView.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"

namespace mediator_testing {

using ::testing::_;
using ::testing::An;
using ::testing::NiceMock;

constexpr uint32_t kHome = CRecordingOpenGame::kHome, kVisitor = CRecordingOpenGame::kVisitor;

// Counts the clearings of the statistics in place of deleting any.
class CCountingMediator : public CTestMediator {
 public:
  int ClearCompTables() override { return ++m_nCleared, 1; }
  int m_nCleared = 0;
};

// Links as the tree editor does: handles are the nodes' index members;
// events without a parent go to the last period, plays to the last event.
class CLinkingEditor : public NiceMock<MockEditor> {
 public:
  explicit CLinkingEditor(CTavrixPbpDoc& document) : m_document(document) {
    document.GetCompetition()->SetIndex(m_nNext++);
    ON_CALL(*this, AddEvent(_, An<uint32_t>(), An<uint32_t>()))
        .WillByDefault([this](ITavrixEditableObject* event, uint32_t after, uint32_t parent) {
          return Link(event, parent ? parent : Handle(UTavrixDocIterator(&m_document).GetLastPeriod()), after);
        });
    ON_CALL(*this, AddSegment(_, An<uint32_t>(), An<uint32_t>()))
        .WillByDefault([this](ITavrixEditableObject* play, uint32_t after, uint32_t parent) {
          return Link(play, parent ? parent : Handle(UTavrixDocIterator(&m_document).GetLastEvent()), after);
        });
    ON_CALL(*this, AddObject(_, An<uint32_t>(), An<uint32_t>()))
        .WillByDefault([this](ITavrixEditableObject* object, uint32_t parent, uint32_t after) {
          return Link(object, parent, after);
        });
    ON_CALL(*this, InsertObject).WillByDefault([this](ITavrixEditableObject* object, ITavrixEditableObject* before) {
      IQelLibEditableObject* parent = before->GetParent();
      const int linked = before->GetPrev() ? parent->AddObject(object, before->GetPrev()) : parent->Prepend(object);
      object->SetIndex(m_nNext++);
      return linked;
    });
    ON_CALL(*this, DeleteObject(An<ITavrixEditableObject*>(), _))
        .WillByDefault([](ITavrixEditableObject* object, int) { return object->GetParent()->DeleteObject(object); });
  }

  // Links the object under the node of `parent` after the node of `after`.
  int Link(ITavrixEditableObject* object, uint32_t parent, uint32_t after) {
    IQelLibEditableObject* parentNode = Find(parent);
    if (!parentNode) return 0;
    const int linked = parentNode->AddObject(object, Find(after));
    object->SetIndex(m_nNext++);
    return linked;
  }

 private:
  static uint32_t Handle(const ITavrixEditableObject* node) { return node ? node->GetIndex() : 0; }
  IQelLibEditableObject* Find(uint32_t handle) {
    if (handle == 0) return nullptr;
    for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject()) {
      if (static_cast<ITavrixEditableObject*>(node)->GetIndex() == handle) return node;
    }
    return nullptr;
  }

  CTavrixPbpDoc& m_document;
  uint32_t m_nNext = 1;
};

struct CRecordingView : ITavrixPbpView {
  void SetActiveTeam(const TTmID& team) override { m_teams.push_back(team.GetValue()); }
  std::vector<uint32_t> m_teams;
};

struct CRecordingLineScore : ITavrixLineScore {
  void RedrawBackground() override { ++m_nRedrawn; }
  void SetActiveTeam(const TTmID& team) override { m_teams.push_back(team.GetValue()); }
  void UpdateStatsList() override {}
  int m_nRedrawn = 0;
  std::vector<uint32_t> m_teams;
};

// The recording open game with its panes and the mediator; the editor is
// the derived fixture's.
class GameTest : public ::testing::Test, public CRecordingOpenGame {
 protected:
  GameTest() {
    m_game.m_players[101] = {kHome, "", "Team", "TM"};
    m_game.m_players[102] = {kVisitor, "", "Team", "TM"};
    GActiveTeam::m_tmidH = TTmID(kHome);
    GActiveTeam::m_tmidV = TTmID(kVisitor);
    GActiveTeam::m_tmidActive = TTmID(kVisitor);
    GTavrixActiveCompClient::SetOpenPeriod(1);
    GTavrixWebCast::SetPbpClients(&m_webCast, nullptr);
    m_viewInstalled = CTavrixPlaybyPlayMediator::InstallView(&m_view);
    m_mediator.SetGameScore(&m_lineScore);
    // An opened game's file holds its document; saves replace it.
    m_document.OnSaveDocument(PbpPath());
  }
  ~GameTest() override {
    GTavrixWebCast::SetPbpClients(nullptr, nullptr);
    GActiveTeam::m_tmidH = GActiveTeam::m_tmidV = GActiveTeam::m_tmidActive = TTmID();
  }

  std::vector<std::pair<std::string, std::string>> Options() const { return m_webCast.m_options; }

  CRecordingEntryBar m_bar;
  CRecordingWebCast m_webCast;
  CRecordingView m_view;
  CTavrixPlaybyPlayMediator::ViewRegistration m_viewInstalled;
  CRecordingLineScore m_lineScore;
  CCountingMediator m_mediator;
};

// The game with the linking editor, and nodes put straight into the
// document as a loaded game holds them.
class MediatorTest : public GameTest {
 protected:
  CTavrixPeriod* NewPeriod(int32_t number) {
    auto* period = new CTavrixPeriod(number);
    m_editor.Link(period, Root()->GetIndex(), Handle(Root()->GetTailPeriod()));
    return period;
  }
  CTavrixEvent* NewEvent(CTavrixPeriod* period, eEventClass eventClass, uint32_t team = kHome) {
    auto* event = new CTavrixEvent(eventClass, TTmID(team));
    m_editor.Link(event, period->GetIndex(), Handle(period->GetTailEvent()));
    return event;
  }
  CTavrixSegment* NewPlay(CTavrixEvent* event, uint32_t team = kHome) {
    auto* play = new CTavrixSegment(TTmID(team), TPlayTuple(1, 1));
    m_editor.Link(play, event->GetIndex(), Handle(event->GetTailSegment()));
    return play;
  }
  static uint32_t Handle(const ITavrixEditableObject* node) { return node ? node->GetIndex() : 0; }

  CLinkingEditor m_editor{m_document};
};

}  // namespace mediator_testing
