#include "engine/database/compstats/SeasonTransaction.h"

#include "engine/database/seasondb/SeasonDBClient.h"

CTavrixSeasonTransaction::CTavrixSeasonTransaction() { GTavrixSeasonDBClient::GetSeasonDB()->BeginTrans(); }

CTavrixSeasonTransaction::~CTavrixSeasonTransaction() {
  if (!m_bOpen) return;
  try {
    GTavrixSeasonDBClient::GetSeasonDB()->Rollback();
  } catch (...) {
    // The connection is gone; nothing is left to undo.
  }
}

void CTavrixSeasonTransaction::Commit() {
  GTavrixSeasonDBClient::GetSeasonDB()->CommitTrans();
  m_bOpen = false;
}
