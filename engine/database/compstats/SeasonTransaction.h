// One transaction on the open season database for an operation that deletes
// and writes many rows: unless committed, everything it did is rolled back
// when it ends, so a failure half-way leaves the season as it was.
#pragma once

#include "platform/db/Transaction.h"

class CTavrixSeasonTransaction {
 public:
  CTavrixSeasonTransaction();

  void Commit() { m_transaction.Commit(); }

 private:
  platform::CTransaction m_transaction;
};
