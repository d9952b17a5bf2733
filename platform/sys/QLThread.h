// A worker thread that waits on a table of handles (plain handles, events,
// waitable timers, folder-change notifications) and on its thread messages,
// and calls a member function of its owner object for each one that fires.
// The table, the handlers and the flags may change from any thread; a running
// thread takes a changed table on RefreshHandles or on its next failed wait.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/sys/CriticalSectionLock.h"
#include "platform/sys/Event.h"
#include "platform/sys/FolderNotification.h"
#include "platform/sys/HResult.h"
#include "platform/sys/ThreadException.h"
#include "platform/sys/ThreadMessageQueue.h"
#include "platform/sys/ThreadName.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WaitableTimer.h"
#include "platform/sys/WorkerThread.h"

namespace platform {

template <class T>
class CQLThread {
 public:
  using Handler = bool (T::*)();
  // Thread messages carry no window here: the handler gets the message alone.
  using MessageHandler = int32_t (T::*)(uint32_t message, uintptr_t wParam, intptr_t lParam);
  using AsyncHandler = void (T::*)(int32_t, uint32_t);

  // Makes the running thread reload its handle table.
  static constexpr uint32_t WM_REFRESH_HANDLES = 0x13FFD;
  // File name, folder name, attributes, size, last write, creation, security.
  static constexpr uint32_t kDefaultDirNotifyFilter = 0x15F;
  // The result of a thread that ended by an exception.
  static constexpr uint32_t kExceptionResult = 1000;

  enum EntryKind { kPlainHandle = 0, kEventHandle = 1, kTimerHandle = 2, kDirNotifyHandle = 3 };

  struct CQLEventEntry {
    Handler m_pfnHandler = nullptr;
    T* m_pObject = nullptr;
    Handle m_handle;
    bool m_bAutoClose = false;
    int m_nKind = kPlainHandle;
  };

  CQLThread() : m_hStartedEvent(CreateEvent(true, false)) {}

  // Asks a running thread to quit, waits 5 s for it (ending it by force
  // after that) and closes the handles of the auto-close entries.
  virtual ~CQLThread() {
    const Handle thread = GetThreadHandle();
    if (thread) {
      const uint32_t threadId = GetThreadId();
      if (threadId != 0) platform::PostThreadMessage(threadId, WM_QUIT, 0, 0);
      if (!WaitWithMessageLoop(thread, kDestructorTimeoutMs)) ForceEndThread(thread, 1);
      CloseHandle(thread);
    }
    CloseHandle(m_hStartedEvent);
    for (size_t i = 0; i < m_arrEntries.size(); ++i) CloseEntry(static_cast<int>(i));
  }

  CQLThread(const CQLThread&) = delete;
  CQLThread& operator=(const CQLThread&) = delete;

  // Starts the thread unless it runs already, and returns once it takes
  // messages and (within 2 s) has said it runs. Null when it could not start
  // or ended before it could take messages.
  Handle StartThread(uint32_t waitTimeout = INFINITE, uint32_t creationFlags = 0,
                     size_t stackSize = 0) {
    SetWaitTimeout(waitTimeout);
    const Handle running = GetThreadHandle();
    if (running && WaitForSingleObject(running, 0) == WAIT_TIMEOUT) return running;
    CloseHandle(running);

    uint32_t threadId = 0;
    const Handle thread =
        BeginWorkerThread(&CQLThread::ThreadStart, this, &threadId, creationFlags, stackSize);
    SetThread(thread, thread ? threadId : 0);
    if (!thread || (creationFlags & CREATE_SUSPENDED)) return thread;

    while (!platform::PostThreadMessage(threadId, WM_NULL, 0, 0)) {
      if (WaitForSingleObject(thread, kStartPollMs) != WAIT_TIMEOUT) {
        EndWorkerThread(thread, nullptr, threadId, 0);
        SetThread(nullptr, 0);
        return nullptr;
      }
    }
    WaitForSingleObject(m_hStartedEvent, kStartedWaitMs);
    return thread;
  }

  // EndWorkerThread on the thread; forgets it unless that failed.
  HRESULT StopThread(const Handle& stopEvent, uint32_t timeoutMs) {
    const HRESULT result = EndWorkerThread(GetThreadHandle(), stopEvent, GetThreadId(), timeoutMs);
    if (result >= 0) SetThread(nullptr, 0);
    return result;
  }

  bool IsStarted() const {
    return IsValidHandle(m_hStartedEvent) &&
           WaitForSingleObject(m_hStartedEvent, 0) == WAIT_OBJECT_0;
  }

  bool IsThreadRunning() const {
    const Handle thread = GetThreadHandle();
    return IsValidHandle(thread) && WaitForSingleObject(thread, 0) == WAIT_TIMEOUT;
  }

  uint32_t GetThreadId() const {
    CQLCriticalSectionLock lock(m_lock);
    return m_dwThreadId;
  }

  HRESULT PostThreadMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    const uint32_t threadId = GetThreadId();
    if (threadId == 0) return E_HANDLE;
    return platform::PostThreadMessage(threadId, message, wParam, lParam) ? S_OK : E_FAIL;
  }

  HRESULT SetThreadPriority(int priority) {
    const Handle thread = GetThreadHandle();
    if (!thread) return E_HANDLE;
    return platform::SetThreadPriority(thread, priority) ? S_OK : E_FAIL;
  }

  // Stores the name and, while the thread runs, gives it to the thread at once.
  HRESULT SetThreadName(const char* name) {
    const HRESULT check = CheckThreadName(name);
    if (check != S_OK) return check;
    {
      CQLCriticalSectionLock lock(m_lock);
      m_strThreadName = name;
    }
    if (IsStarted()) SetDebuggerThreadName(static_cast<int32_t>(GetThreadId()), name);
    return S_OK;
  }

  void SetWaitTimeout(uint32_t milliseconds) { m_dwWaitTimeout = milliseconds; }

  void SetDispatchMessages(bool dispatch) {
    CQLCriticalSectionLock lock(m_lock);
    m_bDispatchMessages = dispatch;
  }

  void SetShowExceptionMessages(bool show) {
    CQLCriticalSectionLock lock(m_lock);
    m_bShowExceptionMessages = show;
  }

  void SetExceptionOptions(bool rethrow, bool showMessages) {
    CQLCriticalSectionLock lock(m_lock);
    m_bRethrowExceptions = rethrow;
    m_bShowExceptionMessages = showMessages;
  }

  HRESULT SetTimeoutHandler(T* owner, Handler handler) {
    CQLCriticalSectionLock lock(m_lock);
    m_pTimeoutHandlerObj = owner;
    m_pfnTimeoutHandler = handler;
    return S_OK;
  }

  HRESULT SetMessageHandler(T* owner, MessageHandler handler) {
    CQLCriticalSectionLock lock(m_lock);
    m_pMessageHandlerObj = owner;
    m_pfnMessageHandler = handler;
    return S_OK;
  }

  Handle AddHandle(T* owner, Handler handler, const Handle& handle, bool autoClose) {
    return AddEntry(owner, handler, handle, autoClose, kPlainHandle);
  }

  // Creates the event when none is given.
  Handle AddEvent(T* owner, Handler handler, bool autoClose, Handle event, bool initialState,
                  bool manualReset) {
    if (!event) event = CreateEvent(manualReset, initialState);
    return AddEntry(owner, handler, event, autoClose, kEventHandle);
  }

  // Creates a timer and starts it when a period or a due time is given.
  Handle AddTimer(T* owner, Handler handler, int32_t periodMs, uint32_t dueTimeMs, bool fireAtOnce,
                  bool autoClose, bool manualReset) {
    const Handle timer = AddEntry(owner, handler, CreateWaitableTimer(manualReset), autoClose,
                                  kTimerHandle);
    if (timer && (periodMs != 0 || dueTimeMs != 0)) {
      StartTimer(timer, periodMs, dueTimeMs, fireAtOnce);
    }
    return timer;
  }

  Handle AddTimer(T* owner, Handler handler, const Handle& timer, bool autoClose) {
    return AddEntry(owner, handler, timer, autoClose, kTimerHandle);
  }

  // Watches the folder, or the folder holding the path when it is no folder.
  Handle AddDirNotify(T* owner, Handler handler, const std::filesystem::path& path,
                      int watchSubtree, uint32_t filter, bool autoClose) {
    const std::filesystem::path folder = FolderToWatch(path);
    if (folder.empty()) return nullptr;
    const Handle notification = FindFirstChangeNotification(
        folder, watchSubtree != 0, filter != 0 ? filter : kDefaultDirNotifyFilter);
    return AddEntry(owner, handler, notification, autoClose, kDirNotifyHandle);
  }

  Handle AddDirNotify(T* owner, Handler handler, const Handle& notification, bool autoClose) {
    return AddEntry(owner, handler, notification, autoClose, kDirNotifyHandle);
  }

  // Removes every entry of the handle (every entry for null), closing the
  // handles of auto-close entries.
  HRESULT RemoveHandle(const Handle& handle) {
    CQLCriticalSectionLock lock(m_lock);
    m_lHandlesModified = 1;
    std::vector<CQLEventEntry> kept;
    for (const CQLEventEntry& entry : m_arrEntries) {
      if (!handle || entry.m_handle == handle) {
        CloseEntry(&entry);
      } else {
        kept.push_back(entry);
      }
    }
    m_arrEntries = std::move(kept);
    return S_OK;
  }

  HRESULT RemoveAllHandles() { return RemoveHandle(nullptr); }

  HRESULT RefreshHandles() {
    const uint32_t threadId = GetThreadId();
    if (threadId == 0) return E_HANDLE;
    return platform::PostThreadMessage(threadId, WM_REFRESH_HANDLES, 0, 0) ? S_OK : E_FAIL;
  }

  HRESULT CloseEntry(int index) {
    CQLCriticalSectionLock lock(m_lock);
    if (index < 0 || static_cast<size_t>(index) >= m_arrEntries.size()) return E_INVALIDARG;
    return CloseEntry(&m_arrEntries[static_cast<size_t>(index)]);
  }

  // Closes the handle of an auto-close entry, stopping a timer first.
  static HRESULT CloseEntry(const CQLEventEntry* entry) {
    if (entry == nullptr) return E_POINTER;
    if (!entry->m_bAutoClose || !entry->m_handle) return S_OK;
    if (entry->m_nKind == kTimerHandle) StopTimer(entry->m_handle);
    return CloseHandle(entry->m_handle) ? S_OK : E_FAIL;
  }

  // First signal after dueTimeMs, then every periodMs. Without fireAtOnce a
  // signal that is already pending is dropped, so that a timer due at once
  // first fires after one period.
  static bool StartTimer(const Handle& timer, int32_t periodMs, uint32_t dueTimeMs,
                         bool fireAtOnce) {
    return StartTimerNS(timer, periodMs, -static_cast<int64_t>(dueTimeMs) * 10000, fireAtOnce);
  }

  // As StartTimer with the due time in 100-nanosecond units (negative: from now).
  static bool StartTimerNS(const Handle& timer, int32_t periodMs, int64_t dueTime,
                           bool fireAtOnce) {
    if (!IsValidHandle(timer) || !SetWaitableTimer(timer, dueTime, periodMs)) return false;
    if (!fireAtOnce && periodMs != 0) WaitForSingleObject(timer, 0);
    return true;
  }

  // Re-arms the timer as a single shot 10 s ahead and cancels it.
  static bool StopTimer(const Handle& timer) {
    if (!IsValidHandle(timer)) return false;
    SetWaitableTimer(timer, kStopTimerDueTime, 0);
    return CancelWaitableTimer(timer);
  }

  // Calls owner->handler(value, data) once on a short-lived thread, swallowing
  // any exception. Null when the thread cannot be started.
  static Handle ExecuteAsync(T* owner, AsyncHandler handler, int32_t value, uint32_t data) {
    auto* call = new (std::nothrow) AsyncCall{owner, handler, value, data};
    if (call == nullptr) return nullptr;
    Handle thread = BeginWorkerThread(&CQLThread::RunAsync, call, nullptr, 0, 0);
    if (!thread) delete call;
    return thread;
  }

 protected:
  // The thread loop.
  virtual uint32_t ThreadProc() {
    SetDebuggerThreadName(-1, ThreadName().c_str());
    ThreadMessageQueue& queue = ThreadMessageQueue::Current();
    std::vector<Handle> handles = LoadHandles();
    for (;;) {
      ThreadMessage message;
      if (queue.Peek(message, true)) {
        if (message.message == WM_QUIT) break;
        if (message.message == WM_REFRESH_HANDLES) {
          handles = LoadHandles();
          continue;
        }
        if (!HandleMessage(message)) break;
        // A subclass sees each message; a thread message has no window to be dispatched to.
        if (DispatchMessages()) PreTranslateMessage(message);
        continue;
      }
      const uint32_t result = MsgWaitForMultipleObjects(handles, m_dwWaitTimeout);
      if (result < handles.size()) {
        CQLEventEntry entry;
        if (!FindEntry(handles[result], result, entry)) {
          handles = LoadHandles();
          continue;
        }
        if (!(entry.m_pObject->*entry.m_pfnHandler)()) break;
        if (entry.m_nKind == kDirNotifyHandle) FindNextChangeNotification(entry.m_handle);
        continue;
      }
      if (result == handles.size()) continue;
      if (result == WAIT_TIMEOUT) {
        T* owner = nullptr;
        Handler handler = nullptr;
        {
          CQLCriticalSectionLock lock(m_lock);
          owner = m_pTimeoutHandlerObj;
          handler = m_pfnTimeoutHandler;
        }
        if (owner && handler) {
          if (!(owner->*handler)()) break;
          continue;
        }
      }
      if (m_lHandlesModified == 0) break;
      handles = LoadHandles();
    }
    ThreadMessage message;
    while (queue.Peek(message, true)) HandleMessage(message);
    return 0;
  }

  virtual bool PreThreadProc() { return true; }
  virtual bool PostThreadProc() { return true; }
  virtual bool PreTranslateMessage(const ThreadMessage& /*message*/) { return false; }

 private:
  struct AsyncCall {
    T* owner;
    AsyncHandler handler;
    int32_t value;
    uint32_t data;
  };

  static constexpr uint32_t kDestructorTimeoutMs = 5000;
  static constexpr uint32_t kStartPollMs = 10;
  static constexpr uint32_t kStartedWaitMs = 2000;
  static constexpr int64_t kStopTimerDueTime = -100000000;  // 10 s ahead

  static uint32_t ThreadStart(void* argument) {
    auto* self = static_cast<CQLThread*>(argument);
    if (!self->PreThreadProc()) return 0;
    ThreadMessageQueue::Current();
    SetEvent(self->m_hStartedEvent);
    uint32_t result = 0;
    try {
      result = self->ThreadProc();
    } catch (...) {
      result = self->HandleException(std::current_exception());
    }
    ResetEvent(self->m_hStartedEvent);
    self->PostThreadProc();
    return result;
  }

  static uint32_t RunAsync(void* argument) {
    const std::unique_ptr<AsyncCall> call(static_cast<AsyncCall*>(argument));
    try {
      (call->owner->*call->handler)(call->value, call->data);
    } catch (...) {
    }
    return 0;
  }

  uint32_t HandleException(const std::exception_ptr& error) {
    bool rethrow = false;
    bool show = false;
    {
      CQLCriticalSectionLock lock(m_lock);
      rethrow = m_bRethrowExceptions;
      show = m_bShowExceptionMessages;
    }
    if (rethrow) std::rethrow_exception(error);
    if (show) ShowThreadException(ThreadName(), DescribeThreadException(error));
    return kExceptionResult;
  }

  Handle AddEntry(T* owner, Handler handler, const Handle& handle, bool autoClose, int kind) {
    if (owner == nullptr || handler == nullptr || !IsValidHandle(handle)) return nullptr;
    CQLCriticalSectionLock lock(m_lock);
    m_arrEntries.push_back(CQLEventEntry{handler, owner, handle, autoClose, kind});
    m_lHandlesModified = 1;
    return handle;
  }

  std::vector<Handle> LoadHandles() {
    CQLCriticalSectionLock lock(m_lock);
    m_lHandlesModified = 0;
    std::vector<Handle> handles;
    for (const CQLEventEntry& entry : m_arrEntries) handles.push_back(entry.m_handle);
    return handles;
  }

  // The entry of a fired handle: the one at its index when the table is
  // unchanged, else the first one holding the handle.
  bool FindEntry(const Handle& handle, size_t index, CQLEventEntry& found) const {
    CQLCriticalSectionLock lock(m_lock);
    if (index < m_arrEntries.size() && m_arrEntries[index].m_handle == handle) {
      found = m_arrEntries[index];
      return true;
    }
    for (const CQLEventEntry& entry : m_arrEntries) {
      if (entry.m_handle == handle) {
        found = entry;
        return true;
      }
    }
    return false;
  }

  // False when the message handler asks the loop to end.
  bool HandleMessage(const ThreadMessage& message) {
    T* owner = nullptr;
    MessageHandler handler = nullptr;
    {
      CQLCriticalSectionLock lock(m_lock);
      owner = m_pMessageHandlerObj;
      handler = m_pfnMessageHandler;
    }
    return !owner || !handler ||
           (owner->*handler)(message.message, message.wParam, message.lParam) != 0;
  }

  bool DispatchMessages() const {
    CQLCriticalSectionLock lock(m_lock);
    return m_bDispatchMessages;
  }

  std::string ThreadName() const {
    CQLCriticalSectionLock lock(m_lock);
    return m_strThreadName;
  }

  Handle GetThreadHandle() const {
    CQLCriticalSectionLock lock(m_lock);
    return m_hThread;
  }

  void SetThread(const Handle& thread, uint32_t threadId) {
    CQLCriticalSectionLock lock(m_lock);
    m_hThread = thread;
    m_dwThreadId = threadId;
  }

  Handler m_pfnTimeoutHandler = nullptr;
  MessageHandler m_pfnMessageHandler = nullptr;
  Handle m_hThread;
  uint32_t m_dwThreadId = 0;
  std::atomic<uint32_t> m_dwWaitTimeout{INFINITE};
  Handle m_hStartedEvent;
  T* m_pTimeoutHandlerObj = nullptr;
  T* m_pMessageHandlerObj = nullptr;
  bool m_bDispatchMessages = true;
  bool m_bShowExceptionMessages = true;
  bool m_bRethrowExceptions = false;
  std::string m_strThreadName = "CQLThread";
  std::atomic<int32_t> m_lHandlesModified{0};
  std::vector<CQLEventEntry> m_arrEntries;
  mutable CQLCriticalSection m_lock;
};

}  // namespace platform
