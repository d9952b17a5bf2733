// A transaction of a database for the scope of the object: begun when it is
// made and rolled back when it ends unless committed, so an operation that
// fails or throws half-way leaves the database as it was. Scopes nest as the
// database's transactions do: an inner one ends before its outer one.
#pragma once

namespace platform {

class CDatabase;

class CTransaction {
 public:
  // Raises what BeginTrans raises.
  explicit CTransaction(CDatabase& database);
  // Rolls back unless committed or rolled back; a failure then is ignored.
  ~CTransaction();
  CTransaction(const CTransaction&) = delete;
  CTransaction& operator=(const CTransaction&) = delete;

  // Keeps what was written. A commit that fails raises its error and leaves
  // the transaction open, to be rolled back when the scope ends.
  void Commit();
  // Undoes what was written now, raising a failure.
  void Rollback();

 private:
  CDatabase& m_database;
  bool m_bOpen = true;
};

}  // namespace platform
