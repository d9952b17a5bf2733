// Holds a critical section for the life of a scope.
#pragma once

#include <cstdint>

#include "platform/sys/CriticalSection.h"

namespace platform {

class CQLCriticalSectionLock {
 public:
  explicit CQLCriticalSectionLock(CQLCriticalSection& section) : m_pSection(&section) {
    m_pSection->Enter();
  }
  // Leaves the section as often as it was entered.
  virtual ~CQLCriticalSectionLock() {
    for (; m_lCount > 0; --m_lCount) m_pSection->Leave();
  }
  CQLCriticalSectionLock(const CQLCriticalSectionLock&) = delete;
  CQLCriticalSectionLock& operator=(const CQLCriticalSectionLock&) = delete;

 private:
  CQLCriticalSection* m_pSection;
  int32_t m_lCount = 1;
};

}  // namespace platform
