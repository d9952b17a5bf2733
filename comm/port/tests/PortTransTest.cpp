/*
 * Checks how a protocol port turns incoming bytes, modem events and text blocks into runs of its
 * transactions, and how the transaction list is edited, copied and stored. The port is never
 * opened: CommandPort calls the processing methods directly on the test's thread, so results are
 * complete when Feed, Event or Text returns and no waiting is needed. Its ExecuteCommand logs the
 * command name and the current frame, and the tests compare these two logs. The archive tests
 * write records, read them back and compare fields and bytes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comm/port/CommPortEx.h"
#include "comm/testing/ErtdPackets.h"
#include "platform/archive/Archive.h"
#include "tests/support/ArchiveBytes.h"

namespace {

using testing_comm::ErtdPacket;

// A protocol port that records each command it runs with the frame it ran
// on, and lets a test feed it bytes, events and text blocks as the execute
// thread would.
class CommandPort : public CVxCommPortEx {
 public:
  using CVxCommPortEx::CheckSyncBytes;
  using CVxCommPortEx::CheckSyncRange;

  // Bytes go in one at a time as they would from the line, so a frame may be split over several
  // calls; the port keeps the unfinished part between them.
  void Feed(const std::string& bytes) {
    for (const char c : bytes) ProcessData(c);
  }
  void Event(uint32_t mask) { ProcessCommEvents(mask); }
  void Text(const std::string& text) { ProcessTextMode(text.data(), static_cast<int>(text.size())); }
  int ExecuteCommand(const CVxCommCmd& command) override {
    m_runs.push_back(command.GetCmdString());
    // The frame is copied at the moment the command runs, because the port reuses m_frame for the
    // next one.
    m_frames.push_back(Rx2String(0, static_cast<int>(m_frame.size())));
    return 1;
  }
  // Adds a transaction that runs one command of that name.
  CVxCommRxTrans& Add(const std::string& name) {
    CVxCommRxTrans trans;
    trans.SetDescription(name);
    CVxCommCmd cmd;
    cmd.AddParam(name, -1);
    trans.AddCmd(-1, &cmd);
    // Returns the port's own entry, looked up by the index AddTrans gives, so that setters called
    // on the result change what the port matches. The local object ends here.
    return *GetTransPtr(AddTrans(-1, &trans));
  }

  std::vector<std::string> m_runs;
  std::vector<std::string> m_frames;
};

// Builds a sync rule from an inclusive range, single byte values, or a length at which the frame
// ends. A first value above the last, such as 1 to 0, makes a range no byte falls into.
CVxCommRxSync Sync(int type, int first, int last, std::vector<unsigned short> bytes = {}, int endLength = 0) {
  CVxCommRxSync sync;
  sync.SetType(type);
  sync.SetRangeFirst(first);
  sync.SetRangeLast(last);
  sync.SetEndLength(endLength);
  for (const unsigned short value : bytes) sync.AddIndivByte(value, -1);
  return sync;
}

using Runs = std::vector<std::string>;

TEST(PortTransTest, StandardFramesRunTheTransactionOfTheirNumber) {
  CommandPort port;
  port.SetProtocol(CVxCommPortEx::kStandardRtd);
  port.Add("five").SetFrameNumber(5);
  port.Add("seven").SetFrameNumber(7);
  // Has the same number as "seven" but is disabled below, so a matching number alone must not run
  // it.
  port.Add("off").SetFrameNumber(7);
  port.GetTransPtr(2)->SetEnabled(0);
  // The third digit after the carriage return holds the units of the frame number and the fourth
  // the hundreds: 1070 is frame 7, 1002 is frame 200.
  port.Feed("\r" "1070  " "data\x04");
  port.Feed("\r" "1050  " "\x04");  // frame 5 without data
  port.Feed("\r" "1002  " "hundreds\x04");  // frame 200
  EXPECT_EQ(port.m_runs, Runs{"seven"});
  // The logged frame keeps its opening carriage return and its closing 0x04.
  EXPECT_EQ(port.m_frames, Runs{"\r1070  data\x04"});
}

TEST(PortTransTest, EnhancedPacketsRunByTypeAndSign) {
  CommandPort port;
  port.SetProtocol(CVxCommPortEx::kEnhancedRtd);
  port.Add("any").SetErtdCommand(4);
  port.Add("twelve").SetErtdCommand(4);
  // "any" has no sign set and accepts each sign. This one takes sign 12 only, so the packet with
  // 000 runs just "any" and the one with 120 runs both, in list order.
  port.GetTransPtr(1)->SetErtdSign(12);
  port.Add("blank").SetErtdCommand(0);
  port.Feed(ErtdPacket(4, "000" "0000" "\x02" "AB"));
  port.Feed(ErtdPacket(4, "120" "0000" "\x02" "CD"));
  port.Feed(ErtdPacket(0, "12"));
  EXPECT_EQ(port.m_runs, (Runs{"any", "any", "twelve", "blank"}));

  // Direct handling hands frames to the parsers, except under Custom RTD.
  port.m_runs.clear();
  port.SetHandleRtdDirect(1);
  // The same packet ran "blank" a moment ago, so the empty log is due to direct handling alone.
  port.Feed(ErtdPacket(0, "12"));
  EXPECT_TRUE(port.m_runs.empty());
}

TEST(PortTransTest, CustomFramesFollowTheSyncs) {
  CommandPort port;
  port.SetProtocol(CVxCommPortEx::kCustomRtd);
  port.SetHandleRtdDirect(1);
  CVxCommRxTrans& fixed = port.Add("ten");
  const CVxCommRxSync start = Sync(CVxCommRxSync::kStartChar, 2, 2);
  // Ends the frame by length. The start byte counts: 0x02 and nine characters make 10.
  const CVxCommRxSync end = Sync(CVxCommRxSync::kEndChar, 0, 0, {}, 10);
  fixed.AddSync(-1, &start);
  fixed.AddSync(-1, &end);
  // "junk" comes before any start byte and "tail" follows a complete frame without a new start
  // byte, so neither reaches a command.
  port.Feed("junk\x02" "123456789" "\x02" "ABCDEFGHI" "tail");
  EXPECT_EQ(port.m_runs, (Runs{"ten", "ten"}));
  EXPECT_EQ(port.m_frames, (Runs{"\x02" "123456789", "\x02" "ABCDEFGHI"}));

  // An end byte, and a byte the frame must carry at an offset.
  CommandPort marked;
  marked.SetProtocol(CVxCommPortEx::kCustomRtd);
  CVxCommRxTrans& trans = marked.Add("marked");
  const CVxCommRxSync open = Sync(CVxCommRxSync::kStartChar, '<', '<');
  const CVxCommRxSync close = Sync(CVxCommRxSync::kEndChar, 0, 0, {'>'});
  const CVxCommRxSync second = Sync(CVxCommRxSync::kSyncOffset, 'a', 'z');
  trans.AddSync(-1, &open);
  trans.AddSync(-1, &close);
  marked.GetTransPtr(0)->AddSync(-1, &second);
  // Sync sets no offset, so it is set on the stored rule, the third in the list. Offset 1 is the
  // byte right after the opening one.
  marked.GetTransPtr(0)->GetSyncPtr(2)->SetOffset(1);
  // At offset 1 these frames carry o, 1 and z. The 1 lies outside a to z, so the middle frame is
  // dropped.
  marked.Feed("<ok>" "<1x>" "<z>");
  EXPECT_EQ(marked.m_frames, (Runs{"<ok>", "<z>"}));
}

TEST(PortTransTest, RangesTakeTheByteSignedAndIndividualValuesUnsigned) {
  struct Case {
    CVxCommRxSync sync;
    unsigned char byte;
    bool matches;
  };
  // As a signed byte 0x80 is -128 and 0xFF is -1, so a range of 128 to 255 can never match, while
  // the single value 200 does match 0xC8. A single value of 0 matches nothing, not even a zero
  // byte.
  const Case cases[] = {
      {Sync(0, -128, -1), 0x80, true},  {Sync(0, -128, -1), 0xFF, true},
      {Sync(0, -128, -1), 0x7F, false}, {Sync(0, 128, 255), 0x80, false},
      {Sync(0, 128, 255), 0xFF, false}, {Sync(0, 1, 0, {200}), 0xC8, true},
      {Sync(0, 1, 0, {0}), 0x00, false}, {Sync(0, 1, 0, {7, 9}), 0x09, true},
  };
  for (const Case& c : cases) {
    // Either check may accept. Each case gives only a range or only single values, so it is clear
    // which one decided.
    const bool matches = CommandPort::CheckSyncRange(c.sync, static_cast<char>(c.byte)) ||
                         CommandPort::CheckSyncBytes(c.sync, static_cast<char>(c.byte));
    EXPECT_EQ(matches, c.matches) << c.sync.GetRangeFirst() << " " << int{c.byte};
  }
}

TEST(PortTransTest, CommEventsRunTheTransactionsOfTheirSettings) {
  struct Case {
    uint32_t mask;
    Runs runs;
  };
  // 0x0138 is 0x0100 + 0x0020 + 0x0010 + 0x0008, all four events at once. They run as cts, dsr,
  // ring, rlsd, which is not the order of the bits. 0x0001 belongs to no line setting.
  const Case cases[] = {{0x0008, {"cts"}}, {0x0010, {"dsr"}}, {0x0100, {"ring"}}, {0x0020, {"rlsd"}},
                        {0x0138, {"cts", "dsr", "ring", "rlsd"}}, {0, {}}, {0x0001, {}}};
  for (const Case& c : cases) {
    CommandPort port;
    for (const char* name : {"cts", "dsr", "ring", "rlsd"}) port.Add(name);
    port.SetCTSTrans(0);
    port.SetDSRTrans(1);
    port.SetRINGTrans(2);
    port.SetRLSDTrans(3);
    port.Event(c.mask);
    EXPECT_EQ(port.m_runs, c.runs) << c.mask;
  }
  CommandPort none;
  none.Add("cts");
  none.Event(0x0008);  // the CTS setting is -1
  EXPECT_TRUE(none.m_runs.empty());
}

TEST(PortTransTest, TabSeparatedDataIsLaidOutForEachTransactionThatAsks) {
  CommandPort port;
  port.SetProtocol(CVxCommPortEx::kEnhancedRtd);
  port.Add("first").SetErtdCommand(101);
  port.Add("second").SetErtdCommand(101);
  const std::string packet = ErtdPacket(101, "000" "0000" "\x02" "a\tbc\x0b" "d\x0e");
  port.Feed(packet);
  // Each field becomes 40 characters wide: "a" is left-aligned (1 + 39), "bc" right-aligned (38 +
  // 2) and "d" centred (19 + 1 + 20). The first 21 and last 4 bytes of the packet stay as they
  // are.
  const std::string laidOut = packet.substr(0, 21) + "a" + std::string(39, ' ') + std::string(38, ' ') + "bc" +
                              std::string(19, ' ') + "d" + std::string(20, ' ') + packet.substr(packet.size() - 4);
  EXPECT_EQ(port.m_runs, (Runs{"first", "second"}));
  // Equal frames show that the layout made for the first transaction does not disturb the one made
  // for the second.
  EXPECT_EQ(port.m_frames, (Runs{laidOut, laidOut}));
}

TEST(PortTransTest, TextBlocksRunEveryTransactionThatAcceptsThem) {
  CommandPort port;
  port.SetProtocol(CVxCommPortEx::kStandardRtd);
  port.SetupFile("in.txt", 1, 1, 10, 4);
  // Frame numbers play no part for text blocks, so 5 and 6 both run; only the disabled transaction
  // is passed over.
  port.Add("one").SetFrameNumber(5);
  port.Add("two").SetFrameNumber(6);
  port.Add("off").SetEnabled(0);
  port.Text("ab\tc\r\nd");
  EXPECT_EQ(port.m_runs, (Runs{"one", "two"}));
  // With tab size 4 the tab after "ab" fills columns 2 and 3. The line break then pads "ab  c"
  // from 5 to the line length of 10, and "d" starts the next line.
  EXPECT_EQ(port.m_frames[0], "ab  c     d");
}

TEST(PortTransTest, TheListAndItsIndexes) {
  CommandPort port;
  for (const char* name : {"a", "b", "c"}) port.Add(name);
  EXPECT_EQ(port.AddTrans(5), -1);
  // With three entries, index 3 is refused too: appending works only through -1, and other indexes
  // insert before an existing entry.
  EXPECT_EQ(port.AddTrans(3), -1);
  EXPECT_EQ(port.GetTransCount(), 3);
  EXPECT_EQ(port.AddTrans(1), 1);
  EXPECT_EQ(port.GetTransPtr(1)->GetDescription(), "");
  EXPECT_EQ(port.GetTransPtr(4), nullptr);
  EXPECT_EQ(port.RemoveTrans(4), 0);
  EXPECT_EQ(port.RemoveTrans(1), 1);
  EXPECT_EQ(port.GetTransPtr(1)->GetDescription(), "b");

  CVxCommPortEx copy;
  // An entry that CopyTransArray must replace; were it kept, the count below would be 4.
  copy.AddTrans(-1);
  copy.CopyTransArray(port);
  ASSERT_EQ(copy.GetTransCount(), 3);
  EXPECT_EQ(copy.GetTransPtr(2)->GetDescription(), "c");
  EXPECT_NE(copy.GetTransPtr(2), port.GetTransPtr(2));
  port.RemoveAllTrans();
  // The copy still has its commands after the source list is emptied, so the copy goes down to the
  // commands and shares no pointers.
  EXPECT_EQ(copy.GetTransPtr(2)->GetCmdPtr(0)->GetCmdString(), "c");
}

TEST(PortTransTest, TheRecordKeepsSettingsAndTransactions) {
  CVxCommPortEx port;
  port.SetName("Scoreboard");
  port.SetProtocol(CVxCommPortEx::kCustomRtd);
  port.SetMaxTransLength(700);
  port.SetLineLength(30);
  port.SetTabSize(2);
  port.SetRxCustomStandard(1);
  port.SetHandleRtdDirect(1);
  CVxCommRxTrans trans;
  trans.SetDescription("Clock");
  const CVxCommRxSync start = Sync(CVxCommRxSync::kStartChar, 2, 2);
  trans.AddSync(-1, &start);
  trans.AddSync(-1, &start);
  port.AddTrans(-1, &trans);
  port.AddTrans(-1, &trans);

  platform::CArchive out;
  out.WriteObject(&port);
  platform::CArchive in(out.GetBytes());
  // The expected class is the base, but the record names the derived class and that is what gets
  // built. The caller owns the object.
  std::unique_ptr<platform::CObject> object(in.ReadObject(VX_RUNTIME_CLASS(CVxCommPort)));
  ASSERT_NE(object, nullptr);
  EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, "CVxCommPortEx");
  const auto& back = static_cast<const CVxCommPortEx&>(*object);
  EXPECT_EQ(back.GetName(), "Scoreboard");
  EXPECT_EQ(back.GetProtocol(), CVxCommPortEx::kCustomRtd);
  EXPECT_EQ(back.GetMaxTransLength(), 700);
  EXPECT_EQ(back.GetLineLength(), 30);
  EXPECT_EQ(back.GetTabSize(), 2);
  EXPECT_EQ(back.GetRxCustomStandard(), 1);
  EXPECT_EQ(back.GetHandleRtdDirect(), 1);
  ASSERT_EQ(back.GetTransCount(), 2);
  EXPECT_EQ(back.GetTransPtr(1)->GetDescription(), "Clock");
  EXPECT_EQ(back.GetTransPtr(1)->GetSyncCount(), 2);
  platform::CArchive again;
  again.WriteObject(object.get());
  // Writing the loaded object again must give the same bytes, which also covers stored fields not
  // compared one by one above.
  EXPECT_EQ(again.GetBytes(), out.GetBytes());
}

TEST(PortTransTest, OlderSchemasLoad) {
  platform::CArchive base;
  CVxCommPort plain;
  plain.SetName("Old");
  // Serialize is called directly, so the bytes hold the base fields without the class header that
  // WriteObject would add.
  plain.Serialize(base);
  const auto transaction = testing_support::ArchiveBytes()
                               .W16(1)
                               .NewClass("CVxCommRxTrans", 1)
                               .W32(1).W32(0).Text("Old one").W32(7).W32(0).W32(0).W16(0).W16(0)
                               .Get();
  struct Case {
    uint32_t schema;
    int customStandard;
  };
  for (const Case c : {Case{1, 0}, Case{2, 1}}) {
    testing_support::ArchiveBytes bytes;
    bytes.Raw(base.GetBytes()).W32(c.schema).W32(CVxCommPortEx::kRawTransfer).W32(300).W32(1).W32(40).W32(3);
    // Schema 2 adds this one value before the transactions. A schema 1 record lacks it, and the
    // setting must then load as 0.
    if (c.schema == 2) bytes.W32(1);
    bytes.Raw(transaction);
    platform::CArchive in(bytes.Get());
    CVxCommPortEx port;
    // Set before loading, so that a load which resets the flag would be noticed.
    port.SetHandleRtdDirect(1);
    port.Serialize(in);
    EXPECT_EQ(port.GetName(), "Old");
    EXPECT_EQ(port.GetProtocol(), CVxCommPortEx::kRawTransfer) << c.schema;
    EXPECT_EQ(port.GetMaxTransLength(), 300);
    EXPECT_EQ(port.GetTextMode(), 1);
    EXPECT_EQ(port.GetLineLength(), 40);
    EXPECT_EQ(port.GetTabSize(), 3);
    EXPECT_EQ(port.GetRxCustomStandard(), c.customStandard);
    EXPECT_EQ(port.GetHandleRtdDirect(), 1) << "schemas before 3 leave direct handling as it was";
    ASSERT_EQ(port.GetTransCount(), 1);
    EXPECT_EQ(port.GetTransPtr(0)->GetEnabled(), 0);
    EXPECT_EQ(port.GetTransPtr(0)->GetFrameNumber(), 7);
  }
}

}  // namespace
