#include "engine/database/activecomp/PlayWrites.h"

#include <exception>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/app/ExceptionMessage.h"

CTavrixPlayWrites::CTavrixPlayWrites()
    : m_transaction(GTavrixActiveCompClient::GetActiveComp()->BeginPlayWrites()),
      m_nUncaught(std::uncaught_exceptions()) {}

CTavrixPlayWrites::~CTavrixPlayWrites() {
  // The transaction's own end rolls back what an unwinding play wrote.
  if (std::uncaught_exceptions() > m_nUncaught) return;
  Commit();
}

int CTavrixPlayWrites::Commit(std::string* failure) {
  if (m_committed) return *m_committed;
  m_committed = 1;
  if (!m_transaction) return 1;
  try {
    m_transaction->Commit();
  } catch (const platform::CException& e) {
    if (failure)
      BuildExceptionMessage(e, *failure, nullptr);
    else
      ShowExceptionMessage(e);
    m_committed = 0;
  }
  // Rolls back what a failed commit left open.
  m_transaction.reset();
  return *m_committed;
}

void CTavrixPlayWrites::Rollback() {
  if (m_committed) return;
  m_committed = 0;
  // The transaction's end rolls back and ignores a failure.
  m_transaction.reset();
}
