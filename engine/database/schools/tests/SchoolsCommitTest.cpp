// A merge of the school list whose transaction fails to commit.
#include <gtest/gtest.h>

#include "engine/database/schools/tests/SchoolsFixture.h"
#include "platform/db/testing/FailingCommit.h"

namespace schools_testing {
namespace {

using SchoolsCommitTest = SchoolsTest;

TEST_F(SchoolsCommitTest, AFailedCommitIsShownAndLaterWritesAreSaved) {
  Add(School(0, "OLD", "Old", "IHSAA"));
  platform::CDaoDatabase& season = *GTavrixSeasonDBClient::GetSeasonDB();
  platform::testing::FailCommitsAdding(season, SchoolsFile().string(), CTavrixSchoolsDatabase::kTableName);
  const std::vector<CTavrixDBSchoolsMdbRec> list{School(0, "NEW", "New", "IHSAA"), School(0, "NEW2", "New 2", "IHSAA")};
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::UpdateDatabaseFromArray("IHSAA", list), 0);
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  // Read outside the engine: the merge is undone, and what is written next is committed.
  EXPECT_EQ(Column(SchoolsFile(), "SELECT TEAMCODE FROM LeagueSchools"), std::vector<std::string>{"OLD"});
  season.Execute("INSERT INTO TEAMS (ABBREV) VALUES ('EAG')");
  EXPECT_EQ(Column(SeasonFile(kSeason), "SELECT ABBREV FROM TEAMS"), std::vector<std::string>{"EAG"});
}

}  // namespace
}  // namespace schools_testing
