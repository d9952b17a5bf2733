// Scoped transactions: what each scope keeps when nested, when an exception
// leaves it, and when its commit fails.
#include "platform/db/Transaction.h"

#include <gtest/gtest.h>

#include "platform/db/DaoError.h"
#include "platform/db/tests/DbFixture.h"
#include "platform/db/testing/FailingCommit.h"

namespace platform::testing {
namespace {

class TransactionTest : public SeasonDbTest {
 protected:
  std::string Count(const std::string& table) { return Rows(m_db, "SELECT COUNT(*) FROM " + table).front(); }
  // No transaction is left open on the connection.
  void ExpectNoTransaction() { EXPECT_EQ(DaoError([&] { m_db.CommitTrans(); }), kDaoNoTransaction); }
};

TEST_F(TransactionTest, NestedScopesKeepTheirWritesOnlyWhenCommitted) {
  {
    CTransaction outer(m_db);
    m_db.Execute("DELETE * FROM SEASON WHERE COMPID = 1");
    {
      CTransaction committed(m_db);
      m_db.Execute("DELETE * FROM TEAMS");
      committed.Commit();
    }
    {
      // Rolled back at once, and not a second time (which would undo the outer scope) when it ends.
      CTransaction rolledBack(m_db);
      m_db.Execute("DELETE * FROM SEASON");
      rolledBack.Rollback();
      EXPECT_EQ(Count("SEASON"), "2");
    }
    {
      CTransaction abandoned(m_db);
      m_db.Execute("DELETE * FROM ROSTERS");
    }
    EXPECT_EQ(Count("ROSTERS"), "3");
    outer.Commit();
  }
  EXPECT_EQ(Count("SEASON"), "2");
  EXPECT_EQ(Count("TEAMS"), "0");
  {
    // A committed inner scope is undone with the outer one that ends uncommitted.
    CTransaction outer(m_db);
    CTransaction inner(m_db);
    m_db.Execute("DELETE * FROM COMPETITIONS");
    inner.Commit();
  }
  EXPECT_EQ(Count("COMPETITIONS"), "2");
  ExpectNoTransaction();
}

TEST_F(TransactionTest, AnExceptionLeavingTheScopeRollsItBack) {
  EXPECT_EQ(DaoError([&] {
              CTransaction transaction(m_db);
              m_db.Execute("DELETE * FROM SEASON");
              m_db.Execute("UPDATE NOTABLE SET X = 1");
              transaction.Commit();
            }),
            kDaoTableNotFound);
  EXPECT_EQ(Count("SEASON"), "5");
  ExpectNoTransaction();
}

TEST_F(TransactionTest, ACommitThatFailsRaisesAndTheScopeRollsBack) {
  FailCommitsAdding(m_db, Path(), "TEAMS");
  {
    CTransaction transaction(m_db);
    m_db.Execute("DELETE * FROM SEASON");
    m_db.Execute("INSERT INTO TEAMS (TEAMSHORT) VALUES ('Owls')");
    EXPECT_NE(DaoError([&] { transaction.Commit(); }), 0);
    EXPECT_EQ(Count("SEASON"), "0");
  }
  EXPECT_EQ(Count("SEASON"), "5");
  EXPECT_EQ(Count("TEAMS"), "2");
  ExpectNoTransaction();
}

}  // namespace
}  // namespace platform::testing
