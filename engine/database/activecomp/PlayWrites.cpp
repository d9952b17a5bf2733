#include "engine/database/activecomp/PlayWrites.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/app/ExceptionMessage.h"

CTavrixPlayWrites::CTavrixPlayWrites() : m_transaction(GTavrixActiveCompClient::GetActiveComp()->BeginPlayWrites()) {}

CTavrixPlayWrites::~CTavrixPlayWrites() { Commit(); }

int CTavrixPlayWrites::Commit() {
  if (m_committed) return *m_committed;
  m_committed = 1;
  if (!m_transaction) return 1;
  try {
    m_transaction->Commit();
  } catch (const platform::CException& e) {
    ShowExceptionMessage(e);
    m_committed = 0;
  }
  // Rolls back what a failed commit left open.
  m_transaction.reset();
  return *m_committed;
}
