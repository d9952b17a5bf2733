#include "platform/ui/WaitCursor.h"

namespace platform {

namespace {

IWaitCursor* g_pInstalled = nullptr;

}  // namespace

IWaitCursor* InstallWaitCursor(IWaitCursor* cursor) {
  IWaitCursor* previous = g_pInstalled;
  g_pInstalled = cursor;
  return previous;
}

// The cursor that began is the one that ends, even if another is installed meanwhile.
CWaitCursor::CWaitCursor() : m_pCursor(g_pInstalled) {
  if (m_pCursor) m_pCursor->Begin();
}

CWaitCursor::~CWaitCursor() {
  if (m_pCursor) m_pCursor->End();
}

}  // namespace platform
