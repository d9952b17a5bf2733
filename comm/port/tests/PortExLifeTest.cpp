/*
 * Strains protocol ports with floods, thread delays, a stalled handler, edits while open and
 * damaged packets. Over UDP, received blocks wait for an execute thread, which parses them and
 * calls the virtual handlers. The subclasses here override those handlers, or the creation of
 * threads, to record what arrives or to hold the thread up. What they record is read by the test
 * thread at the same time, so it sits behind a mutex or in an atomic. The fuzz test opens no port
 * and feeds the parser directly.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <random>
#include <tuple>
#include <string>
#include <thread>
#include <vector>

#include "comm/port/CommPortEx.h"
#include "comm/testing/ErtdPackets.h"
#include "comm/testing/UdpPeers.h"
#include "tests/support/Mutations.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing_comm::ErtdPacket;

// The handler is given just the part after the 0x02 byte; the late-start test relies on this when
// it reads the data as a number.
std::string DataPacket(const std::string& data) { return ErtdPacket(4, "000" "0000" "\x02" + data); }

class PortExLifeTest : public ::testing::Test {
 protected:
  // A fresh port number for each test keeps the traffic of one from reaching another.
  void SetUp() override { m_number = testing_comm::FreeUdpPort(); }
  void Setup(CVxCommPortEx& port, int protocol = CVxCommPortEx::kEnhancedRtd) {
    port.SetupPort(CVxCommPort::kUdp, m_number, 9600, "N", 8);
    port.SetBroadcast(0);
    port.SetOutputAddrList("127.0.0.2");
    port.SetProtocol(protocol);
    port.SetMaxTransLength(5000);
    port.SetHandleRtdDirect(1);
  }
  uint16_t m_number = 0;
};

// Keeps the data of each data packet, in order.
class DataPort : public CVxCommPortEx {
 public:
  std::vector<std::string> Data() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_data;
  }

 protected:
  // The text is copied with its explicit length, so data holding zero bytes is kept whole.
  int HandleERtdData(int, int, int, int, const char* data, int length) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_data.emplace_back(data, static_cast<size_t>(length));
    return 1;
  }

 private:
  std::mutex m_mutex;
  std::vector<std::string> m_data;
};

TEST_F(PortExLifeTest, AFloodingPeerThroughFiftyOpensAndCloses) {
  testing_comm::SendingPeer flood(m_number);
  std::atomic<bool> stop{false};
  // The flood starts before the first open and ends after the last close, so packets can arrive at
  // any point of either.
  std::thread flooder([&] {
    while (!stop) flood.Send(DataPacket(std::string(100, 'f')));
  });
  DataPort port;
  Setup(port);
  for (int cycle = 0; cycle < 50; ++cycle) {
    ASSERT_EQ(port.Open(), 1) << cycle;
    ASSERT_EQ(port.Close(), 1) << cycle;
  }
  stop = true;
  flooder.join();
  // Guards against an empty success: some packets must have been parsed during the fifty short
  // cycles.
  EXPECT_GT(port.Data().size(), 0u);
  // Each successful Open must have been matched by its Close for this shared count to be back at
  // zero.
  EXPECT_EQ(CVxCommPort::nWinSockReferences, 0);
}

// Starts the first thread of each open, the execute thread, 200 ms late.
class LateExecutePort : public DataPort {
 protected:
  platform::Handle CreateThread(void* security, size_t stackSize, platform::ThreadRoutine start, void* argument,
                                uint32_t flags, uint32_t* threadId) override {
    // The flag is never set back, so only the first thread this object creates is delayed. A
    // second Open of the same port would start all its threads at once.
    if (m_bStarted.exchange(true)) return CVxCommPortEx::CreateThread(security, stackSize, start, argument, flags, threadId);
    // The thread reads this after its pause, when CreateThread has long returned, so it is kept in
    // a member and not in a local.
    m_late = {start, argument};
    return CVxCommPortEx::CreateThread(security, stackSize, &LateExecutePort::Late, &m_late, flags, threadId);
  }

 private:
  struct SLate {
    platform::ThreadRoutine start = nullptr;
    void* argument = nullptr;
  };
  static uint32_t Late(void* late) {
    std::this_thread::sleep_for(200ms);  // the hold-up is the point of the test
    const SLate& call = *static_cast<SLate*>(late);
    return call.start(call.argument);
  }
  std::atomic<bool> m_bStarted{false};
  SLate m_late;
};

TEST_F(PortExLifeTest, NothingIsLostWhileTheExecuteThreadStartsLate) {
  testing_comm::SendingPeer peer(m_number);
  std::atomic<bool> stop{false};
  std::atomic<int> sent{0};
  std::thread sender([&] {
    for (int n = 0; !stop; ++n) {
      peer.Send(DataPacket(std::to_string(n)));
      sent = n;
      std::this_thread::sleep_for(10ms);  // one packet every 10 ms is the traffic under test
    }
  });
  LateExecutePort port;
  Setup(port);
  // Packets are already flowing before Open, so the first ones received fall within the 200 ms
  // hold-up.
  ASSERT_TRUE(testing_support::WaitUntil([&] { return sent >= 5; }));
  ASSERT_EQ(port.Open(), 1);
  // Thirty packets at 10 ms each span about 300 ms, which covers the hold-up and some time after
  // it.
  ASSERT_TRUE(testing_support::WaitUntil([&] { return port.Data().size() >= 30; }));
  stop = true;
  sender.join();
  port.Close();
  const std::vector<std::string> data = port.Data();
  ASSERT_FALSE(data.empty());
  // Packets sent before Open are lost, so counting starts at the first one received. If that is 7,
  // the fourth must be 10; a gap, a repeat or a swap fails.
  const int first = std::stoi(data[0]);
  for (size_t i = 0; i < data.size(); ++i) EXPECT_EQ(std::stoi(data[i]), first + static_cast<int>(i)) << i;
}

// Holds the execute thread in its first handler call until released.
class HeldPort : public CVxCommPortEx {
 public:
  std::promise<void> m_release;
  std::atomic<uint64_t> m_bytes{0};

 protected:
  int HandleRawData(char) override {
    // The counter returns its old value, so only the very first byte waits here. That matters
    // because a promise gives out its future once and throws on a second request. The 20 s limit
    // lets the thread go even if the test never releases it.
    if (m_bytes++ == 0) m_release.get_future().wait_for(20s);
    return 1;
  }
};

TEST_F(PortExLifeTest, BlocksWaitingForTheExecuteThreadAreCapped) {
  HeldPort port;
  Setup(port, CVxCommPortEx::kRawTransfer);
  ASSERT_EQ(port.Open(), 1);
  testing_comm::SendingPeer peer(m_number);
  const std::string block(60000, 'r');
  // A new block is sent on each round while the execute thread is held, so the waiting blocks pile
  // up until one is refused. At 60000 bytes a block still fits in one UDP datagram.
  EXPECT_TRUE(testing_support::WaitUntil([&] {
    peer.Send(block);
    return port.GetDropCounts().m_nRefusedBlocks > 0;
  }));
  const uint64_t refused = port.GetDropCounts().m_nRefusedBlocks;
  port.m_release.set_value();
  // Once the thread has caught up, blocks are taken again.
  EXPECT_TRUE(testing_support::WaitUntil([&] {
    const uint64_t before = port.m_bytes;
    // A byte sent while the queue is still full may be refused, so each round sends another and
    // waits only briefly for the count to move.
    peer.Send("x");
    return testing_support::WaitUntil([&] { return port.m_bytes > before; }, 50ms);
  }));
  EXPECT_GE(port.GetDropCounts().m_nRefusedBlocks, refused);
  EXPECT_EQ(port.Close(), 1);
}

TEST_F(PortExLifeTest, AnOpenPortKeepsItsTransactions) {
  CVxCommPortEx port;
  Setup(port);
  port.AddTrans(-1);
  ASSERT_EQ(port.Open(), 1);
  EXPECT_EQ(port.AddTrans(-1), -1);
  EXPECT_EQ(port.RemoveTrans(0), 0);
  port.RemoveAllTrans();
  CVxCommPortEx other;
  // This and RemoveAllTrans return nothing, so the count below checks them. As "other" is empty, a
  // copy that went through would leave 0 instead of 1.
  port.CopyTransArray(other);
  EXPECT_EQ(port.GetTransCount(), 1);
  port.Close();
  // The same call that was refused on the open port succeeds once it is closed.
  EXPECT_EQ(port.RemoveTrans(0), 1);
}

// Feeds bytes as the execute thread would.
class FuzzPort : public CVxCommPortEx {
 public:
  // Calls the parser on the test's own thread. The pending frame is checked once per block, after
  // its last byte, so a packet is fed in a single call.
  void Feed(const std::string& bytes) {
    for (const char c : bytes) ProcessData(c);
    CheckPendingFrame();
  }
  int ExecuteCommand(const CVxCommCmd& command) override {
    // Asks for 40 characters however short the frame is, so the bounds of short frames are
    // exercised too.
    return static_cast<int>(command.GetCmdString().size() + Rx2String(0, 40).size());
  }
};

std::string Payload(std::mt19937& random, size_t length) {
  // Digits and letters are mixed with control characters, so framing bytes also turn up inside the
  // payload.
  static const std::string kChars = "0123456789 AZaz\t\x0b\x0e\x02\x04\r";
  std::string text(length, '0');
  for (char& c : text) c = kChars[random() % kChars.size()];
  return text;
}

// There are no expectations here: the test passes if the parser neither crashes nor hangs.
TEST(PortExFuzzTest, MutatedPacketsAndRandomBytesInEveryProtocol) {
  const int types[] = {0, 1, 2, 9, 3, 4, 101, 5, 11, 6, 10, 7, 8, 801, 802, 803, 804, 900, 555};
  // The fixed seed repeats the same sequence of packets, but the run is limited by time, so how
  // far it gets depends on the machine.
  std::mt19937 random(58);
  CVxCommRxTrans tsd;
  tsd.SetErtdCommand(101);
  CVxCommCmd cmd;
  cmd.AddParam("Run", -1);
  tsd.AddCmd(-1, &cmd);
  CVxCommRxTrans custom(tsd);
  CVxCommRxSync sync;
  for (const auto& [type, first, last, length] :
       {std::tuple{CVxCommRxSync::kStartChar, 0x16, 0x16, 0}, std::tuple{CVxCommRxSync::kEndChar, 0x17, 0x17, 40},
        std::tuple{CVxCommRxSync::kSyncOffset, int{'0'}, int{'9'}, 0}}) {
    // One sync object serves all three checks, so each pass sets every field; otherwise a value
    // such as the end length of 40 would carry over to the next.
    sync.SetType(type);
    sync.SetRangeFirst(first);
    sync.SetRangeLast(last);
    sync.SetEndLength(length);
    sync.SetOffset(1);
    custom.AddSync(-1, &sync);
  }
  const auto end = Clock::now() + 3s;
  for (int round = 0; Clock::now() < end; ++round) {
    FuzzPort port;
    // The settings repeat every 30 rounds. Since 2 and 3 divide 6, the protocol also fixes the
    // next two flags: protocol 3 always runs with both on, while only the length limit varies.
    port.SetProtocol(round % 6);
    port.SetHandleRtdDirect(round % 2);
    port.SetRxCustomStandard(round % 3 == 0);
    // Payloads reach 199 characters, so a limit of 50 makes many packets outgrow it.
    port.SetMaxTransLength(round % 5 == 0 ? 50 : 5000);
    port.AddTrans(-1, &tsd);
    port.AddTrans(-1, &custom);
    for (int i = 0; i < 20; ++i) {
      const int type = types[random() % std::size(types)];
      std::string packet = ErtdPacket(type, Payload(random, random() % 200), static_cast<int>(random() % 10));
      // About one packet in four stays intact, so the paths behind a valid frame are reached as
      // well.
      if (random() % 4 != 0) packet = testing_support::Damage(packet, random);
      port.Feed(packet);
      if (random() % 8 == 0) {
        std::string noise(random() % 64, '\0');
        for (char& c : noise) c = static_cast<char>(random());
        port.Feed(noise);
      }
    }
  }
}

}  // namespace
