// The report writer's conference members over games written straight into
// a season: the all-games query, the engine's standings filler with the base
// forfeit rule, both schedules and the ranked and highs tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/database/conferences/Conference.h"
#include "engine/database/query/RecordSet.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/reports/POColumnArray.h"
#include "engine/reports/print/Print.h"
#include "platform/db/Recordset.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"

namespace {

using platform::Format;

// A report writing to an in-memory stream; Take() answers what was written
// since the last call. Its teams' games played are set by the test.
struct SMemoryStream {
  // The buffer that open_memstream() allocates is the caller's to free, and only after fclose(),
  // which can still write to it.
  ~SMemoryStream() {
    std::fclose(m_stream);
    std::free(m_buffer);
  }
  char* m_buffer = nullptr;
  size_t m_size = 0;
  // Has to stay the last member: members are initialised in order, and the two above must have
  // their initial values before open_memstream() is given their addresses.
  FILE* m_stream = open_memstream(&m_buffer, &m_size);
};

// The stream is the first base, so it is open before CTavrixPrint receives it and closes after
// CTavrixPrint is destroyed.
class ConferenceReport : private SMemoryStream, public CTavrixPrint {
 public:
  ConferenceReport() : CTavrixPrint(1, m_stream) { ExportFile(0, TTmID()); }
  // Written out before the stream closes.
  ~ConferenceReport() override { m_File.Flush(); }
  std::string Take() {
    // The stream's buffer and size are up to date only after a flush.
    m_File.Flush();
    std::string written(m_buffer + m_taken, m_size - m_taken);
    m_taken = m_size;
    return written;
  }
  // Every team gets the same number, whatever id is asked for, so a test controls the per-game
  // minimum with one field.
  int ConfRepGetGamesPlayed(uint32_t) override { return m_nTeamGames; }

  using CTavrixPrint::ConfFormatSQLSchedule;
  using CTavrixPrint::ConfFormatSQLStanding;
  using CTavrixPrint::ConfFormatSQLStandingAllGames;
  using CTavrixPrint::ConfPopulateWinsTable;
  using CTavrixPrint::ConfPrintSchedule;
  using CTavrixPrint::ConfPrintScheduleOneLine;
  using CTavrixPrint::DrawTableConference;
  using CTavrixPrint::DrawTableConfHighLow;
  int m_nTeamGames = 0;

 private:
  // An offset and not a pointer, since the buffer can move as it grows.
  size_t m_taken = 0;
};

// The exact markup of a written cell, down to the two spaces after nowrap, because the tests look
// for it character by character.
std::string Cell(const std::string& text, const std::string& align = "LEFT") {
  return "<td nowrap  align=" + align + " valign=TOP><FONT SIZE=2>" + text + "</td>\n";
}
std::string Bold(const std::string& text, const std::string& align = "LEFT") {
  return "<td nowrap  align=" + align + " valign=TOP><FONT SIZE=2><b>" + text + "</b></td>\n";
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class PrintConferenceTest : public teams_testing::TeamsTest {
 protected:
  // Ash and Birch make up the conference; Cedar and Dogwood stay outside it, for games that must
  // not count there.
  PrintConferenceTest() {
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
    for (const char* name : {"Ash", "Birch", "Cedar", "Dogwood"}) {
      const uint32_t team = AddTeam(name).m_ulTmID;
      RunSql(SeasonFile(kSeason), Format("UPDATE TEAMS SET TEAMSHORT = '%s' WHERE TMID = %u;", name, team));
      m_teamIds.push_back(team);
    }
    m_conference.Set(0, kSeason);
    m_conference.AddTeam(m_teamIds[0]);
    m_conference.AddTeam(m_teamIds[1]);
  }
  // The path is set for the whole program, so it is cleared before the folder behind it goes away.
  ~PrintConferenceTest() override { platform::AppProfile::SetIniPath({}); }

  // A game with its period scores; a score below 0 writes no row for that team.
  uint32_t AddGame(uint32_t home, uint32_t visitor, const char* date, int homeScore, int visitorScore, int status = 0,
                   int forfeit = 0, int type = 3) {
    RunSql(SeasonFile(kSeason),
           Format("INSERT INTO COMPETITIONS (H_TMID, V_TMID, DATE, STARTTIME, COMPTYPEID, STATUS, FORFEIT) VALUES "
                  "(%u, %u, '%s 00:00:00', '%s 19:30:00', %d, %d, %d);",
                  home, visitor, date, date, type, status, forfeit));
    // The new game is taken to be the one with the highest id.
    const uint32_t game = static_cast<uint32_t>(platform::AtoI(QueryOne("SELECT MAX(COMPID) FROM COMPETITIONS")));
    for (const auto& [team, score] : {std::pair{home, homeScore}, {visitor, visitorScore}}) {
      if (score >= 0)
        RunSql(
            SeasonFile(kSeason),
            Format("INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) VALUES (%u, %u, 1, %d);", game, team, score));
    }
    // Collects the games added so far as a list such as 1,2,3 for the queries; it has to be
    // emptied whenever the games are deleted.
    m_ids += (m_ids.empty() ? "" : ",") + std::to_string(game);
    return game;
  }
  // Returns the one shared record set, opened on the games in m_ids. A second call closes and
  // rebuilds it, so the rows of an earlier call are gone.
  CTavrixRecordSet& Scores(int allGames) {
    m_scores.Close();
    m_scores.ResetAll();
    m_report.ConfFormatSQLSchedule(m_scores, kSeason, m_ids, allGames);
    m_scores.OpenBuildString(platform::dbOpenSnapshot, platform::dbReadOnly);
    return m_scores;
  }
  // The engine's standings of the games: a row per team, "OVERW-OVERL OVERPF:OVERPA nf CONFW-CONFL nf".
  std::string Standings(uint32_t team) {
    platform::CDaoDatabase& database = *GTavrixSeasonDBClient::GetSeasonDB();
    // Rows left by an earlier case could otherwise be read as this one's result.
    database.Execute("DELETE * FROM CONFSTANDINGS;", platform::dbFailOnError);
    CTavrixRecordSet games(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
    m_report.ConfFormatSQLStanding(games, kSeason, m_ids);
    games.OpenBuildString();
    platform::CDaoRecordset table(&database);
    table.Open(platform::AFX_DAO_USE_DEFAULT_TYPE, "SELECT * FROM CONFSTANDINGS");
    std::vector<uint32_t> ids;
    m_conference.GetTeamIdArray(ids);
    m_report.ConfPopulateWinsTable(&table, games, Scores(0), m_conference, ids);
    table.Close();
    return QueryOne(
        Format("SELECT OVERWINS || '-' || OVERLOSSES || ' ' || OVERPF || ':' || OVERPA || ' ' || "
               "OVERNONFORF || ' ' || CONFWINS || '-' || CONFLOSSES || ' ' || CONFNONFORF FROM "
               "CONFSTANDINGS WHERE TMID = %u",
               team));
  }
  // A ranked query over fixed rows of (team, value), highest first.
  void RankedRows(CTavrixRecordSet& query, const std::string& rows) {
    query.AddField("TEAMS.TMID", SQL_NONE, "t");
    query.AddField("V", SQL_NONE, "v");
    // Shares column v with V, so one set of rows serves a minimum on either field.
    query.AddField("P_PUTOUT", SQL_NONE, "v");
    query.AddField("DATE", SQL_NONE, "d");
    query.AddField("SEASON.COMPID", SQL_NONE, "c");
    query.AddField("ROSTERS.TMID", SQL_NONE, "t");
    query.AddTableSubQuery(rows);
    query.AddOrderByField("V", 0);
  }

  std::vector<uint32_t> m_teamIds;
  CTavrixConference m_conference;
  std::string m_ids;
  ConferenceReport m_report;
  CTavrixRecordSet m_scores{kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath()};
};

// The game with status 2 has no period rows, yet the query must still give one row per team with
// score 0. The played game gives its home score first, 2, and then the visitor's 1.
TEST_F(PrintConferenceTest, TheAllGamesQueryGivesAGameNotStartedTwoRowsOfNothing) {
  const uint32_t played = AddGame(m_teamIds[0], m_teamIds[1], "2019-09-02", 2, 1);
  const uint32_t coming = AddGame(m_teamIds[1], m_teamIds[0], "2019-09-09", -1, -1, 2);
  CTavrixRecordSet all(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  // This member leaves the query open and ready to read; the other two ConfFormatSQL members need
  // OpenBuildString() after them.
  m_report.ConfFormatSQLStandingAllGames(all, m_ids);
  std::vector<std::string> rows;
  for (; !all.IsEOF(); all.MoveNext())
    rows.push_back(all.GetFieldValueAsString("COMPID", 0, 0) + ":" + all.GetFieldValueAsString("SCORE", 0, 0));
  const std::string p = std::to_string(played);
  const std::string c = std::to_string(coming);
  EXPECT_EQ(rows, (std::vector<std::string>{p + ":2", p + ":1", c + ":0", c + ":0"}));
}

TEST_F(PrintConferenceTest, TheEngineFillerWithTheBaseForfeitRule) {
  const uint32_t ash = m_teamIds[0];
  const uint32_t birch = m_teamIds[1];
  const uint32_t cedar = m_teamIds[2];
  const struct {
    const char* what;
    int homeScore, visitorScore, status, forfeit;
    uint32_t home, visitor;
    // Ash's expected row in the form Standings() gives: 1-0 2:1 0 1-0 0 is one win overall with 2
    // points for and 1 against, no forfeit without points, one conference win and again no such
    // forfeit.
    const char* ash;
  } cases[] = {
      {"a win at Complete", 2, 1, 0, 0, ash, birch, "1-0 2:1 0 1-0 0"},
      {"a forfeit without period rows: neither", -1, -1, 0, 1, ash, birch, "0-0 0:0 0 0-0 0"},
      {"a forfeit not started: a forfeit without points", -1, -1, 2, 2, ash, birch, "0-0 0:0 1 0-0 1"},
      {"against an outside team: overall only", 0, 3, 0, 0, ash, cedar, "0-1 0:3 0 0-0 0"},
      {"two outside teams: nowhere", 5, 0, 0, 0, cedar, m_teamIds[3], "0-0 0:0 0 0-0 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The tables and the id list start over together, so that a case sees its own game alone.
    RunSql(SeasonFile(kSeason), "DELETE FROM COMPETITIONS; DELETE FROM PERIODS;");
    m_ids.clear();
    AddGame(c.home, c.visitor, "2019-09-02", c.homeScore, c.visitorScore, c.status, c.forfeit);
    EXPECT_EQ(Standings(ash), c.ash);
  }
}

TEST_F(PrintConferenceTest, TheStackedScheduleShowsADayOnce) {
  AddGame(m_teamIds[0], m_teamIds[1], "2019-09-02", 2, 1);
  AddGame(m_teamIds[1], m_teamIds[2], "2019-09-02", 0, 0, 0, 0, 0);
  m_report.ConfPrintSchedule(Scores(0));
  const std::string page = m_report.Take();
  EXPECT_TRUE(Has(page, Bold("Season Schedule", "left")));
  // Both games are on this day; the first and last match would differ if the date were written
  // twice.
  EXPECT_EQ(page.find(Bold("09/02/2019", "left")), page.rfind(Bold("09/02/2019", "left")));
  EXPECT_TRUE(Has(page, "<tr align=LEFT>\n" + Cell("<BR>", "left") + "</tr>")) << page;
  // The visitor's line comes first, then the home team's with the star.
  EXPECT_TRUE(Has(page, Cell("") + Cell("Birch") + Cell("1") + "</tr>"));
  EXPECT_TRUE(Has(page, Cell("") + Cell("Ash") + Cell("2") + Cell("*") + "</tr>"));
}

TEST_F(PrintConferenceTest, TheOneLineScheduleOverEveryGame) {
  AddGame(m_teamIds[0], m_teamIds[1], "2019-09-01", 3, 1);
  // Status 2 and no scores: the page shows the start time, 07:30PM, where the home score would be,
  // and leaves the visitor's score empty.
  AddGame(m_teamIds[1], m_teamIds[0], "2019-09-01", -1, -1, 2);
  // Type 0 in place of the default 3, so its last cell is empty where the type 3 game above has a
  // star. Its date also brings a second month row.
  AddGame(m_teamIds[0], m_teamIds[1], "2019-10-05", 0, 2, 0, 0, 0);
  CTavrixRecordSet all(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  m_report.ConfFormatSQLStandingAllGames(all, m_ids);
  m_report.ConfPrintScheduleOneLine(all);
  const std::string page = m_report.Take();
  const std::string september = "<td nowrap  align=LEFT valign=TOP colspan=7><FONT SIZE=2><b>September</b></td>\n";
  const size_t month = page.find(september);
  ASSERT_NE(month, std::string::npos) << page;
  EXPECT_LT(month, page.find("Ash"));
  // The 1st shows its day after the month row; the second game that day does not.
  EXPECT_TRUE(Has(page, september + "</tr><tr align=LEFT bgcolor=\"#D5D5D5\">\n" + Bold("01") + Cell("Birch") +
                            Cell("1", "RIGHT") + Cell("&nbsp;&nbsp;", "CENTER") + Bold("Ash") + Bold("3", "RIGHT")))
      << page;
  EXPECT_TRUE(Has(page, Cell("&nbsp;") + Cell("Ash") + Cell("", "RIGHT") + Cell("&nbsp;&nbsp;", "CENTER") +
                            Cell("Birch") + Cell("07:30PM", "RIGHT") + Cell("&nbsp;*")));
  EXPECT_TRUE(Has(page, "<b>October</b>"));
  // The winner is bold, here the visitor with 2 to 0.
  EXPECT_TRUE(Has(page, Bold("05") + Bold("Birch") + Bold("2", "RIGHT") + Cell("&nbsp;&nbsp;", "CENTER") + Cell("Ash") +
                            Cell("0", "RIGHT") + Cell("")));
}

// Equal values share a rank, printed once, and the next rank counts the rows before it: 9, 9, 7
// gives 1, blank, 3. The limit applies to ranks and not to rows, so 5, 4, 4 with a top 2 prints
// three rows, while 5, 4, 3 prints two.
TEST_F(PrintConferenceTest, RanksTiesAndTheTopN) {
  CTavrixPOColumnArray columns;
  columns.AddColumn("V", "Value", SQL_NONE, "v");
  const struct {
    const char* what;
    const char* rows;
    int topN;
    std::vector<std::string> ranks;
  } cases[] = {
      {"9, 9, 7",
       "SELECT 1 AS t, 9 AS v, 0 AS d, 0 AS c UNION ALL SELECT 2, 9, 0, 0 UNION ALL SELECT 3, 7, 0, 0",
       5,
       {"1&nbsp;", "&nbsp;", "3&nbsp;"}},
      {"a tie at the limit prints both",
       "SELECT 1 AS t, 5 AS v, 0 AS d, 0 AS c UNION ALL SELECT 2, 4, 0, 0 UNION ALL SELECT 3, 4, 0, 0",
       2,
       {"1&nbsp;", "2&nbsp;", "&nbsp;"}},
      {"below the limit",
       "SELECT 1 AS t, 5 AS v, 0 AS d, 0 AS c UNION ALL SELECT 2, 4, 0, 0 UNION ALL SELECT 3, 3, 0, 0",
       2,
       {"1&nbsp;", "2&nbsp;"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CTavrixRecordSet query(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
    RankedRows(query, c.rows);
    EXPECT_EQ(m_report.DrawTableConference(&columns, &query, c.topN, 1, "", 0, "95%", 0, 0), 1);
    const std::string page = m_report.Take();
    std::vector<std::string> ranks;
    // The start of a row and its first cell, where the rank stands. The heading row can match too,
    // but its text starts bold and is passed over below.
    const std::string marker = "<tr>\n<td nowrap  align=RIGHT valign=TOP><FONT SIZE=2>";
    for (size_t at = page.find(marker); at != std::string::npos; at = page.find(marker, at + 1)) {
      const size_t start = at + marker.size();
      const std::string rank = page.substr(start, page.find("</td>", start) - start);
      if (rank.rfind("<b>", 0) != 0) ranks.push_back(rank);  // past the heading
    }
    EXPECT_EQ(ranks, c.ranks) << page;
  }
  // A query without rows must write nothing, not even a heading, and still return 1.
  CTavrixRecordSet none(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  RankedRows(none, "SELECT 1 AS t, 5 AS v, 0 AS d, 0 AS c WHERE 0");
  EXPECT_EQ(m_report.DrawTableConference(&columns, &none, 5, 1, "", 0, "95%", 0, 0), 1);
  EXPECT_EQ(m_report.Take(), "");
}

TEST_F(PrintConferenceTest, TheMinimumPerGameOfTheWorkingSet) {
  CTavrixPOColumnArray columns;
  columns.AddColumn("V", "Value", SQL_NONE, "v");
  // Stores the minimum in the pitched or the played setting, prints the table and returns which of
  // the four values appear as cells, highest first. The whole cell is matched, so the 5 of a
  // longer text does not count.
  const auto printed = [&](const char* field, uint32_t stored, bool pitched, int teamGames) {
    CVxRegistry settings;
    if (pitched)
      settings.PoSetConfMinPitched(&stored, "");
    else
      settings.PoSetConfMinPlayed(&stored, "");
    m_report.m_nTeamGames = teamGames;
    CTavrixRecordSet query(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
    RankedRows(query,
               "SELECT 1 AS t, 23 AS v, 0 AS d, 0 AS c UNION ALL SELECT 2, 22, 0, 0 UNION ALL SELECT 3, 5, 0, 0 "
               "UNION ALL SELECT 4, 4, 0, 0");
    m_report.DrawTableConference(&columns, &query, 10, 0, field, 0, "95%", 0, 0);
    const std::string page = m_report.Take();
    std::string values;
    for (const char* value : {"23", "22", "5", "4"}) {
      if (Has(page, Cell(value, "RIGHT"))) values += std::string(values.empty() ? "" : ",") + value;
    }
    return values;
  };
  // 72 is 7 innings and 2 outs: 23 outs a game.
  EXPECT_EQ(printed("P_PUTOUT", 72, true, 1), "23");
  // Half of 10 games: 5 stays, 4 goes.
  EXPECT_EQ(printed("V", 500, false, 10), "23,22,5");
  // With no games played the minimum would be 0 and all four values would reach it; the table has
  // to stay without them all the same.
  EXPECT_EQ(printed("V", 500, false, 0), "");
}

TEST_F(PrintConferenceTest, AHighsTableClosesWithARuleRowUnlessItHasOneRow) {
  const uint32_t game = AddGame(m_teamIds[0], m_teamIds[1], "2019-09-02", 2, 1);
  CTavrixPOColumnArray columns;
  columns.AddColumn("V", "Value", SQL_NONE, "v");
  const std::string closing = "<tr>\n<td nowrap  align=LEFT valign=TOP colspan=6><FONT SIZE=2><br></td>\n</tr>";
  for (const int rows : {1, 2}) {
    SCOPED_TRACE(rows);
    CTavrixRecordSet query(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
    // Birch was the visitor in this game, which is why the opponent is expected as "at Ash".
    const std::string row = Format("SELECT %u AS t, 4 AS v, '09/02/2019' AS d, %u AS c", m_teamIds[1], game);
    // UNION ALL keeps both identical rows, where UNION would merge them into one.
    RankedRows(query, rows == 1 ? row : row + " UNION ALL " + row);
    m_report.DrawTableConfHighLow(&columns, &query, "Goals", 5, 1, 0, 0);
    const std::string page = m_report.Take();
    EXPECT_TRUE(Has(page, Cell("Goals") + Cell("4", "RIGHT") + Cell("&nbsp;", "CENTER") + Cell("Birch") +
                              Cell("&nbsp;at Ash") + Cell("09/02/2019", "RIGHT")))
        << page;
    // Checks both ways: the closing row is present for two rows and absent for one.
    EXPECT_EQ(Has(page, closing), rows == 2);
  }
}

}  // namespace
