/*
 * Runs a thread that drains the log lines posted to its message queue in batches. The constructor
 * starts it and waits until its queue exists, so that ThreadId() can be posted to at once. Run
 * then wakes on a message or on m_hStop, delivers what is queued, pauses and waits again, until
 * the destructor sets m_hStop and waits for the thread to end.
 */
#include "engine/liveoutputs/triggering/TriggeringLogReceiver.h"

#include "engine/liveoutputs/triggering/TriggeringSystem.h"
#include "platform/sys/Event.h"
#include "platform/sys/ThreadMessageQueue.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/sys/WorkerThread.h"

CTavrixTriggeringLogReceiver::CTavrixTriggeringLogReceiver(Receiver receiver)
    : m_receiver(std::move(receiver)),
      m_nLogMessage(platform::CWindowMessageRegistry::RegisterWindowMessage(CTavrixTriggeringSystem::kLogMessageName)),
      m_hReady(platform::CreateEvent(true, false)),
      m_hStop(platform::CreateEvent(true, false)) {
  m_hThread = platform::BeginWorkerThread([this] { return Run(); }, &m_nThreadId, 0, 0);
  // Posts fail until the thread has its queue.
  if (m_hThread) platform::WaitForMultipleObjects({m_hReady, m_hThread}, platform::INFINITE);
}

CTavrixTriggeringLogReceiver::~CTavrixTriggeringLogReceiver() {
  platform::SetEvent(m_hStop);
  if (m_hThread) platform::WaitForSingleObject(m_hThread, platform::INFINITE);
}

uint32_t CTavrixTriggeringLogReceiver::Run() {
  platform::ThreadMessageQueue& queue = platform::ThreadMessageQueue::Current();
  platform::SetEvent(m_hReady);
  const auto deliver = [&] {
    for (platform::ThreadMessage message; queue.Peek(message, true);) {
      if (message.message != m_nLogMessage || message.lParam == 0) continue;
      m_receiver(reinterpret_cast<const char*>(message.lParam));
      CTavrixTriggeringSystem::ReleaseLogText(message.lParam);
    }
  };
  for (;;) {
    // With one handle, WAIT_OBJECT_0 + 1 means a message has arrived; any other result, a failed
    // wait included, counts as stop rather than spinning.
    const bool stop = platform::MsgWaitForMultipleObjects({m_hStop}, platform::INFINITE) != platform::WAIT_OBJECT_0 + 1;
    deliver();
    // Lines gather for a moment before the next batch: a busy engine then
    // only queues them, without waking this thread for each one.
    if (stop || platform::WaitForSingleObject(m_hStop, kBatchPauseMs) != platform::WAIT_TIMEOUT) break;
  }
  deliver();
  platform::ThreadMessageQueue::ReleaseCurrent();
  return 0;
}
