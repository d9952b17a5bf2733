// The live links over loopback: a clock packet of the interface program to
// the message posted to the main window, and a text of the frame through
// the main port to its datagram at the peer (the hub's pause before it not
// included), with a 250-text game checked for nothing lost or reordered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "comm/testing/ErtdPackets.h"
#include "comm/testing/UdpPeers.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/liveoutputs/LiveOutputPorts.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace {

using Clock = std::chrono::steady_clock;

class ScopedSettings {
 public:
  ScopedSettings() {
    platform::AppProfile::SetAppName("Tavrix Soccer");
    platform::AppProfile::SetIniPath(m_folder / "Tavrix Soccer.ini");
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  }
  ~ScopedSettings() { platform::AppProfile::SetIniPath({}); }

 private:
  testing_support::TempFolder m_folder;
};

void BM_ClockPacketToTheMainWindow(benchmark::State& state) {
  ScopedSettings settings;
  platform::ScopedPromptRecorder prompt;
  const uint16_t number = testing_comm::FreeUdpPort();
  CTavrixMsgPortEx port;
  port.SetPort(number);
  if (!port.Open()) return state.SkipWithError("the clock port does not open");
  testing_comm::SendingPeer peer(number);
  int seconds = 0;
  for (auto _ : state) {
    const size_t before = prompt->PostedSoFar().size();
    ++seconds;
    const std::string clock = std::to_string(10000 + seconds % 80000);  // a new clock each time
    const Clock::time_point sent = Clock::now();
    peer.Send(testing_comm::ErtdPacket(4, "0100005\x02" + clock));
    if (!testing_support::WaitUntil([&] { return prompt->PostedSoFar().size() > before; }))
      return state.SkipWithError("a clock was not posted");
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - sent).count());
  }
}
BENCHMARK(BM_ClockPacketToTheMainWindow)->UseManualTime()->Iterations(200)->Repetitions(5)->ReportAggregatesOnly();

void BM_GameTextsToThePeer(benchmark::State& state) {
  ScopedSettings settings;
  const uint16_t number = testing_comm::FreeUdpPort();
  testing_comm::CapturePeer capture(number);
  CTavrixMainPortEx port(number);
  port.SetBroadcast(0);
  port.SetOutputAddrList("127.0.0.2");
  if (!port.Open()) return state.SkipWithError("the main port does not open");
  size_t received = 0;
  std::vector<double> latencies;
  for (auto _ : state) {
    for (int play = 0; play < 250; ++play) {
      const std::string text = "<Updates><UpdateType>" + std::to_string(play) + "</UpdateType></Updates>";
      // Plays come seconds apart: the port's 10 ms pause after a datagram is over.
      std::this_thread::sleep_for(std::chrono::milliseconds(12));
      const Clock::time_point sent = Clock::now();
      port.ERTDSendData(0, text.data(), static_cast<int>(text.size()), 0, 0, 0);
      if (capture.WaitFor(received + 1).size() <= received) return state.SkipWithError("a text was lost");
      const testing_comm::Datagram last = capture.Received()[received++];
      if (last.m_bytes.find(text) == std::string::npos) return state.SkipWithError("texts out of order");
      latencies.push_back(std::chrono::duration<double, std::micro>(last.m_arrived - sent).count());
    }
  }
  if (latencies.empty()) return;
  std::nth_element(latencies.begin(), latencies.begin() + static_cast<ptrdiff_t>(latencies.size() / 2), latencies.end());
  state.counters["median_text_to_peer_us"] = latencies[latencies.size() / 2];
}
BENCHMARK(BM_GameTextsToThePeer)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly();

}  // namespace
