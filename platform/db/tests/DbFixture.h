// A small season database for the database tests: teams, rosters, games and
// per-period statistics, made through the Jet DDL the layer translates.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "tests/support/TempFolder.h"

namespace platform::testing {

// A value as text for comparisons: "NULL" for null, else its text form.
std::string Text(const COleVariant& value);

// Every row of a query as "value|value|...".
std::vector<std::string> Rows(CDatabase& db, const std::string& sql);

// Raises what `action` raises and returns the DAO error number, or 0.
template <typename Action>
int32_t DaoError(Action action) {
  try {
    action();
  } catch (const CDaoException& error) {
    return error.m_pErrorInfo.m_lErrorCode;
  }
  return 0;
}

class SeasonDbTest : public ::testing::Test {
 protected:
  SeasonDbTest();
  // The season file, or another file in the same folder.
  std::string Path(const std::string& name = "Fall 2024.mdb") const;
  // Creates a database file with the season tables and rows.
  static void MakeSeason(const std::string& path);

  testing_support::TempFolder m_folder;
  CDatabase m_db;
};

}  // namespace platform::testing
