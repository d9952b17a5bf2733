// A worker thread that waits on a table of handles (plain handles, events,
// waitable timers, folder-change notifications) and on its thread messages,
// and calls a member function of its owner object for each one that fires.
// The table, the handlers and the flags may change from any thread; a running
// thread takes a changed table on RefreshHandles or on its next failed wait.
// They live in a block the object shares with its running thread, so a thread
// still busy when the object goes touches no freed memory of its own; a
// derived class stops its thread in its own destructor (ShutDownThread).
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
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

  CQLThread() : m_state(std::make_shared<SShared>(this)) {}

  // Ends the thread as ShutDownThread does and closes the handles of the
  // auto-close entries. A derived class calls ShutDownThread in its own
  // destructor: by the time this one runs, its members are gone.
  virtual ~CQLThread() {
    ShutDownThread();
    CQLCriticalSectionLock lock(m_state->m_lock);
    for (const CQLEventEntry& entry : m_state->m_arrEntries) CloseEntry(&entry);
    CloseHandle(m_state->m_hStartedEvent);
  }

  CQLThread(const CQLThread&) = delete;
  CQLThread& operator=(const CQLThread&) = delete;

  // Starts the thread unless it runs already, and returns once it takes
  // messages and (within 2 s) has said it runs. Null when it could not start
  // or ended before it could take messages.
  Handle StartThread(uint32_t waitTimeout = INFINITE, uint32_t creationFlags = 0,
                     size_t stackSize = 0) {
    SetWaitTimeout(waitTimeout);
    const Handle running = m_state->GetThreadHandle();
    if (running && WaitForSingleObject(running, 0) == WAIT_TIMEOUT) return running;
    CloseHandle(running);

    uint32_t threadId = 0;
    const Handle thread = BeginWorkerThread(
        [state = m_state] { return ThreadStart(state); }, &threadId, creationFlags, stackSize);
    m_state->SetThread(thread, thread ? threadId : 0);
    if (!thread || (creationFlags & CREATE_SUSPENDED)) return thread;

    while (!platform::PostThreadMessage(threadId, WM_NULL, 0, 0)) {
      if (WaitForSingleObject(thread, kStartPollMs) != WAIT_TIMEOUT) {
        EndWorkerThread(thread, nullptr, threadId, 0);
        m_state->SetThread(nullptr, 0);
        return nullptr;
      }
    }
    WaitForSingleObject(m_state->m_hStartedEvent, kStartedWaitMs);
    return thread;
  }

  // EndWorkerThread on the thread; forgets it unless that failed.
  HRESULT StopThread(const Handle& stopEvent, uint32_t timeoutMs) {
    const HRESULT result =
        EndWorkerThread(m_state->GetThreadHandle(), stopEvent, GetThreadId(), timeoutMs);
    if (result >= 0) m_state->SetThread(nullptr, 0);
    return result;
  }

  bool IsStarted() const {
    return IsValidHandle(m_state->m_hStartedEvent) &&
           WaitForSingleObject(m_state->m_hStartedEvent, 0) == WAIT_OBJECT_0;
  }

  bool IsThreadRunning() const {
    const Handle thread = m_state->GetThreadHandle();
    return IsValidHandle(thread) && WaitForSingleObject(thread, 0) == WAIT_TIMEOUT;
  }

  uint32_t GetThreadId() const {
    CQLCriticalSectionLock lock(m_state->m_lock);
    return m_state->m_dwThreadId;
  }

  HRESULT PostThreadMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    const uint32_t threadId = GetThreadId();
    if (threadId == 0) return E_HANDLE;
    return platform::PostThreadMessage(threadId, message, wParam, lParam) ? S_OK : E_FAIL;
  }

  HRESULT SetThreadPriority(int priority) {
    const Handle thread = m_state->GetThreadHandle();
    if (!thread) return E_HANDLE;
    return platform::SetThreadPriority(thread, priority) ? S_OK : E_FAIL;
  }

  // Stores the name and, while the thread runs, gives it to the thread at once.
  HRESULT SetThreadName(const char* name) {
    const HRESULT check = CheckThreadName(name);
    if (check != S_OK) return check;
    {
      CQLCriticalSectionLock lock(m_state->m_lock);
      m_state->m_strThreadName = name;
    }
    if (IsStarted()) SetDebuggerThreadName(static_cast<int32_t>(GetThreadId()), name);
    return S_OK;
  }

  void SetWaitTimeout(uint32_t milliseconds) { m_state->m_dwWaitTimeout = milliseconds; }

  void SetDispatchMessages(bool dispatch) {
    CQLCriticalSectionLock lock(m_state->m_lock);
    m_state->m_bDispatchMessages = dispatch;
  }

  void SetShowExceptionMessages(bool show) {
    CQLCriticalSectionLock lock(m_state->m_lock);
    m_state->m_bShowExceptionMessages = show;
  }

  void SetExceptionOptions(bool rethrow, bool showMessages) {
    CQLCriticalSectionLock lock(m_state->m_lock);
    m_state->m_bRethrowExceptions = rethrow;
    m_state->m_bShowExceptionMessages = showMessages;
  }

  HRESULT SetTimeoutHandler(T* owner, Handler handler) {
    CQLCriticalSectionLock lock(m_state->m_lock);
    m_state->m_pTimeoutHandlerObj = owner;
    m_state->m_pfnTimeoutHandler = handler;
    return S_OK;
  }

  HRESULT SetMessageHandler(T* owner, MessageHandler handler) {
    CQLCriticalSectionLock lock(m_state->m_lock);
    m_state->m_pMessageHandlerObj = owner;
    m_state->m_pfnMessageHandler = handler;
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
    CQLCriticalSectionLock lock(m_state->m_lock);
    m_state->m_lHandlesModified = 1;
    std::vector<CQLEventEntry> kept;
    for (const CQLEventEntry& entry : m_state->m_arrEntries) {
      if (!handle || entry.m_handle == handle) {
        CloseEntry(&entry);
      } else {
        kept.push_back(entry);
      }
    }
    m_state->m_arrEntries = std::move(kept);
    return S_OK;
  }

  HRESULT RemoveAllHandles() { return RemoveHandle(nullptr); }

  HRESULT RefreshHandles() {
    const uint32_t threadId = GetThreadId();
    if (threadId == 0) return E_HANDLE;
    return platform::PostThreadMessage(threadId, WM_REFRESH_HANDLES, 0, 0) ? S_OK : E_FAIL;
  }

  HRESULT CloseEntry(int index) {
    CQLCriticalSectionLock lock(m_state->m_lock);
    if (index < 0 || static_cast<size_t>(index) >= m_state->m_arrEntries.size()) return E_INVALIDARG;
    return CloseEntry(&m_state->m_arrEntries[static_cast<size_t>(index)]);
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
    return BeginWorkerThread(
        [owner, handler, value, data]() -> uint32_t {
          try {
            (owner->*handler)(value, data);
          } catch (...) {
          }
          return 0;
        },
        nullptr, 0, 0);
  }

 protected:
  // Asks a running thread to quit, waits for it (ending it by force after the
  // time-out) and cuts it off from this object: a thread still running after
  // a forced end calls nothing more of the object or of its handlers, and
  // touches only the block it shares. A derived class calls this first thing
  // in its destructor, while its members exist.
  void ShutDownThread(uint32_t timeoutMs = kDestructorTimeoutMs) {
    const Handle thread = m_state->GetThreadHandle();
    if (thread) {
      EndWorkerThread(thread, nullptr, GetThreadId(), timeoutMs);
      m_state->SetThread(nullptr, 0);
    }
    m_state->Detach();
  }

  // The thread loop. It reaches this object's state only through the shared
  // block, so it stays safe when the object goes while a handler runs.
  virtual uint32_t ThreadProc() {
    const std::shared_ptr<SShared> state = m_state;
    SetDebuggerThreadName(-1, state->ThreadName().c_str());
    ThreadMessageQueue& queue = ThreadMessageQueue::Current();
    std::vector<Handle> handles = state->LoadHandles();
    for (;;) {
      if (!state->IsAttached()) return 0;
      ThreadMessage message;
      if (queue.Peek(message, true)) {
        if (message.message == WM_QUIT) break;
        if (message.message == WM_REFRESH_HANDLES) {
          handles = state->LoadHandles();
          continue;
        }
        if (!state->HandleMessage(message)) break;
        // A subclass sees each message; a thread message has no window to be dispatched to.
        if (state->DispatchMessages()) {
          state->WithOwner([&](CQLThread& owner) { owner.PreTranslateMessage(message); });
        }
        continue;
      }
      const uint32_t result = MsgWaitForMultipleObjects(handles, state->m_dwWaitTimeout);
      if (result < handles.size()) {
        CQLEventEntry entry;
        if (!state->FindEntry(handles[result], result, entry)) {
          handles = state->LoadHandles();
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
          CQLCriticalSectionLock lock(state->m_lock);
          owner = state->m_pTimeoutHandlerObj;
          handler = state->m_pfnTimeoutHandler;
        }
        if (owner && handler) {
          if (!(owner->*handler)()) break;
          continue;
        }
      }
      if (state->m_lHandlesModified == 0) break;
      handles = state->LoadHandles();
    }
    ThreadMessage message;
    while (state->IsAttached() && queue.Peek(message, true)) state->HandleMessage(message);
    return 0;
  }

  virtual bool PreThreadProc() { return true; }
  // Runs on the thread after ThreadProc, only while this object lives.
  virtual bool PostThreadProc() { return true; }
  virtual bool PreTranslateMessage(const ThreadMessage& /*message*/) { return false; }

 private:
  static constexpr uint32_t kDestructorTimeoutMs = 5000;
  static constexpr uint32_t kStartPollMs = 10;
  static constexpr uint32_t kStartedWaitMs = 2000;
  static constexpr int64_t kStopTimerDueTime = -100000000;  // 10 s ahead

  // Everything the running thread touches, owned together by the object and
  // its thread, so that the thread outlives the object safely.
  struct SShared {
    explicit SShared(CQLThread* owner) : m_pOwner(owner) {}

    // Calls `call` with the object while it lives; the object's going waits
    // for a call in progress.
    template <class Call>
    void WithOwner(Call call) {
      std::lock_guard<std::mutex> lock(m_ownerMutex);
      if (CQLThread* owner = m_pOwner) call(*owner);
    }
    bool IsAttached() const { return m_pOwner != nullptr; }
    void Detach() {
      std::lock_guard<std::mutex> lock(m_ownerMutex);
      m_pOwner = nullptr;
    }
    // The object for the start of the thread; null once it has gone.
    CQLThread* Owner() const { return m_pOwner; }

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
    const Handle m_hStartedEvent = CreateEvent(true, false);
    T* m_pTimeoutHandlerObj = nullptr;
    T* m_pMessageHandlerObj = nullptr;
    bool m_bDispatchMessages = true;
    bool m_bShowExceptionMessages = true;
    bool m_bRethrowExceptions = false;
    std::string m_strThreadName = "CQLThread";
    std::atomic<int32_t> m_lHandlesModified{0};
    std::vector<CQLEventEntry> m_arrEntries;
    mutable CQLCriticalSection m_lock;

   private:
    std::mutex m_ownerMutex;
    std::atomic<CQLThread*> m_pOwner;
  };

  static uint32_t ThreadStart(const std::shared_ptr<SShared>& state) {
    CQLThread* self = state->Owner();
    if (!self || !self->PreThreadProc()) return 0;
    ThreadMessageQueue::Current();
    SetEvent(state->m_hStartedEvent);
    uint32_t result = 0;
    try {
      result = self->ThreadProc();
    } catch (...) {
      result = state->HandleException(std::current_exception());
    }
    ResetEvent(state->m_hStartedEvent);
    state->WithOwner([](CQLThread& owner) { owner.PostThreadProc(); });
    return result;
  }

  Handle AddEntry(T* owner, Handler handler, const Handle& handle, bool autoClose, int kind) {
    if (owner == nullptr || handler == nullptr || !IsValidHandle(handle)) return nullptr;
    CQLCriticalSectionLock lock(m_state->m_lock);
    m_state->m_arrEntries.push_back(CQLEventEntry{handler, owner, handle, autoClose, kind});
    m_state->m_lHandlesModified = 1;
    return handle;
  }

  const std::shared_ptr<SShared> m_state;
};

}  // namespace platform
