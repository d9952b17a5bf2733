// Kernel objects that a thread can wait on (events, timers, threads,
// folder-change notifications) and the handle through which code holds them.
// A handle is shared: the object lives while anyone holds it, so a thread
// waiting on it never touches a freed object. Closing marks the object
// invalid: every later wait on it fails, as a wait on a closed handle does.
#pragma once

#include <atomic>
#include <memory>

namespace platform {

class WaitObject {
 public:
  virtual ~WaitObject() = default;
  WaitObject(const WaitObject&) = delete;
  WaitObject& operator=(const WaitObject&) = delete;

  // A descriptor that becomes readable when the object may have become signalled.
  virtual int WakeFd() const = 0;
  // The poll events that WakeFd reports (readable unless the object says otherwise).
  virtual short WakeEvents() const;
  // True when the object is signalled; the wait that succeeds resets an
  // auto-reset object.
  virtual bool TryAcquire() = 0;

  void Close() { m_closed = true; }
  bool IsClosed() const { return m_closed; }

 protected:
  WaitObject() = default;

 private:
  std::atomic<bool> m_closed{false};
};

using Handle = std::shared_ptr<WaitObject>;

// Neither null nor closed.
bool IsValidHandle(const Handle& handle);
// False for a null or already closed handle.
bool CloseHandle(const Handle& handle);

}  // namespace platform
