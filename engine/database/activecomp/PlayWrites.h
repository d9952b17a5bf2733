// The database writes of one play (or one rebuild) in one transaction on the
// open game's connection, for the scope of the object: quicker, and a crash
// leaves the play's statistics whole or absent. Scopes nest; what was written
// is committed however the play ends (when the scope ends, unless Commit ran
// before). A commit that fails is shown and rolls the play's writes back, so
// no transaction is left open for later plays.
#pragma once

#include <optional>

#include "platform/db/Transaction.h"

class CTavrixPlayWrites {
 public:
  CTavrixPlayWrites();
  ~CTavrixPlayWrites();
  CTavrixPlayWrites(const CTavrixPlayWrites&) = delete;
  CTavrixPlayWrites& operator=(const CTavrixPlayWrites&) = delete;

  // Ends the scope's transaction now: 1 when the writes are kept (committed,
  // or written outside a transaction because none could be begun), 0 when
  // the commit failed (shown; the writes are rolled back). A nested scope
  // answers for its own part only: its outer scope commits later. Later
  // calls give the first answer again.
  int Commit();

 private:
  std::optional<platform::CTransaction> m_transaction;
  std::optional<int> m_committed;
};
