/*
 * Tests the monitor without a window: the pane's formatting and bounded history, the model's wakes
 * and snapshots, and the saved placement text. A test plays the window's part by calling TakeDraw
 * or TakeSnapshot, which hands over what is new and marks it as drawn. Where these calls stand
 * therefore decides what the next draw contains.
 */
#include "comm/monitor/MonitorPane.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "comm/monitor/MonitorModel.h"
#include "comm/monitor/MonitorPlacement.h"

namespace {

using namespace std::string_literals;

TEST(MonitorPaneTest, BytesAsTextAndAsHex) {
  struct Case {
    std::string bytes;
    bool hex;
    std::string shown;
  };
  // The s suffix keeps zero bytes that would otherwise end the string. A blank is replaced only in
  // text mode; in hex it is plainly 20.
  const Case cases[] = {
      {"A\r", true, " 41 0d"},
      {"\x00\xff "s, true, " 00 ff 20"},
      {"\x00\xff"s, false, ".."},
      {"a b", false, "a\u00a0b"},
      {"A\r\x01\x7f\x82\xdb"s, false, "A\u266a\u263a\u2302\u00e9\u2588"},
  };
  for (const Case& c : cases) EXPECT_EQ(CVxCommMonitorPane::FormatText(c.bytes, c.hex), c.shown);
}

TEST(MonitorPaneTest, HistoryStaysWithinItsLimit) {
  const int limit = CVxCommMonitorPane::Limit(false);
  const int keep = CVxCommMonitorPane::Keep(false);
  CVxCommMonitorPane pane;
  pane.Append("ab", 2, false);
  EXPECT_EQ(pane.TakeDraw().m_added, "ab");
  // A block over half the limit: only its last half-limit bytes.
  std::string block(static_cast<size_t>(keep + 10), 'x');
  block.replace(block.size() - 3, 3, "end");
  pane.Append(block.data(), static_cast<int>(block.size()), false);
  // The limit is 30000 and keep is 15000, so the block of 15010 loses its first 10 bytes: 2 +
  // 15000 = 15002.
  EXPECT_EQ(pane.GetHistory().size(), static_cast<size_t>(keep + 2));
  EXPECT_EQ(pane.GetHistory().substr(0, 2), "ab");
  // Reaching the limit keeps the last (limit - keep) bytes, drawn whole
  // when the erased bytes reach into what was not drawn yet.
  pane.Append(block.data(), static_cast<int>(block.size()), false);
  // 15002 + 15000 = 30002 passes the limit, so 15000 bytes remain. The window had drawn only "ab",
  // and the cut goes beyond that, hence the reset.
  EXPECT_EQ(pane.GetHistory().size(), static_cast<size_t>(limit - keep));
  EXPECT_EQ(pane.GetHistory().substr(pane.GetHistory().size() - 3), "end");
  const CVxCommMonitorPane::SDraw draw = pane.TakeDraw();
  EXPECT_TRUE(draw.m_bReset);
  EXPECT_EQ(draw.m_added, pane.GetHistory());
  // All drawn before the limit: the window drops the erased bytes from its
  // front and appends the new ones.
  pane.Append("tail", 4, false);
  EXPECT_EQ(pane.TakeDraw().m_added, "tail");
  pane.Append(block.data(), static_cast<int>(block.size()), false);
  const CVxCommMonitorPane::SDraw dropped = pane.TakeDraw();
  EXPECT_FALSE(dropped.m_bReset);
  // With "tail" the window shows 15004 bytes. Another 15000 make 30004, of which the last 15000
  // stay, so exactly the 15004 shown ones are dropped.
  EXPECT_EQ(dropped.m_nDropped, static_cast<size_t>(limit - keep + 4));
  EXPECT_EQ(dropped.m_added.size(), static_cast<size_t>(keep));
  EXPECT_EQ(pane.GetHistory().size(), static_cast<size_t>(limit - keep));
  EXPECT_EQ(CVxCommMonitorPane::Limit(true), limit / 3);
}

TEST(MonitorModelTest, HexTwiceGivesTheTextBackAndWakesOncePerDraw) {
  CVxCommMonitorModel model;
  std::atomic<int> wakes{0};
  model.SetWake([&] { ++wakes; });
  model.Show(CVxCommMonitorModel::kRx, "A\r", 2);
  model.Show(CVxCommMonitorModel::kTx, "hi", 2);
  // The second Show finds a wake still pending and adds none.
  EXPECT_EQ(wakes, 1);
  auto snapshot = model.TakeSnapshot();
  EXPECT_EQ(snapshot.m_panes[0].m_added, "A\r");
  EXPECT_EQ(snapshot.m_panes[1].m_added, "hi");
  model.ToggleHex();
  snapshot = model.TakeSnapshot();
  EXPECT_TRUE(snapshot.m_bHex);
  // The toggle hands out the whole history again, though the snapshot before had already drawn it.
  // The panes keep raw bytes, so switching modes loses nothing.
  EXPECT_TRUE(snapshot.m_panes[0].m_bReset);
  EXPECT_EQ(CVxCommMonitorPane::FormatText(snapshot.m_panes[0].m_added, true), " 41 0d");
  model.ToggleHex();
  snapshot = model.TakeSnapshot();
  EXPECT_EQ(CVxCommMonitorPane::FormatText(snapshot.m_panes[1].m_added, false), "hi");
  // One wake for the two blocks and one for each toggle, since a snapshot was taken before each of
  // them.
  EXPECT_EQ(wakes, 3);
  // Lines only while the status is shown.
  EXPECT_FALSE(model.SetLines(1, 1, 1));
  model.ShowStatus(true);
  EXPECT_TRUE(model.SetLines(5, 0, 1));
  EXPECT_EQ(model.TakeSnapshot().m_lines, (CVxCommMonitorModel::Lines{1, 0, 1}));
  model.Detach();
  model.Show(CVxCommMonitorModel::kRx, "late", 4);
  // Detach emptied the pane and the late block was not taken in.
  EXPECT_TRUE(model.GetHistory(CVxCommMonitorModel::kRx).empty());
}

TEST(MonitorModelTest, WritersOnManyThreadsStayBounded) {
  CVxCommMonitorModel model;
  std::vector<std::thread> writers;
  const std::string block(100, 'z');
  // The four writers add 4 * 2000 * 100 = 800000 bytes, far more than a pane holds, while this
  // thread takes snapshots among them.
  for (int t = 0; t < 4; ++t) {
    writers.emplace_back([&] {
      for (int i = 0; i < 2000; ++i) model.Show(CVxCommMonitorModel::kTx, block.data(), 100);
    });
  }
  for (int i = 0; i < 100; ++i) model.TakeSnapshot();
  for (std::thread& writer : writers) writer.join();
  // Strictly less, because a history that reaches the limit is cut at once.
  EXPECT_LT(model.GetHistory(CVxCommMonitorModel::kTx).size(), static_cast<size_t>(CVxCommMonitorPane::kTextLimit));
}

TEST(MonitorPlacementTest, TenNumbersOrNothing) {
  monitor_placement::SPlacement placement;
  placement.m_nFlags = monitor_placement::kRestoreToMaximized;
  placement.m_nShowCmd = monitor_placement::kShowMaximized;
  placement.m_nLeft = 10;
  placement.m_nTop = 20;
  placement.m_nRight = 310;
  placement.m_nBottom = 220;
  const std::string text = monitor_placement::Format(placement);
  // The four minimised and maximised coordinates were not set and keep their default of -1.
  EXPECT_EQ(text, "2,3,-1,-1,-1,-1,10,20,310,220");
  const auto read = monitor_placement::Parse(text);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->m_nRight, 310);
  EXPECT_FALSE(monitor_placement::Parse("2,3,-1,-1,-1,-1,10,20,310"));
  EXPECT_FALSE(monitor_placement::Parse(""));
  // The title goes into the section name unchanged, slash included.
  EXPECT_EQ(monitor_placement::Section("Main - UDP/IP - 40000"), "Dialogs\\Main - UDP/IP - 40000");
}

}  // namespace
