/*
 * Checks which display packets leave the engine, in what order and how far apart, when a fired
 * rule plays an action of several steps. Each test passes short records through Analyze, which
 * returns once their analysis is logged, and compares what the capture peer received with packets
 * built here. The digit in an expected packet pins its place in the sending order. Tests of waits
 * run on the real clock and allow 0.3 s of slack.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "comm/testing/ErtdPackets.h"
#include "engine/liveoutputs/triggering/tests/TriggeringFixture.h"

namespace triggering_test {
namespace {

using Strings = std::vector<std::string>;
using std::chrono::milliseconds;

// The start-sequence packet with long names, as the display expects it.
std::string StartSequence(int seq, int sign, int mode, int frame, char drive, const std::string& library,
                          const std::string& name) {
  // Pads to 32 characters and cuts anything longer, so both names keep a fixed width. With the
  // values used here the payload is 2 + 1 + 5 + 1 characters, then 32 + 32, 73 in all.
  const auto padded = [](std::string text) {
    text.resize(32, ' ');
    return text;
  };
  return testing_comm::ErtdPacket(9, platform::Format("%02d%d%05d%c", sign, mode, frame, drive) + padded(library) +
                                         padded(name),
                                  seq);
}

std::string Twelve(int seq, int sign) { return StartSequence(seq, sign, 1, 12, 'D', "Lib", "Twelve"); }
std::string Three(int seq, int sign) { return StartSequence(seq, sign, 2, 3, 'N', "None", "Three"); }
std::string Zero(int seq, int sign) { return StartSequence(seq, sign, 0, 0, 'N', "None", "Zero"); }

// A UDP port held without address re-use: the engine's port on it cannot open.
class HeldPort {
 public:
  // INADDR_ANY takes the number on every local address. A failed bind is only noted, so the owner
  // has to ask IsBound.
  explicit HeldPort(uint16_t port) : m_fd(socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    m_bound = bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~HeldPort() { close(m_fd); }
  bool IsBound() const { return m_bound; }

 private:
  int m_fd;
  bool m_bound = false;
};

double Seconds(const testing_comm::Datagram& later, const testing_comm::Datagram& earlier) {
  return std::chrono::duration<double>(later.m_received - earlier.m_received).count();
}

class TriggeringActionsTest : public TriggeringTest {
 protected:
  // The members are set up before this body runs, so the second number is already taken when the
  // reading tries to open it. Settle precedes Clear so that late lines of the reading cannot land
  // in a test's log.
  TriggeringActionsTest() {
    Install("actions.xml", {m_out, m_heldNumber});
    EXPECT_TRUE(m_held.IsBound());
    m_ports = ReadAimed("actions.xml", "Act");
    EXPECT_EQ(Boxes(), Strings());
    m_log.Settle();
    m_log.Clear();
  }

  // Drops the arrival times, which differ from run to run, so packets compare as plain strings.
  std::vector<std::string> Bytes(const std::vector<testing_comm::Datagram>& datagrams) {
    std::vector<std::string> bytes;
    for (const auto& datagram : datagrams) bytes.push_back(datagram.m_bytes);
    return bytes;
  }

  // The order of declaration matters: m_held and m_capture are built from these two numbers.
  const uint16_t m_out = testing_comm::FreeUdpPort();
  const uint16_t m_heldNumber = testing_comm::FreeUdpPort();
  HeldPort m_held{m_heldNumber};
  testing_comm::CapturePeer m_capture{m_out};
  CTavrixTriggerPortArray* m_ports = nullptr;
};

TEST_F(TriggeringActionsTest, PlaysFollowingStepsAtOnceWithTheNextDigitEachTime) {
  for (int i = 0; i < 5; ++i) Analyze("BO", 1);
  const auto received = Bytes(m_capture.WaitFor(10));
  Strings expected;
  // Firing i sends two packets, with digits 7 and 8 for i = 3. For i = 4 the second would be 10,
  // and the counter goes back to 1, not 0.
  for (int i = 0; i < 5; ++i) {
    expected.push_back(Twelve(2 * i + 1, 7));
    expected.push_back(Three(2 * i + 2 > 9 ? 1 : 2 * i + 2, 8));
  }
  EXPECT_EQ(received, expected) << "the tenth packet carries digit 1";
  for (const std::string& packet : received) EXPECT_EQ(packet.size(), 90u);
  const Strings lines = m_log.Lines();
  EXPECT_EQ(LinesStarting(lines, "Triggering: Action: ").front(), "Triggering: Action: Both, Sequence: Twelve");
  EXPECT_EQ(LinesStarting(lines, "Triggering: Action: ").size(), 10u);
}

TEST_F(TriggeringActionsTest, SkipsAClosedPortAndARefusedNumberAndGoesOn) {
  ASSERT_EQ(m_ports->size(), 2u);
  EXPECT_FALSE((*m_ports)[1].Port().IsOpen()) << "its number is held; it stays listed";
  Analyze("SK", 1);
  // The refused packet still took digit 1.
  EXPECT_EQ(Bytes(m_capture.WaitFor(1)), Strings{Zero(2, 6)});
  // Two steps are logged but one packet arrives, so an Action line tells of an attempt, not of a
  // delivery.
  EXPECT_EQ(LinesStarting(m_log.Lines(), "Triggering: Action: ").size(), 2u);
}

TEST_F(TriggeringActionsTest, AWaitHoldsTheNextStepForTheLastWaitOfItsRun) {
  Analyze("LA", 1);
  Analyze("WA", 1);
  Analyze("NW", 1);
  const auto received = m_capture.WaitFor(4);
  ASSERT_EQ(received.size(), 4u);
  // At once: the first step of Later, then the step after Wait 0 (by way of
  // the continue branch, after the analysis); Waits 1 s, Later 2 s.
  EXPECT_EQ(received[0].m_bytes, Twelve(1, 1));
  EXPECT_EQ(received[1].m_bytes, Zero(2, 4));
  EXPECT_LT(Seconds(received[1], received[0]), 0.3);
  // A digit is taken when its packet goes out, not when the rule fires: Later fired first, yet its
  // second step carries 4, behind the 3 of Waits.
  EXPECT_EQ(received[2].m_bytes, Zero(3, 3));
  EXPECT_NEAR(Seconds(received[2], received[0]), 1.0, 0.3);
  EXPECT_EQ(received[3].m_bytes, Three(4, 2));
  EXPECT_NEAR(Seconds(received[3], received[0]), 2.0, 0.3);
  const Strings lines = m_log.Lines();
  const auto at = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) - lines.begin(); };
  EXPECT_LT(at(kAnalysisDone), at("Triggering: Action: NoWait, Sequence: Zero"));
}

// Seconds from the first packet: Later and Later2 start near 0, Later again at 0.5 together with
// Waits, and Waits again at 1.0. The steps that survive are due at 2.0 for Later2 and Waits and at
// 2.5 for Later.
TEST_F(TriggeringActionsTest, ANewActionOfTheRuleCancelsItsWaitButNoOtherRules) {
  Analyze("LA", 1);
  ASSERT_EQ(m_capture.WaitFor(1).size(), 1u);
  Analyze("L2", 1);  // another rule: its own wait
  std::this_thread::sleep_for(milliseconds(500));  // a wait of its own, to be cancelled half-way
  Analyze("LA", 1);
  Analyze("WA", 1);
  std::this_thread::sleep_for(milliseconds(500));
  Analyze("WA", 1);  // its first step is a wait: it cancels the earlier one too
  // Later: A; Later2: A; Later: A again; then Later2's B, Later's second B,
  // and one step of Waits a second after its second firing.
  m_capture.WaitFor(7, std::chrono::seconds(4));
  // Six packets are due and seven were asked for, so a step that escaped its cancelling has that
  // wait and this extra second to show up.
  std::this_thread::sleep_for(milliseconds(1000));
  const auto all = m_capture.Received();
  ASSERT_EQ(all.size(), 6u) << "the first B of Later and the first step of Waits never go";
  // Packets by the sequence they play (the digits follow the order they went in).
  std::map<std::string, std::vector<testing_comm::Datagram>> played;
  // The name starts at 54: 13 bytes of header, 9 of numbers and drive, 32 of library. Grouping by
  // it leaves open which of the two steps due near 2.0 s comes first.
  for (const auto& datagram : all) played[platform::Trim(datagram.m_bytes.substr(54, 32))].push_back(datagram);
  ASSERT_EQ(played["Twelve"].size(), 3u);
  ASSERT_EQ(played["Three"].size(), 2u);
  ASSERT_EQ(played["Zero"].size(), 1u);
  const auto& starts = played["Twelve"];
  // Waits fired again 0.5 s after Later's second start and then holds for 1 s, which makes 1.5.
  EXPECT_NEAR(Seconds(played["Zero"][0], starts[2]), 1.5, 0.3);
  EXPECT_NEAR(Seconds(played["Three"][0], starts[1]), 2.0, 0.3) << "Later2's wait";
  EXPECT_NEAR(Seconds(played["Three"][1], starts[2]), 2.0, 0.3) << "Later's second wait";
}

TEST_F(TriggeringActionsTest, ReadingAgainEndsTheWaitsOfTheOldConfiguration) {
  Analyze("LA", 1);
  ASSERT_EQ(m_capture.WaitFor(1).size(), 1u);
  // The reading replaces the ports, so the new ones have to be aimed at the capture peer again.
  m_ports = ReadAimed("actions.xml", "Act");
  Analyze("BO", 1);
  ASSERT_EQ(m_capture.WaitFor(3).size(), 3u);
  // Longer than the 2 s wait of Later, so its second step would have arrived by now had it
  // survived.
  std::this_thread::sleep_for(milliseconds(2500));
  EXPECT_EQ(Bytes(m_capture.Received()), (Strings{Twelve(1, 1), Twelve(1, 7), Three(2, 8)}))
      << "the counter starts again; the old action goes no further";
}

TEST_F(TriggeringActionsTest, TheContinueBranchReadsOnlyItsOwnBlocks) {
  int stranger = 0;
  ASSERT_TRUE(platform::PostThreadMessage(m_engine->m_nWorkerThreadId, platform::WM_NULL, 0,
                                          reinterpret_cast<intptr_t>(&stranger)));
  ASSERT_TRUE(platform::PostThreadMessage(m_engine->m_nWorkerThreadId, 0x400, 0, 1));
  Analyze("NW", 1);
  EXPECT_EQ(Bytes(m_capture.WaitFor(1)), Strings{Zero(1, 4)});
}

TEST_F(TriggeringActionsTest, CloseStopsTheWorkerAndTheDestructorEndsTheWaitsAtOnce) {
  Analyze("LA", 1);
  Analyze("WA", 1);
  ASSERT_EQ(m_capture.WaitFor(1).size(), 1u);
  m_engine->Close();
  EXPECT_FALSE((*m_ports)[0].Port().IsOpen());
  ASSERT_TRUE(m_log.WaitFor("Triggering: Exiting"));
  m_engine->Close();  // nothing left to close, no worker to tell
  // Called directly, since Analyze would wait for a completion line that an ended worker no longer
  // writes.
  m_engine->AnalyzeData("BO", 1, 0);
  {
    platform::CQLCriticalSectionLock hold(m_engine->m_csData);
    EXPECT_EQ(m_engine->m_aPendingData.size(), 1u) << "queued, never analysed";
  }
  const auto started = std::chrono::steady_clock::now();
  // Waits of 1 s and 2 s were started above; a destructor that sat out the rest of them would miss
  // the 100 ms limit.
  m_engine.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - started, milliseconds(100));
  m_log.Settle();
  EXPECT_EQ(LinesStarting(m_log.Lines(), "Triggering: Action: ").size(), 1u);
  EXPECT_EQ(m_capture.Received().size(), 1u);
}

}  // namespace
}  // namespace triggering_test
