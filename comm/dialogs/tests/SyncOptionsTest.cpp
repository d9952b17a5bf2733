/*
 * Tests the options object that stands between a sync and the texts of its dialog. It is built on
 * a sync, hands out its values as editable fields, and on Apply either writes them back to that
 * same sync or returns a message and leaves the sync as it was. The sync therefore has to outlive
 * the options object.
 */
#include <gtest/gtest.h>

#include "comm/dialogs/SyncOptions.h"

namespace {

// The values run from 1 to count, so the byte at index i holds i + 1 and a lost or moved byte
// shows up.
CVxCommRxSync Bytes(int count) {
  CVxCommRxSync sync;
  for (int i = 1; i <= count; ++i) sync.AddIndivByte(static_cast<unsigned short>(i), -1);
  return sync;
}

TEST(SyncOptionsTest, TheTypeChoicesATransactionStillAllows) {
  struct Case {
    int type;
    int startConfigured;
    int endConfigured;
    bool start;
    bool end;
  };
  // A start or end choice is closed when the transaction already has such a sync, unless the
  // edited sync is that one. With both configured, an end sync keeps its end choice but is denied
  // the start choice.
  for (const Case c : {Case{CVxCommRxSync::kStartChar, 1, 0, true, true},  // the only start sync, edited
                       Case{CVxCommRxSync::kSyncOffset, 1, 1, false, false}, Case{CVxCommRxSync::kEndChar, 1, 1, false, true},
                       Case{CVxCommRxSync::kSyncOffset, 0, 0, true, true}}) {
    CVxCommRxSync sync;
    sync.SetType(c.type);
    const CVxCommSyncOptions options(sync, c.startConfigured, c.endConfigured);
    EXPECT_EQ(options.IsStartChoiceEnabled(), c.start) << c.type;
    EXPECT_EQ(options.IsEndChoiceEnabled(), c.end) << c.type;
  }
}

TEST(SyncOptionsTest, TenBytesShownAndTheRestKept) {
  CVxCommRxSync three = Bytes(3);
  CVxCommSyncOptions options(three, 0, 0);
  CVxCommSyncOptions::SFields fields = options.Fields();
  EXPECT_EQ(fields.m_bytes[2], "3");
  EXPECT_EQ(fields.m_bytes[3], "0");
  EXPECT_EQ(options.Apply(fields), "");
  // Apply writes all ten shown fields, so three bytes grow to ten, the added ones 0.
  ASSERT_EQ(three.GetIndivByteCount(), 10);
  unsigned short value = 9;
  three.GetIndivByte(value, 9);
  EXPECT_EQ(value, 0);

  CVxCommRxSync twelve = Bytes(12);
  CVxCommSyncOptions more(twelve, 0, 0);
  fields = more.Fields();
  fields.m_bytes[0] = "-1";
  EXPECT_EQ(more.Apply(fields), "");
  ASSERT_EQ(twelve.GetIndivByteCount(), 12) << "bytes the dialog does not show stay";
  twelve.GetIndivByte(value, 0);
  // Bytes are stored as unsigned 16-bit values, so a typed -1 comes back as 0xFFFF.
  EXPECT_EQ(value, 0xFFFF);
  twelve.GetIndivByte(value, 11);
  EXPECT_EQ(value, 12);
}

TEST(SyncOptionsTest, FieldsThatHoldNoNumberAreRefusedAndNothingApplied) {
  struct Case {
    int field;  // as GetRefusedField numbers them
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {1, "", "Please enter an integer for the offset."},
      {2, "1.5", "Please enter an integer for the first byte of the range."},
      {0, "99999999999", "Please enter an integer for the length."},
      {6, "40000", "Please enter an integer between -32768 and 32767 for individual byte 3."},
      {13, "x", "Please enter an integer between -32768 and 32767 for individual byte 10."},
  };
  for (const Case& c : cases) {
    CVxCommRxSync sync;
    sync.SetOffset(4);
    CVxCommSyncOptions options(sync, 0, 0);
    CVxCommSyncOptions::SFields fields = options.Fields();
    // A changed type in the fields reveals a partial Apply: if it were stored before the bad text
    // was noticed, the type check below would fail.
    fields.m_nType = CVxCommRxSync::kEndChar;
    std::string* texts[] = {&fields.m_sEndLength, &fields.m_sOffset, &fields.m_sRangeFirst, &fields.m_sRangeLast};
    *(c.field < 4 ? texts[c.field] : &fields.m_bytes[static_cast<size_t>(c.field - 4)]) = c.typed;
    EXPECT_EQ(options.Apply(fields), c.message);
    EXPECT_EQ(options.GetRefusedField(), c.field);
    EXPECT_EQ(sync.GetType(), CVxCommRxSync::kSyncOffset) << c.typed;
    EXPECT_EQ(sync.GetIndivByteCount(), 0);
  }
  CVxCommRxSync sync;
  CVxCommSyncOptions options(sync, 0, 0);
  CVxCommSyncOptions::SFields fields = options.Fields();
  // Blanks around a number and a leading plus sign are accepted.
  fields.m_sOffset = " +7 ";
  fields.m_sRangeFirst = "-128";
  EXPECT_EQ(options.Apply(fields), "");
  EXPECT_EQ(sync.GetOffset(), 7);
  EXPECT_EQ(sync.GetRangeFirst(), -128);
}

TEST(SyncOptionsTest, ByteTextsOfTypedNumbers) {
  EXPECT_EQ(CVxCommSyncOptions::ByteText("13"), "CR ");
  EXPECT_EQ(CVxCommSyncOptions::ByteText("65"), "A");
  EXPECT_EQ(CVxCommSyncOptions::ByteText("abc"), "   ");
  // The low eight bits decide the text: -191 + 256 = 65, which is A.
  EXPECT_EQ(CVxCommSyncOptions::ByteText("-191"), "A");
}

}  // namespace
