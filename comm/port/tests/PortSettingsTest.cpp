/*
 * Checks a port's settings, descriptions, refused and failed opens, and its static helpers, mostly
 * without any traffic. The tests tell outcomes apart by return value and status text together: a
 * refused open leaves the text as it was, a channel that cannot open writes an error text. Some
 * also check that the static count nWinSockReferences is back at 0, which holds only while no
 * other UDP port is open in the process. FreeUdpPort supplies numbers so that tests do not collide
 * with sockets already in use.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "comm/port/CommPort.h"
#include "comm/testing/UdpPeers.h"

namespace {

TEST(PortSettingsTest, DefaultsAsConstructed) {
  const CVxCommPort port;
  EXPECT_EQ(port.GetName(), "");
  EXPECT_EQ(port.GetType(), CVxCommPort::kNone);
  EXPECT_EQ(port.GetPort(), 1);
  EXPECT_EQ(port.GetBaud(), 9600);
  EXPECT_EQ(port.GetDatabits(), 8);
  EXPECT_EQ(port.GetParity(), "N");
  // The four line settings are transaction indexes; -1 selects no transaction, since 0 is already
  // a valid index.
  EXPECT_EQ(port.GetCTSTrans(), -1);
  EXPECT_EQ(port.GetDSRTrans(), -1);
  EXPECT_EQ(port.GetRLSDTrans(), -1);
  EXPECT_EQ(port.GetRINGTrans(), -1);
  EXPECT_EQ(port.GetRxQueueSize(), 6144u);
  EXPECT_EQ(port.GetTxQueueSize(), 6144u);
  EXPECT_EQ(port.GetCommEvQueueSize(), 128u);
  EXPECT_EQ(port.GetEnableRx(), 1);
  EXPECT_EQ(port.GetEnableTx(), 1);
  EXPECT_EQ(port.IsPortEnabled(), 1);
  EXPECT_EQ(port.GetBreakupPacketsFlag(), 1);
  EXPECT_EQ(port.IsBroadcast(), 1);
  EXPECT_EQ(port.GetOutputAddrList(), "");
  EXPECT_EQ(port.GetPath(), "");
  EXPECT_EQ(port.GetReadInterval(), 0u);
  EXPECT_EQ(port.GetWriteFileDelayTime(), 120u);
  EXPECT_EQ(port.GetPortStatus(), "");
  EXPECT_EQ(port.IsOpen(), 0);
  EXPECT_EQ(port.GetFileIn().GetDirection(), CVxCommFileIO::kDirectionIn);
  EXPECT_EQ(port.GetFileOut().GetDirection(), CVxCommFileIO::kDirectionOut);
  EXPECT_EQ(port.GetDde().GetFieldLength(), "0");
}

TEST(PortSettingsTest, BaudZeroIsNinetySixHundredAndBadStopBitsKeepTheOld) {
  CVxCommPort port;
  port.SetBaud(19200);
  // Going through 19200 first shows that zero really sets 9600 and does not just leave an
  // untouched default in place.
  port.SetBaud(0);
  EXPECT_EQ(port.GetBaud(), 9600);
  port.SetupPort(CVxCommPort::kSerial, 2, 0, "E", 7);
  EXPECT_EQ(port.GetBaud(), 9600);
  EXPECT_TRUE(port.SetStopbits(CVxCommPort::kTwoStopBits));
  EXPECT_FALSE(port.SetStopbits(3));
  port.SetName("Board");
  // The text holds port number, baud, data bits and parity from SetupPort: 2, 0 stored as 9600, 7
  // and E.
  EXPECT_EQ(port.GetDescription(), "Board - COM2,9600,7,E");
  // The stop bits show only through the comparison.
  CVxCommPort other(port);
  EXPECT_TRUE(other == port);
  // The port must still have two stop bits here. Had the refused value 3 reset it to one, both
  // ports would now be equal.
  other.SetStopbits(CVxCommPort::kOneStopBit);
  EXPECT_FALSE(other == port);
}

TEST(PortSettingsTest, DescriptionsByType) {
  CVxCommPort port;
  port.SetName("Main");
  port.SetPort(32222);
  struct Case {
    int type;
    const char* description;
  };
  const Case cases[] = {
      {CVxCommPort::kNone, ""},
      {CVxCommPort::kIpx, "Main - IPX Socket - 32222"},
      {CVxCommPort::kUdp, "Main - UDP/IP - 32222"},
      {CVxCommPort::kTcp, "Main - TCP/IP - 32222"},
      {CVxCommPort::kHttp, "Main - HTTP - 32222"},
      {CVxCommPort::kDde, "Main - Server: Topic:"},
      {9, ""},
  };
  // One port is reused, so only the type changes between cases. An unknown type such as 9 gives an
  // empty text, just like kNone.
  for (const Case& c : cases) {
    port.SetType(c.type);
    EXPECT_EQ(port.GetDescription(), c.description) << c.type;
  }
  port.SetType(CVxCommPort::kUdp);
  EXPECT_EQ(port.GetDescriptionExtended(), "Main - UDP/IP - 32222, Breakup: True");
  port.SetBreakupPacketsFlag(0);
  EXPECT_EQ(port.GetDescriptionExtended(), "Main - UDP/IP - 32222, Breakup: False");
  // SetupFile also switches the type, so the same port now describes itself by its two file names,
  // and the number 32222 no longer shows.
  port.SetupFile("in.txt", 5, "out.txt");
  EXPECT_EQ(port.GetType(), CVxCommPort::kFile);
  EXPECT_EQ(port.GetDescription(), "Main - in.txt, out.txt");
  EXPECT_EQ(port.GetReadInterval(), 5u);
}

// Each case breaks one condition for opening: a type, the enabled flag, at least one direction,
// and a known type.
TEST(PortSettingsTest, RefusedOpensLeaveTheStatusAlone) {
  struct Case {
    const char* what;
    int type;
    int enabled;
    int rx;
    int tx;
  };
  const Case cases[] = {
      {"no type", CVxCommPort::kNone, 1, 1, 1},
      {"disabled", CVxCommPort::kUdp, 0, 1, 1},
      {"no direction", CVxCommPort::kUdp, 1, 0, 0},
      {"unknown type", 12, 1, 1, 1},
  };
  for (const Case& c : cases) {
    CVxCommPort port;
    port.SetType(c.type);
    // The number is free, so a bind could succeed. A result of 0 therefore comes from the refusal
    // and not from a number in use.
    port.SetPort(testing_comm::FreeUdpPort());
    port.SetPortEnabled(c.enabled);
    port.SetEnableRx(c.rx);
    port.SetEnableTx(c.tx);
    EXPECT_EQ(port.Open(), 0) << c.what;
    EXPECT_EQ(port.GetPortStatus(), "") << c.what;
    EXPECT_EQ(port.IsOpen(), 0) << c.what;
  }
}

TEST(PortSettingsTest, SecondOpenIsRefusedAndClosingAClosedPortSucceeds) {
  CVxCommPort port;
  // Closing is repeatable: it returns 1 on a port that was never opened and, at the end of the
  // test, on one already closed.
  EXPECT_EQ(port.Close(), 1);
  port.SetType(CVxCommPort::kUdp);
  port.SetPort(testing_comm::FreeUdpPort());
  port.SetBroadcast(0);
  port.SetOutputAddrList("127.0.0.2");
  ASSERT_EQ(port.Open(), 1);
  // Kept so that the second Open can be shown to leave both the running port and its text
  // untouched.
  const std::string status = port.GetPortStatus();
  EXPECT_EQ(status, "UDP Port " + std::to_string(port.GetPort()));
  EXPECT_EQ(port.Open(), 0);
  EXPECT_EQ(port.GetPortStatus(), status);
  EXPECT_EQ(port.Close(), 1);
  EXPECT_EQ(port.Close(), 1);
}

TEST(PortSettingsTest, ChannelsNotBuiltHereFailWithTheirTexts) {
  struct Case {
    int type;
    const char* status;
  };
  const Case cases[] = {
      {CVxCommPort::kSerial, "Error: COM7 Failed to open"},
      {CVxCommPort::kIpx, "Error: IPX Socket 7 failed to open"},
      {CVxCommPort::kFile, "Error: Failed to open file mode"},
      {CVxCommPort::kDde, "Error: Failed to connect to Server: Topic:"},
  };
  for (const Case& c : cases) {
    CVxCommPort port;
    port.SetType(c.type);
    // The number 7 appears in the serial and IPX texts only. The serial case needs a machine on
    // which the device for COM7 cannot be opened.
    port.SetPort(7);
    EXPECT_EQ(port.Open(), 0) << c.type;
    EXPECT_EQ(port.GetPortStatus(), c.status);
    EXPECT_EQ(port.IsOpen(), 0);
  }
}

TEST(PortSettingsTest, UdpPortInUseOrOutOfRangeFailsWithItsNumber) {
  const uint16_t taken = testing_comm::FreeUdpPort();
  // Held without address re-use, so no second socket may bind it.
  const int holder = socket(AF_INET, SOCK_DGRAM, 0);
  // Zero initialisation leaves the address at "any", so the holder occupies the number on every
  // local IPv4 address.
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_port = htons(taken);
  ASSERT_EQ(bind(holder, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0);
  // 70000 does not fit in 16 bits; cut down it would be 70000 - 65536 = 4464, a different and
  // possibly free port. A bind to 0 would let the system pick a number. Both must fail, and the
  // text must show the number as it was set.
  for (const int number : {static_cast<int>(taken), 70000, 0}) {
    CVxCommPort port;
    port.SetType(CVxCommPort::kUdp);
    port.SetPort(number);
    EXPECT_EQ(port.Open(), 0) << number;
    EXPECT_EQ(port.GetPortStatus(), "Error: UDP Port " + std::to_string(number) + " failed to open");
    // A failed open has to give back the reference it took, or the count would grow with each
    // attempt.
    EXPECT_EQ(CVxCommPort::nWinSockReferences, 0);
  }
  close(holder);
}

// A port that can start only so many threads.
class ThreadlessPort : public CVxCommPort {
 public:
  explicit ThreadlessPort(int allowed) : m_allowed(allowed) {}

 protected:
  platform::Handle CreateThread(void* security, size_t stackSize, platform::ThreadRoutine start,
                                void* argument, uint32_t flags, uint32_t* threadId) override {
    // The count is tested before it is lowered. With 1 allowed, the first call sees 1 and starts a
    // thread, the second sees 0 and returns null, which stands for a failed start.
    if (m_allowed-- <= 0) return nullptr;
    return CVxCommPort::CreateThread(security, stackSize, start, argument, flags, threadId);
  }

 private:
  int m_allowed;
};

TEST(PortSettingsTest, AThreadThatCannotStartLeavesThePortClosedAndItsNumberFree) {
  for (const int allowed : {0, 1}) {  // the read thread fails, or the write thread
    const uint16_t number = testing_comm::FreeUdpPort();
    ThreadlessPort port(allowed);
    port.SetType(CVxCommPort::kUdp);
    port.SetPort(number);
    EXPECT_EQ(port.Open(), 0);
    // The text is that of an opened channel although Open returned 0, so callers must go by the
    // return value and not by the status.
    EXPECT_EQ(port.GetPortStatus(), "UDP Port " + std::to_string(number)) << allowed;
    EXPECT_EQ(port.IsOpen(), 0);
    // With no running threads a write must be refused and not queued.
    EXPECT_EQ(port.Write("x", 1), 0);
    EXPECT_EQ(CVxCommPort::nWinSockReferences, 0);
    // Nothing holds the number: a socket without re-use binds it.
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_port = htons(number);
    EXPECT_EQ(bind(probe, reinterpret_cast<const sockaddr*>(&local), sizeof local), 0) << allowed;
    close(probe);
  }
}

TEST(PortSettingsTest, HelpersHexTimersAndIpxText) {
  const unsigned char bytes[] = {0x00, 0xAB, 0x7F};
  // Two digits for each of the three bytes and the terminating zero: 3 * 2 + 1 = 7.
  char text[7];
  CVxCommPort::HtoA(bytes, text, 3);
  EXPECT_STREQ(text, "00AB7F");
  EXPECT_EQ(CVxCommPort::HtoB(11), "B");
  // A value above 15 has no single hex digit and gives X.
  EXPECT_EQ(CVxCommPort::HtoB(16), "X");
  // Four network bytes, six node bytes and two socket bytes, which the text separates by dots.
  const unsigned char ipx[12] = {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x40};
  std::string address;
  CVxCommPort::GetIPXAddrString(ipx, address);
  EXPECT_EQ(address, "00000000.FFFFFFFFFFFF.0040");
  int64_t start = 0;
  CVxCommPort::StartTimer(start);
  EXPECT_FALSE(CVxCommPort::IsTimedOut(start, 1000));
  EXPECT_LT(CVxCommPort::GetMS(start), 1000u);
  // Set directly before the call, because library calls in between may change errno.
  errno = ENOENT;
  EXPECT_EQ(CVxCommPort::GetLastErrorString(), "No such file or directory");
}

}  // namespace
