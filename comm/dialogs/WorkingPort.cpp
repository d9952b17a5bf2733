/*
 * Copies the caller's port for editing and assigns it back, with its dynamic type at construction
 * choosing the full or the base assignment.
 */
#include "comm/dialogs/WorkingPort.h"

CVxCommWorkingPort::CVxCommWorkingPort(CVxCommPort* caller) : m_pCaller(caller) {
  auto* extended = dynamic_cast<CVxCommPortEx*>(caller);
  m_bCallerExtended = extended != nullptr;
  if (extended) {
    m_working = *extended;
  } else if (caller) {
    // Only the base part is assigned; the extended part keeps its defaults.
    m_working.CVxCommPort::operator=(*caller);
  }
}

void CVxCommWorkingPort::WriteBack() const {
  if (!m_pCaller) return;
  if (m_bCallerExtended) {
    *static_cast<CVxCommPortEx*>(m_pCaller) = m_working;
  } else {
    *m_pCaller = static_cast<const CVxCommPort&>(m_working);
  }
}
