/*
 * Tests the UDP ports to the interface program and the chart generator with real sockets and real
 * shared-memory blocks. Packets from a peer reach the main port, which stores 802 answers in a
 * block, or the clock port, which posts the time as a window message; 801 requests go out through
 * a second block and chart texts as framed datagrams. The fixture stores free port numbers in a
 * temporary profile, from which ports constructed later take them. Packets are handled
 * asynchronously, so tests that send them wait for an effect before comparing.
 */
#include "engine/liveoutputs/LiveOutputPorts.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "comm/testing/ErtdPackets.h"
#include "comm/testing/UdpPeers.h"
#include "engine/database/records/DBBase.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace {

using testing_support::WaitUntil;

// An enhanced-RTD data packet as the interface program sends it.
std::string DataPacket(const std::string& data, int offset = 0, int lastChunk = 1) {
  // Seven digits and the terminator fill the 8 bytes exactly: a 0, the last-chunk flag and the
  // offset in 5 digits. Offset 485 of an unfinished answer gives 0000485, and an offset has to
  // stay below 100000 to fit.
  char head[8];
  std::snprintf(head, sizeof head, "0%d%05d", lastChunk, offset);
  return testing_comm::ErtdPacket(4, head + std::string("\x02") + data);
}

// The whole block as a child process sees it; "<none>" when there is none.
std::string ReadBlockInChild(const std::string& name) {
  int fds[2];
  if (pipe(fds) != 0) return "<pipe>";
  const pid_t child = fork();
  // The child leaves through _exit, so the parent's destructors and exit handlers do not run a
  // second time in it. Statuses 1 to 3 stand for a block that cannot be opened, a short read and a
  // failed write.
  if (child == 0) {
    close(fds[0]);
    const int fd = shm_open(name.c_str(), O_RDONLY, 0);
    if (fd < 0) _exit(1);
    char buffer[CTavrixMainPortEx::kBlockSize];
    if (pread(fd, buffer, sizeof buffer, 0) != static_cast<ssize_t>(sizeof buffer)) _exit(2);
    _exit(write(fds[1], buffer, sizeof buffer) == static_cast<ssize_t>(sizeof buffer) ? 0 : 3);
  }
  // Without closing the write end here, read would never report the end of the data. The pipe is
  // drained before waitpid, so a child blocked on a full pipe can finish.
  close(fds[1]);
  std::string content;
  char buffer[4096];
  for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) content.append(buffer, static_cast<size_t>(got));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WEXITSTATUS(status) == 0 ? content : "<none>";
}

// The text may have at most kBlockSize bytes; with a longer one the unsigned subtraction would
// wrap around.
std::string Padded(const std::string& text) {
  return text + std::string(CTavrixMainPortEx::kBlockSize - text.size(), '\0');
}

// A block another program left, with its text.
void LeaveBlock(const std::string& name, const std::string& text) {
  const int fd = shm_open(name.c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, CTavrixMainPortEx::kBlockSize), 0);
  ASSERT_EQ(pwrite(fd, text.data(), text.size(), 0), static_cast<ssize_t>(text.size()));
  close(fd);
}

// A profile of its own, the sport, the blocks of this process, the ports'
// numbers free and the prompt recorded.
class LiveOutputPortsTest : public ::testing::Test {
 protected:
  LiveOutputPortsTest() : m_previousAbbrev(GTavrixNameGenerator::GetSportAbbrev()) {
    platform::AppProfile::SetAppName("Tavrix Soccer");
    platform::AppProfile::SetIniPath(m_folder / "profile.ini");
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    CTavrixMainPortEx::SetBlockNameSuffix("-test-" + std::to_string(getpid()));
    // Stored once the profile path is set, so they go to the temporary file, and before a derived
    // fixture's port member is constructed, so that port picks them up.
    uint32_t main = m_mainNumber, clock = m_clockNumber, chart = m_chartNumber;
    CVxRegistry().SetVxtiPort(&main);
    CVxRegistry().SetClockPort(&clock);
    CVxRegistry().SetChartGeneratorPort(&chart);
  }
  ~LiveOutputPortsTest() override {
    // Unlinked while the suffix is still set, since the block names depend on it. A port held by a
    // derived fixture is already destroyed at this point.
    shm_unlink(CTavrixMainPortEx::Block801Name().c_str());
    shm_unlink(CTavrixMainPortEx::Block802Name().c_str());
    CTavrixMainPortEx::SetBlockNameSuffix("");
    GTavrixNameGenerator::SetSportAbbrev(m_previousAbbrev);
    platform::AppProfile::SetIniPath({});
    platform::AppProfile::SetAppName("");
  }

  // Sends to the destination of the tests only.
  static void AimAtPeer(CVxCommPort& port) {
    port.SetBroadcast(0);
    port.SetOutputAddrList("127.0.0.2");
  }

  testing_support::TempFolder m_folder;
  platform::ScopedPromptRecorder m_prompt;
  const uint16_t m_mainNumber = testing_comm::FreeUdpPort();
  const uint16_t m_clockNumber = testing_comm::FreeUdpPort();
  const uint16_t m_chartNumber = testing_comm::FreeUdpPort();

 private:
  std::string m_previousAbbrev;
};

TEST_F(LiveOutputPortsTest, ThePortsTakeTheirSettingsAndWriteTheNumbersBack) {
  // Without the profile the numbers stored by the fixture are gone, so the cases below show the
  // defaults.
  std::filesystem::remove(m_folder / "profile.ini");
  CTavrixMainPortEx main;
  CTavrixMsgPortEx clock;
  CTavrixChartGenPortEx chart;
  const struct {
    CVxCommPortEx* port;
    const char* name;
    int protocol, number, longest;
  } cases[] = {{&main, "App Data to VXTI", CVxCommPortEx::kEnhancedRtd, 32222, 5000},
               {&clock, "Clock Data from VXTI", CVxCommPortEx::kEnhancedRtd, 32221, 500},
               {&chart, "App Data for Shot Chart Generator", CVxCommPortEx::kRawTransfer, 32223, 5000}};
  for (const auto& c : cases) {
    EXPECT_EQ(c.port->GetName(), c.name);
    EXPECT_EQ(c.port->GetProtocol(), c.protocol) << c.name;
    EXPECT_EQ(c.port->GetType(), CVxCommPort::kUdp) << c.name;
    EXPECT_EQ(c.port->GetPort(), c.number) << c.name;
    EXPECT_EQ(c.port->GetHandleRtdDirect(), 1) << c.name;
    EXPECT_EQ(c.port->GetMaxTransLength(), c.longest) << c.name;
  }
  EXPECT_FALSE(main.IsOpen());
  EXPECT_FALSE(clock.IsOpen());
  uint32_t stored[3] = {};
  CVxRegistry registry;
  EXPECT_TRUE(registry.GetVxtiPort(&stored[0]) && registry.GetClockPort(&stored[1]) &&
              registry.GetChartGeneratorPort(&stored[2]))
      << "written back";
  EXPECT_EQ(stored[2], 32223u);
  EXPECT_EQ(CTavrixMainPortEx(4000).GetPort(), 4000);
}

TEST_F(LiveOutputPortsTest, TheInterfaceProgramsClockIsPostedOnceForEachChange) {
  CTavrixMsgPortEx clock;
  ASSERT_EQ(clock.Open(), 1);
  testing_comm::SendingPeer peer(m_clockNumber);
  // 12:34 is posted as 12 * 60 + 34 = 754 and its repeat is not posted; 07:05 behind five blanks
  // gives 425; :30 and the 45 at offset 8 give 30 and 45. The next four packets, from the one at
  // offset 14 to xy:zw, together account for the single 0, and a bare 99 is posted as 99.
  const struct {
    int offset;
    std::string data;
  } packets[] = {{5, "12:34"}, {5, "12:34"}, {0, "     07:05"}, {5, ":30"}, {8, "45"}, {14, "12:34"},
                 {2, "12"},    {5, "ab:cd"}, {5, "xy:zw"},      {5, "99"}};
  for (const auto& packet : packets) ASSERT_TRUE(peer.Send(DataPacket(packet.data, packet.offset)));
  const std::vector<uintptr_t> expected = {754, 425, 30, 45, 0, 99};
  ASSERT_TRUE(WaitUntil([&] { return m_prompt->PostedSoFar().size() >= expected.size(); }));
  std::vector<uintptr_t> clocks;
  const uint32_t gameClock = platform::CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_GAME_CLOCK");
  for (const platform::PromptRecorder::Posted& posted : m_prompt->PostedSoFar()) {
    EXPECT_EQ(posted.message, gameClock);
    EXPECT_EQ(posted.lParam, 5);
    clocks.push_back(posted.wParam);
  }
  EXPECT_EQ(clocks, expected);
}

// m_port is constructed after the base has stored m_mainNumber in the profile, so it listens where
// m_peer sends. It is opened in SetUp because the ASSERT macros cannot be used in a constructor.
class MainPortTest : public LiveOutputPortsTest {
 protected:
  void SetUp() override { ASSERT_EQ(m_port.Open(), 1); }
  // Sends the packet, then one the port drops, and waits for that drop: the
  // packet before it has been handled.
  void SendAndWait(const std::string& packet) {
    const uint64_t before = m_port.GetFrameDropCounts().m_nBadChecksums;
    ASSERT_TRUE(m_peer.Send(packet));
    std::string bad = testing_comm::ErtdPacket(4, "010" "0000" "\x02" "x");
    // Changes a checksum character: a 0 becomes 1 and anything else becomes 0, so the result
    // differs whatever the checksum was.
    bad[bad.size() - 2] = bad[bad.size() - 2] == '0' ? '1' : '0';
    ASSERT_TRUE(m_peer.Send(bad));
    ASSERT_TRUE(WaitUntil([&] { return m_port.GetFrameDropCounts().m_nBadChecksums > before; }));
  }
  std::string Block802() { return ReadBlockInChild(CTavrixMainPortEx::Block802Name()); }

  CTavrixMainPortEx m_port;
  testing_comm::SendingPeer m_peer{m_mainNumber};
};

TEST_F(MainPortTest, AnswersReplaceTheBlockAndTheChunksOfALongOneAreJoined) {
  SendAndWait(DataPacket("<802><Port>A</Port></802>"));
  EXPECT_EQ(Block802(), Padded("<802><Port>A</Port></802>"));
  SendAndWait(DataPacket("<Other/>"));
  EXPECT_EQ(Block802(), Padded("<802><Port>A</Port></802>")) << "no <802>: unchanged";
  SendAndWait(DataPacket("<802>B</802>"));
  EXPECT_EQ(Block802(), Padded("<802>B</802>")) << "no trace of the longer answer";

  // 22 is the length of the tags, 10 characters in front and 12 behind, which makes 1200 in all.
  // The answer goes out as 485, 485 and 230 bytes at offsets 0, 485 and 970, and only the last
  // chunk has the flag 1.
  const std::string answer = "<802><INI>" + std::string(1200 - 22, 'i') + "</INI></802>";
  ASSERT_EQ(answer.size(), 1200u);
  SendAndWait(DataPacket(answer.substr(0, 485), 0, 0));
  SendAndWait(DataPacket(answer.substr(485, 485), 485, 0));
  SendAndWait(DataPacket(answer.substr(970), 970, 1));
  EXPECT_EQ(Block802(), Padded(answer));
  // Offset 1200 would continue the answer, but the chunk flagged as last has ended it, so this one
  // is not joined.
  SendAndWait(DataPacket("stray", 1200, 1));
  EXPECT_EQ(Block802(), Padded(answer)) << "the answer was complete";
  EXPECT_TRUE(m_prompt->BoxesSoFar().empty());
}

TEST_F(MainPortTest, AReaderOfThisProcessNeverSeesTwoAnswersMixed) {
  const std::string longer = "<802>" + std::string(3000, 'L') + "</802>";
  const std::string shorter = "<802>" + std::string(100, 's') + "</802>";
  // Sent first, so that the block exists when the reader maps it and already holds one of the
  // accepted texts.
  SendAndWait(DataPacket(shorter));
  CTavrixInterfaceBlock reader(CTavrixMainPortEx::Block802Name(), FILE_MAP_READ);
  ASSERT_TRUE(reader.IsMapped());
  std::atomic<bool> done{false};
  std::atomic<int> mixed{0};
  std::thread copier([&] {
    while (!done) {
      const std::string seen = reader.Read();
      if (seen != Padded(longer) && seen != Padded(shorter) && seen != Padded("<802>end</802>")) ++mixed;
      if (seen == Padded("<802>end</802>")) done = true;
    }
  });
  for (int i = 0; i < 1000; ++i) {
    ASSERT_TRUE(m_peer.Send(DataPacket(i % 2 ? longer : shorter)));
    if (i % 50 == 0) SendAndWait(DataPacket(shorter));  // the socket's queue never overflows
  }
  ASSERT_TRUE(m_peer.Send(DataPacket("<802>end</802>")));
  // The copier stops only on reading the end answer, so join returns once that packet has been
  // handled.
  copier.join();
  EXPECT_EQ(mixed, 0);
}

TEST_F(MainPortTest, AnotherUsersAnswerBlockIsReportedUntilItIsGone) {
  if (geteuid() != 0) GTEST_SKIP() << "needs a block of another user";
  const std::string name = CTavrixMainPortEx::Block802Name();
  LeaveBlock(name, "theirs");
  const int fd = shm_open(name.c_str(), O_RDWR, 0);
  ASSERT_EQ(fchown(fd, 65534, 65534), 0);
  close(fd);
  SendAndWait(DataPacket("<802>A</802>"));
  EXPECT_TRUE(m_prompt->BoxesSoFar().empty()) << "shown on the user-interface thread";
  // The failure waits as one posted task, and the box appears when this thread runs it.
  EXPECT_EQ(m_prompt->RunPostedTasks(), 1u);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{CTavrixMainPortEx::k802Failure});
  // With the other user's block unlinked the name is free again, so the next answer gets a new
  // block.
  shm_unlink(name.c_str());
  SendAndWait(DataPacket("<802>B</802>"));
  EXPECT_EQ(Block802(), Padded("<802>B</802>"));
}

TEST_F(LiveOutputPortsTest, TheQuickDisplayRequestFillsTheClearedBlockUpToItsSize) {
  const std::string name = CTavrixMainPortEx::Block801Name();
  LeaveBlock(name, "<801>a longer text the interface program left</801>");
  CTavrixMainPortEx port;
  ASSERT_EQ(port.Do801Message("<801>short</801>"), 1);
  EXPECT_EQ(ReadBlockInChild(name), Padded("<801>short</801>")) << "cleared first";
  ASSERT_EQ(port.Do801Message(std::string(10240, 'x')), 1);
  EXPECT_EQ(ReadBlockInChild(name), std::string(10240, 'x')) << "full, no terminator";
  EXPECT_EQ(port.Do801Message(std::string(10241, 'y')), 0);
  // A refused request still clears the block, unlike in CTavrixInterfaceMemory, where the earlier
  // request stays.
  EXPECT_EQ(ReadBlockInChild(name), std::string(10240, '\0'));
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{CTavrixMainPortEx::k801Failure});
}

TEST_F(LiveOutputPortsTest, ChartMessagesAreFramedWithTheirChecksum) {
  // FF + 7F + 81 is 1FF in hex, of which the two low digits FF are kept; abc sums to 126 and gives
  // 26. The frame is byte 16, the text, byte 04, the two digits and byte 17.
  const std::string sum1ff = std::string(1, '\xFF') + std::string(1, '\x7F') + std::string(1, '\x81');
  const struct {
    std::string text, wire;
  } cases[] = {{"abc", "\x16" "abc\x04" "26\x17"}, {"", "\x16\x04" "00\x17"}, {sum1ff, "\x16" + sum1ff + "\x04" "FF\x17"}};
  for (const auto& c : cases) EXPECT_EQ(CTavrixChartGenPortEx::FrameChartMessage(c.text), c.wire) << c.text;
}

TEST_F(LiveOutputPortsTest, TheChartPortSendsUnlessFrozenAndHandsOnWhatItReceives) {
  testing_comm::CapturePeer capture(m_chartNumber);
  std::vector<std::string> received;
  CTavrixChartGenPortEx port([&](std::string& text) { received.push_back(text); });
  ASSERT_TRUE(port.IsOpen()) << "open from its construction";
  port.Close();
  AimAtPeer(port);
  port.SendChartData("abc");  // reopens to send
  ASSERT_EQ(capture.WaitFor(1).size(), 1u);
  EXPECT_EQ(capture.Received()[0].m_bytes, "\x16" "abc\x04" "26\x17");

  // A text sent while the flag is set is dropped, not kept for later: the second datagram caught
  // is new, whose sum 6E + 65 + 77 = 14A gives 4A.
  ITavrixDBBase::SetPausedFlag(1);
  port.SendChartData("frozen");
  ITavrixDBBase::SetPausedFlag(0);
  port.SendChartData("new");
  const std::vector<testing_comm::Datagram> sent = capture.WaitFor(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].m_bytes, "\x16" "new\x04" "4A\x17");

  testing_comm::SendingPeer generator(m_chartNumber);
  // The length 6 is passed because of the zero byte inside. The handler gets the text up to that
  // byte, with four blanks in front.
  ASSERT_TRUE(generator.Send(std::string("ab\0cde", 6)));
  // The condition runs the posted tasks itself, since the handler is called from one of them.
  ASSERT_TRUE(WaitUntil([&] { return m_prompt->RunPostedTasks() > 0 || !received.empty(); }));
  EXPECT_EQ(received, std::vector<std::string>{"    ab"}) << "on the thread that runs the posted tasks";
}

}  // namespace
