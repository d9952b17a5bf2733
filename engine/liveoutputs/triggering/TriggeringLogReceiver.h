// The host's side of the triggering engine's log channel: a thread of its
// own that takes every "MessageLogData" line, hands it to the receiver and
// frees it. Pass ThreadId() to CTavrixTriggeringSystem::SetLogDataThreadId.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/sys/Handle.h"

class CTavrixTriggeringLogReceiver {
 public:
  static constexpr uint32_t kBatchPauseMs = 2;
  // Called on the receiving thread, one line at a time, in order.
  using Receiver = std::function<void(const std::string& line)>;

  explicit CTavrixTriggeringLogReceiver(Receiver receiver);
  // Delivers what is queued, then ends the thread. Switch the engine's
  // logging off (or end the engine) first: a line posted while the thread
  // ends would be lost with its text.
  ~CTavrixTriggeringLogReceiver();
  CTavrixTriggeringLogReceiver(const CTavrixTriggeringLogReceiver&) = delete;
  CTavrixTriggeringLogReceiver& operator=(const CTavrixTriggeringLogReceiver&) = delete;

  uint32_t ThreadId() const { return m_nThreadId; }

 private:
  uint32_t Run();

  const Receiver m_receiver;
  const uint32_t m_nLogMessage;
  platform::Handle m_hReady;
  platform::Handle m_hStop;
  platform::Handle m_hThread;
  uint32_t m_nThreadId = 0;
};
