#include "platform/db/Transaction.h"

#include "platform/db/Database.h"

namespace platform {

CTransaction::CTransaction(CDatabase& database) : m_database(database) { m_database.BeginTrans(); }

CTransaction::~CTransaction() {
  if (!m_bOpen) return;
  try {
    m_database.Rollback();
  } catch (...) {
    // A database closed in the scope has rolled the transaction back itself.
  }
}

void CTransaction::Commit() {
  m_database.CommitTrans();
  m_bOpen = false;
}

void CTransaction::Rollback() {
  m_database.Rollback();
  m_bOpen = false;
}

}  // namespace platform
