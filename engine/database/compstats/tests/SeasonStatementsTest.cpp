/*
 * Runs the season statements on the fixture's tables and reads the results back as text. The
 * SEASONPLAYED tests first store a selection of games in the registry, because
 * UpdateSeasonPlayedTable takes no argument and finds the games there; the stat rows added with
 * AddStats are its input. The last test moves and deletes player rows of SEASON and lists the
 * fields of a table. The ini path and the sport abbreviation are static state, so the fixture puts
 * both back after each test.
 */
#include <gtest/gtest.h>

#include "engine/database/compstats/SeasonStatements.h"
#include "engine/database/compstats/testing/CompStatsFixture.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"

namespace compstats_testing {
namespace {

using Strings = std::vector<std::string>;

class SeasonStatementsTest : public CompStatsTest {
 protected:
  // The root folder belongs to the base class, so it exists before this body runs.
  SeasonStatementsTest() { platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini"); }
  ~SeasonStatementsTest() override {
    platform::AppProfile::SetIniPath({});
    // Reset after every test, because the baseball test changes the abbreviation and the next test
    // in the process would inherit it.
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  }

  // ASSERT_EQ needs a void function, and when it fails it leaves only this helper; the calling
  // test runs on.
  static void SelectGames(const CVxRegistry::IdArray& games) {
    CVxRegistry registry;
    ASSERT_EQ(registry.PoSetSelCompIdArray(games, ""), 1);
  }
  // "plrid:period:played:started:confstarted:goalieplayed:goaliestarted" of the game's rows.
  Strings Flags(uint32_t game) const {
    // Joining a NULL with || makes the whole text NULL, so IFNULL writes "-" instead. That keeps
    // an unset flag apart from a stored 0.
    return Query(platform::Format(
        "SELECT PLRID || ':' || PERIODNUM || ':' || IFNULL(COMPPLAYED, '-') || ':' || IFNULL(COMPSTARTED, '-') || ':' "
        "|| IFNULL(COMPCONFSTARTED, '-') || ':' || IFNULL(COMPGOALIEPLAYED, '-') || ':' || "
        "IFNULL(COMPGOALIESTARTED, '-') FROM SEASONPLAYED WHERE COMPID=%u ORDER BY PLRID, PERIODNUM",
        game));
  }
};

TEST_F(SeasonStatementsTest, SeasonPlayedFlagsTheSelectedGames) {
  const uint32_t selected = AddGame().GetAutoNumber();
  const uint32_t unselected = AddGame().GetAutoNumber();
  const uint32_t keeper = m_homeKeeper.GetAutoNumber();
  const uint32_t goalie = m_visitorKeeper.GetAutoNumber();
  AddStats(selected, keeper, 1, "PLAYED, STARTED", "1, 1");
  AddStats(selected, keeper, 2, "PLAYED, STARTED", "0, 0");
  // The goalie starts only in period 2, both as a player and in goal, to show which period decides
  // the started flags.
  AddStats(selected, goalie, 1, "STARTED, PLAYED_GL", "0, 1");
  AddStats(selected, goalie, 2, "PLAYED, STARTED, STARTED_GL", "1, 1, 1");
  AddStats(unselected, keeper, 1, "PLAYED, STARTED", "1, 1");
  SelectGames({selected});

  ASSERT_EQ(GTavrixSeasonStatements::UpdateSeasonPlayedTable(), 1);
  const std::string k = std::to_string(keeper);
  const std::string g = std::to_string(goalie);
  // Played, started and goalie flags stand on the period 1 row only; later periods carry just
  // COMPCONFSTARTED, with the same value as period 1. The goalie's STARTED and STARTED_GL of
  // period 2 do not count, so those flags are 0. The keeper comes first because the rows are
  // ordered by player number.
  EXPECT_EQ(Flags(selected), (Strings{k + ":1:1:1:1:0:0", k + ":2:-:-:1:-:-", g + ":1:1:0:0:1:0", g + ":2:-:-:0:-:-"}));
  // A game outside the selection still gets its rows, with every flag left NULL.
  EXPECT_EQ(Flags(unselected), (Strings{k + ":1:-:-:-:-:-"}));
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SeasonStatementsTest, SeasonPlayedTakesOnlyTheNumbersOfTheStoredSelection) {
  const uint32_t selected = AddGame().GetAutoNumber();
  const uint32_t unselected = AddGame().GetAutoNumber();
  AddStats(selected, m_homeKeeper.GetAutoNumber(), 1, "PLAYED", "1");
  AddStats(unselected, m_homeKeeper.GetAutoNumber(), 1, "PLAYED", "1");
  CVxRegistry registry;
  // Pasted as it stands into an IN list, this text would close the list and match every game. Only
  // the leading number may take effect.
  ASSERT_NE(CVxRegistry::SetRegistryString(registry.POBuildSubKey(""), "Selected Competition IDs",
                                           std::to_string(selected) + ") OR 1=1 OR COMPID IN (0"),
            0);

  ASSERT_EQ(GTavrixSeasonStatements::UpdateSeasonPlayedTable(), 1);
  const std::string k = std::to_string(m_homeKeeper.GetAutoNumber());
  EXPECT_EQ(Flags(selected), (Strings{k + ":1:1:0:0:0:0"}));
  EXPECT_EQ(Flags(unselected), (Strings{k + ":1:-:-:-:-:-"})) << "the text around the number is no SQL";
}

TEST_F(SeasonStatementsTest, SeasonPlayedWithoutASelectionKeepsNoFlags) {
  const uint32_t game = AddGame().GetAutoNumber();
  AddStats(game, m_homeKeeper.GetAutoNumber(), 1, "PLAYED", "1");
  // A row that is there beforehand, so that the count of 0 below proves the table was emptied. The
  // game's stat row is not turned into a new one either, and the call still returns 1.
  Sql(platform::Format("INSERT INTO SEASONPLAYED (COMPID, PLRID, PERIODNUM, COMPPLAYED) VALUES (%u, 1, 1, 1);", game));
  EXPECT_EQ(GTavrixSeasonStatements::UpdateSeasonPlayedTable(), 1);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM SEASONPLAYED"), "0");
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SeasonStatementsTest, SeasonPlayedOfAnOlderSeasonAsksForTheUpdateAndChangesNothing) {
  const uint32_t game = AddGame().GetAutoNumber();
  AddStats(game, m_homeKeeper.GetAutoNumber(), 1, "PLAYED", "1");
  // Player 7 has no stat rows, so finding 7 afterwards means the old row survived and was not
  // rebuilt.
  Sql(platform::Format("INSERT INTO SEASONPLAYED (COMPID, PLRID, PERIODNUM) VALUES (%u, 7, 1);", game));
  // With one flag column gone the update cannot be carried out, which stands for a season database
  // of an older layout.
  Sql("ALTER TABLE SEASONPLAYED DROP COLUMN COMPGOALIESTARTED;");
  SelectGames({game});
  EXPECT_EQ(GTavrixSeasonStatements::UpdateSeasonPlayedTable(), 0);
  EXPECT_EQ(m_prompt->Texts(),
            (Strings{"New database installation detected.\nPlease go to Configure | Season and System Preferences. "
                     "\nChoose a season then click the Update button."}));
  EXPECT_EQ(QueryOne("SELECT PLRID FROM SEASONPLAYED"), "7") << "rolled back";
}

TEST_F(SeasonStatementsTest, BaseballKeepsSeasonPlayed) {
  GTavrixNameGenerator::SetSportAbbrev("vxba");
  Sql("INSERT INTO SEASONPLAYED (COMPID, PLRID, PERIODNUM) VALUES (1, 7, 1);");
  // No selection is stored here either. For soccer the same call empties the table, while for this
  // sport it returns 1 and leaves the row alone.
  EXPECT_EQ(GTavrixSeasonStatements::UpdateSeasonPlayedTable(), 1);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM SEASONPLAYED"), "1");
}

TEST_F(SeasonStatementsTest, PlayerStatementsReachOnlyTheTeamsActivePlayers) {
  const uint32_t game = AddGame().GetAutoNumber();
  const uint32_t keeper = m_homeKeeper.GetAutoNumber();
  const uint32_t teamPlayer = TTmID(m_home).GetTeamPlayer().GetValue();
  CTavrixDBPlayerRec inactive = AddPlayer(m_home, "5", "Benched");
  inactive.m_bPlrActive = 0;
  // The changed flag has to be written to the table, since the statement under test sees only what
  // is stored.
  ASSERT_EQ(inactive.SetRecord(), 1);
  // Four rows for the game: two that should be reached, one of an inactive player of the same team
  // and one of the other team.
  for (const uint32_t player : {keeper, teamPlayer, inactive.GetAutoNumber(), m_visitorKeeper.GetAutoNumber()})
    AddStats(game, player, 1);
  // The rows move from the game to number 40; they are not copied, as the count for the old game
  // shows below.
  ASSERT_EQ(GTavrixSeasonStatements::UpdatePlayerStats(game, 40, m_home, "SEASON"), 1);
  // The query sorts by player number, and min and max spare the test from assuming which of the
  // two is lower.
  EXPECT_EQ(Query("SELECT PLRID FROM SEASON WHERE COMPID=40 ORDER BY PLRID"),
            (Strings{std::to_string(std::min(keeper, teamPlayer)), std::to_string(std::max(keeper, teamPlayer))}));
  ASSERT_EQ(GTavrixSeasonStatements::DeletePlayerStats(40, m_home, "SEASON"), 1);
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM SEASON WHERE COMPID=40"), "0");
  // Of the four rows two went to number 40 and were deleted there, so the inactive player's and
  // the visitor's remain.
  EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM SEASON WHERE COMPID=%u", game)), "2");

  platform::StringArray names;
  const platform::StringArray leaveOut{"COMPID", "PLRID"};
  ASSERT_EQ(GTavrixSeasonStatements::GetArrayFields("SEASONPLAYED", names, &leaveOut), 1);
  // The names come in the order of the table's columns, without the two left out.
  EXPECT_EQ(names, (Strings{"PERIODNUM", "COMPPLAYED", "COMPSTARTED", "COMPCONFSTARTED", "COMPGOALIEPLAYED",
                            "COMPGOALIESTARTED"}));
}

}  // namespace
}  // namespace compstats_testing
