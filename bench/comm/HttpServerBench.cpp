// The HTTP server on loopback: a 10 KB file by GET over kept connections,
// 100 clients at once for 5 s, beside a bare socket server answering the
// same bytes in the same run; and an HTTP port posting 200-byte blocks to
// itself.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "comm/http/HttpPortIO.h"
#include "comm/http/HttpServer.h"
#include "comm/testing/TcpPeers.h"
#include "bench/support/Timing.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// RunClients puts the same load on two servers in turn: first the real HTTP server, then
// ServeBare, which sends back a reply captured from the real one. Equal bytes and equal clients
// make the ratio of the medians a measure of the server's own cost. The self-posting benchmark
// stands apart: its port sends to the loopback address under its own number, so each block returns
// through DeliverStreamData, which wakes the waiting benchmark thread. In both, worker threads are
// joined or waited for before their results are read.
constexpr int kClients = 100;
constexpr auto kRunTime = 5s;
const char kRequest[] = "GET /page.htm HTTP/1.0\r\n\r\n";

// An empty list gives 0 here, which happens when no client completes a request.
double Median(std::vector<double> values) { return values.empty() ? 0 : bench_support::Median(values); }

struct Load {
  int64_t m_nRequests = 0;
  double m_dMedianMs = 0;
};

// kClients connections, each asking again as soon as its reply is whole.
Load RunClients(uint16_t port, size_t replyBytes) {
  // The threads share the counter and the merged list; the counter is atomic and the list is
  // guarded by the mutex.
  std::atomic<int64_t> requests{0};
  std::mutex mutex;
  std::vector<double> latencies;
  const auto end = Clock::now() + kRunTime;
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i) {
    clients.emplace_back([&] {
      testing_comm::RawClient client(port);
      std::vector<double> mine;
      while (Clock::now() < end) {
        const auto start = Clock::now();
        // A reply counts as whole once replyBytes have come, so the size must match what the
        // server sends. A failed send or a short reply ends this client, and the others go on.
        if (!client.Send(kRequest) || client.ReceiveAtLeast(replyBytes, 5s).size() < replyBytes) break;
        mine.push_back(bench_support::MillisSince(start));
        ++requests;
      }
      // Each thread gathers its own samples and merges them once at the end, so the lock causes no
      // waiting during the measured run.
      std::lock_guard<std::mutex> lock(mutex);
      latencies.insert(latencies.end(), mine.begin(), mine.end());
    });
  }
  // After the joins no thread touches the list, so it is read without the lock.
  for (std::thread& client : clients) client.join();
  return {requests.load(), Median(latencies)};
}

// A thread per connection reading heads and writing the prepared reply.
void ServeBare(int listener, const std::string& reply, const std::atomic<bool>& stop,
               std::vector<std::thread>& threads) {
  while (!stop) {
    // The wait is limited to 50 ms so that a set stop flag is noticed even when nobody connects.
    pollfd wait{listener, POLLIN, 0};
    if (poll(&wait, 1, 50) <= 0) continue;
    const int fd = accept(listener, nullptr, nullptr);
    if (fd < 0) continue;
    // The descriptor is copied, but reply and stop are references, so the caller must join these
    // threads before either goes out of scope.
    threads.emplace_back([fd, &reply, &stop] {
      std::string pending;
      char buffer[4096];
      while (!stop) {
        const ssize_t count = recv(fd, buffer, sizeof buffer, 0);
        // recv blocks without a timeout, so a thread usually ends here, when its client closes the
        // connection and the count is 0.
        if (count <= 0) break;
        pending.append(buffer, static_cast<size_t>(count));
        size_t end;
        // A head may be split over several reads, or one read may hold more than one. Unfinished
        // text stays in pending; two complete heads in one read get two replies.
        while ((end = pending.find("\r\n\r\n")) != std::string::npos) {
          pending.erase(0, end + 4);
          // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a
          // signal that would end the process.
          send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
      }
      close(fd);
    });
  }
}

void BM_GetKeptConnections(benchmark::State& state) {
  testing_support::TempFolder site;
  testing_support::WriteFile(site / "page.htm", std::string(10 * 1024, 'p'));
  CVxCommHttpServer server;
  server.SetWebsitePath(site.Path().string());
  const uint16_t port = testing_comm::FreeTcpPort();
  server.Start(port);
  // One reply, to know its size and to answer with it bare.
  testing_comm::RawClient probe(port);
  probe.Send(kRequest);
  // Waits for 10240 bytes of body plus 150 for the head, 10390 in all, for at most 2 seconds. The
  // size received becomes the reply size for both loads.
  const std::string reply = probe.ReceiveAtLeast(10 * 1024 + 150, 2s);
  Load served;
  Load bare;
  for (auto _ : state) {
    served = RunClients(port, reply.size());
    const uint16_t barePort = testing_comm::FreeTcpPort();
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(barePort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // The socket listens before any client starts, so connections can queue until the acceptor
    // takes them. The backlog of 128 has room for the 100 clients.
    listen(listener, 128);
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    std::thread acceptor([&] { ServeBare(listener, reply, stop, threads); });
    bare = RunClients(barePort, reply.size());
    stop = true;
    // The acceptor is joined first because it appends to threads; only then is the list complete
    // and fixed for joining.
    acceptor.join();
    for (std::thread& thread : threads) thread.join();
    close(listener);
  }
  const double seconds = std::chrono::duration<double>(kRunTime).count();
  // Divides by the planned 5 seconds, not by elapsed time: 50000 requests would give 10000 per
  // second.
  state.counters["requests_per_s"] = static_cast<double>(served.m_nRequests) / seconds;
  state.counters["median_ms"] = served.m_dMedianMs;
  state.counters["bare_requests_per_s"] = static_cast<double>(bare.m_nRequests) / seconds;
  state.counters["bare_median_ms"] = bare.m_dMedianMs;
  // Above 1 the real server is slower than the bare one; 0 stands for a bare run without samples.
  state.counters["median_ratio"] = bare.m_dMedianMs > 0 ? served.m_dMedianMs / bare.m_dMedianMs : 0;
}
BENCHMARK(BM_GetKeptConnections)->Iterations(1)->Unit(benchmark::kMillisecond);

// Counts the bytes that come back.
class CountingPort : public IVxCommStreamPort {
 public:
  explicit CountingPort(int number) : m_nNumber(number) {}
  int GetPort() const override { return m_nNumber; }
  int GetEnableTx() const override { return 1; }
  int GetEnableRx() const override { return 1; }
  std::string GetOutputAddrList() const override { return "127.0.0.1"; }
  // Counts bytes, not calls, so a block delivered in pieces still adds up.
  int DeliverStreamData(const char*, int length, const char*) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nBytes += static_cast<size_t>(length);
    m_changed.notify_all();
    return 1;
  }
  int ShowTx(const char*, int, const char*) override { return 1; }
  void WaitFor(size_t bytes) {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Gives up after 2 seconds without telling the caller, so a lost block shows as a sample of
    // about 2000 ms.
    m_changed.wait_for(lock, 2s, [&] { return m_nBytes >= bytes; });
  }

 private:
  int m_nNumber;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  size_t m_nBytes = 0;
};

void BM_HttpPortPostsToItself(benchmark::State& state) {
  const uint16_t number = testing_comm::FreeTcpPort();
  CountingPort port(number);
  CVxCommHttpPortIO io;
  io.Open(&port);
  const std::string block(200, 'h');
  std::vector<double> latencies;
  size_t blocks = 0;
  const auto start = Clock::now();
  for (auto _ : state) {
    const auto sent = Clock::now();
    io.Write(block.data(), static_cast<int>(block.size()));
    ++blocks;
    // The target is the running total: after the third block it waits for 600 bytes. A block is
    // therefore back before the next one is sent.
    port.WaitFor(blocks * block.size());
    latencies.push_back(bench_support::MillisSince(sent));
  }
  state.counters["blocks_per_s"] = static_cast<double>(blocks) / std::chrono::duration<double>(Clock::now() - start).count();
  state.counters["median_ms"] = Median(latencies);
  state.counters["connections"] = io.GetServer().GetConnection();
}
BENCHMARK(BM_HttpPortPostsToItself)->Iterations(2000)->Unit(benchmark::kMillisecond);

}  // namespace
