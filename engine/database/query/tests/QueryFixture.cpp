/*
 * Fills a fresh season with a few teams, players, games and statistics, then connects the builder
 * to it. The rows go in before the builder opens the season, so each test starts from the same
 * known data.
 */
#include "engine/database/query/tests/QueryFixture.h"

namespace query_testing {

namespace {

// GOALS and SHOTS are the statistics the builder's examples use.
constexpr const char* kRows = R"sql(
ALTER TABLE SEASON ADD COLUMN GOALS LONG DEFAULT 0;
ALTER TABLE SEASON ADD COLUMN SHOTS LONG DEFAULT 0;
INSERT INTO TEAMS (TMID, TEAMSHORT, ABBREV) VALUES (1, 'Eagles', 'EAG'), (2, 'Hawks', 'HAW'), (3, 'Owls', 'OWL');
INSERT INTO ROSTERS (PLRID, TMID, NUMBER, LASTNAME) VALUES (1, 1, '7', 'O''Neil'), (2, 1, '9', 'Jones');
INSERT INTO COMPETITIONS (COMPID, H_TMID, V_TMID, COMPTYPEID) VALUES (1, 1, 2, 3), (2, 2, 1, 3), (3, 3, 1, 1);
INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, GOALS, SHOTS) VALUES
  (1, 1, 1, 1, 3), (1, 1, 2, 0, 1), (2, 1, 1, 2, 3), (2, 2, 1, 1, 1), (2, 3, 1, 5, 5);
INSERT INTO SEASONPLAYED (PLRID, COMPID, PERIODNUM, COMPPLAYED) VALUES (1, 1, 1, 1), (2, 2, 1, 1);
)sql";

}  // namespace

QueryTest::QueryTest() {
  RunSql(MakeSeason(kSeason), kRows);
  EXPECT_EQ(m_query.OpenSeason(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath()), 1);
}

std::string QueryTest::SeasonPath() const { return SeasonFile(kSeason).string(); }

// SEASON goes in before the competitions, whose join names it. Games 1 and 2 are of type 3, so
// player 1 has 1+0=1 goal and player 2 has 2+1=3; the 5 goals of game 3 do not count.
void QueryTest::BuildExample() {
  m_query.AddField("PLRID", SQL_FIRST);
  m_query.AddField("GOALS", SQL_SUM);
  m_query.AddTable(SeasonPath(), "SEASON");
  m_query.AddTableComp();
  m_query.AddWhereCriteria("COMPETITIONS.COMPTYPEID", "=", 3u, 1);
  m_query.AddGroupByField("PLRID", "SEASON");
  m_query.AddOrderByField("GOALS", 0);
}

}  // namespace query_testing
