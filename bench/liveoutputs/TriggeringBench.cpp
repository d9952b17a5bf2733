// The triggering engine: the host's call, one item through 50 rules of four
// tests over 20 fields (with and without a log thread), a firing rule's
// packet at the capture peer, a one-second wait's continuation and the
// reading of a 200-rule file.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "comm/testing/UdpPeers.h"
#include "engine/liveoutputs/triggering/TriggeringLogReceiver.h"
#include "engine/liveoutputs/triggering/TriggeringSystem.h"
#include "platform/sys/CriticalSectionLock.h"
#include "platform/text/Text.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs one analysis on the calling thread, as the worker would.
class CBenchTriggering : public CTavrixTriggeringSystem {
 public:
  void AnalyzeHere(const std::string& data) {
    {
      platform::CQLCriticalSectionLock hold(m_csData);
      m_aPendingData.push_back(STriggerAnalyzeData{data, 1, 0});
    }
    AnalyzeVxtiData();
  }
};

// 20 two-character fields and `rules` rules of four tests that do not hold
// on the bench's data ("00" everywhere); rule 0 fires on "FI" in field 0.
std::string RulesFile(uint16_t port, int rules, const std::string& firstAction) {
  std::string text = platform::Format("<Root><Application name=\"Bench\"><Ports><Port number=\"1\" value=\"%d\"/></Ports><Fields>", port);
  for (int i = 0; i < 20; ++i) {
    text += platform::Format("<Field name=\"F%d\" item=\"%d\" length=\"2\" dataport=\"1\"/>", i, 2 * i + 1);
  }
  text += "</Fields><Sequences><Sequence name=\"S\" library=\"L\"/></Sequences><Actions>" + firstAction +
          "<Action name=\"Play\"><PlaySeq outputport=\"1\" seq=\"S\"/></Action></Actions><Checks>";
  text += "<Check name=\"Fire\"><If field=\"F0\" test=\"@eq\" value=\"FI\"/></Check>";
  for (int i = 1; i < rules; ++i) {
    text += platform::Format(
        "<Check name=\"C%d\"><If field=\"F%d\" test=\"@gt\" value=\"50\"/><Or/><If field=\"F%d\" test=\"@eq\" "
        "value=\"XX\"/><Or/><If field=\"F%d\" test=\"@change\"/><Or/><If field=\"F%d\" test=\"@lt\" value=\"-1\"/></Check>",
        i, i % 20, (i + 5) % 20, (i + 10) % 20, (i + 15) % 20);
  }
  text += "</Checks><Rules><Rule name=\"R0\"><When check=\"Fire\" action=\"First\"/></Rule>";
  for (int i = 1; i < rules; ++i) {
    text += platform::Format("<Rule name=\"R%d\"><When check=\"C%d\" action=\"Play\"/></Rule>", i, i);
  }
  return text + "</Rules></Application></Root>";
}

const std::string kPlayAction = "<Action name=\"First\"><PlaySeq outputport=\"1\" seq=\"S\"/></Action>";
const std::string kWaitAction =
    "<Action name=\"First\"><PlaySeq outputport=\"1\" seq=\"S\"/><Wait duration=\"1\"/>"
    "<PlaySeq sign=\"1\" outputport=\"1\" seq=\"S\"/></Action>";

// A data root with the file, an engine that read it and its ports aimed at
// the capture peer.
struct BenchSetup {
  // Without `openPort` the file names port number 0, which does not open.
  BenchSetup(int rules, const std::string& firstAction, bool openPort = true) {
    std::filesystem::create_directories(m_root.Path() / "Common" / "Triggering");
    testing_support::WriteFile(m_root.Path() / "Common" / "Triggering" / "bench.xml",
                               RulesFile(openPort ? m_port : 0, rules, firstAction));
    for (STriggerPortInfo& port : *m_engine.ReadTriggeringXml("bench.xml", "Bench")) {
      if (!port.Port().IsOpen()) continue;
      port.Port().Close();
      port.Port().SetBroadcast(0);
      port.Port().SetOutputAddrList("127.0.0.2");
      port.Port().Open();
    }
  }

  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompt;
  const uint16_t m_port = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer m_capture{m_port};
  CBenchTriggering m_engine;
};

const std::string kQuietData(40, '0');

void BM_AnalyzeDataOnTheHost(benchmark::State& state) {
  BenchSetup setup(50, kPlayAction);
  for (auto _ : state) setup.m_engine.AnalyzeData(kQuietData, 1, 0);
}
BENCHMARK(BM_AnalyzeDataOnTheHost)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly();

void BM_ItemThrough50Rules(benchmark::State& state) {
  BenchSetup setup(50, kPlayAction);
  std::atomic<size_t> lines{0};
  std::unique_ptr<CTavrixTriggeringLogReceiver> log;
  if (state.range(0)) {
    log = std::make_unique<CTavrixTriggeringLogReceiver>([&](const std::string&) { ++lines; });
    setup.m_engine.SetLogDataThreadId(log->ThreadId());
  }
  for (auto _ : state) setup.m_engine.AnalyzeHere(kQuietData);
  setup.m_engine.SetLogDataThreadId(0);
  state.counters["log_lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ItemThrough50Rules)->Arg(0)->Arg(1)->ArgName("log_thread")->Iterations(500)->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_FiringRulesPacketAtThePeer(benchmark::State& state) {
  BenchSetup setup(50, kPlayAction);
  const std::string firing = "FI" + kQuietData.substr(2);
  size_t received = 0;
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(12));  // the port's pause after a datagram is over
    const Clock::time_point sent = Clock::now();
    setup.m_engine.AnalyzeData(firing, 1, 0);
    if (setup.m_capture.WaitFor(received + 1).size() <= received) return state.SkipWithError("no packet");
    const auto arrived = setup.m_capture.Received()[received++].m_arrived;
    state.SetIterationTime(std::chrono::duration<double>(arrived - sent).count());
  }
}
BENCHMARK(BM_FiringRulesPacketAtThePeer)->UseManualTime()->Iterations(200)->Repetitions(3)->ReportAggregatesOnly();

void BM_WaitOfOneSecondToItsNextStep(benchmark::State& state) {
  BenchSetup setup(1, kWaitAction);
  const std::string firing = "FI" + kQuietData.substr(2);
  size_t received = 0;
  for (auto _ : state) {
    // From the call that starts the action (its wait step follows at once)
    // to the next step's packet at the peer.
    const Clock::time_point fired = Clock::now();
    setup.m_engine.AnalyzeData(firing, 1, 0);
    const auto packets = setup.m_capture.WaitFor(received + 2, std::chrono::seconds(3));
    if (packets.size() < received + 2) return state.SkipWithError("a step is missing");
    state.SetIterationTime(std::chrono::duration<double>(packets[received + 1].m_arrived - fired).count());
    received += 2;
  }
}
BENCHMARK(BM_WaitOfOneSecondToItsNextStep)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The port's open (with the communications library's pause after it) is
// left out: its number is 0.
void BM_Read200RuleFile(benchmark::State& state) {
  BenchSetup setup(200, kPlayAction, false);
  for (auto _ : state) {
    if (setup.m_engine.ReadTriggeringXml("bench.xml", "Bench")->empty()) return state.SkipWithError("not read");
  }
}
BENCHMARK(BM_Read200RuleFile)->Iterations(20)->Repetitions(3)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond);

}  // namespace
