// The port's read and write threads, Write, the receive dispatch and the
// lists a caller polls.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>
#include <thread>

#include "comm/port/CommPort.h"
#include "platform/sys/CriticalSectionLock.h"
#include "platform/sys/Event.h"
#include "platform/sys/SerialLine.h"
#include "platform/sys/ThreadMessageQueue.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WorkerThread.h"

namespace {

constexpr uint32_t kPollStepMs = 5;
constexpr uint32_t kShortestTimedPollMs = 6;

// Ahead of its bytes a block carries its length and, for a received block,
// its port's count of bytes waiting for the receiver, which its freeing
// gives back (the count outlives the port).
struct alignas(std::max_align_t) SBlockHead {
  std::shared_ptr<std::atomic<uint64_t>> m_pWaiting;
  size_t m_nLength = 0;
};

char* CopyBlock(const char* bytes, int length, std::shared_ptr<std::atomic<uint64_t>> waiting = nullptr) {
  const size_t size = static_cast<size_t>(std::max(length, 0));
  char* raw = new char[sizeof(SBlockHead) + size + 1]();
  new (raw) SBlockHead{std::move(waiting), size};
  char* block = raw + sizeof(SBlockHead);
  if (size > 0) std::memcpy(block, bytes, size);
  return block;
}

}  // namespace

void CVxCommPort::FreeMessageBlock(intptr_t block) {
  if (block == 0) return;
  char* raw = reinterpret_cast<char*>(block) - sizeof(SBlockHead);
  SBlockHead* head = std::launder(reinterpret_cast<SBlockHead*>(raw));
  if (head->m_pWaiting) *head->m_pWaiting -= head->m_nLength;
  head->~SBlockHead();
  delete[] raw;
}

platform::Handle CVxCommPort::CreateThread(void*, size_t stackSize, platform::ThreadRoutine start,
                                           void* argument, uint32_t flags, uint32_t* threadId) {
  return platform::BeginWorkerThread(start, argument, threadId, flags, stackSize);
}

void CVxCommPort::ExitThread(uint32_t) {}

int CVxCommPort::StartThread(PortThread& thread, platform::ThreadRoutine routine, bool waitUntilRunning) {
  thread.m_hStop = platform::CreateEvent(true, false);
  thread.m_hStarted = platform::CreateEvent(true, false);
  thread.m_gate = std::make_shared<CVxCommThreadGate>();
  if (!thread.m_hStop || !thread.m_hStarted) return 0;
  {
    // The thread starts by taking the gate, so it sees its own handle and id.
    CVxCommGateLock hold(*thread.m_gate);
    uint32_t id = 0;
    thread.m_hThread = CreateThread(nullptr, 0, routine, this, 0, &id);
    if (!thread.m_hThread) return 0;
    thread.m_dwThreadId = id;
  }
  // A priority the system refuses (raising one needs the right to) is no failure.
  platform::SetThreadPriority(thread.m_hThread, platform::THREAD_PRIORITY_TIME_CRITICAL);
  if (!waitUntilRunning) return 1;
  const uint32_t started = platform::WaitForMultipleObjects({thread.m_hStarted, thread.m_hThread},
                                                            kThreadEndTimeoutMs);
  return started == platform::WAIT_OBJECT_0 ? 1 : 0;
}

void CVxCommPort::EndThread(PortThread& thread) {
  if (!thread.m_gate) return;
  // Stopped first: the thread holds its gate until it waits or leaves.
  platform::SetEvent(thread.m_hStop);
  platform::Handle handle;
  {
    CVxCommGateLock hold(*thread.m_gate);
    handle = thread.m_hThread;
  }
  if (handle) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // A plain wait: no message pump may run the caller's handlers meanwhile.
    if (platform::WaitForSingleObject(handle, kThreadEndTimeoutMs) != platform::WAIT_OBJECT_0) {
      platform::ForceEndThread(handle, 1);
      CVxCommGateLock hold(*thread.m_gate);
      thread.m_gate->Abandon();
    }
  }
  platform::CloseHandle(thread.m_hStop);
  thread.m_hStop.reset();
  thread.m_hStarted.reset();
  thread.m_hThread.reset();
  thread.m_dwThreadId = 0;
  thread.m_gate.reset();
}

// A serial line first drops what waits, so that no read or write holds the thread.
void CVxCommPort::CloseReadThread() {
  if (m_pSerial) m_pSerial->PurgeInput();
  EndThread(m_read);
}
void CVxCommPort::CloseWriteThread() {
  if (m_pSerial) m_pSerial->PurgeOutput();
  EndThread(m_write);
}

uint32_t CVxCommPort::ReadThreadEntry(void* port) {
  CVxCommPort* self = static_cast<CVxCommPort*>(port);
  const std::shared_ptr<CVxCommThreadGate> gate = self->m_read.m_gate;
  CVxCommGateLock hold(*gate);
  const uint32_t result = self->RunReadThread(*gate);
  if (gate->IsAbandoned()) return result;  // the port may be gone
  self->m_read.m_hThread.reset();
  self->m_read.m_dwThreadId = 0;
  // A stream channel receives on threads of its own: its read thread ends
  // at once and leaves the status as it is.
  const int type = self->GetType();
  if (type != kTcp && type != kHttp) self->SetPortStatus("Error: Read thread ended");
  self->ExitThread(result);
  return result;
}

uint32_t CVxCommPort::RunReadThread(CVxCommThreadGate& gate) {
  switch (GetType()) {
    case kUdp: return ReadThreadProcUdp(gate);
    case kSerial: return ReadThreadProcCom(gate);
    case kFile: return static_cast<uint32_t>(m_fileIn.WatchAndRead(*this, gate, m_read.m_hStop));
    case kDde: return ReadThreadProcDde(gate);
    default: return 0;  // channels without a read loop of their own
  }
}

uint32_t CVxCommPort::WriteThreadEntry(void* port) {
  CVxCommPort* self = static_cast<CVxCommPort*>(port);
  const std::shared_ptr<CVxCommThreadGate> gate = self->m_write.m_gate;
  platform::ThreadMessageQueue& queue = platform::ThreadMessageQueue::Current();
  platform::SetEvent(self->m_write.m_hStarted);  // writers can post from now on
  CVxCommGateLock hold(*gate);
  const uint32_t result = self->RunWriteThread(*gate);
  if (!gate->IsAbandoned()) {
    // Writers post under the write lock: once the id is gone no block can
    // arrive, so the drain below frees every one.
    platform::CQLCriticalSectionLock writers(self->m_writeLock);
    self->m_write.m_dwThreadId = 0;
  }
  platform::ThreadMessage message;
  while (queue.Peek(message, true)) {
    if (message.message == WM_COMM_SEND) FreeMessageBlock(message.lParam);
  }
  if (gate->IsAbandoned()) return result;
  if (self->m_pSerial) self->m_pSerial->PurgeOutput();
  self->m_write.m_hThread.reset();
  self->SetPortStatus("Error: Write thread ended");
  self->ExitThread(result);
  return result;
}

uint32_t CVxCommPort::RunWriteThread(CVxCommThreadGate& gate) {
  platform::ThreadMessageQueue& queue = platform::ThreadMessageQueue::Current();
  const platform::Handle stop = m_write.m_hStop;
  for (;;) {
    platform::ThreadMessage message;
    if (!queue.Peek(message, true)) {
      gate.Unlock();
      const uint32_t woke = platform::MsgWaitForMultipleObjects({stop}, platform::INFINITE);
      gate.Lock();
      if (gate.IsAbandoned() || woke != platform::WAIT_OBJECT_0 + 1) return 0;
      continue;
    }
    if (message.message != WM_COMM_SEND) continue;  // no windows here to dispatch to
    if (platform::WaitForSingleObject(stop, 0) != platform::WAIT_TIMEOUT) {
      FreeMessageBlock(message.lParam);
      return 0;
    }
    SendBlock(gate, reinterpret_cast<const char*>(message.lParam), static_cast<int>(message.wParam));
    FreeMessageBlock(message.lParam);
    if (gate.IsAbandoned()) return 0;
  }
}

void CVxCommPort::SendBlock(CVxCommThreadGate& gate, const char* bytes, int length) {
  switch (GetType()) {
    case kSerial: WriteCom(gate, bytes, length); break;
    case kFile: WriteFileBlock(bytes, length); break;
    case kUdp: WriteUdp(bytes, length); break;
    case kTcp:
    case kHttp:
      if (m_pStreamIO) m_pStreamIO->Write(bytes, length);
      break;
    default: break;  // a DDE port sends nothing
  }
}

int CVxCommPort::Write(const char* bytes, int length) {
  if (length < 0) length = bytes ? static_cast<int>(std::strlen(bytes)) : 0;
  if (bytes == nullptr && length > 0) return 0;
  platform::CQLCriticalSectionLock writers(m_writeLock);
  const uint32_t writer = m_write.m_dwThreadId;
  if (writer == 0) return 0;
  char* block = CopyBlock(bytes, length);
  if (!platform::PostThreadMessage(writer, WM_COMM_SEND, static_cast<uintptr_t>(length),
                                   reinterpret_cast<intptr_t>(block))) {
    FreeMessageBlock(reinterpret_cast<intptr_t>(block));
    ++m_nFailedPosts;
    return 0;
  }
  return 1;
}

bool CVxCommPort::PostReceived(uintptr_t wParam, const char* bytes, int length) {
  const uint32_t receiver = m_dwReadMessagingThread;
  if (bytes && *m_pWaitingBytes + static_cast<uint64_t>(length) > kMaxWaitingBytes) {
    ++m_nRefusedBlocks;
    return false;
  }
  char* block = nullptr;
  if (bytes) {
    *m_pWaitingBytes += static_cast<uint64_t>(length);
    block = CopyBlock(bytes, length, m_pWaitingBytes);
  }
  if (platform::PostThreadMessage(receiver, WM_COMM_RECEIVED, wParam, reinterpret_cast<intptr_t>(block))) {
    return true;
  }
  FreeMessageBlock(reinterpret_cast<intptr_t>(block));
  ++m_nFailedPosts;
  return false;
}

int CVxCommPort::HandleReadData(const char* bytes, int length, const char* source) {
  if (length <= 0) return 1;
  ShowRx(bytes, length, source);
  IVxCommPortCallback* callback = nullptr;
  {
    platform::CQLCriticalSectionLock hold(m_settingsLock);
    callback = m_pCallback;
  }
  if (callback) {
    // The receiver runs without the thread's gate, so a closer that gives
    // up waiting for it can still finish; the caller checks the gate after.
    const uint32_t self = platform::GetCurrentThreadId();
    const std::shared_ptr<CVxCommThreadGate> gate = m_read.m_dwThreadId == self ? m_read.m_gate : nullptr;
    const bool release = gate && gate->IsHeldByCaller();
    if (release) gate->Unlock();
    callback->OnReceiveData(bytes, length);
    if (release) gate->Lock();
    return 1;
  }
  if (m_dwReadMessagingThread != 0) {
    PostReceived(static_cast<uintptr_t>(length), bytes, length);
    return 1;
  }
  std::unique_lock<std::timed_mutex> lock(m_rxLock, std::defer_lock);
  if (!lock.try_lock_for(std::chrono::milliseconds(kListLockTimeoutMs))) {
    ++m_nLockTimeouts;
    return 1;
  }
  const size_t capacity = GetRxQueueSize();
  for (int i = 0; i < length; ++i) {
    if (m_rxList.size() >= capacity) {
      m_nReceiveOverflow += static_cast<uint64_t>(length - i);
      break;
    }
    m_rxList.push_back(bytes[i]);
  }
  return 1;
}

int CVxCommPort::HandleCommEvent(uint32_t mask) {
  if (mask == 0) return 1;
  SetCommStatus();
  if (m_dwReadMessagingThread != 0) {
    PostReceived(mask, nullptr, 0);
    return 1;
  }
  std::unique_lock<std::timed_mutex> lock(m_commEventLock, std::defer_lock);
  if (!lock.try_lock_for(std::chrono::milliseconds(kListLockTimeoutMs))) {
    ++m_nLockTimeouts;
  } else if (m_commEventList.size() < GetCommEvQueueSize()) {
    m_commEventList.push_back(mask);
  }
  return 1;
}

// Takes `count` items at once when there are that many; tries again every
// 5 ms until `ms` has passed (one try for 0). -1 when the lock was not had.
template <class T>
int CVxCommPort::TakeTimed(std::deque<T>& list, std::timed_mutex& lock, T* out, int count, uint32_t ms) {
  int64_t start = 0;
  StartTimer(start);
  for (;;) {
    {
      std::unique_lock<std::timed_mutex> hold(lock, std::defer_lock);
      if (!hold.try_lock_for(std::chrono::milliseconds(kListLockTimeoutMs))) return -1;
      if (count > 0 && list.size() >= static_cast<size_t>(count)) {
        for (int i = 0; i < count; ++i) {
          out[i] = list.front();
          list.pop_front();
        }
        return count;
      }
    }
    if (IsTimedOut(start, ms)) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollStepMs));
  }
}

int CVxCommPort::ReadChar(char& byte) {
  if (m_dwReadMessagingThread != 0) return 0;
  return TakeTimed(m_rxList, m_rxLock, &byte, 1, 0) == 1 ? 1 : 0;
}

int CVxCommPort::ReadCharTimed(char& byte, uint32_t ms) {
  if (ms < kShortestTimedPollMs || m_dwReadMessagingThread != 0) return 0;
  return TakeTimed(m_rxList, m_rxLock, &byte, 1, ms) == 1 ? 1 : 0;
}

int CVxCommPort::ReadBufTimed(char* buffer, int count, uint32_t ms) {
  if (ms < kShortestTimedPollMs || m_dwReadMessagingThread != 0 || buffer == nullptr) return 0;
  const int taken = TakeTimed(m_rxList, m_rxLock, buffer, count, ms);
  return taken > 0 ? taken : 0;
}

int CVxCommPort::ReadCommEvent(uint32_t& mask) {
  return TakeTimed(m_commEventList, m_commEventLock, &mask, 1, 0) == 1 ? 1 : 0;
}

int CVxCommPort::ReadCommEventTimed(uint32_t& mask, uint32_t ms) {
  if (ms < kShortestTimedPollMs || m_dwReadMessagingThread != 0) return 0;
  return TakeTimed(m_commEventList, m_commEventLock, &mask, 1, ms) == 1 ? 1 : 0;
}
