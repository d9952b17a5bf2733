// The TCP server on loopback: one 100-byte Write until 50 peers all have
// it, and 100 MB from one peer to the receive callback.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "comm/tcp/TcpServer.h"
#include "comm/testing/TcpPeers.h"
#include "bench/support/Timing.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Counts what reaches the receive path.
class CountingServer : public CVxCommTcpServer {
 public:
  // Stops the server while this class is still whole. Left to the base destructor, a late read
  // could no longer reach this override, and m_nBytes would already be gone.
  ~CountingServer() override { Stop(); }
  std::atomic<uint64_t> m_nBytes{0};

 protected:
  void HandleReadData(const char*, unsigned length, const char*, const char*) override { m_nBytes += length; }
};

void BM_WriteReachesFiftyPeers(benchmark::State& state) {
  CountingServer server;
  const uint16_t port = testing_comm::FreeTcpPort();
  server.Start(port);
  std::vector<std::unique_ptr<testing_comm::RawClient>> peers;
  // The server may count a connection later than the client sees it made, so the loop below holds
  // the first Write until all 50 are registered.
  for (int i = 0; i < 50; ++i) peers.push_back(std::make_unique<testing_comm::RawClient>(port));
  while (server.GetClientCount() < 50) std::this_thread::sleep_for(1ms);
  const std::string block(100, 't');
  std::vector<double> latencies;
  for (auto _ : state) {
    const auto start = Clock::now();
    server.Write(block.data(), 100);
    // Reading the peers in turn still times the slowest: data for later peers waits in their
    // sockets, and the clock stops once the last has its 100 bytes.
    for (auto& peer : peers) peer->ReceiveAtLeast(100, 2s);
    latencies.push_back(bench_support::MillisSince(start));
  }
  state.counters["median_ms"] = bench_support::Median(latencies);
}
BENCHMARK(BM_WriteReachesFiftyPeers)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_HundredMegabytesToTheCallback(benchmark::State& state) {
  CountingServer server;
  const uint16_t port = testing_comm::FreeTcpPort();
  server.Start(port);
  constexpr size_t kTotal = 100u * 1024 * 1024;
  const std::string chunk(1024 * 1024, 'm');
  double seconds = 0;
  for (auto _ : state) {
    testing_comm::RawClient peer(port);
    // Cleared after connecting but before the first Send, so that the wait below counts this pass
    // alone.
    server.m_nBytes = 0;
    const auto start = Clock::now();
    // The chunk divides kTotal evenly, so exactly 100 sends of 1 MiB go out and the byte count can
    // reach kTotal.
    for (size_t sent = 0; sent < kTotal; sent += chunk.size()) peer.Send(chunk);
    while (server.m_nBytes < kTotal && Clock::now() - start < 30s) std::this_thread::sleep_for(1ms);
    seconds = std::chrono::duration<double>(Clock::now() - start).count();
  }
  // The 100 is kTotal in units of 1024 * 1024 bytes; 2 s would give 50.
  state.counters["mb_per_s"] = 100.0 / seconds;
}
BENCHMARK(BM_HundredMegabytesToTheCallback)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
