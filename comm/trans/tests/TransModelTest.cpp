/*
 * Checks the transaction model from outside: index rules, deep copies, display texts, and the
 * exact bytes of archive and clipboard records. The two Make helpers build syncs and commands by
 * appending with index -1, and ArchiveBytes spells out the expected bytes by hand, so a changed
 * record format fails even if writing and reading still agree with each other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comm/trans/ObjectArray.h"
#include "comm/trans/RxTrans.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "tests/support/ArchiveBytes.h"

namespace {

using testing_support::ArchiveBytes;

// End length and offset stay at 0; tests that need them set them afterwards.
CVxCommRxSync MakeSync(int type, int first, int last, std::vector<unsigned short> bytes) {
  CVxCommRxSync sync;
  sync.SetType(type);
  sync.SetRangeFirst(first);
  sync.SetRangeLast(last);
  for (const unsigned short value : bytes) sync.AddIndivByte(value, -1);
  return sync;
}

CVxCommCmd MakeCmd(const std::vector<std::string>& params) {
  CVxCommCmd cmd;
  for (const std::string& param : params) cmd.AddParam(param, -1);
  return cmd;
}

TEST(TransModelTest, ListsFollowTheirIndexRules) {
  CVxCommRxTrans trans;
  // The 0 is the position of the new element, not a refusal.
  EXPECT_EQ(trans.AddSync(-1, nullptr), 0);
  const CVxCommRxSync* fresh = trans.GetSyncPtr(0);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->GetType(), CVxCommRxSync::kSyncOffset);
  // The OR is 0 only when all four numbers are 0.
  EXPECT_EQ(fresh->GetRangeFirst() | fresh->GetRangeLast() | fresh->GetOffset() | fresh->GetEndLength(), 0);
  EXPECT_EQ(fresh->GetIndivByteCount(), 0);
  EXPECT_EQ(trans.AddSync(1, nullptr), -1) << "the count itself is outside the list";
  EXPECT_EQ(trans.GetSyncCount(), 1);
  const CVxCommRxSync start = MakeSync(CVxCommRxSync::kStartChar, 2, 2, {});
  // Inserts before the default sync, which moves to position 1 and comes back to 0 after the
  // removal below.
  EXPECT_EQ(trans.AddSync(0, &start), 0);
  EXPECT_EQ(trans.GetSyncPtr(0)->GetType(), CVxCommRxSync::kStartChar);
  EXPECT_NE(trans.GetSyncPtr(0), &start) << "the transaction adds a copy";
  EXPECT_EQ(trans.GetSyncPtr(2), nullptr);
  EXPECT_EQ(trans.RemoveSync(2), 0);
  EXPECT_EQ(trans.RemoveSync(0), 1);
  EXPECT_EQ(trans.GetSyncPtr(0)->GetType(), CVxCommRxSync::kSyncOffset);
  EXPECT_EQ(trans.AddCmd(-1, nullptr), 0);
  EXPECT_EQ(trans.AddCmd(3, nullptr), -1);
  EXPECT_EQ(trans.RemoveCmd(-1), 0);

  CVxCommRxSync sync;
  unsigned short value = 0;
  EXPECT_EQ(sync.AddIndivByte(7, 0), 0) << "an empty list takes its first entry only with -1";
  EXPECT_EQ(sync.AddIndivByte(7, -1), 1);
  EXPECT_EQ(sync.AddIndivByte(5, 0), 1);
  EXPECT_EQ(sync.GetIndivByte(value, 0), 1);
  EXPECT_EQ(value, 5);
  // The list is now 5, 7; this makes it 5, 9, and removing position 0 leaves 9 in front.
  EXPECT_EQ(sync.SetIndivByte(9, 1), 1);
  EXPECT_EQ(sync.SetIndivByte(9, 2), 0);
  EXPECT_EQ(sync.GetIndivByte(value, 2), 0);
  EXPECT_EQ(sync.RemoveIndivByte(0), 1);
  EXPECT_EQ(sync.GetIndivByte(value, 0), 1);
  EXPECT_EQ(value, 9);

  CVxCommCmd cmd;
  std::string text;
  // Refused on the empty list. Appending "b" and then inserting "a" at 0 gives a, b, so position 1
  // holds "b".
  EXPECT_EQ(cmd.AddParam("a", 0), 0);
  EXPECT_EQ(cmd.AddParam("b", -1), 1);
  EXPECT_EQ(cmd.AddParam("a", 0), 1);
  EXPECT_EQ(cmd.GetParam(text, 1), 1);
  EXPECT_EQ(text, "b");
  EXPECT_EQ(cmd.GetParam(text, 2), 0);
  EXPECT_EQ(cmd.RemoveParam(5), 0);
  EXPECT_EQ(cmd.GetParamsCount(), 2);
}

TEST(TransModelTest, ACopySharesNothingWithItsSource) {
  auto source = std::make_unique<CVxCommRxTrans>();
  source->SetDescription("Clock");
  source->SetFrameNumber(7);
  const CVxCommRxSync end = MakeSync(CVxCommRxSync::kEndChar, 4, 4, {23});
  source->AddSync(-1, &end);
  const CVxCommCmd cmd = MakeCmd({"SetClock", "12:00"});
  source->AddCmd(-1, &cmd);
  const CVxCommRxTrans copy(*source);
  CVxCommRxTrans assigned;
  // Gives the target a sync of its own; the count of 1 checked below proves that assignment
  // replaces the list rather than adding to it.
  assigned.AddSync(-1, nullptr);
  assigned = *source;
  // Destroys the source first, so any element still shared with it would be a dangling pointer in
  // the checks below.
  source.reset();
  // The cast gives both pointers the same type, which the braced list needs to deduce its element
  // type.
  for (const CVxCommRxTrans* trans : {&copy, static_cast<const CVxCommRxTrans*>(&assigned)}) {
    EXPECT_EQ(trans->GetDescription(), "Clock");
    EXPECT_EQ(trans->GetFrameNumber(), 7);
    ASSERT_EQ(trans->GetSyncCount(), 1);
    unsigned short value = 0;
    EXPECT_EQ(trans->GetSyncPtr(0)->GetIndivByte(value, 0), 1);
    EXPECT_EQ(value, 23);
    ASSERT_EQ(trans->GetCmdCount(), 1);
    EXPECT_EQ(trans->GetCmdPtr(0)->GetCmdString(), "SetClock 12:00");
  }
}

TEST(TransModelTest, TextsOfCommandsSyncsAndBytes) {
  // The second text contains a blank and the third a tab: joining keeps both, and only the NoTabs
  // form changes the tab.
  const CVxCommCmd cmd = MakeCmd({"Show", "home team", "a\tb"});
  EXPECT_EQ(cmd.GetCmdString(), "Show home team a\tb");
  EXPECT_EQ(cmd.GetCmdStringNoTabs(), "Show home team a b");

  struct Case {
    int type;
    int endLength;
    int offset;
    const char* text;
  };
  // Covers an end sync with and without a length, and type 7, which lies outside the enum and has
  // no text.
  for (const Case c : {Case{CVxCommRxSync::kStartChar, 0, 0, "Start Char"},
                       Case{CVxCommRxSync::kEndChar, 0, 0, "End Char"},
                       Case{CVxCommRxSync::kEndChar, 5, 0, "End Char  Len: 5"},
                       Case{CVxCommRxSync::kSyncOffset, 0, 3, "Sync Offset 3"}, Case{7, 0, 0, ""}}) {
    CVxCommRxSync sync;
    sync.SetType(c.type);
    sync.SetEndLength(c.endLength);
    sync.SetOffset(c.offset);
    EXPECT_EQ(sync.GetDescription(), c.text) << c.type;
  }

  struct Byte {
    int value;
    std::string text;
  };
  // Runs over both sides of the control-code limit, 31 and 32, and over values outside a byte. -23
  // and 0xE9 share their low eight bits, so both give the same two-byte UTF-8 character.
  for (const Byte& b : {Byte{0, "   "}, Byte{1, "SOH"}, Byte{10, "LF "}, Byte{13, "CR "}, Byte{27, "ESC"},
                        Byte{31, "US "}, Byte{32, " "}, Byte{65, "A"}, Byte{321, "A"}, Byte{-191, "A"},
                        Byte{-23, "\xC3\xA9"}, Byte{0xE9, "\xC3\xA9"}}) {
    EXPECT_EQ(CVxCommRxSync::FormatByteText(b.value), b.text) << b.value;
  }
}

TEST(TransModelTest, RecordsWriteOneClassRecordPerClass) {
  CVxCommRxTrans trans;
  trans.SetDescription("Score");
  trans.SetFrameNumber(5);
  trans.SetErtdCommand(4);
  trans.SetErtdSign(12);
  const CVxCommRxSync start = MakeSync(CVxCommRxSync::kStartChar, 2, 2, {});
  CVxCommRxSync end = MakeSync(CVxCommRxSync::kEndChar, 0, 0, {3, 0x17});
  end.SetEndLength(10);
  trans.AddSync(-1, &start);
  trans.AddSync(-1, &end);
  const CVxCommCmd cmd = MakeCmd({"Go", "now"});
  trans.AddCmd(-1, &cmd);

  platform::CArchive out;
  trans.Serialize(out);
  // First come version, enabled flag, description, frame number, command and sign. The first sync
  // brings its class record along; the second only refers back to it, then gives version 1, type
  // 1, length 10, offset 0, an empty range and two values. The commands are a different class and
  // so start with a class record of their own.
  const std::vector<uint8_t> expected =
      ArchiveBytes()
          .W32(1).W32(1).Text("Score").W32(5).W32(4).W32(12)
          .W16(2)
          .NewClass("CVxCommRxSync", 1).W32(1).W32(0).W32(0).W32(0).W32(2).W32(2).W16(0)
          .Class(1).W32(1).W32(1).W32(10).W32(0).W32(0).W32(0).W16(2).W16(3).W16(0x17)
          .W16(1)
          .NewClass("CVxCommCmd", 1).W32(1).W16(2).Text("Go").Text("now")
          .Get();
  EXPECT_EQ(out.GetBytes(), expected);

  platform::CArchive in(out.GetBytes());
  CVxCommRxTrans back;
  back.Serialize(in);
  platform::CArchive again;
  back.Serialize(again);
  // Writing the read object again compares every field at once; two fields swapped on reading
  // would show up here.
  EXPECT_EQ(again.GetBytes(), expected);

  // Another version leaves the object as it was and reads nothing more.
  platform::CArchive other(ArchiveBytes().W32(2).W32(0).Get());
  // The object already holds the first record, so this shows that an unknown version neither
  // changes nor clears it.
  back.Serialize(other);
  EXPECT_EQ(back.GetDescription(), "Score");
  EXPECT_EQ(back.GetSyncCount(), 2);
}

TEST(TransModelTest, ClipboardFormsAndTheirFormats) {
  const CVxCommCmd a = MakeCmd({"One"});
  const CVxCommCmd b = MakeCmd({"Two", "x"});
  const std::vector<uint8_t> bytes = comm_trans::ToClipboardBytes<CVxCommCmd>({&a, &b});
  // The count is 32 bits wide, and each command follows as version, text count and texts, with no
  // class tags.
  EXPECT_EQ(bytes, ArchiveBytes().W32(2).W32(1).W16(1).Text("One").W32(1).W16(2).Text("Two").Text("x").Get());
  std::vector<CVxCommCmd> read;
  ASSERT_TRUE(comm_trans::FromClipboardBytes(bytes, read));
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[1].GetCmdString(), "Two x");

  // A count the block cannot hold, or a block cut short, gives nothing.
  std::vector<CVxCommRxSync> syncs;
  // Four bytes follow a count of 0x40000000, while each record needs at least four, so the block
  // is refused before any object is read.
  EXPECT_FALSE(comm_trans::FromClipboardBytes(ArchiveBytes().W32(0x40000000).W32(1).Get(), syncs));
  const CVxCommRxSync sync = MakeSync(CVxCommRxSync::kStartChar, 1, 9, {4});
  std::vector<uint8_t> cut = comm_trans::ToClipboardBytes<CVxCommRxSync>({&sync, &sync});
  // Cuts the second sync's last value in half. The first sync is still complete, yet it must not
  // be handed over either.
  cut.pop_back();
  EXPECT_FALSE(comm_trans::FromClipboardBytes(cut, syncs));
  EXPECT_TRUE(syncs.empty());

  const uint32_t formats[] = {CVxCommRxTrans::RegisterClipboardFormatA(), CVxCommRxSync::RegisterClipboardFormatA(),
                              CVxCommCmd::RegisterClipboardFormatA()};
  const char* names[] = {"CVxCommRxTrans", "CVxCommRxSync", "CVxCommCmd"};
  // A second call must give the same number as the first.
  EXPECT_EQ(formats[0], CVxCommRxTrans::RegisterClipboardFormatA());
  // Registering the same name directly must lead to the same format, since the name identifies it.
  EXPECT_EQ(formats[1], platform::RegisterClipboardFormat("CVxCommRxSync"));
  EXPECT_NE(formats[0], formats[1]);
  EXPECT_NE(formats[1], formats[2]);
  EXPECT_NE(formats[0], formats[2]);
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(formats[i], platform::kFirstRegisteredMessage);
    EXPECT_EQ(platform::GetClipboardFormatName(formats[i]), names[i]);
  }
}

}  // namespace
