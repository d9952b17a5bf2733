// Commits that fail, for tests of what a failed commit leaves behind: a row
// added to the table makes a trigger add a row to FAILING_REFS that names no
// row of FAILING_KEYS, a deferred foreign key checked when the outermost
// transaction commits.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/db/Database.h"
#include "platform/db/SqliteConnection.h"

namespace platform::testing {

// From now on a transaction of `db` that adds a row to `table` of the
// database file `file` fails to commit.
inline void FailCommitsAdding(CDatabase& db, const std::string& file, const std::string& table) {
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &handle), SQLITE_OK);
  const std::string sql =
      "CREATE TABLE FAILING_KEYS (ID INTEGER PRIMARY KEY);"
      "CREATE TABLE FAILING_REFS (ID INTEGER REFERENCES FAILING_KEYS (ID) DEFERRABLE INITIALLY DEFERRED);"
      "CREATE TRIGGER FAILING_COMMIT AFTER INSERT ON " + table + " BEGIN INSERT INTO FAILING_REFS VALUES (1); END;";
  const int rc = sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr);
  sqlite3_close(handle);
  ASSERT_EQ(rc, SQLITE_OK);
  // The layer opens every connection with foreign keys off.
  db.Connection()->Run("PRAGMA foreign_keys = ON");
}

}  // namespace platform::testing
