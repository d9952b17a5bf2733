#include "engine/database/activecomp/PlayWrites.h"

#include <exception>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/ui/Prompt.h"

CTavrixPlayWrites::CTavrixPlayWrites(ERowWrites rowWrites)
    : m_transaction(GTavrixActiveCompClient::GetActiveComp()->BeginPlayWrites()),
      m_nUncaught(std::uncaught_exceptions()) {
  if (rowWrites == ERowWrites::kOncePerRow) GTavrixActiveCompClient::GetActiveComp()->HoldRowWrites(m_heldRows);
}

CTavrixPlayWrites::~CTavrixPlayWrites() {
  // The transaction's own end rolls back what an unwinding play wrote.
  if (std::uncaught_exceptions() > m_nUncaught) return;
  Commit();
}

int CTavrixPlayWrites::Commit(std::string* failure) {
  if (m_committed) return *m_committed;
  if (m_failedWrites.Failed()) {
    Rollback();
    // The outermost scope's unit says why, once.
    if (!m_failedWrites.IsOutermost() || !m_failedWrites.TakeMessage()) return 0;
    if (failure)
      *failure = m_failedWrites.FirstReason();
    else
      platform::ShowMessage(m_failedWrites.FirstReason(), {}, platform::MB_OK);
    return 0;
  }
  m_committed = 1;
  try {
    if (m_heldRows) m_heldRows->Write();
    if (!m_transaction) return 1;
    m_transaction->Commit();
  } catch (const platform::CException& e) {
    // Shown here: the scope would gather it.
    std::string why;
    BuildExceptionMessage(e, why, nullptr);
    if (failure)
      *failure = why;
    else
      platform::ShowMessage(why, {}, platform::MB_OK);
    m_committed = 0;
  }
  // Rolls back what a failed commit left open.
  m_transaction.reset();
  m_heldRows.reset();
  return *m_committed;
}

void CTavrixPlayWrites::Rollback() {
  if (m_committed) return;
  m_committed = 0;
  // The transaction's end rolls back and ignores a failure.
  m_transaction.reset();
  m_heldRows.reset();
}
