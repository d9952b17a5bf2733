// The UDP port on loopback: a peer flooding 100-byte datagrams at 50,000 a
// second for 2 s into a counting callback (none may be lost); the time from
// Write to arrival at a capture peer; the 10 ms pause that paces queued
// writes to one destination; and how long Open and Close take.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "comm/port/CommPort.h"
#include "comm/testing/UdpPeers.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

template <class Duration>
double Ms(Duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

class Counting : public IVxCommPortCallback {
 public:
  void OnReceiveData(const char*, int) override { ++m_count; }
  // Atomic because the benchmark polls it while the port's callback is still adding to it.
  std::atomic<int64_t> m_count{0};
};

void Setup(CVxCommPort& port, uint16_t number) {
  port.SetupPort(CVxCommPort::kUdp, number, 9600, "N", 8);
  port.SetBroadcast(0);
  port.SetOutputAddrList("127.0.0.2");
}

void BM_UdpFloodReachesTheCallback(benchmark::State& state) {
  const uint16_t number = testing_comm::FreeUdpPort();
  Counting counting;
  CVxCommPort port;
  Setup(port, number);
  // Set before Open so that the callback is in place for the first datagram.
  port.SetCallback(&counting);
  port.Open();
  testing_comm::SendingPeer peer(number);
  const std::string datagram(100, 'p');
  constexpr int64_t kPerSecond = 50000;
  constexpr int64_t kTotal = 2 * kPerSecond;
  for (auto _ : state) {
    counting.m_count = 0;
    const auto start = Clock::now();
    for (int64_t sent = 0; sent < kTotal; ++sent) {
      // Due times count from the start, 20 microseconds apart, so datagram 7 is due at 140. After
      // a delay the loop sends without waiting until it has caught up, which keeps the average
      // rate.
      const auto due = start + std::chrono::microseconds(sent * 1000000 / kPerSecond);
      while (Clock::now() < due) {
      }
      peer.Send(datagram);
    }
    // Allows 2 s after the last send for datagrams still on their way; with any lost, the count
    // never reaches kTotal and only this limit ends the wait.
    const auto deadline = Clock::now() + 2s;
    while (counting.m_count < kTotal && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
  }
  state.counters["sent"] = static_cast<double>(kTotal);
  state.counters["received"] = static_cast<double>(counting.m_count.load());
}
BENCHMARK(BM_UdpFloodReachesTheCallback)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_WriteToArrival(benchmark::State& state) {
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer peer(number);
  CVxCommPort port;
  Setup(port, number);
  port.Open();
  const std::string block(100, 'w');
  std::vector<double> latencies;
  for (auto _ : state) {
    // The capture keeps everything since it was made, so arrivals are judged against this count.
    const size_t before = peer.Received().size();
    const auto sent = std::chrono::system_clock::now();  // the clock of the system's receive stamps
    port.Write(block.data(), 100);
    const auto got = peer.WaitFor(before + 1, 1s);
    // Each pass writes one block, so the newest datagram is the one just sent. After a timeout
    // nothing is added.
    if (got.size() > before) latencies.push_back(Ms(got.back().m_received - sent));
    // Longer than the port's 10 ms pause after a datagram, so the next Write is not held back by
    // the one before.
    std::this_thread::sleep_for(20ms);
  }
  std::sort(latencies.begin(), latencies.end());
  if (!latencies.empty()) {
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    // With all 200 samples the index is 200 * 99 / 100 = 198, the second largest value; the median
    // above is index 100.
    state.counters["p99_ms"] = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
  }
}
BENCHMARK(BM_WriteToArrival)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_QueuedWritesArePaced(benchmark::State& state) {
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer peer(number);
  CVxCommPort port;
  Setup(port, number);
  port.Open();
  double spread = 0;
  for (auto _ : state) {
    const size_t before = peer.Received().size();
    // Written without a break, so the writes queue up behind the port's pause and their spacing at
    // the peer shows the pacing.
    for (int i = 0; i < 100; ++i) port.Write("q", 1);
    const auto got = peer.WaitFor(before + 100, 5s);
    // A hundred datagrams have 99 gaps, so pauses of 10 ms give about 990 ms. Using the first
    // arrival as the zero point leaves out the delay before it. If fewer than 100 come within 5 s,
    // the spread stays 0.
    if (got.size() >= before + 100) spread = Ms(got[before + 99].m_received - got[before].m_received);
  }
  state.counters["first_to_last_ms"] = spread;
}
BENCHMARK(BM_QueuedWritesArePaced)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_OpenAndClose(benchmark::State& state) {
  const uint16_t number = testing_comm::FreeUdpPort();
  std::vector<double> opens;
  std::vector<double> closes;
  for (auto _ : state) {
    // A fresh port each pass, on the same number, so each Open depends on the previous Close
    // having released it.
    CVxCommPort port;
    Setup(port, number);
    const auto start = Clock::now();
    port.Open();
    // One reading ends the opening time and starts the closing time, so no moment between the two
    // calls goes uncounted.
    const auto opened = Clock::now();
    port.Close();
    closes.push_back(Ms(Clock::now() - opened));
    opens.push_back(Ms(opened - start));
  }
  std::sort(opens.begin(), opens.end());
  std::sort(closes.begin(), closes.end());
  // The fixed 20 iterations ensure the vectors are not empty here. Index 10 of 20 sorted values is
  // the upper of the two middle ones.
  state.counters["open_ms_median"] = opens[opens.size() / 2];
  state.counters["open_ms_max"] = opens.back();
  state.counters["close_ms_median"] = closes[closes.size() / 2];
  state.counters["close_ms_max"] = closes.back();
}
BENCHMARK(BM_OpenAndClose)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
