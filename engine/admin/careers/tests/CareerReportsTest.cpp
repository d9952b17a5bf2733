// The career reports without their window: included seasons, matching the
// team across seasons, linked seasons, and the updates of the career rows.
#include "engine/admin/careers/CareerReports.h"

#include <gtest/gtest.h>

#include "engine/admin/careers/testing/CareerFixture.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/db/DaoError.h"

namespace {

using careers_testing::CareerTest;

// Compared character by character with the prompt, for a team that has neither a usable code nor a
// usable college id.
constexpr char kNoCode[] =
    "Team Code or College Id must be set in order to reconcile teams between seasons!\nThis value can be set via the "
    "Configure - Teams menu option.";
// Expected from both printing and the manual update when the season has no SEASON_TOTALS table.
constexpr char kNoTable[] =
    "New database installation detected.  Please close the current game and go to Configure | Season and System "
    "Preferences.\nChoose a season then click the Update button.";

// The fixture's seasons with an order above zero; "Old" (0) and "Neg" (-1) are left out of the
// career reports.
constexpr const char* kIncluded[] = {"Fall 2022", "Fall 2023", "Fall 2024"};

// Drives one CTavrixCareerReports object against the fixture's five seasons. As a member of the
// derived class it is destroyed before the base fixture closes the game and removes the
// application.
class CareerReportsTest : public CareerTest {
 protected:
  // The team of the season chosen; the match's result.
  int Choose(const std::string& season, uint32_t team) {
    // The steps follow the order of use: the list is filled, then a season is chosen from it, then
    // a team of that season.
    m_reports.PopulateSeasonList();
    m_reports.ChooseSeason(season);
    return m_reports.ChooseTeam(team);
  }
  // Writes past the engine, straight into the season's file. The code is put between the quotes as
  // it stands, so a code containing a quote would have to arrive with it doubled.
  static void SetTeam(const std::string& season, uint32_t team, const std::string& code, int32_t college) {
    Sql(season, platform::Format("UPDATE TEAMS SET TEAMCODE = '%s', COLLEGEID = %d WHERE TMID = %u;", code.c_str(),
                                 college, team));
  }
  // One "number|name|linked seasons" text per player, in list order. The name hides the
  // two-argument Rows that the base fixture's Query calls.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const SCareerPlayerRow& row : m_reports.ShowPlayersToList())
      rows.push_back(row.m_sNumber + "|" + row.m_sName + "|" + row.m_sLinkedSeasons);
    return rows;
  }
  // Gives "player id:goals" for the rows of record type 13 only, so an empty result means the
  // season has no career rows.
  std::vector<std::string> CareerRows(const std::string& season) {
    return Query(season, "SELECT PLRID || ':' || G FROM SEASON_TOTALS WHERE RECTYPE = 13 ORDER BY PLRID");
  }

  CTavrixCareerReports m_reports;
};

TEST_F(CareerReportsTest, OnlyIncludedSeasonsAreOfferedAndTheLastOpenOneIsPreselected) {
  const platform::StringArray names = m_reports.PopulateSeasonList();
  EXPECT_EQ(names, (platform::StringArray{"Fall 2022", "Fall 2023", "Fall 2024"}));
  // The lower-case spelling still finds "Fall 2024", at index 2 of the three names.
  CVxRegistry().SetLastOpenSeason("fall 2024");
  EXPECT_EQ(CTavrixCareerReports::FindLastOpenSeason(names), 2);
  // "Old" exists as a season but is not among the names offered, hence -1.
  CVxRegistry().SetLastOpenSeason("Old");
  EXPECT_EQ(CTavrixCareerReports::FindLastOpenSeason(names), -1);
}

TEST_F(CareerReportsTest, PlayersAreLinkedByExactNamesInTheOtherIncludedSeasons) {
  ASSERT_EQ(Choose("Fall 2024", m_aces["Fall 2024"]), 1);
  EXPECT_EQ(m_reports.GetMatchMode(), CTavrixCareerReports::kByTeamCode);
  // Players were added as 3, 1, 2, 4 and come out by number. "bo Kim" of 2023 differs in case, so
  // Bo Kim has no link. Ann Lee links to both years by their print names, while her row in "Old"
  // is ignored. Both Sam Roes link to the single one of 2023, so jersey numbers play no part.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1|Bo Kim|", "2|Ann Lee|22, 23", "3|Sam Roe|23", "4|Sam Roe|23"}));
  EXPECT_TRUE(m_prompt->Texts().empty());
}

// Each case alters the teams, chooses the Aces of "Fall 2024" with a new reports object, and then
// restores the teams. A second team with the same code prevents the match only when it has the
// same gender and its season is included.
TEST_F(CareerReportsTest, TeamsAreMatchedByCodeOrCollegeIdWithinTheirGender) {
  struct SCase {
    const char* m_pName;
    std::function<void(std::map<std::string, uint32_t>&)> m_prepare;
    int m_nMode;
    std::string m_sMessage;
  } cases[] = {
      {"placeholder code goes by college id",
       [](std::map<std::string, uint32_t>& aces) {
         // All three seasons get college id 55, so a match by that id can link them once the code
         // 99999 is passed over.
         for (const char* season : kIncluded) SetTeam(season, aces[season], "99999", 55);
       },
       CTavrixCareerReports::kByCollegeId, ""},
      {"blank code goes by college id",
       [](std::map<std::string, uint32_t>& aces) {
         for (const char* season : kIncluded) SetTeam(season, aces[season], "  ", 55);
       },
       CTavrixCareerReports::kByCollegeId, ""},
      {"college id 1718",
       [](std::map<std::string, uint32_t>& aces) { SetTeam("Fall 2024", aces["Fall 2024"], "", 1718); },
       CTavrixCareerReports::kNoMatch, kNoCode},
      {"college id 0",
       [](std::map<std::string, uint32_t>& aces) { SetTeam("Fall 2024", aces["Fall 2024"], "99999", 0); },
       CTavrixCareerReports::kNoMatch, kNoCode},
      {"two teams of one code", [](std::map<std::string, uint32_t>&) { AddTeamIn("Fall 2023", "Twin", "A1"); },
       CTavrixCareerReports::kNoMatch,
       "Multiple teams have the selected Team's Team Code in season [Fall 2023].  Please edit the team's in the "
       "season to each have a unique Team Code."},
      {"two genders", [](std::map<std::string, uint32_t>&) { AddTeamIn("Fall 2023", "Twin", "A1", 1); },
       CTavrixCareerReports::kByTeamCode, ""},
      {"twin in a season left out", [](std::map<std::string, uint32_t>&) { AddTeamIn("Old", "Twin", "A1"); },
       CTavrixCareerReports::kByTeamCode, ""},
      {"two teams of one college id",
       [](std::map<std::string, uint32_t>& aces) {
         for (const char* season : kIncluded) SetTeam(season, aces[season], "", 55);
         // The twin shares gender 0 and college id 55 with the Aces, which makes the id ambiguous
         // in "Fall 2022" alone.
         AddTeamIn("Fall 2022", "Twin", "", 0, 55);
       },
       CTavrixCareerReports::kNoMatch,
       "Multiple teams have the selected Team's College ID in season [Fall 2022].  Please edit the team's in the "
       "season to each have a unique College ID."},
  };
  for (const SCase& test : cases) {
    test.m_prepare(m_aces);
    // Drops messages of the case before, since only the first text is compared below.
    m_prompt->Clear();
    CTavrixCareerReports reports;
    reports.PopulateSeasonList();
    reports.ChooseSeason("Fall 2024");
    // A match mode of 0 stands for no match, so the expected mode also tells the expected result
    // of ChooseTeam.
    EXPECT_EQ(reports.ChooseTeam(m_aces["Fall 2024"]), test.m_nMode != 0) << test.m_pName;
    EXPECT_EQ(reports.GetMatchMode(), test.m_nMode) << test.m_pName;
    const std::vector<std::string> texts = m_prompt->Texts();
    EXPECT_EQ(texts.empty() ? "" : texts.front(), test.m_sMessage) << test.m_pName;
    EXPECT_EQ(reports.ShowPlayersToList().empty(), test.m_nMode == 0) << test.m_pName;
    if (test.m_nMode == CTavrixCareerReports::kByCollegeId) {
      // Index 1 is Ann Lee, number 2, the player present in both other years.
      EXPECT_EQ(reports.ShowPlayersToList()[1].m_sLinkedSeasons, "22, 23") << test.m_pName;
    }
    // Undo the case's changes for the next one.
    for (const char* season : {"Fall 2022", "Fall 2023", "Fall 2024", "Old"}) {
      // Twins are removed by name from each season a case may have touched; "Neg" is not changed
      // by any case.
      Sql(season, "DELETE FROM TEAMS WHERE ABBREV = 'Twin';");
      SetTeam(season, m_aces[season], "A1", 0);
    }
  }
}

// In SQL the doubled quote stands for one, so the stored code is O'K. Ann Lee's links appear only
// if the lookups in the other seasons cope with that quote.
TEST_F(CareerReportsTest, ATeamCodeWithAQuoteLinksAsAnyOther) {
  for (const char* season : {"Fall 2022", "Fall 2023", "Fall 2024"})
    Sql(season, platform::Format("UPDATE TEAMS SET TEAMCODE = 'O''K' WHERE TMID = %u;", m_aces[season]));
  ASSERT_EQ(Choose("Fall 2024", m_aces["Fall 2024"]), 1);
  EXPECT_EQ(Rows()[1], "2|Ann Lee|22, 23");
}

TEST_F(CareerReportsTest, AutomaticRebuildsTheTeamsCareerRowsAndSaysHowMany) {
  ASSERT_EQ(Choose("Fall 2023", m_aces["Fall 2023"]), 1);
  // Leaves out the pseudo-player that comes with the team, so three ids remain: Bo, Ann and Sam.
  const std::vector<std::string> players = Query("Fall 2023", "SELECT PLRID FROM ROSTERS WHERE NUMBER <> 'TM'");
  std::vector<uint32_t> ids;
  for (const std::string& id : players) ids.push_back(static_cast<uint32_t>(std::stoul(id)));
  // One game with one row per player gives one career row each, hence the 3 in the message.
  AddGameStats("Fall 2023", m_aces["Fall 2023"], ids, 2);
  m_reports.UpdateAutomatic();
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Successfully updated 3 records. Career stats are now up to "
                                                          "date for the selected season!!"}));
  EXPECT_EQ(CareerRows("Fall 2023").size(), 3u);
}

// The season has no statistics rows at all here, which gives a different message from statistics
// that belong to other games.
TEST_F(CareerReportsTest, AutomaticWithoutStatisticsChangesNothing) {
  ASSERT_EQ(Choose("Fall 2023", m_aces["Fall 2023"]), 1);
  m_reports.UpdateAutomatic();
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{"No Records to Update.  Current team has NO statistics in any competition(s) in "
                                      "the selected season.\n\nUpdate failed.  Please add stats with manual button.  "
                                      "Or enter stats game-by-game, then use this feature."}));
  EXPECT_TRUE(CareerRows("Fall 2023").empty());
}

TEST_F(CareerReportsTest, AutomaticOverStatisticsOfOtherTeamsGamesWarns) {
  ASSERT_EQ(Choose("Fall 2023", m_aces["Fall 2023"]), 1);
  const uint32_t player = std::stoul(Query("Fall 2023", "SELECT PLRID FROM ROSTERS WHERE LASTNAME = 'Lee'")[0]);
  // Game 77 has no COMPETITIONS row naming this team. The player therefore has statistics, but the
  // update's game list does not include them and 0 rows are inserted.
  Sql("Fall 2023", platform::Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, G) VALUES (77, %u, 0, 1);", player));
  m_reports.UpdateAutomatic();
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Potential Error!  No Records were updated.  This could be "
                                                          "caused by the team not having any statistics in any "
                                                          "competition(s) in the selected season."}));
}

TEST_F(CareerReportsTest, AFailingInsertLeavesTheCareerRowsAsTheyWere) {
  ASSERT_EQ(Choose("Fall 2023", m_aces["Fall 2023"]), 1);
  const uint32_t player = std::stoul(Query("Fall 2023", "SELECT PLRID FROM ROSTERS WHERE LASTNAME = 'Lee'")[0]);
  AddGameStats("Fall 2023", m_aces["Fall 2023"], {player}, 1);
  // The old row carries 9 goals and the new game 1, so the final check can tell a kept row from a
  // rebuilt one.
  Sql("Fall 2023", platform::Format("INSERT INTO SEASON_TOTALS (PLRID, RECTYPE, G) VALUES (%u, 13, 9);", player));
  // Created after the row above, which it would otherwise refuse. It stops the update's INSERT
  // when the DELETE has already run.
  Sql("Fall 2023", "CREATE TRIGGER refuse BEFORE INSERT ON SEASON_TOTALS BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  EXPECT_THROW(m_reports.UpdateAutomatic(), platform::CException);
  // The 9 is back because the failed transaction also undid the DELETE.
  EXPECT_EQ(CareerRows("Fall 2023"), (std::vector<std::string>{std::to_string(player) + ":9"}));
}

TEST_F(CareerReportsTest, PrintAndManualNeedTheCareerTable) {
  ASSERT_EQ(Choose("Fall 2024", m_aces["Fall 2024"]), 1);
  m_reports.PrintCareerReports();
  m_reports.UpdateManual();
  const std::string team = std::to_string(m_aces["Fall 2024"]);
  // The application only records the manual update, whose third argument is 0. Each call carries
  // the season and team chosen before.
  EXPECT_EQ(m_app.m_calls, (std::vector<std::string>{"print Fall 2024 " + team, "manual Fall 2024 " + team + " 0"}));
  // A result of 0 from the application is what brings up the printing error. As it is the only
  // text found, the two earlier calls raised none.
  m_app.m_nPrintResult = 0;
  m_reports.PrintCareerReports();
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{"Error occurred while printing career stats.  Can not continue!"}));

  m_app.m_calls.clear();
  m_prompt->Clear();
  // The season is closed before its table is dropped from outside the engine. The reports object
  // keeps its choice, so no season or team is chosen again.
  GTavrixSeasonDBClient::CloseSeason();
  Sql("Fall 2024", "DROP TABLE SEASON_TOTALS;");
  m_reports.PrintCareerReports();
  m_reports.UpdateManual();
  // One message for each call, and the application is not reached by either.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{kNoTable, kNoTable}));
  EXPECT_TRUE(m_app.m_calls.empty());
}

TEST_F(CareerReportsTest, TheOpenGamesSeasonIsOpenAgainAfterwards) {
  OpenGameIn("Fall 2023");
  {
    // The inner block ends this object's life, and the season of the open game must be back once
    // it has gone. While it lives, "Fall 2023" is not the open season.
    CTavrixCareerReports reports;
    reports.PopulateSeasonList();
    reports.ChooseSeason("Fall 2024");
    reports.ChooseTeam(m_aces["Fall 2024"]);
    EXPECT_NE(GTavrixSeasonDBClient::GetOpenSeasonName(), "Fall 2023");
  }
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "Fall 2023");
}

}  // namespace
