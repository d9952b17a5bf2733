/*
 * Counts database failures for nested scopes through one record per thread, which the outermost
 * scope makes and deletes.
 */
#include "engine/foundation/app/FailedWrites.h"

struct CTavrixFailedWrites::SGathered {
  int m_nFailures = 0;
  std::string m_sFirstReason;
  bool m_bShown = false;
};

thread_local CTavrixFailedWrites::SGathered* CTavrixFailedWrites::s_pGathered = nullptr;

CTavrixFailedWrites::CTavrixFailedWrites()
    : m_pGathered(s_pGathered ? s_pGathered : new SGathered),
      m_bOwner(!s_pGathered),
      m_nFailuresBefore(m_pGathered->m_nFailures) {
  s_pGathered = m_pGathered;
}

CTavrixFailedWrites::~CTavrixFailedWrites() {
  if (!m_bOwner) return;
  s_pGathered = nullptr;
  delete m_pGathered;
}

// A scope begun after two failures reports one only from the third on.
bool CTavrixFailedWrites::Failed() const { return m_pGathered->m_nFailures > m_nFailuresBefore; }

std::string CTavrixFailedWrites::FirstReason() const { return m_pGathered->m_sFirstReason; }

bool CTavrixFailedWrites::TakeMessage() {
  if (m_pGathered->m_bShown) return false;
  m_pGathered->m_bShown = true;
  return true;
}

bool CTavrixFailedWrites::Take(const std::string& reason) {
  if (!s_pGathered) return false;
  // Later failures are counted, but their texts are dropped.
  if (s_pGathered->m_nFailures++ == 0) s_pGathered->m_sFirstReason = reason;
  return true;
}
