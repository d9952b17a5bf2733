/*
 * Tests the functions behind the transaction pages: listing syncs as sorted rows, cutting and
 * pasting syncs and commands, and matching message types to list positions. A shared four-sync
 * transaction is stored in an order unlike the displayed one, so a mix-up of row numbers and sync
 * indexes is caught.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "comm/dialogs/TransPages.h"

namespace {

using namespace comm_dialogs;

CVxCommRxSync Sync(int type, int offset, int first = 0, int last = 0, std::vector<unsigned short> bytes = {},
                   int endLength = 0) {
  CVxCommRxSync sync;
  sync.SetType(type);
  sync.SetOffset(offset);
  sync.SetRangeFirst(first);
  sync.SetRangeLast(last);
  sync.SetEndLength(endLength);
  for (const unsigned short value : bytes) sync.AddIndivByte(value, -1);
  return sync;
}

// By index: 0 is offset 5, 1 the end sync, 2 the start sync and 3 offset 2. The last has a range
// starting at 0 and a 0 between its bytes, for the texts that leave zeros out.
CVxCommRxTrans FourSyncs() {
  CVxCommRxTrans trans;
  for (const CVxCommRxSync& sync :
       {Sync(CVxCommRxSync::kSyncOffset, 5), Sync(CVxCommRxSync::kEndChar, 0, 0, 0, {}, 5),
        Sync(CVxCommRxSync::kStartChar, 0, 1, 31), Sync(CVxCommRxSync::kSyncOffset, 2, 0, 7, {13, 0, 65})}) {
    trans.AddSync(-1, &sync);
  }
  return trans;
}

TEST(TransPagesTest, SyncRowsByTypeThenOffsetWithTheirTexts) {
  const std::vector<SSyncRow> rows = SyncRows(FourSyncs());
  ASSERT_EQ(rows.size(), 4u);
  const std::vector<std::string> types = {rows[0].m_sType, rows[1].m_sType, rows[2].m_sType, rows[3].m_sType};
  EXPECT_EQ(types, (std::vector<std::string>{"Start Char", "End Char  Len: 5", "Sync Offset 2", "Sync Offset 5"}));
  // m_nSync leads from a displayed row back to the sync's index in the transaction; the top row,
  // for example, is sync 2.
  EXPECT_EQ((std::vector<int>{rows[0].m_nSync, rows[1].m_nSync, rows[2].m_nSync, rows[3].m_nSync}),
            (std::vector<int>{2, 1, 3, 0}));
  EXPECT_EQ(rows[0].m_sRange, "  1 (SOH)  to   31 (US )");
  EXPECT_EQ(rows[2].m_sRange, "") << "a range with a zero end is not shown";
  // The zero byte between 13 and 65 is left out of the text.
  EXPECT_EQ(rows[2].m_sBytes, " 13 (CR )    65 (A)   ");
}

TEST(TransPagesTest, CutRemovesTheSyncsTheRowsNameAndPasteRefusesStartAndEnd) {
  CVxCommRxTrans trans = FourSyncs();
  const std::vector<SSyncRow> rows = SyncRows(trans);
  // Rows 1, 2 and 4 (counted from 1) are cut.
  RemoveSyncs(trans, {rows[0].m_nSync, rows[1].m_nSync, rows[3].m_nSync});
  ASSERT_EQ(trans.GetSyncCount(), 1);
  EXPECT_EQ(trans.GetSyncPtr(0)->GetDescription(), "Sync Offset 2");

  int hasStart = -1, hasEnd = -1;
  GetStartEndConfigured(trans, &hasStart, &hasEnd);
  EXPECT_EQ(hasStart + hasEnd, 0);
  const CVxCommRxTrans source = FourSyncs();
  std::vector<CVxCommRxSync> copied;
  for (int i = 0; i < source.GetSyncCount(); ++i) copied.push_back(*source.GetSyncPtr(i));
  // Of the four copied syncs the start and end ones are refused, even though the transaction has
  // neither by now. The result counts the two that were added, making three with the one left by
  // the cut.
  EXPECT_EQ(PasteSyncs(trans, copied), 2);
  EXPECT_EQ(trans.GetSyncCount(), 3);
  GetStartEndConfigured(trans, &hasStart, &hasEnd);
  EXPECT_EQ(hasStart + hasEnd, 0);
}

TEST(TransPagesTest, CommandsPasteAtTheirPlaceInOrderAndCutTogether) {
  const auto names = [](const CVxCommRxTrans& trans) {
    std::vector<std::string> texts;
    for (int i = 0; i < trans.GetCmdCount(); ++i) texts.push_back(trans.GetCmdPtr(i)->GetCmdString());
    return texts;
  };
  CVxCommRxTrans trans;
  std::vector<CVxCommCmd> cmds(3);
  cmds[0].AddParam("SET", -1);
  cmds[1].AddParam("GO", -1);
  cmds[2].AddParam("X", -1);
  PasteCmds(trans, cmds, -1);
  // Position 1 inserts before the command now at index 1 and keeps the pasted order, giving SET,
  // X, SET, GO, X.
  PasteCmds(trans, {cmds[2], cmds[0]}, 1);
  EXPECT_EQ(names(trans), (std::vector<std::string>{"SET", "X", "SET", "GO", "X"}));
  PasteCmds(trans, {cmds[1]}, 5);
  EXPECT_EQ(names(trans).back(), "GO") << "below the last row appends";
  // The indexes mean positions before the cut and may come unsorted. Removing them one by one as
  // listed would shift the later ones: after 3 and 0 are gone, four commands remain and 5 names
  // none.
  RemoveCmds(trans, {3, 0, 5});
  EXPECT_EQ(names(trans), (std::vector<std::string>{"X", "SET", "X"}));
}

TEST(TransPagesTest, TheEnhancedPagesMessageTypes) {
  ASSERT_EQ(ErtdCommandItems().size(), 13u);
  EXPECT_EQ(ErtdCommandItems()[12], "101 - Tab Separated Data");
  struct Case {
    int command;
    int index;
  };
  // Commands 0 to 11 sit at their own index, while 101 takes index 12. Command 12 therefore has no
  // entry and gives -1, although 12 is a valid index.
  for (const Case c : {Case{0, 0}, Case{11, 11}, Case{101, 12}, Case{50, -1}, Case{12, -1}, Case{-1, -1}}) {
    EXPECT_EQ(ErtdCommandIndex(c.command), c.index) << c.command;
  }
  EXPECT_EQ(ErtdCommandOfIndex(12), 101);
  EXPECT_EQ(ErtdCommandOfIndex(-1), -1);
  EXPECT_EQ(ErtdCommandOfIndex(3), 3);
  for (int index = -1; index <= 12; ++index) EXPECT_EQ(IsSignless(index), index == 4 || index == 8 || index == 12);
}

}  // namespace
