// A season made from the season template, with a few games and statistics,
// and a builder connected to it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/database/query/RecordSet.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"

namespace query_testing {

// Runs an SQLite script on a database file, creating the file when missing.
void RunScript(const std::filesystem::path& file, const std::string& script);

class QueryTest : public ::testing::Test {
 protected:
  static constexpr const char* kSeason = "Fall '24";

  QueryTest();

  // The season file, as the builder names it in its table references.
  std::string SeasonPath() const;
  // The builder example: goals per player in the games of type 3, most first.
  void BuildExample();

  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompts;
  CTavrixRecordSet m_query;
};

}  // namespace query_testing
