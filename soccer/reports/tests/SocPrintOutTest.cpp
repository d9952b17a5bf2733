/*
 * Checks the markup that the soccer report sections write, calling each section on its own and
 * comparing its text with cells and rows built by the fixture's helpers. A SectionReport collects
 * the output in memory, and Take hands over what was written since the last call. Game data reach
 * a section through setters on m_CompRec or through rows in the season database. Settings and the
 * rules file are written before a report is constructed, so loops over cases build a new report
 * each time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"
#include "soccer/reports/tests/SocSectionsFixture.h"

namespace {

using namespace soc_sections_testing;
using platform::COleDateTime;

// The home team's short name as a page must show it. The fixture's name holds angle brackets, an
// ampersand and quotes, so tests that print it check the escaping too.
constexpr char kHomeName[] = "&lt;b&gt;&amp;&quot;x&quot;";

using SocPrintOutTest = SocSectionsTest;

TEST_F(SocPrintOutTest, NamesItselfAfterTheCatalogueAndTheProgram) {
  SectionReport report(102);
  EXPECT_EQ(report.GetReportTitleName(), "Box Score Official");
  EXPECT_EQ(report.GetSportsMetaName(), "Tavrix_SO_Reports, 5.10.0.0");
  EXPECT_EQ(report.m_strSeason, kSeason);
  EXPECT_EQ(report.m_nMaxGamesPlayed, 0);
}

// A period beyond the season's number is an overtime, counted from 1: with 4 periods, period 5 is
// OT1 and period 7 is OT3. Without a rules file the number of periods is 2.
TEST_F(SocPrintOutTest, PeriodLabelsFollowTheSeasonsOwnRules) {
  struct SCase {
    int periods;  // of the season's rules file; 0 for none
    std::vector<std::string> labels;
  };
  // The case without a file has to stand first, since the later ones leave their Rules.ini in the
  // season's folder for the rest of the test.
  const SCase cases[] = {
      {0, {"1st", "2nd", "OT1", "OT2", "OT3", "OT4", "OT5"}},
      {4, {"1st", "2nd", "3rd", "4th", "OT1", "OT2", "OT3"}},
      {6, {"1st", "2nd", "3rd", "4th", "5th", "6th", "OT1"}},
  };
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.periods);
    if (test.periods) WriteSeasonRules(test.periods);
    SectionReport report(100);
    EXPECT_EQ(report.m_nNumberOfPeriods, test.periods ? test.periods : 2);
    std::vector<std::string> labels;
    for (int period = 1; period <= 7; ++period) labels.push_back(report.GetPeriodLabel(period));
    EXPECT_EQ(labels, test.labels);
  }
}

// The stored setting is trimmed and a lone 0 becomes an empty string, so " 0 " reads as no
// selection while " 1,3 " keeps its list.
TEST_F(SocPrintOutTest, SelectedPeriodsWithoutBlanksAndNoneForZero) {
  const std::pair<const char*, const char*> cases[] = {{" 0 ", ""}, {"0", ""}, {" 1,3 ", "1,3"}, {"", ""}};
  for (const auto& [setting, periods] : cases) {
    SCOPED_TRACE(setting);
    m_settings.PoSetSelPeriodsArray(setting, "");
    EXPECT_EQ(SectionReport(600).GetSelectedPeriods(), periods);
  }
}

// The visitor is printed before the home team. Only the team ids are set here, so the names come
// from the team records that the fixture filled. Record, arena and city are escaped.
TEST_F(SocPrintOutTest, GameHeaderShowsTeamsDateLengthAndSite) {
  SectionReport report(100);
  CVXSocCompRec& game = report.m_CompRec;
  game.SetHomeTMID(m_home);
  game.SetVisitorTMID(m_visitor);
  game.SetVisitorRecord("3-1");
  game.SetHomeRecord("2-2 <x>");
  game.SetDate(COleDateTime(2019, 9, 4, 19, 0, 0));
  game.SetAttendance(1250);
  game.SetStartTime(COleDateTime(2019, 9, 4, 19, 0, 0));
  // From 19:00:00 to 20:35:40 the seconds are dropped, not rounded up, which gives 1:35.
  game.SetEndTime(COleDateTime(2019, 9, 4, 20, 35, 40));
  game.m_sArena = "Field <A>";
  game.SetCity("Ann & Arbor");
  game.SetState("MI");
  report.PrintGameHeader();
  EXPECT_EQ(report.Take(),
            StandardTable(LeftRow(Cell(std::string("<b>Visitors</b>(3-1) vs <b>") + kHomeName + "</b>(2-2 &lt;x&gt;)",
                                       "LEFT")) +
                          LeftRow(Cell("Date: 9/4/2019&nbsp;&nbsp;&nbsp;Attendance: 1250", "LEFT")) +
                          LeftRow(Cell("Length of Match: 1:35", "LEFT")) +
                          LeftRow(Cell("Site: Field &lt;A&gt;&nbsp;&nbsp;Ann &amp; Arbor, MI", "LEFT"))));
}

// Pins the header's text for missing and unusual values. Minutes below 10 get a leading zero, so a
// null time, whose parts read -1, prints as -1:0-1. A state of blanks is dropped together with its
// comma, whereas " MI" keeps its own blank after the one that follows the comma.
TEST_F(SocPrintOutTest, GameHeaderEdgeCases) {
  const COleDateTime start(2019, 9, 4, 19, 0, 0);
  COleDateTime none;
  none.SetStatus(COleDateTime::null);
  struct SCase {
    const char* name;
    COleDateTime date;
    COleDateTime end;
    const char* state;
    const char* dateLine;
    const char* lengthLine;
    const char* siteLine;
  };
  // The length is taken from full dates and times: from 19:00 to 1:10 of the next day is 6:10, not
  // a negative value.
  const SCase cases[] = {
      {"LeadingZeroOfMinutes", start, COleDateTime(2019, 9, 4, 20, 5, 59), "  ", "Date: 9/4/2019",
       "Length of Match: 1:05", "Site: &nbsp;&nbsp;"},
      {"NullDateAndEnd", none, none, " MI", "Date: -1/-1/-1", "Length of Match: -1:0-1", "Site: &nbsp;&nbsp;,  MI"},
      {"OverMidnight", start, COleDateTime(2019, 9, 5, 1, 10, 0), "", "Date: 9/4/2019", "Length of Match: 6:10",
       "Site: &nbsp;&nbsp;"},
  };
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.name);
    SectionReport report(100);
    report.m_CompRec.SetDate(test.date);
    report.m_CompRec.SetStartTime(start);
    report.m_CompRec.SetEndTime(test.end);
    report.m_CompRec.SetState(test.state);
    report.PrintGameHeader();
    const std::string page = report.Take();
    EXPECT_NE(page.find(Cell(std::string(test.dateLine) + "&nbsp;&nbsp;&nbsp;Attendance: 0", "LEFT")),
              std::string::npos);
    EXPECT_NE(page.find(Cell(test.lengthLine, "LEFT")), std::string::npos);
    EXPECT_NE(page.find(Cell(test.siteLine, "LEFT")), std::string::npos);
  }
}

// The score table of a game of two halves: home 1-1, visitor 0-1 by periods.
class ScoreByPeriodsTest : public SocSectionsTest {
 protected:
  ScoreByPeriodsTest() : m_game(AddSoccerGame()) { SelectGames({m_game}); }

  // Loads the stored game by its number, then sets the forfeit on the loaded record only, so the
  // database keeps the game unchanged from one case to the next.
  std::string ScoreTable(int reportID, int forfeit, int withHeading) {
    SectionReport report(reportID);
    report.m_CompRec.SetAutoNumber(m_game);
    EXPECT_EQ(report.m_CompRec.GetRecord(), 1);
    report.m_CompRec.SetForfeit(forfeit);
    report.PrintScoreByPeriods(TTmID(m_home), "95%", withHeading);
    return report.Take();
  }

  const uint32_t m_game;
};

// The sums of the periods are 1 + 1 = 2 for the home team and 0 + 1 = 1 for the visitor. In the
// in-game reports a forfeit adds a cell to both rows, with the word only for the team that
// forfeits.
TEST_F(ScoreByPeriodsTest, ForfeitTurnsTheTotalsOfInGameReports) {
  AddPeriod(m_game, m_home, 1, 1);
  AddPeriod(m_game, m_home, 2, 1);
  AddPeriod(m_game, m_visitor, 1, 0);
  AddPeriod(m_game, m_visitor, 2, 1);
  const std::string heading =
      BareRow(Heading("Teams", "LEFT") + Heading("1st", "CENTER") + Heading("2nd", "CENTER") +
              Heading("TOTAL", "CENTER"));
  struct SCase {
    const char* name;
    int reportID;
    int forfeit;
    std::string visitorEnd;
    std::string homeEnd;
  };
  // With forfeit 1 the home team loses its lead of 2 to 1: its total turns to 0 while its period
  // cells stay 1 and 1. Report 302 gets the same forfeit and still shows 2.
  const SCase cases[] = {
      {"HomeForfeit", 100, 1, Cell("1", "CENTER") + Cell("&nbsp;", "LEFT"),
       Cell("0", "CENTER") + Cell("forfeit", "LEFT")},
      // The visitor is behind: a forfeit by the visitor keeps the score.
      {"VisitorForfeit", 101, 2, Cell("1", "CENTER") + Cell("forfeit", "LEFT"),
       Cell("2", "CENTER") + Cell("&nbsp;", "LEFT")},
      {"NoForfeit", 102, 0, Cell("1", "CENTER"), Cell("2", "CENTER")},
      // Other reports end each row with the sum of its periods.
      {"NotInGame", 302, 1, Cell("1", "CENTER"), Cell("2", "CENTER")},
  };
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(ScoreTable(test.reportID, test.forfeit, 1),
              Table("95%", heading +
                               BareRow(Cell("Visitors", "LEFT") + Cell("0", "CENTER") + Cell("1", "CENTER") +
                                       test.visitorEnd) +
                               BareRow(Cell(kHomeName, "LEFT") + Cell("1", "CENTER") + Cell("1", "CENTER") +
                                       test.homeEnd)));
  }
}

// A game with only period 1 still gets two period cells, the second showing 0. Goals of periods 0
// and 13 count neither in a cell nor in the total, so the home row ends with 2 and not with 2 + 5
// + 7 = 14.
TEST_F(ScoreByPeriodsTest, OnePeriodGetsAnExtraCellAndPeriodsOutsideTheTableStayOut) {
  AddPeriod(m_game, m_home, 1, 2);
  AddPeriod(m_game, m_visitor, 1, 1);
  AddPeriod(m_game, m_home, 0, 5);
  AddPeriod(m_game, m_home, 13, 7);
  EXPECT_EQ(ScoreTable(100, 0, 0),
            Table("95%", BareRow(Cell("Visitors", "LEFT") + Cell("1", "CENTER") + Cell("0", "CENTER") +
                                 Cell("1", "CENTER")) +
                             BareRow(Cell(kHomeName, "LEFT") + Cell("2", "CENTER") + Cell("0", "CENTER") +
                                     Cell("2", "CENTER"))));
}

// Four regular periods make period 5 the first overtime. Periods without a stored score print 0:
// the visitor has only period 2, yet gets five period cells. The heading row carries the table's
// name, and the team passed in takes the last row.
TEST_F(ScoreByPeriodsTest, ShotChartScoreTableNamesPeriodsAfterTheSeason) {
  WriteSeasonRules(4);
  for (int period = 1; period <= 5; ++period) AddPeriod(m_game, m_home, period, period == 5 ? 1 : 0);
  AddPeriod(m_game, m_visitor, 2, 3);
  SectionReport report(600);
  report.PrintPeriodScoreTable(TTmID(m_visitor), "50%", 1);
  const auto zeros = [](int count) {
    std::string cells;
    for (int i = 0; i < count; ++i) cells += Cell("0", "CENTER");
    return cells;
  };
  EXPECT_EQ(report.Take(),
            Table("50%", BareRow(Cell("SCORE BY PERIODS", "LEFT") + Cell("1st", "CENTER") + Cell("2nd", "CENTER") +
                                 Cell("3rd", "CENTER") + Cell("4th", "CENTER") + Cell("OT1", "CENTER") +
                                 Cell("TOTAL", "CENTER")) +
                             BareRow(Cell(kHomeName, "LEFT") + zeros(4) + Cell("1", "CENTER") + Cell("1", "CENTER")) +
                             BareRow(Cell("Visitors", "LEFT") + Cell("0", "CENTER") + Cell("3", "CENTER") + zeros(3) +
                                     Cell("3", "CENTER"))));
}

// Names are trimmed, blank ones skipped and the rest escaped before they are joined, so a missing
// middle referee leaves no stray comma. With no names the label is still printed.
TEST_F(SocPrintOutTest, RefereesJoinTheNamesGiven) {
  struct SCase {
    const char* referees[3];
    std::string names;
  };
  const SCase cases[] = {
      {{"Ann", "", "Cy"}, "Ann, Cy"},
      {{"Ann", "Bo", "Cy"}, "Ann, Bo, Cy"},
      {{"", "", ""}, ""},
      {{"  O'Neil <Jr>", " ", "Cy"}, "O&#39;Neil &lt;Jr&gt;, Cy"},
  };
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.names);
    SectionReport report(100);
    report.m_CompRec.m_sReferee1 = test.referees[0];
    report.m_CompRec.m_sReferee2 = test.referees[1];
    report.m_CompRec.m_sReferee3 = test.referees[2];
    report.PrintReferees();
    EXPECT_EQ(report.Take(), StandardTable(LeftRow(Cell("<b>Referees:</b> " + test.names, "LEFT"))));
  }
}

// A RESULT of 2 counts as made and 1 as an attempt that was not, while 0 and 3 are no attempts at
// all. In VisitorWins the home results 2, 1, 2, 1, 2, 3 therefore give 3/5, and in HomeWins the
// visitor's 1, 0 give 0/1. Without a winner there is no line.
TEST_F(SocPrintOutTest, ShootoutLineNamesTheWinnerFirst) {
  const uint32_t game = AddSoccerGame();
  std::vector<uint32_t> visitors;
  std::vector<uint32_t> homes;
  for (int i = 0; i < 6; ++i) {
    visitors.push_back(AddPlayer(m_visitor, std::to_string(10 + i), "V").GetAutoNumber());
    homes.push_back(AddPlayer(m_home, std::to_string(20 + i), "H").GetAutoNumber());
  }
  // Replaces the whole shootout, so no case sees the kicks of the one before. ORD runs on from the
  // visitor's kicks into the home team's, and each result needs a player of its own.
  const auto kicks = [&](const std::vector<int>& visitorResults, const std::vector<int>& homeResults) {
    Sql("DELETE FROM SHOOTOUT");
    int order = 0;
    for (size_t i = 0; i < visitorResults.size(); ++i) {
      Sql(platform::Format("INSERT INTO SHOOTOUT (COMPID, ORD, PLRID, RESULT) VALUES (%u, %d, %u, %d)", game, ++order,
                           visitors[i], visitorResults[i]));
    }
    for (size_t i = 0; i < homeResults.size(); ++i) {
      Sql(platform::Format("INSERT INTO SHOOTOUT (COMPID, ORD, PLRID, RESULT) VALUES (%u, %d, %u, %d)", game, ++order,
                           homes[i], homeResults[i]));
    }
  };
  struct SCase {
    const char* name;
    std::vector<int> visitor;
    std::vector<int> home;
    std::string line;
  };
  const SCase cases[] = {
      {"VisitorWins", {2, 2, 1, 2, 2}, {2, 1, 2, 1, 2, 3},
       Cell("<b>Shootout:</b> ABC wins (4/5) over XYZ (3/5)", "LEFT")},
      {"HomeWins", {1, 0}, {2}, Cell("<b>Shootout:</b> XYZ wins (1/1) over ABC (0/1)", "LEFT")},
      {"EqualMade", {2, 1, 2}, {2, 2, 1}, ""},
      {"NoKicks", {}, {}, ""},
  };
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.name);
    kicks(test.visitor, test.home);
    SectionReport report(100);
    report.m_CompRec.SetAutoNumber(game);
    ASSERT_EQ(report.m_CompRec.GetRecord(), 1);
    report.PrintShootoutLine();
    EXPECT_EQ(report.Take(), test.line);
  }
  SectionReport noGame(100);
  noGame.PrintShootoutLine();
  EXPECT_EQ(noGame.Take(), "");
}

// The rows come without a table around them, so a caller has to print them inside an open one.
TEST_F(SocPrintOutTest, BlankRowsHoldOneLineBreakEach) {
  SectionReport report(100);
  report.AddBlankRows(2);
  const std::string row = LeftRow("<td nowrap  align=LEFT valign=TOP><FONT SIZE=2><br/>\n</td>\n");
  EXPECT_EQ(report.Take(), row + row);
}

// A table of player rows of a team's players in the games, and its totals.
class ColumnTableTest : public SocSectionsTest {
 protected:
  // Texts use SQL_FIRST and counts are summed, since the rows are grouped by player or by team.
  // OFFSIDE, added with trailing zeros, shows in no expected row, which leaves five visible
  // columns. Columns added without an alignment are printed to the right.
  ColumnTableTest() : m_game(AddSoccerGame()), m_otherGame(AddSoccerGame()) {
    m_columns.AddColumn("NUMBER", "No", SQL_FIRST, "", POJ_LEFT);
    m_columns.AddColumn("LASTNAME", "Player", SQL_FIRST, "", POJ_LEFT);
    m_columns.AddColumn("PLAYED", "GP", SQL_SUM, "");
    m_columns.AddColumn("STARTED", "GS", SQL_SUM, "", POJ_CENTER);
    m_columns.AddColumn("G", "G", SQL_SUM, "");
    m_columns.AddColumn("OFFSIDE", "OF", SQL_SUM, "", POJ_RIGHT, 0, 0);
    SelectGames({m_game, m_otherGame});
  }

  // Plays the player in the games, starting in the first as `started` says.
  uint32_t Play(const std::string& number, const std::string& name, int games, int started, int goals) {
    const uint32_t player = AddPlayer(m_home, number, name).GetAutoNumber();
    // The start and the goals go into the first game alone, so a player's sums equal the
    // arguments, and PLAYED adds up to `games`. Only two games exist, so `games` is at most 2.
    for (int i = 0; i < games; ++i) {
      Sql(platform::Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, STARTED, G) "
                           "VALUES (%u, %u, 1, 1, %d, %d)",
                           player, i ? m_otherGame : m_game, i ? 0 : started, i ? 0 : goals));
    }
    return player;
  }

  // The rows of the players (or with `totals` the team's row under a label
  // over two columns), starters first.
  void PrintRows(SectionReport& report, int totals, int markSubstitutes) {
    CTavrixRecordSet recordset(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
    m_columns.FormatSQLBasic(recordset, 1);
    const std::string database = GTavrixNameGenerator::GetSeasonDBPath(kSeason).string();
    recordset.AddTable(database, "ROSTERS");
    recordset.AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
    recordset.AddWhereCriteria("TMID", "=", m_home);
    recordset.AddWhereCriteria("NUMBER <> 'TM'");
    // Grouping by team folds all players into one row of sums; grouping by player gives one row
    // each.
    recordset.AddGroupByField(totals ? "TMID" : "ROSTERS.PLRID");
    // Starters have to come first, because the Substitutes row is put before the first player
    // without a start. NUMBER then orders the players of either group.
    recordset.AddOrderByField("STARTED", 0);
    recordset.AddOrderByField("NUMBER");
    recordset.OpenBuildString(4, 8);
    report.PrintColumnTable(m_columns, recordset, totals, 0, totals ? 2 : 0, markSubstitutes);
  }

  static std::string ValueCell(const std::string& text, const std::string& align) {
    return "<td nowrap  align=" + align + "><FONT SIZE=2>" + text + "</td>\n";
  }
  static std::string PlayerRow(const std::string& number, const std::string& name, const std::string& played,
                               const std::string& started, const std::string& goals) {
    return BareRow(ValueCell(number, "LEFT") + ValueCell(name, "LEFT") + ValueCell(played, "RIGHT") +
                   ValueCell(started, "CENTER") + ValueCell(goals, "RIGHT"));
  }
  static std::string HeadingRows() {
    return BareRow(Heading("No", "LEFT") + Heading("Player", "LEFT") + Heading("GP", "RIGHT") +
                   Heading("GS", "CENTER") + Heading("G", "RIGHT")) +
           "<tr>\n<td nowrap  align=CENTER valign=CENTER colspan=5><FONT SIZE=3><hr/>\n</td>\n</tr>";
  }

  const uint32_t m_game;
  const uint32_t m_otherGame;
  CTavrixPOColumnArray m_columns;
};

// Players 7 and 9 started, so the label stands once, before player 3. It is written inside that
// player's row, which is then closed and begun again for the cells; hence the row end in the
// expected text.
TEST_F(ColumnTableTest, SubstitutesRowStandsBeforeTheFirstWhoDidNotStart) {
  Play("7", "O'Neil", 1, 1, 2);
  Play("9", "Adams", 2, 1, 0);
  Play("3", "<Sub>", 1, 0, 1);
  Play("4", "Later", 1, 0, 0);
  SectionReport report(100);
  PrintRows(report, 0, 1);
  EXPECT_EQ(report.Take(), HeadingRows() + PlayerRow(" 7", "O&#39;Neil", "1", "1", "2") +
                               PlayerRow(" 9", "Adams", "2", "1", "0") +
                               BareRow(Cell("--------<b>Substitutes</b>--------", "CENTER", 7) + "</tr><tr>\n" +
                                       ValueCell(" 3", "LEFT") + ValueCell("&lt;Sub&gt;", "LEFT") +
                                       ValueCell("1", "RIGHT") + ValueCell("0", "CENTER") + ValueCell("1", "RIGHT")) +
                               PlayerRow(" 4", "Later", "1", "0", "0"));
}

// The players appeared in 1 and 2 games. The sum is 3, but reports 300 and 301 show the maximum,
// 2, and leave the starts blank. Goals are summed in all three reports, 2 + 1 = 3.
TEST_F(ColumnTableTest, SeasonIndividualTotalsShowTheMostGamesPlayedAndNoStarts) {
  Play("7", "Moore", 1, 1, 2);
  Play("9", "Adams", 2, 1, 1);
  struct SCase {
    int reportID;
    std::string totalsPlayed;
    std::string totalsStarted;
  };
  // Report 304 prints the totals as summed.
  const SCase cases[] = {{300, "2", " "}, {301, "2", " "}, {304, "3", "2"}};
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.reportID);
    SectionReport report(test.reportID);
    // The player rows go first on the same report object, since the totals query is grouped by
    // team and yields the sum 3, not the highest count of one player.
    PrintRows(report, 0, 0);
    PrintRows(report, 1, 0);
    EXPECT_EQ(report.Take(), HeadingRows() + PlayerRow(" 7", "Moore", "1", "1", "2") +
                                 PlayerRow(" 9", "Adams", "2", "1", "1") +
                                 BareRow(Cell("", "LEFT") + Cell("<b>Total:</b>", "LEFT") +
                                         ValueCell(test.totalsPlayed, "RIGHT") +
                                         ValueCell(test.totalsStarted, "CENTER") + ValueCell("3", "RIGHT")));
  }
}

}  // namespace
