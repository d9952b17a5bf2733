/*
 * Runs ports with their real threads against a pseudo-terminal: the profile maps COM 7 to the
 * slave side, and the test plays the attached device on the master side. Modem line states come
 * from a replaceable source, which lets a test raise and drop lines at will. Blocks and commands
 * arrive on the port's threads, so the recorders lock their lists, and the tests wait with a time
 * limit before comparing. Several tests depend on real time, such as the gap that splits two
 * blocks or the pauses around a modem escape.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "comm/port/CommPortEx.h"
#include "comm/port/tests/RecordingCallback.h"
#include "comm/testing/UdpPeers.h"
#include "platform/settings/AppProfile.h"
#include "platform/sys/SerialLine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing_support::WaitUntil;

// Counts the entries of the process's descriptor folder. The descriptor used for listing is
// counted as well, but equally each time, so only the difference between two counts has a meaning.
int OpenDescriptors() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

using Blocks = testing_port::RecordingCallback;

// Modem lines a test sets; the line requests it is given succeed.
class TestLines : public platform::ISerialLineSource {
 public:
  // Called by the port while the test may be in Set; copying the state under the lock keeps lines
  // and error count from the same moment together.
  bool ReadLines(int, platform::SerialLineState& state) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    state = m_state;
    return true;
  }
  bool SetLine(int, uint32_t, bool) override { return true; }
  void Set(uint32_t lines, uint32_t errors = 0) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Replaces the whole set, so a caller has to pass the lines that stay up along with the new
    // one.
    m_state.m_dwLines = lines;
    m_state.m_bCounters = true;
    m_state.m_nErrors = errors;
  }

 private:
  std::mutex m_mutex;
  platform::SerialLineState m_state;
};

// A pseudo-terminal pair with COM 7 mapped to its slave in the profile; the
// test reads and writes the master.
class SerialPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[128] = {};
    ASSERT_EQ(openpty(&m_master, &m_slave, name, nullptr, nullptr), 0);
    m_slavePath = name;
    // Points the profile into the test's own folder, so that no real settings are read or changed.
    // It must come before Map, which writes to it.
    platform::AppProfile::SetIniPath(m_folder / "profile.ini");
    Map(7, m_slavePath);
  }
  void TearDown() override {
    platform::AppProfile::SetIniPath({});
    // The line source is set for the whole process, so it is cleared here for the next test.
    platform::SetSerialLineSource(nullptr);
    // A test that closes the master itself sets it to -1, so it is not closed twice.
    if (m_master >= 0) close(m_master);
    close(m_slave);
  }
  void Map(int com, const std::filesystem::path& path) {
    platform::AppProfile::WriteString(CVxCommPort::kSerialSection, "COM" + std::to_string(com), path.string());
  }
  void Setup(CVxCommPort& port, int baud = 9600) { port.SetupPort(CVxCommPort::kSerial, 7, baud, "N", 8); }
  void Send(const std::string& bytes) { ASSERT_EQ(write(m_master, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  // What the master has received within the limit, until `count` bytes.
  std::string Receive(size_t count, std::chrono::milliseconds limit = 5s) {
    std::string got;
    const auto end = Clock::now() + limit;
    while (got.size() < count && Clock::now() < end) {
      pollfd fd{m_master, POLLIN, 0};
      // Polls in steps of 10 ms so that the overall limit is checked even when nothing arrives.
      if (poll(&fd, 1, 10) != 1) continue;
      char buffer[4096];
      // Reads no more than is still wanted, so later bytes stay in the line for the next Receive.
      // On a time-out the result is shorter than asked for.
      const ssize_t n = read(m_master, buffer, std::min(sizeof buffer, count - got.size()));
      if (n > 0) got.append(buffer, static_cast<size_t>(n));
    }
    return got;
  }

  testing_support::TempFolder m_folder;
  int m_master = -1;
  int m_slave = -1;
  std::string m_slavePath;
};

TEST_F(SerialPortTest, ReadIntervalIsTheTimeOfTenBits) {
  // Ten bits at 9600 baud take 1.04 ms, rounded up to 2; at 300 baud 33.3 ms become 34. At 115200
  // it is under 0.1 ms and becomes 1, and baud 0 counts as 9600.
  for (const auto& [baud, ms] : std::vector<std::pair<int, uint32_t>>{{9600, 2}, {115200, 1}, {300, 34}, {0, 2}}) {
    EXPECT_EQ(platform::SerialReadIntervalMs(baud), ms) << baud;
  }
  // COM3 has no profile entry and falls back to the device numbered one lower; COM7 has one and
  // uses it.
  EXPECT_EQ(CVxCommPort::SerialDevicePath(3), "/dev/ttyS2");
  EXPECT_EQ(CVxCommPort::SerialDevicePath(7), m_slavePath);
}

TEST_F(SerialPortTest, OpensTheMappedLineRawAndCutsBlocksAtGaps) {
  CVxCommPort port;
  Blocks blocks;
  Setup(port);
  port.SetStopbits(CVxCommPort::kTwoStopBits);
  port.SetParity("E");
  port.SetCallback(&blocks);
  ASSERT_EQ(port.Open(), 1);
  EXPECT_EQ(port.GetPortStatus(), "COM7,9600,8,E");
  termios line{};
  // Settings belong to the terminal and not to one descriptor, so the fixture's own slave
  // descriptor shows what the port has set.
  ASSERT_EQ(tcgetattr(m_slave, &line), 0);
  EXPECT_EQ(line.c_lflag & (ICANON | ECHO), 0u);
  EXPECT_NE(line.c_cflag & CSTOPB, 0u);  // (a pseudo-terminal keeps no parity)
  EXPECT_EQ(cfgetospeed(&line), speed_t(B9600));

  Send(std::string(100, 'x'));
  ASSERT_TRUE(WaitUntil([&] { return blocks.Bytes() == 100; }));
  // Gives a wrongly split remainder time to show up before the blocks are compared.
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(blocks.Get(), std::vector<std::string>{std::string(100, 'x')});

  Send("A");
  // 50 ms is far above the 2 ms read interval at 9600 baud, so A and B must come as separate
  // blocks: 1 + 2 = 3.
  std::this_thread::sleep_for(50ms);
  Send("B");
  ASSERT_TRUE(WaitUntil([&] { return blocks.Bytes() == 102; }));
  EXPECT_EQ(blocks.Get().size(), 3u);

  Send(std::string(5000, 'y'));
  ASSERT_TRUE(WaitUntil([&] { return blocks.Bytes() == 5102; }));
  // 5000 bytes exceed the block limit of 2048, so even without a gap they must be cut into at
  // least three blocks.
  for (const std::string& block : blocks.Get()) EXPECT_LE(block.size(), 2048u);

  ASSERT_EQ(port.Write("hello", 5), 1);
  EXPECT_EQ(Receive(5), "hello");
}

TEST_F(SerialPortTest, ModemCommandsKeepTheirGuardTimes) {
  CVxCommPort port;
  Setup(port);
  ASSERT_EQ(port.Open(), 1);
  EXPECT_EQ(port.DialNumber("5551234", 0), 1);
  // Twelve bytes are the four-letter command, seven digits and the carriage return. A second
  // argument of 0 dials with T, 1 with P.
  EXPECT_EQ(Receive(12), "ATDT5551234\r");
  EXPECT_EQ(port.DialNumber("5551234", 1), 1);
  EXPECT_EQ(Receive(12), "ATDP5551234\r");

  const auto start = Clock::now();
  // HangUp blocks through its pauses, so it gets a thread of its own while the test reads the
  // line.
  std::thread hangUp([&] { EXPECT_EQ(port.HangUp(), 1); });
  std::this_thread::sleep_for(200ms);
  // Starts while HangUp is in its first pause. A modem takes +++ as an escape only with silence
  // around it, so this write must wait until ATH0 has gone out, and Z comes last.
  std::thread other([&] { EXPECT_EQ(port.Write("Z", 1), 1); });
  EXPECT_EQ(Receive(3), "+++");
  const auto plus = Clock::now() - start;
  EXPECT_EQ(Receive(5), "ATH0\r");
  const auto hang = Clock::now() - start;
  EXPECT_EQ(Receive(1), "Z");
  hangUp.join();
  other.join();
  EXPECT_GE(plus, 1950ms);
  // The lower limits sit a little under two seconds because reading +++ late makes the second
  // interval look shorter.
  EXPECT_GE(hang - plus, 1900ms);
}

TEST_F(SerialPortTest, LinesThatCannotBeHadFailTheOpen) {
  CVxCommPort first;
  Setup(first);
  ASSERT_EQ(first.Open(), 1);
  // Counted while the first port is open, so the comparison below covers just what the failed
  // opens leave behind.
  const int descriptors = OpenDescriptors();

  CVxCommPort second;
  Setup(second);
  EXPECT_EQ(second.Open(), 0);
  EXPECT_EQ(second.GetPortStatus(), "Error: COM7 Failed to open");

  const std::filesystem::path plain = m_folder / "plain";
  // The temporary stream closes at the end of the statement and adds no descriptor. The file
  // exists but is not a terminal, unlike the missing path of COM8.
  std::ofstream(plain) << "x";
  Map(8, m_folder / "missing");
  Map(9, plain);
  for (const int com : {8, 9}) {
    CVxCommPort port;
    port.SetupPort(CVxCommPort::kSerial, com, 9600, "N", 8);
    EXPECT_EQ(port.Open(), 0);
    EXPECT_EQ(port.GetPortStatus(), "Error: COM" + std::to_string(com) + " Failed to open");
  }
  EXPECT_EQ(OpenDescriptors(), descriptors);

  // Once the first lets the line go, it opens.
  first.Close();
  EXPECT_EQ(second.Open(), 1);
}

TEST_F(SerialPortTest, ALostLineEndsTheReadThreadAndCloseDropsWhatWaits) {
  CVxCommPort port;
  Setup(port, 115200);
  ASSERT_EQ(port.Open(), 1);
  // A megabyte nobody reads waits in the line; Close drops it.
  const std::string megabyte(1 << 20, 'm');
  // Write returns 1 although nobody reads the master: it accepts the data for sending and does not
  // wait for delivery.
  EXPECT_EQ(port.Write(megabyte.data(), static_cast<int>(megabyte.size())), 1);
  std::this_thread::sleep_for(100ms);
  const auto start = Clock::now();
  EXPECT_EQ(port.Close(), 1);
  // At 115200 baud a real line would need about 91 seconds for 1048576 bytes of ten bits, so a
  // Close that waited for them would miss this limit.
  EXPECT_LT(Clock::now() - start, 10s);

  ASSERT_EQ(port.Open(), 1);
  // Closing the master hangs up the slave, which ends the port's read thread.
  close(m_master);
  m_master = -1;
  EXPECT_TRUE(WaitUntil([&] { return port.GetPortStatus() == "Error: Read thread ended"; }));
  // The port does not close itself when its read thread ends; the status text is what tells the
  // loss.
  EXPECT_EQ(port.IsOpen(), 1);
}

TEST_F(SerialPortTest, FlowControlActsAtOnceOnAnOpenLineAndAtTheNextOpenOtherwise) {
  CVxCommPort port;
  Setup(port);
  // On a closed port the setting is only stored, and the flag appears once Open has configured the
  // line.
  EXPECT_EQ(port.SetTxFlowControl(1, 0), 1);
  ASSERT_EQ(port.Open(), 1);
  termios line{};
  ASSERT_EQ(tcgetattr(m_slave, &line), 0);
  EXPECT_NE(line.c_cflag & CRTSCTS, 0u);
  EXPECT_EQ(port.SetTxFlowControl(0, 0), 1);
  ASSERT_EQ(tcgetattr(m_slave, &line), 0);
  EXPECT_EQ(line.c_cflag & CRTSCTS, 0u);
}

// A protocol port on the line that records the commands it runs.
class RecordingPort : public CVxCommPortEx {
 public:
  using CVxCommPort::IsCts;
  int ExecuteCommand(const CVxCommCmd& command) override {
    // Commands run on the port's thread while the test reads the list through Runs, which returns
    // a copy.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_runs.push_back(command.GetCmdString());
    return 1;
  }
  int Add(const std::string& name, int start = -1, int end = -1) {
    CVxCommRxTrans trans;
    CVxCommCmd cmd;
    cmd.AddParam(name, -1);
    trans.AddCmd(-1, &cmd);
    // Without a start byte the transaction gets no sync rules and is run through a modem line
    // setting alone. The returned index is what those settings take.
    if (start >= 0) {
      CVxCommRxSync first, last;
      first.SetType(CVxCommRxSync::kStartChar);
      first.SetRangeFirst(start);
      first.SetRangeLast(start);
      last.SetType(CVxCommRxSync::kEndChar);
      last.AddIndivByte(static_cast<unsigned short>(end), -1);
      trans.AddSync(-1, &first);
      trans.AddSync(-1, &last);
    }
    return AddTrans(-1, &trans);
  }
  std::vector<std::string> Runs() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_runs;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_runs;
};

TEST_F(SerialPortTest, FramesAndModemEventsRunTheirTransactions) {
  // Declared before the port, so it is destroyed after it and the port never samples a source that
  // is gone.
  TestLines lines;
  // All lines are down when the port opens, so each later rise is a change from a known state.
  lines.Set(0);
  platform::SetSerialLineSource(&lines);
  RecordingPort port;
  Setup(port);
  port.SetProtocol(CVxCommPortEx::kCustomRtd);
  port.Add("frame", 0x02, 0x03);
  port.SetCTSTrans(port.Add("cts"));
  port.SetDSRTrans(port.Add("dsr"));
  port.SetRINGTrans(port.Add("ring"));
  port.SetRLSDTrans(port.Add("rlsd"));
  ASSERT_EQ(port.Open(), 1);

  Send("\x02" "score" "\x03");
  ASSERT_TRUE(WaitUntil([&] { return port.Runs().size() == 1; }));
  EXPECT_EQ(port.Runs()[0], "frame");

  uint32_t state = 0;
  std::vector<std::string> expected{"frame"};
  const std::vector<std::pair<uint32_t, std::string>> changes{
      {platform::kLineCts, "cts"}, {platform::kLineDsr, "dsr"},
      {platform::kLineRing, "ring"}, {platform::kLineCarrier, "rlsd"}};
  for (const auto& [line, name] : changes) {
    // Lines add up, so each step raises one and leaves the others alone. Waiting for its command
    // before the next step keeps two changes out of the same sample and fixes the order.
    state |= line;
    lines.Set(state);
    expected.push_back(name);
    ASSERT_TRUE(WaitUntil([&] { return port.Runs().size() == expected.size(); })) << name;
  }
  EXPECT_EQ(port.Runs(), expected);
  EXPECT_EQ(port.IsCts(), 1);
  EXPECT_EQ(port.GetCtsStatus(), 1);

  // CTS with a line error in one sample is not reported.
  lines.Set(state & ~platform::kLineCts, 1);
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(port.Runs(), expected);
}

TEST(SerialLinesTest, OtherPortTypesHaveEveryLineUp) {
  RecordingPort closed;
  // A port that is not open reports the line as down; the open UDP port below, which has no modem
  // lines, reports it as up.
  EXPECT_EQ(closed.IsCts(), 0);
  RecordingPort udp;
  udp.SetupPort(CVxCommPort::kUdp, testing_comm::FreeUdpPort(), 9600, "N", 8);
  ASSERT_EQ(udp.Open(), 1);
  EXPECT_EQ(udp.IsCts(), 1);
}

}  // namespace
