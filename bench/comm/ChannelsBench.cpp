// The serial, file and DDE channels: a peer's write on a pseudo-terminal at
// 115200 to the callback, an outside rewrite of a 4 KB input file to its
// delivery, one output block written to its file, and one DDE update among
// 200 items.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "comm/port/CommDde.h"
#include "comm/port/CommPort.h"
#include "comm/port/DdeClient.h"
#include "platform/settings/AppProfile.h"
#include "platform/sys/Event.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Four benchmarks each open one channel, collect a sample per operation and hand the samples to
// Report. In the serial and input-file runs the data arrives on another thread: Arrivals stamps it
// in the callback, while the benchmark thread notes the count before it writes and then waits for
// the count to pass that value. The output and DDE runs time a direct call, with no wait for a
// callback. Ports get their settings and callback before Open, and are closed before the objects
// they use go away.
template <class Duration>
double Ms(Duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

// The time of the last block received.
class Arrivals : public IVxCommPortCallback {
 public:
  // The time is stored before the count goes up, so a waiter that sees the new count reads a time
  // at least as recent as that block.
  void OnReceiveData(const char*, int) override {
    m_last = Clock::now().time_since_epoch().count();
    ++m_count;
  }
  // The arrival after `count` blocks, or none after a second.
  bool WaitPast(int64_t count, Clock::time_point& when) {
    // With a count of 7 noted before the write, the wait ends once m_count reaches 8. The latency
    // comes from the stamp taken in the callback, so a late wake-up of this thread does not
    // lengthen it. After a timeout the caller drops the sample.
    const auto end = Clock::now() + 1s;
    while (m_count <= count) {
      if (Clock::now() > end) return false;
      std::this_thread::yield();
    }
    // The atomic holds raw clock ticks, which are turned back into a time point of the same clock.
    when = Clock::time_point(Clock::duration(m_last.load()));
    return true;
  }
  std::atomic<int64_t> m_count{0};
  std::atomic<Clock::rep> m_last{0};
};

// Takes the samples by value, so sorting leaves the caller's order alone. With 200 samples the
// median is index 100 and the 90th percentile index 180 of the sorted list. With no samples no
// counters appear.
void Report(benchmark::State& state, std::vector<double> samples, const char* unit = "ms") {
  if (samples.empty()) return;
  std::sort(samples.begin(), samples.end());
  state.counters[std::string("median_") + unit] = samples[samples.size() / 2];
  state.counters[std::string("p90_") + unit] = samples[samples.size() * 9 / 10];
}

void BM_SerialPeerWriteToCallback(benchmark::State& state) {
  int master = -1, slave = -1;
  char name[128] = {};
  if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
    state.SkipWithError("no pseudo-terminal");
    return;
  }
  testing_support::TempFolder folder;
  platform::AppProfile::SetIniPath(folder / "bench.ini");
  // The ini entry ties COM5 to the pseudo-terminal's device name, so opening serial port 5 reaches
  // the terminal whose other end is written below. It must be stored before Open.
  platform::AppProfile::WriteString(CVxCommPort::kSerialSection, "COM5", name);
  Arrivals arrivals;
  CVxCommPort port;
  port.SetupPort(CVxCommPort::kSerial, 5, 115200, "N", 8);
  port.SetCallback(&arrivals);
  port.Open();
  const std::string block(32, 's');
  std::vector<double> latencies;
  for (auto _ : state) {
    // The count is noted before the write; read afterwards, it could already include the new block
    // and the wait would run into its timeout.
    const int64_t before = arrivals.m_count;
    const auto sent = Clock::now();
    if (write(master, block.data(), block.size()) < 0) break;
    Clock::time_point got;
    if (arrivals.WaitPast(before, got)) latencies.push_back(Ms(got - sent));
    // One delivery is enough to end the wait, even if the block comes in pieces. The pause gives
    // later pieces time to land before the next count is noted.
    std::this_thread::sleep_for(5ms);
  }
  // The port lets go of the terminal first; after that the ini path is reset and both descriptors
  // are closed.
  port.Close();
  platform::AppProfile::SetIniPath({});
  close(master);
  close(slave);
  Report(state, latencies);
}
BENCHMARK(BM_SerialPeerWriteToCallback)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_InputRewriteToDelivery(benchmark::State& state) {
  testing_support::ScopedFolderVariable temp("XDG_RUNTIME_DIR");
  testing_support::TempFolder folder;
  const std::string input = (folder / "in.txt").string();
  const std::string content(4096, 'f');
  Arrivals arrivals;
  CVxCommPort port;
  port.SetName("Bench");
  port.SetupFile(input, 0, (folder / "out.txt").string());
  port.SetCallback(&arrivals);
  port.Open();
  // Gives the opened port time to start watching before the first rewrite.
  std::this_thread::sleep_for(300ms);
  std::vector<double> latencies;
  for (auto _ : state) {
    const int64_t before = arrivals.m_count;
    const auto sent = Clock::now();
    // Truncating and writing are two steps, so the file is briefly empty. The sample starts before
    // the open and thus covers the rewrite as well as its detection.
    const int fd = open(input.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || write(fd, content.data(), content.size()) < 0) break;
    close(fd);
    Clock::time_point got;
    if (arrivals.WaitPast(before, got)) latencies.push_back(Ms(got - sent));
    std::this_thread::sleep_for(5ms);
  }
  port.Close();
  Report(state, latencies);
}
BENCHMARK(BM_InputRewriteToDelivery)->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_OutputBlock(benchmark::State& state) {
  testing_support::ScopedFolderVariable temp("XDG_RUNTIME_DIR");
  testing_support::TempFolder folder;
  CVxCommFileIO side;
  side.SetPath((folder / "out.txt").string());
  side.SetDirection(CVxCommFileIO::kDirectionOut);
  side.Open();
  // The event is handed to each write as its stop signal and is never set here, so no write is cut
  // short by it.
  const platform::Handle stop = platform::CreateEvent(true, false);
  const std::string block(1024, 'o');
  std::vector<double> times;
  for (auto _ : state) {
    const auto start = Clock::now();
    side.Write(block.data(), static_cast<int>(block.size()), stop);
    times.push_back(Ms(Clock::now() - start));
  }
  side.Close();
  Report(state, times);
}
BENCHMARK(BM_OutputBlock)->Iterations(1000)->Unit(benchmark::kMillisecond);

// One topic whose items all answer "0".
class OneTopic : public IQlCommDdeClient {
 public:
  // One fixed conversation id is enough, because the methods that receive it ignore it.
  uint32_t Connect(const std::string&, const std::string&) override { return 1; }
  bool Request(uint32_t, const std::string&, std::string& data) override {
    data = "0";
    return true;
  }
  bool StartAdvise(uint32_t, const std::string&) override { return true; }
  void StopAdvise(uint32_t, const std::string&) override {}
  int Disconnect(uint32_t) override { return 1; }
};

void BM_DdeUpdateAmong200Items(benchmark::State& state) {
  OneTopic client;
  // The client must be in place before Open, and is taken out after Close because it lives on this
  // stack.
  SetDdeClient(&client);
  CVxCommPort port;
  port.SetType(CVxCommPort::kDde);
  std::vector<std::string> items;
  for (int i = 0; i < 200; ++i) items.push_back("item" + std::to_string(i));
  port.GetDde().SetServer("Scorer");
  port.GetDde().SetTopic("Game");
  port.GetDde().SetItems(items);
  port.GetDde().SetFieldLength("8");
  port.Open();
  std::vector<double> times;
  int n = 0;
  for (auto _ : state) {
    const std::string value = std::to_string(n);
    // Updates go round the items in turn: update 200 returns to item0 with the value "200". An
    // item never gets the same value twice, so each update is a real change, and the largest
    // value, 9999, fits the field length of 8.
    const std::string& item = items[static_cast<size_t>(n++ % 200)];
    const auto start = Clock::now();
    CQlCommDDE::DdeCallback(CQlCommDDE::XTYP_ADVDATA, "Game", item, value.c_str());
    // Measured in microseconds, unlike the other samples, which is why Report is given "us" for
    // the counter names.
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  port.Close();
  SetDdeClient(nullptr);
  Report(state, times, "us");
}
BENCHMARK(BM_DdeUpdateAmong200Items)->Iterations(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
