// The wait cursor that core code shows while it works on the user-interface
// thread. The program installs the pointer of its window system; without one
// nothing is shown.
#pragma once

namespace platform {

class IWaitCursor {
 public:
  virtual ~IWaitCursor() = default;
  // Calls nest: the cursor stays until every Begin has its End.
  virtual void Begin() = 0;
  virtual void End() = 0;
};

// Installs the process-wide wait cursor (null: none; not owned); returns the
// previous one.
IWaitCursor* InstallWaitCursor(IWaitCursor* cursor);

// Shows the installed wait cursor for the life of the object.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

 private:
  IWaitCursor* m_pCursor;
};

}  // namespace platform
