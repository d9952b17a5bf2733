/*
 * Checks the tables by period, the season records and the count of games played that the reports
 * build from database rows. The fixture writes those rows by SQL, a SectionReport prints one
 * section, and Take hands back the text, which must equal HTML put together by small helpers. Game
 * tables take the game from m_CompRec, which has to be read by GetRecord first. Season sections
 * take the selected games from the settings, so the selection has to be stored before the section
 * is printed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/Text.h"
#include "soccer/reports/tests/SocSectionsFixture.h"

namespace {

using namespace soc_sections_testing;
using platform::Format;

// The home team's name as the tables must print it, with its angle brackets, ampersand and quotes
// escaped.
constexpr char kHomeName[] = "&lt;b&gt;&amp;&quot;x&quot;";

// Games of the two teams with one player each.
class PeriodTablesTest : public SocSectionsTest {
 protected:
  PeriodTablesTest()
      : m_homePlayer(AddPlayer(m_home, "7", "Moore").GetAutoNumber()),
        m_visitorPlayer(AddPlayer(m_visitor, "9", "Diaz").GetAutoNumber()) {}

  void AddPlayerPeriod(uint32_t game, uint32_t player, int period, const std::string& columns,
                       const std::string& values) const {
    // The columns and values go into the statement as they stand, so both lists need the same
    // length and order. PLAYED is always 1.
    Sql(Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, %s) VALUES (%u, %u, %d, 1, %s)",
               columns.c_str(), player, game, period, values.c_str()));
  }
  void AddTeamPeriod(uint32_t game, uint32_t team, int period, const std::string& columns,
                     const std::string& values) const {
    // An older row for the same game, team and period is removed first, so the inserted values are
    // the only ones to be read, whether or not the game came with such a row.
    Sql(Format("DELETE FROM PERIODTOTALS WHERE COMPID = %u AND TMID = %u AND PERIODNUM = %d", game, team, period));
    Sql(Format("INSERT INTO PERIODTOTALS (COMPID, TMID, PERIODNUM, %s) VALUES (%u, %u, %d, %s)", columns.c_str(),
               game, team, period, values.c_str()));
  }

  // Headings, the rule over `ruleSpan` columns and the two rows.
  static std::string PeriodTable(const std::string& title, const std::vector<std::string>& periods, int ruleSpan,
                                 const std::string& firstRow, const std::string& secondRow) {
    // The rule has to span the label, the periods and the total: 5 columns for three periods, 4
    // for two.
    std::string headings = Heading(title, "LEFT");
    for (const std::string& period : periods) headings += Heading(period, "CENTER");
    return StandardTable(LeftRow(headings + Heading("Tot", "CENTER")) + LeftRow(Cell("<hr/>\n", "LEFT", ruleSpan)) +
                         LeftRow(firstRow) + LeftRow(secondRow));
  }
  // The caller gives the total as the last value; it is not added up here, so a wrong sum in the
  // report cannot be copied into the expected text.
  static std::string Values(const std::string& label, const std::vector<int>& values) {
    std::string cells = Cell(label, "LEFT");
    for (const int value : values) cells += Cell(std::to_string(value), "CENTER");
    return cells;
  }

  const uint32_t m_homePlayer;
  const uint32_t m_visitorPlayer;
};

TEST_F(PeriodTablesTest, GameTableReadsThePlayersOrTheTeamTotalsByEntryMode) {
  // The record names one period, yet the expected table goes on to OT1, as the home player has a
  // row for period 3. The headings therefore cannot come from this number alone.
  const uint32_t game = AddSoccerGame(EM_PLAY_BY_PLAY, [](CVXSocCompRec& record) { record.SetNumPeriods(1); });
  const uint32_t boxGame = AddSoccerGame(EM_BOX_GAME_TOTALS);
  // Total shots add up the four shot columns: 1 + 2 + 1 + 1 = 5 in the first period and 1 in the
  // third, so the row reads 5, 0, 1 and the total 6.
  AddPlayerPeriod(game, m_homePlayer, 1, "SNOG, SOG, POST, CROSSBAR, CK", "1, 2, 1, 1, 4");
  AddPlayerPeriod(game, m_homePlayer, 3, "SNOG, SOG, POST, CROSSBAR, CK", "0, 1, 0, 0, 0");
  AddPlayerPeriod(game, m_visitorPlayer, 2, "SNOG, SOG, POST, CROSSBAR, CK", "2, 0, 0, 0, 1");
  // A decoy: this game was entered as box totals, so the 9s of a player's row must not show up in
  // its tables.
  AddPlayerPeriod(boxGame, m_homePlayer, 1, "SOG, CK", "9, 9");
  AddTeamPeriod(boxGame, m_home, 1, "TM_SNOG, TM_SOG, TM_POST, TM_CROSS, TM_CK", "1, 1, 1, 1, 2");
  AddTeamPeriod(boxGame, m_home, 2, "TM_SOG, TM_CK", "3, 1");
  AddTeamPeriod(boxGame, m_visitor, 2, "TM_SOG, TM_CK", "2, 4");
  // The opposite decoy: in the play-by-play game the players' rows count, so the visitors' first
  // period must stay 0 in spite of these 8s.
  AddTeamPeriod(game, m_visitor, 1, "TM_SOG, TM_CK", "8, 8");
  struct SCase {
    const char* name;
    uint32_t game;
    const char* stat;
    std::string table;
  };
  const SCase cases[] = {
      {"PlayerShots", game, "TOT_SHOTS",
       PeriodTable("Shots By Periods", {"1st", "2nd", "OT1"}, 5, Values("Visitors", {0, 2, 0, 2}),
                   Values(kHomeName, {5, 0, 1, 6}))},
      {"PlayerCorners", game, "CK",
       PeriodTable("Corner Kicks", {"1st", "2nd", "OT1"}, 5, Values("Visitors", {0, 1, 0, 1}),
                   Values(kHomeName, {4, 0, 0, 4}))},
      {"TeamShots", boxGame, "TOT_SHOTS",
       PeriodTable("Shots By Periods", {"1st", "2nd"}, 4, Values("Visitors", {0, 2, 2}), Values(kHomeName, {4, 3, 7}))},
      {"TeamCorners", boxGame, "CK",
       PeriodTable("Corner Kicks", {"1st", "2nd"}, 4, Values("Visitors", {0, 4, 4}), Values(kHomeName, {2, 1, 3}))},
  };
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.name);
    SectionReport report(100);
    report.m_CompRec.SetAutoNumber(test.game);
    ASSERT_EQ(report.m_CompRec.GetRecord(), 1);
    // The title follows from the statistic's first letter, T for TOT_SHOTS. The last two arguments
    // ask for a table of its own and for the rule; the next test passes 0 for both.
    report.PrintGamePeriodTable(test.stat[0] == 'T' ? "Shots By Periods" : "Corner Kicks", test.stat, 1, 1);
    EXPECT_EQ(report.Take(), test.table);
  }
}

TEST_F(PeriodTablesTest, GameTableWithoutItsOwnTableOrRule) {
  const uint32_t game = AddSoccerGame();
  AddPlayerPeriod(game, m_homePlayer, 2, "F", "3");
  SectionReport report(100);
  report.m_CompRec.SetAutoNumber(game);
  ASSERT_EQ(report.m_CompRec.GetRecord(), 1);
  report.PrintGamePeriodTable("Fouls", "F", 0, 0);
  // Without its own table the section is bare rows for a table that the caller has open, and there
  // is no rule row between the headings and the values.
  EXPECT_EQ(report.Take(), LeftRow(Heading("Fouls", "LEFT") + Heading("1st", "CENTER") + Heading("2nd", "CENTER") +
                                   Heading("Tot", "CENTER")) +
                               LeftRow(Values("Visitors", {0, 0, 0})) + LeftRow(Values(kHomeName, {0, 3, 3})));
}

// A player-entered and a box-score game with equal first-half sums count both.
TEST_F(PeriodTablesTest, SeasonTableCountsEveryGame) {
  const uint32_t game = AddSoccerGame(EM_PLAY_BY_PLAY);
  const uint32_t boxGame = AddSoccerGame(EM_BOX_GAME_TOTALS);
  const uint32_t otherGame = AddSoccerGame(EM_PLAY_BY_PLAY);
  // The home player's 3 corner kicks here equal the box-score game's 3 below. The table must show
  // 3 + 3 = 6 for the first half; if equal rows were merged it would show 3.
  AddPlayerPeriod(game, m_homePlayer, 1, "CK, SV", "3, 2");
  AddPlayerPeriod(game, m_homePlayer, 2, "CK, SV", "1, 0");
  AddPlayerPeriod(game, m_visitorPlayer, 1, "CK, SV", "1, 5");
  AddTeamPeriod(boxGame, m_home, 1, "TM_CK, TM_SV", "3, 1");
  // Opponents are the other side of the selected games: 1 + 2 = 3 corner kicks and 5 + 1 = 6 saves
  // in the first half.
  AddTeamPeriod(boxGame, m_visitor, 1, "TM_CK, TM_SV", "2, 1");
  // A box-score game's player rows and an unselected game stay out.
  AddPlayerPeriod(boxGame, m_homePlayer, 1, "CK, SV", "7, 7");
  AddPlayerPeriod(otherGame, m_homePlayer, 1, "CK, SV", "7, 7");
  m_settings.PoSetSelCompIdArray({game, boxGame}, "");
  struct SCase {
    const char* stat;
    std::string table;
  };
  const SCase cases[] = {
      {"CK", PeriodTable("Corner Kicks", {"1st", "2nd"}, 4, Values(kHomeName, {6, 1, 7}),
                         Values("Opponents", {3, 0, 3}))},
      {"SV", PeriodTable("Saves By Periods", {"1st", "2nd"}, 4, Values(kHomeName, {3, 0, 3}),
                         Values("Opponents", {6, 0, 6}))},
  };
  for (const SCase& test : cases) {
    SCOPED_TRACE(test.stat);
    SectionReport report(304, TTmID(m_home));
    report.PrintSeasonPeriodTable(test.stat[0] == 'C' ? "Corner Kicks" : "Saves By Periods", test.stat, 1, 1);
    EXPECT_EQ(report.Take(), test.table);
  }
}

TEST_F(PeriodTablesTest, SeasonRecordsByVenueAndConference) {
  // Makes a game with its whole score in period 1 and returns its id. The location says whose site
  // it is, so the home team of the record need not be the one playing at home.
  const auto game = [&](uint32_t home, uint32_t visitor, int32_t location, uint32_t type, int homeGoals,
                        int visitorGoals) {
    const uint32_t id = AddSoccerGame(EM_PLAY_BY_PLAY, [&](CVXSocCompRec& record) {
      record.SetHomeTMID(home);
      record.SetVisitorTMID(visitor);
      record.SetLocation(location);
      record.SetCompTypeID(type);
    });
    AddPeriod(id, home, 1, homeGoals);
    AddPeriod(id, visitor, 1, visitorGoals);
    return id;
  };
  const uint32_t conference = CTavrixDBCompRec::kConferenceCompType;
  // Seen from m_home these are a home win, an away loss, a neutral tie and a home win, which gives
  // 2-1-1 overall in the order wins, losses, ties. The first and third are conference games, hence
  // 1-0-1 and 1-1-0 in the rows below.
  const std::vector<uint32_t> games = {
      game(m_home, m_visitor, CTavrixDBCompRec::LOC_HOME, conference, 2, 1),
      game(m_visitor, m_home, CTavrixDBCompRec::LOC_HOME, 2, 1, 0),
      game(m_home, m_visitor, CTavrixDBCompRec::LOC_NEUTRAL, conference, 1, 1),
      // At the visitor's site: a home game of the visiting team.
      game(m_visitor, m_home, CTavrixDBCompRec::LOC_VISITOR, 1, 0, 3),
      game(m_home, m_visitor, CTavrixDBCompRec::LOC_HOME, 2, 4, 0),
  };
  // The last game is not selected.
  m_settings.PoSetSelCompIdArray({games[0], games[1], games[2], games[3]}, "");
  SectionReport report(302, TTmID(m_home));
  report.PrintSeasonRecords(TTmID(m_home));
  const auto bold = [](const std::string& text, const std::string& align) {
    return "<td nowrap  align=" + align + " valign=TOP><FONT SIZE=2><b>" + text + "</b></td>\n";
  };
  const auto record = [](const std::string& label, const std::vector<std::string>& records) {
    std::string cells = Cell(label, "LEFT");
    for (const std::string& text : records) cells += Cell(text, "CENTER");
    return BareRow(cells);
  };
  EXPECT_EQ(report.Take(),
            "<table border=0 width=95% CELLPADDING = 0 CELLSPACING = 0><br/>\n" +
                Table("45%", BareRow(bold("Record:", "LEFT") + bold("Overall", "CENTER") + bold("Home", "CENTER") +
                                     bold("Away", "CENTER") + bold("Neutral", "CENTER")) +
                                 record("All Games", {"(2-1-1)", "(2-0-0)", "(0-1-0)", "(0-0-1)"}) +
                                 record("Conference", {"(1-0-1)", "(1-0-0)", "(0-0-0)", "(0-0-1)"}) +
                                 record("Non-Conference", {"(1-1-0)", "(1-0-0)", "(0-1-0)", "(0-0-0)"})) +
                "</table>\n");
}

TEST_F(PeriodTablesTest, TeamGamesPlayedCountsEachSelectedGameOnce) {
  const uint32_t first = AddSoccerGame();
  const uint32_t second = AddSoccerGame();
  const uint32_t unselected = AddSoccerGame();
  const uint32_t teammate = AddPlayer(m_home, "8", "Ames").GetAutoNumber();
  const auto played = [&](uint32_t game, uint32_t player, int period, int value) {
    Sql(Format("INSERT INTO SEASONPLAYED (COMPID, PLRID, PERIODNUM, COMPPLAYED) VALUES (%u, %u, %d, %d)", game, player,
               period, value));
  };
  // The first game has three rows for the home team, from two periods and two players, but may
  // count once. With the second game, where only the teammate played, the answer is 2.
  played(first, m_homePlayer, 1, 1);
  played(first, m_homePlayer, 2, 1);
  played(first, teammate, 1, 1);
  played(second, teammate, 1, 1);
  played(unselected, m_homePlayer, 1, 1);
  played(first, m_visitorPlayer, 1, 1);
  m_settings.PoSetSelCompIdArray({first, second}, "");
  SectionReport report(304, TTmID(m_home));
  EXPECT_EQ(report.GetTeamGamesPlayed(TTmID(m_home)), 2);
  EXPECT_EQ(report.GetTeamGamesPlayed(TTmID(m_visitor)), 1);
  // The same report has to follow the changed selection, so the count is taken anew at each call.
  // No visiting player has a row in this game, which gives 0.
  m_settings.PoSetSelCompIdArray({unselected}, "");
  EXPECT_EQ(report.GetTeamGamesPlayed(TTmID(m_visitor)), 0);
}

}  // namespace
