// What a port thread shares with its port beyond the port's own life. The
// thread holds the gate whenever it touches the port and lets it go only
// while it waits or while a receiver's callback runs. A closer that has
// ended the thread by force takes the gate and marks it abandoned: from then
// on the thread, once it holds the gate again, leaves without touching the
// port, which may be gone.
#pragma once

#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sys/Handle.h"

class CVxCommThreadGate {
 public:
  void Lock() {
    m_mutex.lock();
    m_holder = std::this_thread::get_id();
  }
  void Unlock() {
    m_holder = {};
    m_mutex.unlock();
  }
  bool IsHeldByCaller() const { return m_holder == std::this_thread::get_id(); }
  // Only with the gate held.
  bool IsAbandoned() const { return m_bAbandoned; }
  void Abandon() { m_bAbandoned = true; }

 private:
  std::mutex m_mutex;
  std::thread::id m_holder;
  bool m_bAbandoned = false;
};

// Holds a gate for a scope; whoever let it go meanwhile has taken it again.
class CVxCommGateLock {
 public:
  explicit CVxCommGateLock(CVxCommThreadGate& gate) : m_gate(gate) { m_gate.Lock(); }
  ~CVxCommGateLock() {
    if (m_gate.IsHeldByCaller()) m_gate.Unlock();
  }
  CVxCommGateLock(const CVxCommGateLock&) = delete;
  CVxCommGateLock& operator=(const CVxCommGateLock&) = delete;

 private:
  CVxCommThreadGate& m_gate;
};

// Waits with the gate let go. The first handle is the thread's stop event; a
// failed wait (a forced end fails every later one at once) comes back after
// a pause as a time-out, or as the stop, never in a tight loop.
uint32_t WaitWithoutGate(CVxCommThreadGate& gate, const std::vector<platform::Handle>& handles, uint32_t ms);
