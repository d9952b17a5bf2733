// Building the tree: the whole document without saving, new nodes linked,
// saved and announced, nodes inserted in front of others, failed links.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EditorFixture.h"

namespace editor_testing {
namespace {

using Line = CRecordingWebCast::AddedLine;

TEST_F(EditorTest, UpdateTreeShowsAndAnnouncesEveryNodeWithoutSaving) {
  BuildGame();
  const std::string before = testing_support::ReadFile(PbpPath());
  // The write time is compared as well as the content, because a save of the same tree would leave
  // the text equal.
  const auto written = std::filesystem::last_write_time(PbpPath());
  // With the tree scrolled, the count of 0 below shows that no scroll was asked for, not merely
  // that none was needed.
  m_items.m_bScrolledHorizontally = true;

  m_editor.UpdateTree();

  EXPECT_EQ(m_items.Dump(), kGame);
  EXPECT_EQ(testing_support::ReadFile(PbpPath()), before);
  EXPECT_EQ(std::filesystem::last_write_time(PbpPath()), written);
  EXPECT_EQ(m_items.m_nPageLeftScrolls, 0);  // only a node added to the game scrolls back
  // The old lines are withdrawn at once, then one line per node.
  EXPECT_EQ(m_webCast.m_deletedLines, std::vector<int32_t>{-2});
  EXPECT_EQ(m_pda.m_deletedLines, std::vector<int32_t>{-2});
  // One root, two periods, three events and four plays make ten lines.
  ASSERT_EQ(m_webCast.m_lines.size(), 10u);
  EXPECT_EQ(m_pda.m_lines.size(), 10u);
  const Line& root = m_webCast.m_lines[0];
  EXPECT_EQ(root.parent, -2);
  EXPECT_EQ(root.index, 0);
  EXPECT_EQ(root.item, m_editor.GetCompetitionItem());
  EXPECT_EQ(root.text, "Visitors at Home Town");
  // Lines come in tree order: 0 is the root, 1 Period 1, 2 Event 1 and 3 Play 1. The parent is
  // given as an item handle, and the index -1 stands for the end of the parent's list.
  const Line& play = m_webCast.m_lines[3];  // Play 1
  EXPECT_EQ(play.parent, static_cast<int32_t>(m_events[0]->GetIndex()));
  EXPECT_EQ(play.index, -1);
  EXPECT_EQ(play.item, m_plays[0]->GetIndex());
  EXPECT_EQ(play.team, kHome);
  EXPECT_EQ(play.text, "Play 1");
  EXPECT_EQ(play.extra, "extra 1");
  // The CSTV list gets the root and the periods.
  ASSERT_EQ(m_webCast.m_xml.size(), 3u);
  EXPECT_EQ(m_webCast.m_xml[0].name, "plays");
  EXPECT_TRUE(m_pda.m_xml.empty());
}

TEST_F(EditorTest, ANewPlayIsLinkedSavedAnnouncedAndBecomesTheLastPlay) {
  BuildGame();
  m_items.m_bScrolledHorizontally = true;
  auto* play = new CEditorTestPlay(5, kVisitor);
  ASSERT_EQ(m_editor.AddSegment(play, 0u, 0u), 1);  // under the last event

  EXPECT_EQ(play->GetParent(), m_events[2]);
  EXPECT_EQ(m_items.Find(play->GetIndex())->parent, m_events[2]->GetIndex());
  EXPECT_EQ(m_items.m_nLastVisible, play->GetIndex());
  EXPECT_EQ(m_items.m_nPageLeftScrolls, 1);  // scrolled one page back to the left
  // Event 3 is the last node with children, so the new play is simply one more line after the
  // whole game, indented by 6 blanks for depth 3. Reading the file back proves the play was saved,
  // not only shown.
  EXPECT_EQ(SavedTree(), std::string(kGame) + "      Play 5\n");
  ASSERT_EQ(m_webCast.m_lines.size(), 1u);
  const Line& line = m_webCast.m_lines[0];
  EXPECT_EQ(line.parent, static_cast<int32_t>(m_events[2]->GetIndex()));
  EXPECT_EQ(line.index, -1);
  EXPECT_EQ(line.team, kVisitor);
  EXPECT_EQ(m_pda.m_lines.size(), 1u);

  // The next play without a place follows it.
  auto* next = new CEditorTestPlay(6);
  ASSERT_EQ(m_editor.AddSegment(next, 0u, 0u), 1);
  EXPECT_EQ(next->GetPrev(), play);
}

TEST_F(EditorTest, ANodeAddedBetweenSiblingsIsAnnouncedAtItsPlace) {
  BuildGame();
  auto* event = new CEditorTestEvent(9);
  // The parent is left null, so the period has to come from the event in front.
  ASSERT_EQ(m_editor.AddEvent(event, m_events[0], nullptr), 1);  // after Event 1

  EXPECT_EQ(event->GetPrev(), m_events[0]);
  const uint32_t period = static_cast<ITavrixEditableObject*>(event->GetParent())->GetIndex();
  EXPECT_EQ(m_items.GetChildItems(period)[1], event->GetIndex());
  ASSERT_EQ(m_webCast.m_lines.size(), 1u);
  // Event 2 follows, so the line carries its real place, 1, and not the -1 of an appended one.
  EXPECT_EQ(m_webCast.m_lines[0].index, 1);
}

TEST_F(EditorTest, InsertingPutsTheNodeInFrontAndAnnouncesItsPlace) {
  BuildGame();
  struct Case {
    CTavrixSegment* before;
    int32_t index;
    int32_t number;
  };
  // The second case builds on the first. Play 7 goes to place 0 and gives 7, 1, 2; Play 2 then
  // stands at place 2, which Play 8 takes over. Swapping the cases would change the expected
  // indexes.
  for (const Case& c : {Case{m_plays[0], 0, 7}, Case{m_plays[1], 2, 8}}) {
    SCOPED_TRACE(c.number);
    // Drops the previous round's line, so that exactly one line is expected in each round.
    Clear();
    auto* play = new CEditorTestPlay(c.number);
    ASSERT_EQ(m_editor.InsertSegment(play, c.before), 1);
    EXPECT_EQ(play->GetNext(), c.before);
    ASSERT_EQ(m_webCast.m_lines.size(), 1u);
    EXPECT_EQ(m_webCast.m_lines[0].index, c.index);
    EXPECT_EQ(m_webCast.m_lines[0].parent, static_cast<int32_t>(m_events[0]->GetIndex()));
  }
  const std::string event1 =
      "    Event 1\n      Play 7\n      Play 1\n      Play 8\n      Play 2\n";
  EXPECT_NE(m_items.Dump().find(event1), std::string::npos) << m_items.Dump();
  EXPECT_NE(SavedTree().find(event1), std::string::npos);
  // The document and the control must agree on the first play, which shows that the item was put
  // in front and not just the node.
  EXPECT_EQ(m_events[0]->GetHeadSegment()->GetIndex(),
            m_items.GetChildItems(m_events[0]->GetIndex())[0]);
}

TEST_F(EditorTest, AFailedLinkLeavesTheTreeUnchangedAndReturnsZero) {
  BuildGame();
  // The game's file cannot be replaced any more.
  std::filesystem::remove(PbpPath());
  // A directory with something in it now stands at the file's path, so a save can neither write
  // the file nor rename another one over it.
  std::filesystem::create_directories(PbpPath() / "blocked");
  const std::string tree = m_items.Dump();

  // A play the tree refused stays its caller's.
  auto play = std::make_unique<CEditorTestPlay>(5);
  EXPECT_EQ(m_editor.AddSegment(play.get(), 0u, 0u), 0);
  // Inserting is a separate way in and has to undo its link just as adding does.
  auto early = std::make_unique<CEditorTestPlay>(6);
  EXPECT_EQ(m_editor.InsertSegment(early.get(), m_plays[0]), 0);

  EXPECT_EQ(m_items.Dump(), tree);
  // Handles are never 0, so an index of 0 means the play has no item.
  EXPECT_EQ(play->GetIndex(), 0u);
  EXPECT_EQ(play->GetParent(), nullptr);
  EXPECT_EQ(early->GetParent(), nullptr);
  EXPECT_TRUE(m_webCast.m_lines.empty());
  EXPECT_TRUE(m_pda.m_lines.empty());
  EXPECT_FALSE(m_prompt->m_boxes.empty());
}

TEST_F(EditorTest, UpdateChildrenShowsNodesTheDocumentGotWithoutTheEditorInPlace) {
  BuildGame();
  auto* period = static_cast<CTavrixPeriod*>(m_events[0]->GetParent());
  auto* first = new CEditorTestEvent(8);
  auto* last = new CEditorTestEvent(9);
  // Linking through the period itself bypasses the editor, so these two events are in the document
  // but have no items yet. One goes to the front and one behind Event 2, to cover both ends.
  ASSERT_EQ(period->Prepend(first), 1);
  ASSERT_EQ(period->AddEvent(last, m_events[1]), 1);
  Clear();

  period->UpdateChildren(0);

  std::string expected = kGame;
  // Each line is put in front of the node that follows it: Event 8 before Event 1, and Event 9
  // before Period 2, which makes it the last of Period 1.
  expected.insert(expected.find("    Event 1"), "    Event 8\n");
  expected.insert(expected.find("  Period 2"), "    Event 9\n");
  EXPECT_EQ(m_items.Dump(), expected);
  EXPECT_EQ(SavedTree(), expected);  // linked once, where they were
  // Two events from BuildGame and the two new ones; linking the new ones a second time would spoil
  // this count.
  EXPECT_EQ(period->NumberOfEvents(), 4);
  EXPECT_EQ(period->GetHeadEvent(), first);
  EXPECT_EQ(last->GetNext(), nullptr);
  // The new items are announced at their places among the changed texts.
  std::vector<std::pair<std::string, int32_t>> lines;
  for (const Line& line : m_webCast.m_lines) lines.emplace_back(line.text, line.index);
  // The index -3 marks a new text for a line that is already there. Event 8 is announced at place
  // 0, and Event 9 at the end with -1.
  EXPECT_EQ(lines, (std::vector<std::pair<std::string, int32_t>>{
                       {"Event 8", 0}, {"Event 1", -3}, {"Event 2", -3}, {"Event 9", -1}}));
}

TEST_F(EditorTest, WithoutAParentNothingIsLinked) {
  auto* play = new CEditorTestPlay(1);  // no event yet
  EXPECT_EQ(m_editor.AddSegment(play, 0u, 0u), 0);
  EXPECT_EQ(play->GetParent(), nullptr);
  // The one item is the competition, which the fixture's constructor has already shown.
  EXPECT_EQ(m_items.GetCount(), 1u);
  // A refused play still belongs to the caller, so the test has to delete it.
  delete play;
}

TEST_F(EditorTest, NativeLinesGoOnlyToAWebcastThatWantsThem) {
  BuildGame();
  // Only the native client is switched off; the PDA client has its own flags and must still get
  // its line.
  m_webCast.m_bNative = 0;
  m_webCast.m_bCstv = 0;
  AddPlay(m_events[2], 5);
  EXPECT_TRUE(m_webCast.m_lines.empty());
  EXPECT_EQ(m_pda.m_lines.size(), 1u);
}

}  // namespace
}  // namespace editor_testing
