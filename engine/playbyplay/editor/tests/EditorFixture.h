// The editor over the real play-by-play document of the recording open game,
// saved to its file, shown in the memory tree, with recording webcast
// clients (native and PDA), entry bar and mediator.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EditorNodes.h"
#include "engine/database/activecomp/WebCastClient.h"
#include "engine/foundation/tree/testing/RecordingEntryBar.h"
#include "engine/foundation/tree/testing/RecordingWebCast.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/editor/PbpTreeCtrl.h"
#include "engine/playbyplay/editor/testing/MemoryTreeItems.h"
#include "engine/playbyplay/editor/testing/RecordingMediator.h"
#include "engine/playbyplay/editor/testing/RecordingOpenGame.h"
#include "tests/support/TempFolder.h"

namespace editor_testing {

class EditorTest : public ::testing::Test, public CRecordingOpenGame {
 protected:
  EditorTest() {
    GTavrixWebCast::SetPbpClients(&m_webCast, &m_pda);
    m_editor.UpdateTree();
    Clear();
  }
  ~EditorTest() override { GTavrixWebCast::SetPbpClients(nullptr, nullptr); }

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
