// The database writes of one play (or one rebuild) in one transaction on the
// open game's connection, for the scope of the object: quicker, and a crash
// leaves the play's statistics whole or absent. Scopes nest; what was written
// is committed when the scope ends normally (unless Commit ran before), and
// rolled back, silently, when it ends because an exception unwinds it, so a
// play that stops half-way leaves nothing of itself. A commit that fails is
// shown and rolls the play's writes back, so no transaction is left open for
// later plays. A write inside the scope that fails (a caught database error,
// which is then not shown) fails the scope as a failed commit does: its
// writes are rolled back and the first failure is shown once. Imports and
// other bulk writes use platform::CTransaction, which keeps nothing unless
// committed.
#pragma once

#include <optional>
#include <string>

#include "engine/foundation/app/FailedWrites.h"
#include "platform/db/HeldRowWrites.h"
#include "platform/db/Transaction.h"

class CTavrixPlayWrites {
 public:
  // How edits of rows reach the file: each at once, or, for a rebuild that
  // edits every statistics row many times, each row once
  // (platform::CHeldRowWrites), at the latest in the commit.
  enum class ERowWrites { kAtOnce, kOncePerRow };

  explicit CTavrixPlayWrites(ERowWrites rowWrites = ERowWrites::kAtOnce);
  ~CTavrixPlayWrites();
  CTavrixPlayWrites(const CTavrixPlayWrites&) = delete;
  CTavrixPlayWrites& operator=(const CTavrixPlayWrites&) = delete;

  // Ends the scope's transaction now: 1 when the writes are kept (committed,
  // or written outside a transaction because none could be begun), 0 when
  // a write or the commit failed (the writes are rolled back). The failure
  // is shown, or with `failure` given put there for the caller to show; a
  // nested scope leaves a failed write to its outermost scope to give. A
  // nested scope answers for its own part only: its outer scope commits later.
  // Later calls give the first answer again.
  int Commit(std::string* failure = nullptr);
  // Undoes the scope's writes now, silently (a nested scope its own part);
  // Commit then answers 0.
  void Rollback();

 private:
  // Begun before the failures are gathered: a transaction that cannot be
  // begun is shown, and the writes go without one.
  // Made first, so that it ends after the transaction: a rollback drops
  // the rows it holds rather than write them.
  std::optional<platform::CHeldRowWrites> m_heldRows;
  std::optional<platform::CTransaction> m_transaction;
  CTavrixFailedWrites m_failedWrites;
  std::optional<int> m_committed;
  // Exceptions in flight when the scope began: more at its end means that
  // one unwinds it.
  int m_nUncaught;
};
