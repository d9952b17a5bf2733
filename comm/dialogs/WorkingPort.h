// The copy of a caller's port that a dialog edits: an extended copy when the
// caller's port is a protocol port, else a copy of the plain settings, and
// written back the same way.
#pragma once

#include "comm/port/CommPortEx.h"

class CVxCommWorkingPort {
 public:
  explicit CVxCommWorkingPort(CVxCommPort* caller);

  CVxCommPortEx& Get() { return m_working; }
  const CVxCommPortEx& Get() const { return m_working; }
  CVxCommPort* GetCaller() const { return m_pCaller; }
  bool IsCallerExtended() const { return m_bCallerExtended; }
  // Assigns the caller's port from the copy (an open port ignores it).
  void WriteBack() const;

 private:
  CVxCommPort* m_pCaller;
  bool m_bCallerExtended;
  CVxCommPortEx m_working;
};
