/*
 * Exercises the step after a competition import that may merge the new game into one already in
 * the season. ImportIntoCheck looks for games of the same teams and day, offers them through the
 * chooser, and merges the two games when one is picked. The tests insert games by SQL, script the
 * chooser's answer beforehand, run the check and read the day's games back from the database. The
 * open competition is global state shared with the engine, so a test that opens one relies on the
 * fixture to close it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/factory/EngineRecordFactory.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/testing/InterchangeSeason.h"
#include "engine/interchange/testing/ScriptedImportChooser.h"
#include "platform/text/Text.h"
#include "platform/ui/PromptRecorder.h"

namespace {

using interchange_testing::kHomeTeam;
using interchange_testing::kVisitorTeam;

// The season's game 17 is Westbrook at Eastfield on 2012-09-05 with SEASON
// rows of both teams: player 12 plays for the home team, 21 for the visitor.
class ImportIntoTest : public interchange_testing::InterchangeSeasonTest {
 protected:
  // Runs before the members and the season below are destroyed, so a game opened by a test is
  // closed while its database still exists.
  ~ImportIntoTest() override { GTavrixActiveCompClient::GetActiveComp()->CloseCompetition(); }

  // A game of the two teams with SEASON rows of the home team, the visitor, both or none.
  void AddGame(uint32_t id, uint32_t visitor, uint32_t home, const std::string& date, bool homeRows,
               bool visitorRows, int entryMode = 0, uint32_t leagueId = 0) {
    std::string sql = platform::Format(
        "INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, DATE, NUMPERIODS, STATUS, ENTRYMODE, LEAGUEID) "
        "VALUES (%u, %u, %u, '%s', 2, 0, %d, %u);",
        id, visitor, home, date.c_str(), entryMode, leagueId);
    // One row is enough to stand for a team's statistics, because the team is told by the player:
    // 12 for the home team, 21 for the visitor.
    if (homeRows) sql += platform::Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, G) VALUES (12, %u, 1, 1);", id);
    if (visitorRows) sql += platform::Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, SV) VALUES (21, %u, 1, 3);", id);
    RunSql(SeasonDatabase(), sql);
  }
  // "COMPID|LEAGUEID|home rows|visitor rows" of each game of the day, by id.
  std::vector<std::string> Games(const std::string& day) {
    return Rows(SeasonDatabase(),
                "SELECT COMPID, LEAGUEID, (SELECT COUNT(*) FROM SEASON WHERE SEASON.COMPID = C.COMPID AND PLRID = 12), "
                "(SELECT COUNT(*) FROM SEASON WHERE SEASON.COMPID = C.COMPID AND PLRID = 21) FROM COMPETITIONS C "
                "WHERE DATE LIKE '" + day + "%' ORDER BY COMPID");
  }
  // The Import Into check of the game as the competition import runs it.
  static void Check(uint32_t imported) {
    CTavrixImportExportFile file;
    file.m_aCompIds.assign(1, imported);
    file.ImportIntoCheck(imported);
  }

  CTavrixDBEngineRecordFactory m_factory;
  CTavrixScriptedImportChooser m_chooser;
  platform::ScopedPromptRecorder m_prompt;
};

TEST_F(ImportIntoTest, OffersTheSeasonsGamesOfTheSameTeamsAndDay) {
  // Games 20 and 21 differ from a valid candidate in one trait, the entry mode or the day. Game 19
  // shows that swapped home and visitor roles still match, and its 13:00 start places it ahead of
  // game 17 despite the higher id.
  AddGame(19, kHomeTeam, kVisitorTeam, "2012-09-05 13:00:00", false, false);  // the roles swapped
  AddGame(20, kVisitorTeam, kHomeTeam, "2012-09-05 10:00:00", false, false, 3);
  AddGame(21, kVisitorTeam, kHomeTeam, "2012-09-06 19:30:00", false, false);
  AddGame(40, kVisitorTeam, kHomeTeam, "2012-09-05 19:30:00", true, false);
  Check(40);
  ASSERT_EQ(m_chooser.m_calls.size(), 1u);
  EXPECT_EQ(m_chooser.m_calls[0].m_eKind, CTavrixScriptedImportChooser::kImportInto);
  EXPECT_EQ(m_chooser.m_calls[0].m_ulImported, 40u);
  EXPECT_EQ(m_chooser.m_calls[0].m_aCandidateIds, (std::vector<uint32_t>{19, 17}))
      << "by date; never a game entered in mode 3, another day's or the import itself";
  EXPECT_EQ(Games("2012-09-05").size(), 4u) << "none chosen: every game stays";

  // The recorded calls pile up over the test, so they are dropped before checking that the next
  // game asks nothing.
  m_chooser.m_calls.clear();
  Check(interchange_testing::kOtherGameId);
  EXPECT_TRUE(m_chooser.m_calls.empty()) << "no game of the same teams that day: nothing asked";
}

TEST_F(ImportIntoTest, MergesTheImportIntoTheChosenGame) {
  // One game is left afterwards, holding the rows of both sides. The import's 51 survives except
  // where the season has the home rows and the file the visitor's; there 50 stays. League id 77 is
  // set on 50 alone, so finding it on 51 shows that it was carried over.
  const struct {
    const char* name;
    bool seasonHome, seasonVisitor, importHome, importVisitor;
    std::vector<std::string> after;  // the day's games: COMPID|LEAGUEID|home rows|visitor rows
  } cases[] = {
      {"the visitor's rows in the season, the home team's in the file", false, true, true, false, {"51|77|1|1"}},
      {"the opposite split keeps the season's game", true, false, false, true, {"50|77|1|1"}},
      {"a season game without statistics is replaced", false, false, true, false, {"51|77|1|0"}},
      {"both with every row: the import replaces it", true, true, true, true, {"51|77|1|1"}},
  };
  int day = 10;
  for (const auto& c : cases) {
    // The ids 50 and 51 are used again for each case, so the survivor and its rows must go before
    // the next insert.
    RunSql(SeasonDatabase(), "DELETE FROM SEASON WHERE COMPID IN (50, 51); DELETE FROM COMPETITIONS WHERE COMPID IN (50, 51);");
    // Counts up before use, giving the days 11 to 14. A day of its own keeps a case's games apart
    // from the others when they are read back.
    const std::string date = platform::Format("2012-10-%02d", ++day);
    AddGame(50, kVisitorTeam, kHomeTeam, date + " 19:00:00", c.seasonHome, c.seasonVisitor, 0, 77);
    AddGame(51, kVisitorTeam, kHomeTeam, date + " 19:00:00", c.importHome, c.importVisitor);
    // The answer has to be queued before the check runs, as the chooser is asked during the call.
    m_chooser.AnswerImportInto(50);
    CTavrixImportExportFile file;
    file.m_aCompIds.assign(1, 51);
    file.ImportIntoCheck(51);
    EXPECT_EQ(Games(date), c.after) << c.name;
    EXPECT_EQ(file.m_aCompIds, (std::vector<uint32_t>{51})) << c.name << ": the import's id is still answered";
  }
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(ImportIntoTest, RefusesToMergeIntoTheOpenGame) {
  AddGame(40, kVisitorTeam, kHomeTeam, "2012-09-05 19:30:00", true, false);
  // Gives game 17 a league id that the import lacks, so that a partly done merge would be visible
  // in the comparison at the end.
  RunSql(SeasonDatabase(), "UPDATE COMPETITIONS SET LEAGUEID = 77 WHERE COMPID = 17");
  ASSERT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(interchange_testing::kSeason, 17, 1), 1);
  // Taken after the game is opened, so anything that opening changes is not blamed on the check.
  const std::vector<std::string> before = Games("2012-09-05");
  // Drops messages the opening may have caused; the list compared below must hold the refusal
  // alone.
  m_prompt->Clear();
  m_chooser.AnswerImportInto(17);
  Check(40);
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"You have selected a competition that is currently open.  "
                                                          "Can not Import Into an open competition."}));
  EXPECT_EQ(Games("2012-09-05"), before) << "both games and the league id unchanged";
}

}  // namespace
