/*
 * Fixes the stored form of a port's settings and the rules for copying and comparing them. Store
 * and Load both go through Serialize: an archive made empty is written to, and one made from bytes
 * is read. Expected records are put together field by field, so a changed order, width or version
 * number fails here before it makes stored records unreadable. Tests that store passwords also
 * need a data root, because a sealed password can be opened only under the root that sealed it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "comm/port/CommPort.h"
#include "comm/testing/UdpPeers.h"
#include "platform/archive/Archive.h"
#include "platform/error/Exception.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ArchiveBytes;

std::vector<uint8_t> Store(CVxCommPort& port) {
  platform::CArchive archive;
  port.Serialize(archive);
  return archive.GetBytes();
}

// Takes the bytes by value and moves them into the archive, so a caller can load the same record
// again.
void Load(CVxCommPort& port, std::vector<uint8_t> bytes) {
  platform::CArchive archive(std::move(bytes));
  port.Serialize(archive);
}

// The record of one file side as written: version 3, no password.
ArchiveBytes& FileSide(ArchiveBytes& bytes, uint32_t direction) {
  // The order is version, poll interval, path, user name, password, a word that is 0 here, and the
  // direction. The older versions further down follow the same order.
  return bytes.W32(3).W32(0).Text("").Text("").Text("").W32(0).W32(direction);
}

TEST(PortRecordTest, EverySettingRoundTrips) {
  // Storing and loading must happen under the same root, or the passwords would come back empty.
  const testing_support::ScopedDataRoot root;
  CVxCommPort port;
  port.SetupPort(CVxCommPort::kSerial, 4, 38400, "O", 7);
  port.SetName("Scoreboard");
  port.SetStopbits(CVxCommPort::kOneAndHalfStopBits);
  // The four settings get different values, so two fields swapped in the record would be noticed.
  port.SetCTSTrans(1);
  port.SetDSRTrans(2);
  port.SetRLSDTrans(3);
  port.SetRINGTrans(4);
  port.SetRxQueueSize(100);
  port.SetTxQueueSize(200);
  port.SetCommEvQueueSize(30);
  // Only receiving is turned off. As sending keeps its default of 1, a mix-up of the two flags
  // would show below.
  port.SetEnableRx(0);
  port.SetPortEnabled(0);
  port.SetBreakupPacketsFlag(0);
  port.SetBroadcast(0);
  port.SetOutputAddrList("10.0.0.1; 10.0.0.2");
  port.SetupFile("ftp://host/in.txt", 9, "out.txt");
  // SetupFile turns the port into a file port, so the serial type is set again afterwards.
  port.SetType(CVxCommPort::kSerial);
  port.SetupFtpIn("reader", "in-secret");
  port.SetupFtpOut("writer", "out-secret");
  port.GetDde().SetServer("Server");
  port.GetDde().SetTopic("Topic");
  port.GetDde().SetFieldLength("12");
  port.GetDde().SetJustification(CQlCommDDE::kRight);
  port.GetDde().SetItems({"A", "B"});

  CVxCommPort loaded;
  Load(loaded, Store(port));
  EXPECT_EQ(loaded.GetName(), "Scoreboard");
  EXPECT_EQ(loaded.GetType(), CVxCommPort::kSerial);
  EXPECT_EQ(loaded.GetPort(), 4);
  EXPECT_EQ(loaded.GetBaud(), 38400);
  EXPECT_EQ(loaded.GetDatabits(), 7);
  EXPECT_EQ(loaded.GetParity(), "O");
  EXPECT_EQ(loaded.GetCTSTrans(), 1);
  EXPECT_EQ(loaded.GetDSRTrans(), 2);
  EXPECT_EQ(loaded.GetRLSDTrans(), 3);
  EXPECT_EQ(loaded.GetRINGTrans(), 4);
  EXPECT_EQ(loaded.GetRxQueueSize(), 100u);
  EXPECT_EQ(loaded.GetTxQueueSize(), 200u);
  EXPECT_EQ(loaded.GetCommEvQueueSize(), 30u);
  EXPECT_EQ(loaded.GetEnableRx(), 0);
  EXPECT_EQ(loaded.GetEnableTx(), 1);
  EXPECT_EQ(loaded.IsPortEnabled(), 0);
  EXPECT_EQ(loaded.GetBreakupPacketsFlag(), 0);
  EXPECT_EQ(loaded.IsBroadcast(), 0);
  EXPECT_EQ(loaded.GetOutputAddrList(), "10.0.0.1; 10.0.0.2");
  EXPECT_TRUE(loaded.GetFileIn() == port.GetFileIn());
  EXPECT_TRUE(loaded.GetFileOut() == port.GetFileOut());
  EXPECT_EQ(loaded.GetFileIn().GetPassword(), "in-secret");
  EXPECT_TRUE(loaded.GetDde() == port.GetDde());
  // For a serial port this comparison ignores settings the type does not use, which is why the
  // fields are also checked one by one above.
  EXPECT_TRUE(loaded == port);
}

TEST(PortRecordTest, DefaultUdpPortRecordIsTheDocumentedLayout) {
  CVxCommPort port;
  port.SetupPort(CVxCommPort::kUdp, 32222, 9600, "N", 8);
  ArchiveBytes expected;
  // The record begins with its schema number, 5, which decides how the rest is read.
  expected.W32(5).W32(1).W32(0).Text("").W32(1).W32(1);
  FileSide(expected, 1);
  FileSide(expected, 2);
  expected.W32(1).Text("").Text("").Text("0").W32(0).W16(0);
  // From the name on, the order is that of schema one: an empty name, the type, port 32222, 9600
  // baud, 8 data bits and parity "N".
  expected.Text("").W32(3).W32(32222).W32(9600).W32(8).Text("N").Text("").W32(0);
  // Four line settings that were never set, each stored as -1.
  expected.W32(0xFFFFFFFF).W32(0xFFFFFFFF).W32(0xFFFFFFFF).W32(0xFFFFFFFF);
  // The three queue sizes come first, then the receive and send flags, both on by default.
  expected.W32(6144).W32(6144).W32(128).W32(1).W32(1);
  EXPECT_EQ(Store(port), expected.Get());
}

TEST(PortRecordTest, SchemaOneFillsBothFilePathsAndTheInputInterval) {
  ArchiveBytes schemaOne;
  schemaOne.W32(1).Text("Old").W32(CVxCommPort::kFile).W32(1).W32(9600).W32(8).Text("N");
  // Schema one has one path and one interval for the whole port, and no logins or DDE settings.
  schemaOne.Text("/data/feed.txt").W32(15);
  schemaOne.W32(0xFFFFFFFF).W32(0xFFFFFFFF).W32(0xFFFFFFFF).W32(0xFFFFFFFF);
  // The last two words are the receive and send flags, so this record turns sending off.
  schemaOne.W32(6144).W32(6144).W32(128).W32(1).W32(0);
  CVxCommPort port;
  Load(port, schemaOne.Get());
  EXPECT_EQ(port.GetName(), "Old");
  EXPECT_EQ(port.GetFileIn().GetPath(), "/data/feed.txt");
  // The single path goes to both sides, but the interval of 15 goes to the input alone, since the
  // output is not polled.
  EXPECT_EQ(port.GetFileOut().GetPath(), "/data/feed.txt");
  EXPECT_EQ(port.GetReadInterval(), 15u);
  EXPECT_EQ(port.GetFileOut().GetPollInterval(), 0u);
  EXPECT_EQ(port.GetFileIn().GetDirection(), CVxCommFileIO::kDirectionIn);
  EXPECT_EQ(port.GetFileOut().GetDirection(), CVxCommFileIO::kDirectionOut);
  EXPECT_EQ(port.GetEnableTx(), 0);
}

TEST(PortRecordTest, UnknownSchemaReadsNothingAndATruncatedRecordChangesNothing) {
  CVxCommPort port;
  port.SetName("Kept");
  // The schema number is followed by a name that would overwrite "Kept" if reading went on past an
  // unknown number.
  Load(port, ArchiveBytes().W32(9).Text("Other").Get());
  EXPECT_EQ(port.GetName(), "Kept");

  CVxCommPort source;
  source.SetName("New");
  source.SetupPort(CVxCommPort::kUdp, 5000, 9600, "N", 8);
  std::vector<uint8_t> bytes = Store(source);
  // The last field is four bytes wide, so cutting three bytes makes the read fail at the very end,
  // after the new name and type have been read. They may therefore be put into the port only once
  // the whole record is in.
  bytes.resize(bytes.size() - 3);
  EXPECT_THROW(Load(port, bytes), platform::CArchiveException);
  EXPECT_EQ(port.GetName(), "Kept");
  EXPECT_EQ(port.GetType(), CVxCommPort::kNone);
}

TEST(PortRecordTest, ClassesAreFoundByNameBeforeAnyIsMade) {
  for (const char* name : {"CVxCommPort", "CVxCommFileIO", "CQlCommDDE"}) {
    const platform::CRuntimeClass* found = platform::CRuntimeClass::FromName(name);
    ASSERT_NE(found, nullptr) << name;
    // CreateObject hands over a new object, which is deleted through its base class.
    std::unique_ptr<platform::CObject> made(found->CreateObject());
    EXPECT_NE(made, nullptr) << name;
  }
}

TEST(PortRecordTest, PasswordsAreStoredSealedAndAForeignSealLoadsEmpty) {
  std::vector<uint8_t> bytes;
  {
    // This root ends with the inner block, while the bytes outlive it and are loaded under another
    // root below.
    const testing_support::ScopedDataRoot root;
    CVxCommPort port;
    port.SetupFtpIn("user", "hunter2-in");
    port.SetupFtpOut("user", "hunter2-out");
    bytes = Store(port);
    const std::string text(bytes.begin(), bytes.end());
    // Both passwords share this beginning, so one search covers the two of them.
    EXPECT_EQ(text.find("hunter2"), std::string::npos);
    EXPECT_NE(text.find("sealed:"), std::string::npos);
    CVxCommPort same;
    Load(same, bytes);
    EXPECT_EQ(same.GetFileOut().GetPassword(), "hunter2-out");
  }
  const testing_support::ScopedDataRoot otherInstallation;
  CVxCommPort port;
  Load(port, bytes);
  EXPECT_EQ(port.GetFileIn().GetUserName(), "user");
  // A seal that cannot be opened is no error: the password is left empty and the other fields,
  // such as the user name, still load.
  EXPECT_EQ(port.GetFileIn().GetPassword(), "");
  EXPECT_EQ(port.GetFileOut().GetPassword(), "");
}

TEST(PortRecordTest, OlderFileSidesKeepTheirClearPasswordAndUnknownVersionsReadNothing) {
  struct Case {
    uint32_t version;
    bool hasInterval;
    const char* password;
  };
  // Version 1 has no interval, which then reads as 0. Version 2 adds it ahead of the path, and
  // both hold the password as plain text.
  for (const Case c : {Case{1, false, "clear1"}, Case{2, true, "clear2"}}) {
    ArchiveBytes side;
    side.W32(c.version);
    if (c.hasInterval) side.W32(30);
    side.Text("/feed").Text("u").Text(c.password).W32(0).W32(1);
    CVxCommFileIO io;
    platform::CArchive archive(side.Get());
    io.Serialize(archive);
    EXPECT_EQ(io.GetPath(), "/feed");
    EXPECT_EQ(io.GetPassword(), c.password);
    EXPECT_EQ(io.GetPollInterval(), c.hasInterval ? 30u : 0u);
  }
  CVxCommFileIO io;
  io.SetPath("kept");
  // Version 4 is one above the current version. Reading must stop at the number, so the "x" after
  // it does not replace the path.
  platform::CArchive archive(ArchiveBytes().W32(4).Text("x").Get());
  io.Serialize(archive);
  EXPECT_EQ(io.GetPath(), "kept");
}

TEST(PortRecordTest, AssignmentCopiesSettingsButNotWriteDelayNorIntoAnOpenPort) {
  CVxCommPort source;
  source.SetupPort(CVxCommPort::kUdp, 4000, 9600, "N", 8);
  source.SetName("Source");
  source.SetWriteFileDelayTime(5);
  source.SetupFtpIn("u", "p");
  source.GetDde().SetItems({"X"});
  CVxCommPort target;
  target = source;
  EXPECT_EQ(target.GetName(), "Source");
  EXPECT_EQ(target.GetPort(), 4000);
  // The source's delay is 5, so 120 is the target's own default left as it was.
  EXPECT_EQ(target.GetWriteFileDelayTime(), 120u);
  EXPECT_EQ(target.GetFileIn().GetPassword(), "p");
  EXPECT_EQ(target.GetDde().GetItems(), std::vector<std::string>{"X"});

  CVxCommPort open;
  open.SetupPort(CVxCommPort::kUdp, testing_comm::FreeUdpPort(), 9600, "N", 8);
  open.SetName("Open");
  ASSERT_EQ(open.Open(), 1);
  // Assigning to an open port is ignored as a whole and reports nothing, so a caller has to close
  // it first.
  open = source;
  EXPECT_EQ(open.GetName(), "Open");
  EXPECT_NE(open.GetPort(), 4000);
}

TEST(PortRecordTest, ComparisonLooksOnlyAtWhatTheTypeUses) {
  struct Case {
    const char* what;
    int type;
    // The entries are lambdas without captures, which convert to this plain function pointer.
    void (*change)(CVxCommPort&);
    bool equal;
  };
  // The last value says whether the ports still compare equal after the change. For a serial port
  // "None" counts as the default parity, a file path ignores case, and a type without rules of its
  // own, such as 9, ignores a changed port number.
  const Case cases[] = {
      {"udp baud", CVxCommPort::kUdp, [](CVxCommPort& p) { p.SetBaud(300); }, true},
      {"udp broadcast", CVxCommPort::kUdp, [](CVxCommPort& p) { p.SetBroadcast(0); }, false},
      {"udp list", CVxCommPort::kUdp, [](CVxCommPort& p) { p.SetOutputAddrList("1.2.3.4"); }, false},
      {"http broadcast", CVxCommPort::kHttp, [](CVxCommPort& p) { p.SetBroadcast(0); }, true},
      {"serial parity tail", CVxCommPort::kSerial, [](CVxCommPort& p) { p.SetParity("None"); }, true},
      {"serial baud", CVxCommPort::kSerial, [](CVxCommPort& p) { p.SetBaud(300); }, false},
      {"file path case", CVxCommPort::kFile, [](CVxCommPort& p) { p.SetPath("IN.TXT"); }, true},
      {"file interval", CVxCommPort::kFile, [](CVxCommPort& p) { p.SetReadInterval(3); }, false},
      {"dde items", CVxCommPort::kDde, [](CVxCommPort& p) { p.GetDde().SetItems({"Z"}); }, true},
      {"dde topic", CVxCommPort::kDde, [](CVxCommPort& p) { p.GetDde().SetTopic("T"); }, false},
      {"unknown type", 9, [](CVxCommPort& p) { p.SetPort(77); }, true},
      {"type", CVxCommPort::kUdp, [](CVxCommPort& p) { p.SetType(CVxCommPort::kTcp); }, false},
  };
  for (const Case& c : cases) {
    CVxCommPort a;
    a.SetType(c.type);
    a.SetPath("in.txt");
    // The copy starts out equal, so the single change made to it decides the result.
    CVxCommPort b(a);
    c.change(b);
    EXPECT_EQ(a == b, c.equal) << c.what;
  }
}

}  // namespace
