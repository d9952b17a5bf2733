// The DDE channel of a port: the conversation opened at Open, and the poll
// loop that hands the whole data block on every 2000 ms while it is not empty.
#include "comm/port/CommPort.h"
#include "platform/sys/Wait.h"

namespace {
constexpr uint32_t kFirstWaitMs = 100;
constexpr uint32_t kBlockIntervalMs = 2000;
}  // namespace

// A connect that fails after the conversation opened leaves the object
// registered; the failed open releases the conversation, as any failed open
// releases its channel.
int CVxCommPort::OpenDde() {
  if (m_dde.Connect()) return 1;
  m_dde.Disconnect();
  return 0;
}

uint32_t CVxCommPort::ReadThreadProcDde(CVxCommThreadGate& gate) {
  const platform::Handle stop = m_read.m_hStop;
  const bool running = WaitWithoutGate(gate, {stop}, kFirstWaitMs) == platform::WAIT_TIMEOUT;
  while (running && WaitWithoutGate(gate, {stop}, kBlockIntervalMs) == platform::WAIT_TIMEOUT &&
         !gate.IsAbandoned()) {
    const std::string block = m_dde.CopyBlock();
    if (!block.empty()) HandleReadData(block.data(), static_cast<int>(block.size()), "");
    if (gate.IsAbandoned()) return 0;
  }
  if (!gate.IsAbandoned()) m_dde.StopLinks();
  return 0;
}
