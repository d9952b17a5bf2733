/*
 * Checks the SQL that the soccer import/export class builds for the league synchronisation, by
 * running it on a season database and comparing column names and rows as plain text. A request of
 * a team id and a list of games goes into Process3Xml, which puts the query in its place, and
 * RunQuery flattens the resulting snapshot to strings. The tests pin down the rows of the team,
 * opponent, goal, card and kick queries, the handling of requests that are no plain list, and
 * finally the XML document that DoProcess3Xml fills for such a request.
 */
#include <gtest/gtest.h>

#include "engine/centralsync/QelSyncSeasonStats.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/values/OleVariant.h"
#include "engine/interchange/testing/SeasonToDateSeason.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/xml/XmlDocument.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/VXSocApp.h"

namespace {

using namespace interchange_testing::season_to_date;
using QueryRows = std::vector<std::string>;

class SocLeagueQueriesTest : public interchange_testing::SeasonToDateTest {
 protected:
  // The kind's query for the team and games, run as the synchronisation
  // runs it: its column names, then its rows, values joined by "|".
  QueryRows RunQuery(uint32_t kind, uint32_t team, const std::string& games) {
    // One string serves both ways: "1 101,102" goes in as the request, and after a successful
    // Process3Xml the same variable holds the SQL that is opened below.
    std::string text = std::to_string(team) + " " + games;
    CVXSocImportExportFile file;
    // A refusal comes back as a single row, so the comparison in the test fails with a readable
    // text and no database is opened.
    if (!file.Process3Xml(kind, text)) return {"refused: " + text};
    platform::CDaoDatabase database;
    database.Open(SeasonDatabase().string());
    platform::CDaoRecordset recordset(&database);
    recordset.Open(platform::dbOpenSnapshot, text);
    // The first element is the header line, so the size is the record count plus one: 5 means four
    // records, and 1 means that the query ran but found nothing.
    QueryRows rows(1);
    for (int16_t column = 0; column < recordset.GetFieldCount(); ++column) {
      platform::CDaoFieldInfo info;
      recordset.GetFieldInfo(column, info);
      rows[0] += (column ? "|" : "") + info.m_strName;
    }
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
      std::string row;
      for (int16_t column = 0; column < recordset.GetFieldCount(); ++column)
        row += (column ? "|" : "") + CTavrixOleVariant(recordset.GetFieldValue(column)).GetValueAsString(0, 0);
      rows.push_back(row);
    }
    recordset.Close();
    return rows;
  }
};

TEST_F(SocLeagueQueriesTest, TeamTotalsPerPeriodComeFromBoxScoresAndFromPlayers) {
  // Kinds 2 and 4 share this header. In the opponents' rows TMID turns to 0 and LEAGUEID to 502,
  // while LM stays at 501.
  const std::string columns = "TMID|COMPID|PERIODNUM|TM_CK|TM_SV|TM_F|TM_SHOTS|LM|LEAGUEID|CMPLEAGUEID";
  EXPECT_EQ(RunQuery(2, kTeamAbc, "101,102"),
            (QueryRows{columns, "1|101|1|4|1|5|6|501|501|701", "1|101|2|2|2|3|4|501|501|701",
                       "1|102|1|2|1|0|1|501|501|702", "1|102|2|1|2|0|3|501|501|702"}));
  // The opponents' totals, every row with TMID 0.
  EXPECT_EQ(RunQuery(4, kTeamAbc, "101,102"),
            (QueryRows{columns, "0|101|1|1|2|4|2|501|502|701", "0|101|2|0|1|2|3|501|502|701",
                       "0|102|1|1|1|1|1|501|502|702", "0|102|2|0|2|0|1|501|502|702"}));
}

TEST_F(SocLeagueQueriesTest, PlayerTotalsPerGame) {
  const QueryRows players = RunQuery(3, kTeamAbc, "102");
  // An assertion rather than an expectation, because the rows are indexed below. With the header
  // at 0, players[2] is the second player.
  ASSERT_EQ(players.size(), 5u);
  EXPECT_EQ(players[0],
            "PLRID|COMPID|PERIODNUM|LM|PLAYED|STARTED|SHOTS|SNOG|SOG|G|POST|CROSSBAR|A|OG|GWG|CK|PKM|PKA|OFFSIDE|F|YC|"
            "RC|B|SV|GA|SHO|PKF|PKB|WIN|LOSS|TIE|MINUTES|USERDEF1|USERDEF2|USERDEF3|PLAYED_GL|STARTED_GL|MINUTES_NGL|"
            "LEAGUEID|CMPLEAGUEID");
  // Lopez started both halves: STARTED counts period 1 only.
  EXPECT_EQ(players[2], "11|102|1|501|2|1|3|0|2|1|0|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|5400|0|0|0|0|0|0|601|702");
  // The goalkeeper's STARTED_GL likewise.
  EXPECT_EQ(players[4], "13|102|1|501|2|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|3|0|0|0|0|0|0|0|5400|0|0|0|2|1|0|603|702");
  // The opponents: one row per game, PLRID 0.
  const QueryRows opponents = RunQuery(5, kTeamAbc, "101,102");
  ASSERT_EQ(opponents.size(), 3u);
  // The opponents' players are added up into this one row: MINUTES is 10800, twice the 5400 of a
  // player with both halves, and PLAYED and STARTED are 2.
  EXPECT_EQ(opponents[1],
            "0|101|1|501|2|2|2|0|1|1|1|0|0|0|0|0|0|0|0|0|0|0|0|3|1|0|0|0|0|1|0|10800|0|0|0|1|1|0|621|701");
  EXPECT_EQ(opponents[2].substr(0, 8), "0|102|1|");
}

TEST_F(SocLeagueQueriesTest, GoalsCardsAndKicksOfTheTeamsPlayers) {
  // GOALDESC is cut to 50 characters, which is why the first text ends within a word. An absent
  // assist has 0 both as its id and as its league id.
  EXPECT_EQ(
      RunQuery(61, kTeamAbc, "101,102,103"),
      (QueryRows{"GOALID|COMPID|TMID|PLRID|ASST1ID|ASST2ID|GOALTIME|GOALDESC|PERIOD|CMPLEAGUEID|TMLEAGUEID|GLLEAGUEID|"
                 "ASST1LEAGUEID|ASST2LEAGUEID|ROWNUMBER|LM",
                 "2|101|1|11|12|0| 12:40|Low drive from the edge of the area into the far c|1|701|501|601|602|0|2|501",
                 "4|102|1|11|0|0| 61:15|Solo|2|702|501|601|0|0|4|501",
                 "5|103|1|11|12|15| 20:00|Tap-in|1|703|501|601|602|605|5|501"}));
  // CARDDESC is cut at 50 characters as well, here after "caut".
  EXPECT_EQ(RunQuery(62, kTeamAbc, "101,102"),
            (QueryRows{"CARDID|COMPID|TMID|PLRID|CARDTYPE|CARDTIME|PERIOD|CARDDESC|CMPLEAGUEID|TMLEAGUEID|LEAGUEID|"
                       "ROWNUMBER|LM",
                       "2|101|1|12|0|055:00|2|Dissent|701|501|602|2|501",
                       "3|102|1|11|1|010:00|1|Serious foul play on the halfway line, second caut|702|501|601|3|501"}));
  EXPECT_EQ(RunQuery(63, kTeamAbc, "102"), (QueryRows{"COMPID|ORD|TMID|PLRID|RESULT|CMPLEAGUEID|TMLEAGUEID|LEAGUEID|LM",
                                                      "102|1|1|11|1|702|501|601|501", "102|3|1|12|2|702|501|602|501"}));
}

TEST_F(SocLeagueQueriesTest, OtherKindsAndOutsideTextGiveNoQuery) {
  // The request is well formed, so the kind 7 alone causes the refusal. The text must come back
  // empty, leaving a caller nothing to run.
  std::string text = "1 101";
  CVXSocImportExportFile file;
  EXPECT_FALSE(file.Process3Xml(7, text));
  EXPECT_EQ(text, "");
  // Only numbers of the request reach the text, never its SQL.
  EXPECT_EQ(RunQuery(61, kTeamAbc, "101) OR (1=1"), RunQuery(61, kTeamAbc, "101"));
  // Only the header remains: had the condition reached the query, players would have been listed.
  EXPECT_EQ(RunQuery(3, kTeamAbc, "0 OR 1=1").size(), 1u);
}

TEST_F(SocLeagueQueriesTest, SynchronisationWritesEveryRowIntoItsPart) {
  // The application registers itself; its name would move the data folder.
  const std::string appName = GTavrixNameGenerator::GetAppName();
  CVXSocApp app;
  // The name has to be read before the application object exists and put back after it, or the
  // season made by the fixture would not be found.
  GTavrixNameGenerator::SetAppName(appName);
  platform::CXmlDocument document;
  ASSERT_EQ(CTavrixQelSyncSeasonStats::DoProcess3Xml(document, kTeamAbc, "101,102,103"), 1);
  // Here no header is counted. The figures follow from the queries above: games 101 and 102 give
  // two period rows each and game 103 one, making 5, while the opponents' season has one row per
  // game, making 3.
  const struct {
    const char* part;
    size_t rows;
  } parts[] = {{"PERIODTOTALS", 5},    {"SEASON", 10}, {"OPPONENTSPERIODTOTALS", 5},
               {"OPPONENTSSEASON", 3}, {"SCORES", 3},  {"PENALTIES", 2},
               {"SHOOTOUTS", 2}};
  for (const auto& p : parts) {
    const auto rows = document.SelectNodes(std::string("/SEASONSTATS/") + p.part + "/ROW");
    ASSERT_TRUE(rows) << p.part;
    EXPECT_EQ(rows->size(), p.rows) << p.part;
  }
  // Seven children in all, so the document holds no part beyond those in the table.
  EXPECT_EQ(document.Root().SelectNodes("*")->size(), 7u);
  const platform::CXmlNode first = document.SelectSingleNode("/SEASONSTATS/PERIODTOTALS/ROW");
  EXPECT_EQ(first.GetAttribute("TM_SHOTS"), "6");
  EXPECT_EQ(first.GetAttribute("CMPLEAGUEID"), "701");
  EXPECT_TRUE(document.SelectNodes("/SEASONSTATS/OPPONENTSPERIODTOTALS/ROW[@TMID != '0']")->empty());
}

}  // namespace
