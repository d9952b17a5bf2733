// A critical section: a lock that the thread holding it may enter again.
#pragma once

#include <mutex>

namespace platform {

class CQLCriticalSection {
 public:
  CQLCriticalSection() = default;
  virtual ~CQLCriticalSection() = default;
  CQLCriticalSection(const CQLCriticalSection&) = delete;
  CQLCriticalSection& operator=(const CQLCriticalSection&) = delete;

  void Enter() { m_mutex.lock(); }
  void Leave() { m_mutex.unlock(); }

 private:
  std::recursive_mutex m_mutex;
};

}  // namespace platform
