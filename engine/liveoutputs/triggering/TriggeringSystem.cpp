/*
 * Runs the engine's worker thread and guards what it shares with callers. AnalyzeData queues an
 * item and sets the data event; the worker wakes, empties the queue through AnalyzeVxtiData, and
 * on the continue event resumes actions whose wait has ended. m_csData guards the queue,
 * m_csAnalysis the configuration and m_handlesLock the event handles that the worker closes. Close
 * and the destructor set the exit event, which ends the worker. Log lines travel as heap copies
 * posted to the logging thread.
 */
#include "engine/liveoutputs/triggering/TriggeringSystem.h"

#include <cstdarg>
#include <cstring>
#include <stdexcept>

#include "platform/sys/CriticalSectionLock.h"
#include "platform/sys/Event.h"
#include "platform/sys/ThreadMessageQueue.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/sys/WorkerThread.h"
#include "platform/text/Text.h"

namespace {

std::mutex g_factoryLock;

CTavrixTriggeringSystem::DocumentFactory& Factory() {
  static CTavrixTriggeringSystem::DocumentFactory factory = [] { return std::make_unique<platform::CXmlDocument>(); };
  return factory;
}

}  // namespace

// The swap leaves the previous factory in the parameter, so the caller gets it back and can
// restore it later.
CTavrixTriggeringSystem::DocumentFactory CTavrixTriggeringSystem::SetDocumentFactory(DocumentFactory factory) {
  std::lock_guard<std::mutex> hold(g_factoryLock);
  std::swap(Factory(), factory);
  return factory;
}

std::unique_ptr<platform::CXmlDocument> CTavrixTriggeringSystem::MakeDocument() {
  DocumentFactory factory;
  {
    std::lock_guard<std::mutex> hold(g_factoryLock);
    // Copied under the lock but called outside it: a factory that itself calls SetDocumentFactory
    // would otherwise deadlock on the mutex.
    factory = Factory();
  }
  return factory ? factory() : nullptr;
}

CTavrixTriggeringSystem::CTavrixTriggeringSystem() {
  m_hDataEvent = platform::CreateEvent(true, false);
  m_hExitEvent = platform::CreateEvent(true, false);
  m_hContinueEvent = platform::CreateEvent(true, false);
  m_nLogMessage = platform::CWindowMessageRegistry::RegisterWindowMessage(kLogMessageName);
  // Started after the events and the message id exist, because RunWorker uses them at once.
  m_hWorkerThread = platform::BeginWorkerThread(&WorkerThreadProc, this, &m_nWorkerThreadId, 0, 0);
  m_aWaits.clear();
}

// The order matters. The worker must end first, as it starts new waits through DoAction; then the
// waits are cancelled, and their threads are joined before the tables go.
CTavrixTriggeringSystem::~CTavrixTriggeringSystem() {
  platform::SetEvent(EventHandle(m_hExitEvent));
  if (m_hWorkerThread) {
    platform::WaitForSingleObject(m_hWorkerThread, platform::INFINITE);
    platform::CloseHandle(m_hWorkerThread);
  }
  // The waits under way end now; none of them reaches the worker any more.
  CancelAllWaits();
  m_pWaitBook->JoinThreads();
  ClearConfiguration();
  m_pDocument.reset();
}

// Copies the handle under the lock, because the worker closes and resets these members on its way
// out while other threads may still call in.
platform::Handle CTavrixTriggeringSystem::EventHandle(const platform::Handle& member) {
  std::lock_guard<std::mutex> hold(m_handlesLock);
  return member;
}

void CTavrixTriggeringSystem::ReleaseLogText(intptr_t text) { delete[] reinterpret_cast<char*>(text); }

void CTavrixTriggeringSystem::PostLoggingMessage(const std::string& text) {
  // Read once, so that logging switched off between the test and the post cannot make the target
  // thread 0.
  const uint32_t thread = m_nLogThread;
  if (thread == 0) return;
  char* copy = new char[text.size() + 1];
  std::memcpy(copy, text.c_str(), text.size() + 1);
  // A successful post hands the copy to the receiving thread, which must free it with
  // ReleaseLogText; after a failed one it is still ours.
  if (!platform::PostThreadMessage(thread, m_nLogMessage, 0, reinterpret_cast<intptr_t>(copy))) {
    ReleaseLogText(reinterpret_cast<intptr_t>(copy));
  }
}

void CTavrixTriggeringSystem::Log(const char* format, ...) {
  if (!IsLogging()) return;
  va_list arguments;
  va_start(arguments, format);
  const std::string line = platform::FormatV(format, arguments);
  va_end(arguments);
  PostLoggingMessage(line);
}

void CTavrixTriggeringSystem::AnalyzeData(const std::string& data, int portId, int start) {
  if (data.empty()) return;
  platform::CQLCriticalSectionLock hold(m_csData);
  Log("Triggering: Received Analyze VXTI Data Command.  PortId: %d", portId);
  m_aPendingData.push_back(STriggerAnalyzeData{data, portId, start});
  platform::SetEvent(EventHandle(m_hDataEvent));
  Log("Triggering: Analyze VXTI Data Event Set.  PortId: %d", portId);
}

// Waits for an analysis under way, so no port closes in the middle of an action. It asks the
// worker to end but does not wait for it; the destructor does.
void CTavrixTriggeringSystem::Close() {
  {
    platform::CQLCriticalSectionLock hold(m_csAnalysis);
    for (STriggerPortInfo& port : m_aPorts) {
      if (port.Port().IsOpen()) port.Port().Close();
    }
  }
  platform::SetEvent(EventHandle(m_hExitEvent));
}

bool CTavrixTriggeringSystem::HasPendingData() {
  platform::CQLCriticalSectionLock hold(m_csData);
  return !m_aPendingData.empty();
}

uint32_t CTavrixTriggeringSystem::WorkerThreadProc(void* engine) {
  static_cast<CTavrixTriggeringSystem*>(engine)->RunWorker();
  return 0;
}

void CTavrixTriggeringSystem::RunWorker() {
  platform::ThreadMessageQueue::Current();  // wait threads post to it
  // The order gives both the numbers tested below and the priority: if several are set, the lowest
  // is reported, so exit goes before data and data before continuations.
  const std::vector<platform::Handle> events = {EventHandle(m_hExitEvent), EventHandle(m_hDataEvent),
                                                m_hContinueEvent};
  for (;;) {
    const uint32_t woke = platform::WaitForMultipleObjects(events, platform::INFINITE);
    // A failed wait (an event that could not be made) would fail again at
    // once: the worker ends rather than spin.
    if (woke == platform::WAIT_OBJECT_0 || woke == platform::WAIT_FAILED) break;
    if (woke == platform::WAIT_OBJECT_0 + 1) {
      // Reset before the queue is emptied: an item added meanwhile sets the event again, whereas a
      // reset afterwards could lose that wake-up.
      platform::ResetEvent(events[1]);
      PostLoggingMessage("Triggering: Received Analyze VXTI Data Event");
      while (HasPendingData()) AnalyzeVxtiData();
      PostLoggingMessage("Triggering: Finished Analyze VXTI Data Event");
    } else if (woke == platform::WAIT_OBJECT_0 + 2) {
      platform::ResetEvent(events[2]);
      RunContinuations();
    }
  }
  PostLoggingMessage("Triggering: Received Exit Event");
  {
    std::lock_guard<std::mutex> hold(m_handlesLock);
    platform::CloseHandle(m_hDataEvent);
    platform::CloseHandle(m_hExitEvent);
    m_hDataEvent.reset();
    m_hExitEvent.reset();
  }
  DropQueuedContinuations();
  PostLoggingMessage("Triggering: Exiting");
}

// Catches std::invalid_argument alone; any other exception passes through to the caller.
void CTavrixTriggeringSystem::Guarded(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::invalid_argument& error) {
    PostLoggingMessage("ERROR: Triggering: " + std::string(error.what()).substr(0, kMaxErrorText));
  }
}

void CTavrixTriggeringSystem::RunContinuations() {
  platform::ThreadMessageQueue& queue = platform::ThreadMessageQueue::Current();
  for (platform::ThreadMessage message; queue.Peek(message, true);) {
    if (message.message != platform::WM_NULL || message.lParam == 0) continue;
    // Only a block this engine handed out is read; any other is dropped.
    const std::unique_ptr<STriggerWaitParam> block = m_pWaitBook->Take(message.lParam);
    if (!block) continue;
    // Held over both the comparison and the action, so ReadTriggeringXml cannot replace the tables
    // between them and leave the block's indexes pointing into new ones.
    platform::CQLCriticalSectionLock hold(m_csAnalysis);
    if (block->m_nConfiguration != m_nConfiguration) continue;  // of a configuration read since
    Guarded([&] { DoAction(block->m_nRule, block->m_nWhen, block->m_nStep); });
  }
}

void CTavrixTriggeringSystem::DropQueuedContinuations() {
  platform::ThreadMessageQueue& queue = platform::ThreadMessageQueue::Current();
  for (platform::ThreadMessage message; queue.Peek(message, true);) {
    if (message.message == platform::WM_NULL) m_pWaitBook->Take(message.lParam);
  }
  // Later posts fail, and their wait threads free their blocks.
  platform::ThreadMessageQueue::ReleaseCurrent();
}

void CTavrixTriggeringSystem::CancelAllWaits() {
  for (const STriggerWaitHandles& wait : m_aWaits) {
    if (wait.m_pCancel && wait.m_pCancel->IsValid()) wait.m_pCancel->Cancel();
  }
}

// The cancelling must come before m_aWaits is cleared, as that is how the events are reached.
// Raising m_nConfiguration makes RunContinuations drop blocks already posted for the old tables.
void CTavrixTriggeringSystem::ClearConfiguration() {
  CancelAllWaits();
  m_aPorts.clear();
  m_aFields.clear();
  m_aSequences.clear();
  m_aActions.clear();
  m_aChecks.clear();
  m_aRules.clear();
  m_aWaits.clear();
  // PlaySequence counts up before sending, so the next packet carries 1; after 9 it starts at 1
  // again.
  m_nSequence = 0;
  ++m_nConfiguration;
}
