// A season made from the season template, with a few games and statistics,
// and a builder connected to it.
#pragma once

#include <string>

#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"

namespace query_testing {

class QueryTest : public dbcore_testing::SeasonFixture {
 protected:
  static constexpr const char* kSeason = "Fall '24";

  QueryTest();

  // The season file, as the builder names it in its table references.
  std::string SeasonPath() const;
  // The builder example: goals per player in the games of type 3, most first.
  void BuildExample();

  CTavrixRecordSet m_query;
};

}  // namespace query_testing
