// The serial channel: the line of "COM<n>" over termios, the read loop that
// cuts blocks at a gap of the read interval and samples the modem lines, the
// write with its flow rules, the line queries and the modem commands.
#include <algorithm>
#include <chrono>
#include <thread>

#include "comm/port/CommPort.h"
#include "platform/settings/AppProfile.h"
#include "platform/sys/CriticalSectionLock.h"
#include "platform/sys/DescriptorWait.h"
#include "platform/sys/SerialLine.h"
#include "platform/sys/Wait.h"
#include "platform/text/Text.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kReadBlockBytes = 2048;
constexpr auto kSampleStep = std::chrono::milliseconds(10);
constexpr uint32_t kDsrPollMs = 10;
constexpr uint32_t kGuardTimeMs = 2000;

// Comm-event bits.
constexpr uint32_t kEvCts = 0x0008, kEvDsr = 0x0010, kEvCarrier = 0x0020, kEvBreak = 0x0040,
                   kEvError = 0x0080, kEvRing = 0x0100;

// The events between two samples of the lines.
uint32_t EventsBetween(const platform::SerialLineState& was, const platform::SerialLineState& now) {
  // Both edges count: CTS going on and CTS going off each give kEvCts.
  const uint32_t changed = was.m_dwLines ^ now.m_dwLines;
  uint32_t mask = 0;
  if (changed & platform::kLineCts) mask |= kEvCts;
  if (changed & platform::kLineDsr) mask |= kEvDsr;
  if (changed & platform::kLineCarrier) mask |= kEvCarrier;
  if (changed & platform::kLineRing) mask |= kEvRing;
  // The counters show a ring pulse that began and ended between two samples, which the line bits
  // miss. Breaks and errors come from the counters alone.
  if (was.m_bCounters && now.m_bCounters) {
    if (now.m_nRing != was.m_nRing) mask |= kEvRing;
    if (now.m_nBreak != was.m_nBreak) mask |= kEvBreak;
    if (now.m_nErrors != was.m_nErrors) mask |= kEvError;
  }
  return mask;
}

// A time already past gives 0; cast unclamped, a negative rest would become a very long wait.
uint32_t MsUntil(Clock::time_point when) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(when - Clock::now()).count();
  return static_cast<uint32_t>(std::max<int64_t>(left, 0));
}

}  // namespace

// COM numbers start at 1 and ttyS numbers at 0, so COM1 falls back to /dev/ttyS0 unless the
// profile names another device.
std::filesystem::path CVxCommPort::SerialDevicePath(int comNumber) {
  const std::string fallback = platform::Format("/dev/ttyS%d", comNumber - 1);
  return platform::AppProfile::GetString(kSerialSection, platform::Format("COM%d", comNumber), fallback);
}

// Taken under one lock, so the values belong together. A baud of 0 becomes 9600, and only the
// first letter of the parity counts, with 'N' for none.
platform::SerialSettings CVxCommPort::GetSerialSettings() const {
  platform::CQLCriticalSectionLock hold(m_settingsLock);
  platform::SerialSettings settings;
  settings.m_nBaud = m_nBaud == 0 ? 9600 : m_nBaud;
  settings.m_nDataBits = m_nDatabits;
  settings.m_cParity = m_sParity.empty() ? 'N' : m_sParity[0];
  settings.m_nStopBits = m_nStopbits;
  settings.m_bCtsFlow = m_nTxCts;
  settings.m_bDsrFlow = m_nTxDsr;
  settings.m_dwDtr = m_dwRxDtr;
  settings.m_dwRts = m_dwRxRts;
  return settings;
}

// The line becomes the port's only once it is open and has its settings; after a failure m_pSerial
// is unchanged.
int CVxCommPort::OpenCom() {
  const int port = GetPort();
  if (port < 1) return 0;
  auto line = std::make_unique<platform::SerialLine>();
  if (!line->Open(SerialDevicePath(port)) || !line->Apply(GetSerialSettings())) return 0;
  m_pSerial = std::move(line);
  return 1;
}

// Applies the flow settings to an open line; 1 when the line is closed.
int CVxCommPort::ApplySerialSettings() {
  if (!IsOpen() || GetType() != kSerial || !m_pSerial) return 1;
  return m_pSerial->Apply(GetSerialSettings()) ? 1 : 0;
}

// The gate is given up during waits and while a receiver callback runs. Once it is abandoned the
// port may be gone, so it is checked after each of these before a member is used.
uint32_t CVxCommPort::ReadThreadProcCom(CVxCommThreadGate& gate) {
  const platform::Handle stop = m_read.m_hStop;
  const platform::Handle readable =
      platform::CreateDescriptorWait(m_pSerial->Fd(), platform::DescriptorWait::Readiness::Readable);
  // The gap is worked out once, so a later change of baud does not alter it for this thread.
  const auto gap = std::chrono::milliseconds(platform::SerialReadIntervalMs(GetBaud()));
  const std::string source = platform::Format("COM%d", GetPort());
  std::vector<char> block;
  block.reserve(kReadBlockBytes);
  const auto deliver = [&] {
    if (block.empty()) return;
    HandleReadData(block.data(), static_cast<int>(block.size()), source.c_str());
    block.clear();
  };
  platform::SerialLineState lines;
  // If the first sample fails, the lines are not sampled again by this thread, and it waits only
  // for bytes, a due block or the stop.
  const bool sampling = m_pSerial->ReadLines(lines);
  auto nextSample = Clock::now() + kSampleStep;
  auto blockDue = Clock::time_point::max();
  for (;;) {
    uint32_t wait = sampling ? MsUntil(nextSample) : platform::INFINITE;
    if (!block.empty()) wait = std::min(wait, MsUntil(blockDue));
    const uint32_t woke = WaitWithoutGate(gate, {stop, readable}, wait);
    if (gate.IsAbandoned() || woke == platform::WAIT_OBJECT_0) break;
    if (woke == platform::WAIT_OBJECT_0 + 1) {
      char buffer[kReadBlockBytes];
      // Only the room left is asked for: with 2000 bytes held, at most 48 are read. A full block
      // is delivered at once, so there is room for at least one byte.
      const int got = m_pSerial->Read(buffer, kReadBlockBytes - static_cast<int>(block.size()));
      if (got < 0) {
        deliver();
        break;  // the line failed: the read thread ends
      }
      block.insert(block.end(), buffer, buffer + got);
      // Each piece that arrives starts the gap anew, so a block ends only after silence or when
      // full.
      if (got > 0) blockDue = Clock::now() + gap;
      if (block.size() >= static_cast<size_t>(kReadBlockBytes)) deliver();
    }
    if (!block.empty() && Clock::now() >= blockDue) deliver();
    if (gate.IsAbandoned()) return 0;
    if (sampling && Clock::now() >= nextSample) {
      // Counted from now, so samples missed during a slow delivery are not made up in a burst.
      nextSample = Clock::now() + kSampleStep;
      platform::SerialLineState now;
      if (m_pSerial->ReadLines(now)) {
        const uint32_t mask = EventsBetween(lines, now);
        // The sample is kept even when its events are dropped, so the next one does not report the
        // same changes.
        lines = now;
        // A sample with a line error is not reported, whatever came with it.
        if (mask != 0 && !(mask & kEvError)) HandleCommEvent(mask);
      }
    }
  }
  if (!gate.IsAbandoned()) m_pSerial->PurgeInput();
  return 0;
}

// Gives 1 for a timeout as well as for the wake handle, and 0 when the thread must stop or its
// gate is abandoned.
int CVxCommPort::WaitForSerial(CVxCommThreadGate& gate, const platform::Handle& wake, uint32_t ms) {
  std::vector<platform::Handle> handles{m_write.m_hStop};
  if (wake) handles.push_back(wake);
  const uint32_t woke = WaitWithoutGate(gate, handles, ms);
  return !gate.IsAbandoned() && woke != platform::WAIT_OBJECT_0;
}

int CVxCommPort::WriteCom(CVxCommThreadGate& gate, const char* bytes, int length) {
  const platform::SerialSettings settings = m_pSerial->Settings();
  // DSR output flow: the block waits while the other end holds DSR low.
  platform::SerialLineState lines;
  // If the lines cannot be read the wait ends and the block is sent.
  while (settings.m_bDsrFlow && m_pSerial->ReadLines(lines) && !(lines.m_dwLines & platform::kLineDsr)) {
    if (!WaitForSerial(gate, nullptr, kDsrPollMs)) return 0;
  }
  const bool toggle = settings.m_dwRts == 3;
  if (toggle) m_pSerial->SetRts(true);
  const platform::Handle writable =
      platform::CreateDescriptorWait(m_pSerial->Fd(), platform::DescriptorWait::Readiness::Writable);
  int sent = 0;
  // The line may take part of a block: if 60 of 100 bytes go, the next turn offers the other 40. A
  // result of 0 waits until the line is writable, a negative one fails the block.
  while (sent < length) {
    const int put = m_pSerial->WriteSome(bytes + sent, length - sent);
    if (put < 0 || (put == 0 && !WaitForSerial(gate, writable, platform::INFINITE))) {
      if (toggle && !gate.IsAbandoned()) m_pSerial->SetRts(false);
      return 0;
    }
    sent += put;
  }
  if (toggle) {
    // RTS may fall only after the last byte has left; WriteSome taking the bytes does not mean
    // that they are sent.
    m_pSerial->Drain();
    m_pSerial->SetRts(false);
  }
  ShowTx(bytes, length, platform::Format("COM%d", GetPort()).c_str());
  return 1;
}

// An open port that is not serial has no modem lines and reports them on. A closed port, or a
// serial line that cannot be read, reports them off.
int CVxCommPort::IsModemLineOn(uint32_t line) const {
  if (!IsOpen()) return 0;
  if (GetType() != kSerial) return 1;
  platform::SerialLineState state;
  return m_pSerial && m_pSerial->ReadLines(state) && (state.m_dwLines & line) ? 1 : 0;
}

int CVxCommPort::IsCts() const { return IsModemLineOn(platform::kLineCts); }
int CVxCommPort::IsDsr() const { return IsModemLineOn(platform::kLineDsr); }
int CVxCommPort::IsRing() const { return IsModemLineOn(platform::kLineRing); }
int CVxCommPort::IsRlsd() const { return IsModemLineOn(platform::kLineCarrier); }

// A result of 1 means the command was queued for the write thread, not that the modem dialled.
int CVxCommPort::DialNumber(const std::string& number, int pulse) {
  const std::string command = (pulse ? "ATDP" : "ATDT") + number + "\r";
  return Write(command.c_str(), static_cast<int>(command.size()));
}

// The modem takes "+++" as its escape only with silence around it, so the write lock keeps other
// writers out through both pauses. Write takes the same lock again on this thread, so the lock
// must be re-entrant. The caller is held for at least four seconds, 2000 ms twice.
int CVxCommPort::HangUp() {
  platform::CQLCriticalSectionLock writers(m_writeLock);
  std::this_thread::sleep_for(std::chrono::milliseconds(kGuardTimeMs));
  if (!Write("+++", 3)) return 0;
  std::this_thread::sleep_for(std::chrono::milliseconds(kGuardTimeMs));
  return Write("ATH0\r", 5);
}
