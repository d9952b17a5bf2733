// Real-time data through a protocol port: framing and parsing type-4
// packets in memory; a peer sending 20,000 packets a second for 2 s over
// loopback, each timed from send to handler; ERTDSendData to a capture peer
// (100 bytes, and a 1000-byte block's third chunk after its pause); and the
// answer to a bad packet.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/Timing.h"
#include "comm/port/CommPortEx.h"
#include "comm/testing/ErtdPackets.h"
#include "comm/testing/UdpPeers.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing_comm::ErtdPacket;

// Converting to a double-based duration keeps the fraction, so a span of 1500 microseconds gives
// 1.5. The template takes differences of steady and of system clock readings alike, which have
// different tick types.
template <class Duration>
double Ms(Duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// A numbered data packet of 100 data bytes.
std::string NumberedPacket(int number) {
  // Ten padded digits and the terminator fit in 16, as would the longest int with its sign. The
  // fixed width matters because HandleERtdData reads the number back from exactly the first ten
  // data bytes.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%010d", number);
  return ErtdPacket(4, "000" "0000" "\x02" + std::string(digits) + std::string(90, 'd'));
}

// Notes when each numbered packet reached its handler, and whether they came in order.
class TimingPort : public CVxCommPortEx {
 public:
  // Hands the parser one byte at a time with no socket involved. The in-memory benchmark stops its
  // clock as soon as this returns and does not wait on m_received.
  void Feed(const std::string& bytes) {
    for (const char c : bytes) ProcessData(c);
  }
  // Call before any packet can arrive, since it replaces the vector the handler writes into. A
  // slot left at the default time point means that number never came, and m_next at 0 makes packet
  // 0 the first one expected.
  void Expect(size_t count) {
    m_arrivals.assign(count, Clock::time_point{});
    m_next = 0;
    m_received = 0;
    m_outOfOrder = 0;
  }
  // Indexed by packet number, not by order of arrival, so that each entry pairs with the same
  // index of the sender's times.
  std::vector<Clock::time_point> m_arrivals;
  // Atomic because the loopback benchmark polls it while packets are still being handled; the
  // plain counter below is read only after the port is closed.
  std::atomic<int64_t> m_received{0};
  int64_t m_outOfOrder = 0;

 protected:
  int HandleERtdData(int, int, int, int, const char* data, int length) override {
    // Taken before the number is parsed, so the handler's own work is not counted as latency.
    const auto now = Clock::now();
    // Guards the ten-byte read below; a shorter packet is neither counted nor timed.
    if (length < 10) return 1;
    const int number = std::stoi(std::string(data, 10));
    // Counts breaks in the sequence, not misplaced packets. Arrivals 0, 1, 3, 4 count one, at 3,
    // but 0, 2, 1, 3 count three, because after each mismatch the expectation restarts from the
    // number just seen.
    if (number != m_next) ++m_outOfOrder;
    m_next = number + 1;
    // A number beyond the expected range gets no arrival time but still counts as received. A
    // repeated number overwrites its earlier time and counts again.
    if (number >= 0 && static_cast<size_t>(number) < m_arrivals.size()) m_arrivals[static_cast<size_t>(number)] = now;
    ++m_received;
    return 1;
  }

 private:
  int m_next = 0;
};

// Each caller applies this before Open. The last three settings match those of the in-memory
// benchmark, so both runs parse under the same protocol, length limit and direct handling.
void Setup(CVxCommPortEx& port, uint16_t number) {
  port.SetupPort(CVxCommPort::kUdp, number, 9600, "N", 8);
  port.SetBroadcast(0);
  port.SetOutputAddrList("127.0.0.2");
  port.SetProtocol(CVxCommPortEx::kEnhancedRtd);
  port.SetMaxTransLength(5000);
  port.SetHandleRtdDirect(1);
}

void BM_FramingAndParsingInMemory(benchmark::State& state) {
  constexpr int kPackets = 100000;
  std::string stream;
  for (int i = 0; i < kPackets; ++i) stream += NumberedPacket(i);
  TimingPort port;
  port.SetProtocol(CVxCommPortEx::kEnhancedRtd);
  port.SetMaxTransLength(5000);
  port.SetHandleRtdDirect(1);
  double seconds = 0;
  // Expect resets the counts on every pass, so both counters below describe the last of the three
  // iterations, not a sum or a mean.
  for (auto _ : state) {
    port.Expect(kPackets);
    const auto start = Clock::now();
    port.Feed(stream);
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["packets"] = static_cast<double>(port.m_received.load());
  // Divides the number fed, not the number handled: 100,000 packets in 0.05 s give 2,000,000. Read
  // it together with the packets counter, which shows how many got through.
  state.counters["packets_per_s"] = kPackets / seconds;
}
BENCHMARK(BM_FramingAndParsingInMemory)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_LoopbackPeerToHandler(benchmark::State& state) {
  const uint16_t number = testing_comm::FreeUdpPort();
  TimingPort port;
  Setup(port, number);
  constexpr int kPerSecond = 20000;
  constexpr int kTotal = 2 * kPerSecond;
  // Done before Open, so the vector has its full size before the first packet is handled.
  port.Expect(kTotal);
  port.Open();
  testing_comm::SendingPeer peer(number);
  std::vector<std::string> packets;
  // Built ahead so that formatting does not eat into the 50 microseconds between sends.
  for (int i = 0; i < kTotal; ++i) packets.push_back(NumberedPacket(i));
  std::vector<Clock::time_point> sent(kTotal);
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int i = 0; i < kTotal; ++i) {
      // Each due time is reckoned from the start, so one late send does not delay all that follow.
      // Packet 3 is due at 3 * 1000000 / 20000 = 150 microseconds. The product needs 64 bits, as
      // it nears 40 billion for the last packet.
      const auto due = start + std::chrono::microseconds(int64_t{i} * 1000000 / kPerSecond);
      // Spins, because a sleep is too coarse for steps of 50 microseconds.
      while (Clock::now() < due) {
      }
      sent[static_cast<size_t>(i)] = Clock::now();
      peer.Send(packets[static_cast<size_t>(i)]);
    }
    // Lost packets would keep the count below kTotal for good, so the wait ends after 2 s.
    const auto deadline = Clock::now() + 2s;
    while (port.m_received < kTotal && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
  }
  port.Close();
  std::vector<double> latencies;
  for (int i = 0; i < kTotal; ++i) {
    // Lost packets are left out of the latencies; they show only as the gap between sent and
    // received.
    if (port.m_arrivals[static_cast<size_t>(i)] != Clock::time_point{})
      latencies.push_back(Ms(port.m_arrivals[static_cast<size_t>(i)] - sent[static_cast<size_t>(i)]));
  }
  state.counters["sent"] = kTotal;
  state.counters["received"] = static_cast<double>(port.m_received.load());
  state.counters["out_of_order"] = static_cast<double>(port.m_outOfOrder);
  if (!latencies.empty()) bench_support::ReportMedianAndP90(state.counters, latencies);
}
// The single iteration matters: Expect runs once, ahead of the loop, so a second pass would start
// with m_received already counted up.
BENCHMARK(BM_LoopbackPeerToHandler)->Iterations(1)->Unit(benchmark::kMillisecond);

// Times each iteration's action, from its call to the arrival of its
// datagram number `nth` (1 the first) at the capture peer, on the clock of
// the system's receive stamps; iterations are a pause apart.
template <class Action>
void TimeToCapture(benchmark::State& state, testing_comm::CapturePeer& capture, size_t nth,
                   std::chrono::milliseconds pause, const std::string& prefix, const Action& action) {
  std::vector<double> latencies;
  for (auto _ : state) {
    // Marks where this action's datagrams begin. With 6 captured before and nth 3, the wait is for
    // 9 in total and the one timed is index 8.
    const size_t before = capture.Received().size();
    const auto called = std::chrono::system_clock::now();
    action();
    const auto got = capture.WaitFor(before + nth, 1s);
    // An action whose datagram does not come within the second adds no sample, so the reported
    // figures cover arrivals only.
    if (got.size() >= before + nth) latencies.push_back(Ms(got[before + nth - 1].m_received - called));
    // Lets stragglers land before the next count is taken; one arriving after it would be mistaken
    // for the next action's datagram.
    std::this_thread::sleep_for(pause);
  }
  if (!latencies.empty()) bench_support::ReportMedianAndP90(state.counters, latencies, prefix);
}

void BM_SendDataToCapture(benchmark::State& state) {
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer capture(number);
  CVxCommPortEx port;
  Setup(port, number);
  port.Open();
  const std::string data(100, 's');
  TimeToCapture(state, capture, 1, 20ms, "", [&] { port.ERTDSendData(0, data.data(), 100, 0, 0, 0); });
}
BENCHMARK(BM_SendDataToCapture)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_ThirdChunkOfAThousandBytes(benchmark::State& state) {
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer capture(number);
  CVxCommPortEx port;
  Setup(port, number);
  port.Open();
  const std::string data(1000, 'c');
  // Asks for the third datagram of each call; a block sent in fewer than three would leave no
  // samples and so no counters.
  TimeToCapture(state, capture, 3, 40ms, "third_chunk_", [&] { port.ERTDSendData(0, data.data(), 1000, 0, 1, 0); });
}
BENCHMARK(BM_ThirdChunkOfAThousandBytes)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_AnswerToABadPacket(benchmark::State& state) {
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer capture(number);
  CVxCommPortEx port;
  Setup(port, number);
  port.Open();
  testing_comm::SendingPeer peer(number);
  std::string bad = ErtdPacket(0, "01", 3);
  // Changes the last byte but one to a digit it surely was not: '0' becomes '1' and anything else
  // becomes '0'. Writing one fixed digit could leave the packet as it was.
  bad[bad.size() - 2] = bad[bad.size() - 2] == '0' ? '1' : '0';
  TimeToCapture(state, capture, 1, 20ms, "", [&] { peer.Send(bad); });
}
BENCHMARK(BM_AnswerToABadPacket)->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
