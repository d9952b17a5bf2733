// The editor over a real play-by-play document of the recording open game,
// saved to its file in a fresh data root, shown in the memory tree, with
// recording webcast clients (native and PDA), entry bar and mediator.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "EditorNodes.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/tree/testing/RecordingEntryBar.h"
#include "engine/foundation/tree/testing/RecordingWebCast.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/editor/PbpTreeCtrl.h"
#include "engine/playbyplay/editor/testing/MemoryTreeItems.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "engine/playbyplay/testing/GameDataDouble.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"

namespace editor_testing {

constexpr uint32_t kCompId = 31;
constexpr uint32_t kHome = 1, kVisitor = 2;

// Keeps what the editor asks of the mediator; showing answers m_nShowResult.
class CRecordingMediator : public CTavrixPlaybyPlayMediator {
 public:
  using CTavrixPlaybyPlayMediator::AddSegment;
  int AddSegment(CTavrixSegment* segment) override {
    return GetEditor()->AddSegment(segment, nullptr, nullptr);
  }
  void OnObjectChanged(ITavrixEditableObject* object) override { m_changed.push_back(object); }
  int ShowObject(ITavrixEditableObject* object) override {
    m_shown.push_back(object);
    return m_nShowResult;
  }
  void RestoreState() override { ++m_nRestored; }
  void UpdateStatus(ITavrixEditableObject* object) override { m_status.push_back(object); }

  int m_nShowResult = 1;
  int m_nRestored = 0;
  std::vector<ITavrixEditableObject*> m_changed, m_shown, m_status;
};

// Gives the program's open game back the roles the recording one took.
struct CRestoreOpenGame {
  ~CRestoreOpenGame() {
    ITavrixPbpGameData::SetGameData(GTavrixActiveCompClient::GetActiveComp());
    ITavrixActiveCompDocument::SetActiveComp(GTavrixActiveCompClient::GetActiveComp());
  }
};

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    GTavrixNameGenerator::SetSeasonSources([] { return std::string("Season"); }, nullptr);
    std::filesystem::create_directories(GTavrixNameGenerator::GetSeasonPath("Season"));
    m_game.m_nOpenCompID = kCompId;
    m_game.m_competitions[kCompId] = {kVisitor, kHome};
    m_game.m_teams[kHome] = {"Home Town", "HOM", 101};
    m_game.m_teams[kVisitor] = {"Visitors", "VIS", 102};
    // The game's file exists before its first save, as the open game makes it.
    testing_support::WriteFile(PbpPath(), "");
    GTavrixWebCast::SetPbpClients(&m_webCast, &m_pda);
    m_editor.UpdateTree();
    Clear();
  }
  ~EditorTest() override {
    GTavrixWebCast::SetPbpClients(nullptr, nullptr);
    GTavrixNameGenerator::SetSeasonSources(nullptr, nullptr);
  }

  static std::filesystem::path PbpPath() { return GTavrixNameGenerator::GetPbpFilePath(kCompId); }
  CTavrixCompetition* Root() { return m_document.GetCompetition(); }

  // Nodes added through the editor, each at the end of its parent.
  CEditorTestPeriod* AddPeriod(int32_t number) {
    auto* period = new CEditorTestPeriod(number);
    EXPECT_EQ(m_editor.AddPeriod(period, Root()->GetTailPeriod()), 1);
    return period;
  }
  CEditorTestEvent* AddEvent(CTavrixPeriod* period, int32_t number) {
    auto* event = new CEditorTestEvent(number);
    EXPECT_EQ(m_editor.AddEvent(event, period->GetTailEvent(), period), 1);
    return event;
  }
  CEditorTestPlay* AddPlay(CTavrixEvent* event, int32_t number) {
    auto* play = new CEditorTestPlay(number, kHome);
    EXPECT_EQ(m_editor.AddSegment(play, event->GetTailSegment(), event), 1);
    return play;
  }

  // Period 1 {Event 1 {Play 1, Play 2}, Event 2 {Play 3}}, Period 2 {Event 3 {Play 4}};
  // the webcasts' records are cleared afterwards.
  void BuildGame() {
    CEditorTestPeriod* first = AddPeriod(1);
    m_events.push_back(AddEvent(first, 1));
    m_plays.push_back(AddPlay(m_events[0], 1));
    m_plays.push_back(AddPlay(m_events[0], 2));
    m_events.push_back(AddEvent(first, 2));
    m_plays.push_back(AddPlay(m_events[1], 3));
    m_events.push_back(AddEvent(AddPeriod(2), 3));
    m_plays.push_back(AddPlay(m_events[2], 4));
    Clear();
  }
  static constexpr const char* kGame =
      "Visitors at Home Town\n"
      "  Period 1\n"
      "    Event 1\n"
      "      Play 1\n"
      "      Play 2\n"
      "    Event 2\n"
      "      Play 3\n"
      "  Period 2\n"
      "    Event 3\n"
      "      Play 4\n";

  void Clear() {
    m_webCast.Clear();
    m_pda.Clear();
  }
  // The tree the game's file holds, read back, one node a line as Dump writes it.
  std::string SavedTree() {
    CTavrixPbpDoc saved(0);
    saved.OnOpenDocument(PbpPath());
    std::string text;
    for (IQelLibEditableObject* node = saved.GetRoot(); node; node = node->GetNextObject()) {
      int depth = 0;
      for (auto* up = node->GetParent(); up; up = up->GetParent()) ++depth;
      text += std::string(2 * depth, ' ') + node->GetString() + "\n";
    }
    return text;
  }

  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompt;
  CRestoreOpenGame m_restore;
  CGameDataDouble m_game;
  CTavrixPbpDoc m_document;  // the recording open game's document
  CTavrixMemoryTreeItems m_items;
  CTavrixPbpTreeCtrl m_editor{m_items};
  CRecordingEntryBar m_bar;
  CRecordingWebCast m_webCast;
  CRecordingWebCast m_pda;
  std::optional<CRecordingMediator> m_mediator{std::in_place};
  std::vector<CEditorTestEvent*> m_events;
  std::vector<CEditorTestPlay*> m_plays;
};

}  // namespace editor_testing
