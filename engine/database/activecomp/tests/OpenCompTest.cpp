/*
 * Checks how OpenComp treats a competition by its status, its entry mode and the state of its
 * play-by-play file, and what CloseCompetition leaves behind. The tests add games through the
 * fixture, open them through Game(), and then compare the engine's getters with the stored row and
 * with the message boxes gathered in m_prompt. Order matters in many of them: files and rows are
 * prepared, old boxes cleared and an answer queued before the open that is to meet them. Rules,
 * the ini path and the open game are shared state, so tests that set the first two put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/rules/Rules.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/database/seasondb/DlgSeasons.h"
#include "engine/foundation/opengame/OpenGameSeason.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "platform/settings/AppProfile.h"
#include "tests/support/TempFolder.h"

namespace activecomp_testing {
namespace {

using testing_support::ReadFile;
using testing_support::WriteFile;

// Compared whole with the text of the box, so any change to the engine's wording has to be made
// here too.
constexpr const char* kNotFound = "Play By Play File Not Found! Will Open In Box Mode.";
constexpr const char* kRestoreQuestion =
    "A Play-by-Play File Has Been Found For This Competition!\nWould You Like To Try And Restore It?";

using OpenCompTest = ActiveCompTest;

TEST_F(OpenCompTest, OpensABoxScoreGameWithItsTeamsRostersAndRecordsets) {
  // The second game is never opened. It supplies a SEASON row that the open must leave out and an
  // unstamped DT_MODIFY to compare with.
  const CTavrixDBCompRec game = AddGame(CS_NOT_STARTED, EM_BOX_BY_PERIOD);
  const CTavrixDBCompRec other = AddGame();
  // Of the three rows, the first belongs to the other game and the last two to the opened one, in
  // periods 1 and 2. The count of 2 below therefore shows a filter by game but not by the open
  // period.
  RunSql(SeasonFile(kSeason), platform::Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM) VALUES (%u, %u, 1), "
                                               "(%u, %u, 1), (%u, %u, 2);",
                                               m_homeKeeper.GetAutoNumber(), other.GetAutoNumber(),
                                               m_homeKeeper.GetAutoNumber(), game.GetAutoNumber(),
                                               m_visitorKeeper.GetAutoNumber(), game.GetAutoNumber()));
  AddPeriod(game.GetAutoNumber(), m_home, 1, 2);

  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 2), 1);

  EXPECT_TRUE(Game()->IsCompOpen());
  EXPECT_EQ(Game()->GetOpenCompIDValue(), game.GetAutoNumber());
  EXPECT_EQ(Game()->GetOpenPeriod(), 2);
  EXPECT_EQ(Game()->GetEntryMode(), EM_BOX_BY_PERIOD);
  // The 2 is CS_NOT_STARTED as stored. The two-click and play-by-play tests below start from the
  // same status and end with 1.
  EXPECT_EQ(Stored(game.GetAutoNumber(), "STATUS"), "2") << "a box-score game keeps its status";
  EXPECT_EQ(GActiveTeam::GetHomeTMID(), TTmID(m_home));
  EXPECT_EQ(GActiveTeam::GetVisitorTMID(), TTmID(m_visitor));
  EXPECT_EQ(GActiveTeam::GetActiveTMID(), TTmID(m_home));
  EXPECT_EQ(Game()->GetActiveRecordset("G").GetRecordCount(), 2) << "only the open game's rows";
  EXPECT_EQ(Game()->GetActivePeriodScore().GetRecordCount(), 1);
  // Comparing with the unopened game avoids having to know the clock value that was written.
  EXPECT_NE(Stored(game.GetAutoNumber(), "DT_MODIFY"), Stored(other.GetAutoNumber(), "DT_MODIFY"))
      << "the game is stamped as opened";
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

// The three refusals leave different states: an unknown game still leaves its season open, while a
// season that cannot be opened leaves neither game nor season. All of them set the open period to
// -1, whereas a normal close sets it to 0.
TEST_F(OpenCompTest, RefusesAPeriodBelowOneACompetitionWithoutARowAndASeasonWithoutAFile) {
  const CTavrixDBCompRec game = AddGame();
  EXPECT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 0), 0);
  EXPECT_EQ(Game()->GetOpenPeriod(), -1);
  EXPECT_FALSE(Game()->IsCompOpen());

  // A game is opened first, so that the failed open after it proves that the earlier game is
  // dropped.
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  EXPECT_EQ(Game()->OpenComp(kSeason, 9999, 1), 0);
  EXPECT_FALSE(Game()->IsCompOpen());
  EXPECT_EQ(Game()->GetOpenCompIDValue(), 0u);
  EXPECT_EQ(Game()->GetOpenPeriod(), -1);
  EXPECT_TRUE(Game()->IsSeasonOpen());
  EXPECT_EQ(Game()->GetOpenSeason(), kSeason);

  // A season whose file cannot be opened leaves no game open.
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  // The list is emptied so that the single box counted below can only come from the missing
  // season.
  m_prompt->Clear();
  EXPECT_EQ(Game()->OpenComp("Missing", game.GetAutoNumber(), 1), 0);
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_FALSE(Game()->IsCompOpen());
  EXPECT_FALSE(Game()->IsSeasonOpen());
  EXPECT_EQ(Game()->GetOpenPeriod(), -1);
}

// Changes the row and the roster behind the open game, then opens the same game again to see which
// of the two is read anew.
TEST_F(OpenCompTest, ReopeningTheSameGameSkipsTheRosterReloadAndTheStamp) {
  const CTavrixDBCompRec game = AddGame();
  const CTavrixDBCompRec other = AddGame();
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  // A fixed old date makes a new stamp visible even if both opens fall within the same second.
  Execute(platform::Format("UPDATE COMPETITIONS SET DT_MODIFY=#1/1/2001#, ATTENDANCE=77 WHERE COMPID=%u",
                           game.GetAutoNumber()));
  const std::string stamp = Stored(game.GetAutoNumber(), "DT_MODIFY");
  // Added after the roster was loaded, so jersey 9 can be found only once the roster is loaded
  // again.
  AddPlayer(m_home, "9", "Late");
  TPlrID found;

  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  EXPECT_EQ(Game()->GetActiveComp().GetAttendance(), 77) << "the record is read again";
  EXPECT_EQ(Stored(game.GetAutoNumber(), "DT_MODIFY"), stamp);
  EXPECT_EQ(Game()->GetIDFromJersey("9", TTmID(m_home), found), 0) << "the roster is not reloaded";

  // Opening a different game reloads the roster of the shared home team. Going back to the first
  // game then counts as a new open and replaces the 2001 stamp.
  ASSERT_EQ(Game()->OpenComp(kSeason, other.GetAutoNumber(), 1), 1);
  EXPECT_EQ(Game()->GetIDFromJersey("9", TTmID(m_home), found), 1);
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  EXPECT_NE(Stored(game.GetAutoNumber(), "DT_MODIFY"), stamp);
}

// Only the status moves, from 2 to 1; the entry mode stays at 10.
TEST_F(OpenCompTest, ATwoClickGameNotStartedBecomesIncomplete) {
  const CTavrixDBCompRec game = AddGame(CS_NOT_STARTED, EM_TWO_CLICK);
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  EXPECT_EQ(Stored(game.GetAutoNumber(), "STATUS"), "1");
  EXPECT_EQ(Stored(game.GetAutoNumber(), "ENTRYMODE"), "10");
}

TEST_F(OpenCompTest, APlayByPlayGameNotStartedGetsAnEmptyFileAndKeepsAFoundOne) {
  const CTavrixDBCompRec game = AddGame(CS_NOT_STARTED, EM_PLAY_BY_PLAY);
  const CTavrixDBCompRec fresh = AddGame(CS_NOT_STARTED, EM_FULL_PLAY_BY_PLAY);
  // Only the first game has a file beforehand, so the two opens cover both a found file and a
  // missing one.
  WriteFile(PbpFile(game.GetAutoNumber()), "earlier plays");

  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  EXPECT_EQ(Stored(game.GetAutoNumber(), "STATUS"), "1");
  // The found file is not loaded into a game that has not started: its text moves to a .bak file
  // beside it and an empty file takes its place.
  EXPECT_EQ(fs::file_size(PbpFile(game.GetAutoNumber())), 0u);
  EXPECT_EQ(ReadFile(PbpFile(game.GetAutoNumber()).string() + ".bak"), "earlier plays");
  EXPECT_EQ(m_document.NumberOfItems(), 0);

  ASSERT_EQ(Game()->OpenComp(kSeason, fresh.GetAutoNumber(), 1), 1);
  // The name is built from the key, so key 7 would give VXSOC7.pbp.
  EXPECT_EQ(PbpFile(fresh.GetAutoNumber()).filename(), platform::Format("VXSOC%u.pbp", fresh.GetAutoNumber()));
  EXPECT_EQ(fs::file_size(PbpFile(fresh.GetAutoNumber())), 0u);
  EXPECT_TRUE(m_prompt->m_boxes.empty());

  // Started but without plays: the empty file opens as an empty game.
  Game()->CloseCompetition();
  // The status is now 1, so this open takes the path of a started game. A file of 0 bytes passes
  // without a box, unlike the missing file in the next test.
  ASSERT_EQ(Game()->OpenComp(kSeason, fresh.GetAutoNumber(), 1), 1);
  EXPECT_TRUE(Game()->IsCompOpen());
  EXPECT_EQ(Game()->GetEntryMode(), EM_FULL_PLAY_BY_PLAY);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

// For a started game a missing file is not created. The game falls back to EM_BOX_BY_PERIOD, both
// in memory and in the row, where it is stored as 1.
TEST_F(OpenCompTest, AStartedPlayByPlayGameWithoutItsFileOpensInBoxMode) {
  for (const uint8_t status : {CS_COMPLETE, CS_INCOMPLETE}) {
    SCOPED_TRACE(static_cast<int>(status));
    m_prompt->Clear();
    // Each pass needs its own game, because the open rewrites the entry mode of the row.
    const CTavrixDBCompRec game = AddGame(status, EM_FULL_PLAY_BY_PLAY);
    ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
    EXPECT_TRUE(Game()->IsCompOpen());
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{kNotFound});
    EXPECT_EQ(Game()->GetEntryMode(), EM_BOX_BY_PERIOD);
    EXPECT_EQ(Stored(game.GetAutoNumber(), "ENTRYMODE"), "1");
    EXPECT_FALSE(fs::exists(PbpFile(game.GetAutoNumber())));
  }
}

TEST_F(OpenCompTest, AStartedPlayByPlayGameLoadsItsFile) {
  const CTavrixDBCompRec game = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY);
  // The 2 is the number of periods in the written file, which the loaded document must give back.
  WritePbpFile(game.GetAutoNumber(), 2);
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  EXPECT_EQ(m_document.GetCompetition()->NumberOfPeriods(), 2);
  EXPECT_EQ(m_document.GetCompetition()->GetCOMPID(), game.GetAutoNumber());
  EXPECT_TRUE(m_prompt->m_boxes.empty());

  Game()->CloseCompetition();
  EXPECT_EQ(m_document.NumberOfItems(), 0) << "closing empties the document";
}

TEST_F(OpenCompTest, AFileErrorWhileLoadingIsShownAndTheGameStaysInItsMode) {
  const CTavrixDBCompRec game = AddGame(CS_COMPLETE, EM_PLAY_BY_PLAY);
  fs::create_directory(PbpFile(game.GetAutoNumber()));  // found, but unreadable as a file
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  // An ASSERT, because the next check indexes the first box.
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_NE(m_prompt->m_boxes[0].text.find(PbpFile(game.GetAutoNumber()).filename().string()), std::string::npos)
      << m_prompt->m_boxes[0].text;
  // A load error, unlike a missing file, does not change the mode: the row keeps 2, play-by-play.
  EXPECT_EQ(Stored(game.GetAutoNumber(), "ENTRYMODE"), "2");
}

// Runs one box-score game per outcome of the restore question: refused, accepted with a good file,
// and accepted with a file that cannot be read.
TEST_F(OpenCompTest, ABoxScoreGameWithAFileOffersItsRestore) {
  struct Case {
    const char* name;
    platform::MessageAnswer answer;
    // False puts a directory in the place of the file, so that it is found but fails to load.
    bool readable;
    std::vector<std::string> after;  // the messages after the question
    // The stored mode after the open: 0 is the box mode the game was added with, 2 is play-by-play
    // after a restore.
    const char* entryMode;
    // Periods in the document after the open; 0 means that nothing was loaded.
    int periods;
  };
  // The question itself is not listed, so the cases expect 1, 2 and 3 boxes in all.
  const Case cases[] = {
      {"declined", platform::IDNO, true, {}, "0", 0},
      {"restored", platform::IDYES, true, {"Play-by-Play Loaded Successfully!"}, "2", 3},
      {"failed", platform::IDYES, false, {"", "Unable To Successfuly Load The Play-by-Play File!\n"
                                              "The Competition Will Be Opened In Box Mode."}, "0", 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const CTavrixDBCompRec game = AddGame(CS_COMPLETE, EM_BOX_GAME_TOTALS);
    if (test.readable) {
      WritePbpFile(game.GetAutoNumber(), 3);
    } else {
      fs::create_directory(PbpFile(game.GetAutoNumber()));
    }
    m_prompt->Clear();
    // Queued before the open, since the question is asked within OpenComp.
    m_prompt->Answer(test.answer);

    ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
    std::vector<std::string> texts = m_prompt->Texts();
    ASSERT_EQ(texts.size(), test.after.size() + 1);
    EXPECT_EQ(texts[0], kRestoreQuestion);
    // MB_DEFBUTTON2 makes No the default, so that pressing Enter does not start a restore.
    EXPECT_EQ(m_prompt->m_boxes[0].buttons,
              platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
    for (size_t i = 0; i < test.after.size(); ++i) {
      if (!test.after[i].empty()) {  // "" stands for the file error's own text
        EXPECT_EQ(texts[i + 1], test.after[i]);
      }
    }
    EXPECT_EQ(Stored(game.GetAutoNumber(), "ENTRYMODE"), test.entryMode);
    EXPECT_EQ(m_document.GetCompetition()->NumberOfPeriods(), test.periods);
    // Empties the document, so that the periods of one case cannot be counted in the next.
    Game()->CloseCompetition();
  }
}

TEST_F(OpenCompTest, ClosingForgetsTheGameButKeepsTheSeason) {
  // Directs the profile to the test's temporary folder, so that the flag is not written to a real
  // settings file.
  platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
  // A destructor restores the path even when a failed ASSERT leaves the test early.
  struct ProfileReset {
    ~ProfileReset() { platform::AppProfile::SetIniPath({}); }
  } profileReset;
  CVxRegistry registry;
  // Sets the flag by hand while no game is open. A close without an open game must leave it at 1;
  // only a close that ends a game writes 0.
  ASSERT_EQ(registry.SetIsGameOpen("1"), 1);
  Game()->CloseCompetition();
  std::string value;
  registry.GetIsGameOpen(value);
  EXPECT_EQ(value, "1") << "no game was open";

  const CTavrixDBCompRec game = AddGame();
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  Game()->CloseCompetition();
  registry.GetIsGameOpen(value);
  EXPECT_EQ(value, "0");
  EXPECT_FALSE(Game()->IsCompOpen());
  // 0 after a close, in contrast to the -1 that a refused open leaves.
  EXPECT_EQ(Game()->GetOpenPeriod(), 0);
  EXPECT_EQ(Game()->GetOpenSeason(), kSeason);
  TPlrID found;
  EXPECT_EQ(Game()->GetIDFromJersey("1", TTmID(m_home), found), 0);
}

TEST_F(OpenCompTest, TellsTheSeasonOfTheOpenGameToRulesAndSeasonUpdates) {
  GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods"});
  // The file says 4 while the default passed below is 2, so a result of 4 can only come from this
  // season's rules.
  WriteFile(GTavrixNameGenerator::GetRulesIniSeasonPath(kSeason), "[RULES]\r\nNumberOfPeriods=4\r\n");
  CTavrixRules rules;
  GTavrixRulesClient::SetRules(&rules);
  // Declared after the rules object and so destroyed before it: the global pointer is cleared
  // while the object still exists.
  struct RulesReset {
    ~RulesReset() { GTavrixRulesClient::SetRules(nullptr); }
  } rulesReset;
  const CTavrixDBCompRec game = AddGame();
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  EXPECT_EQ(GTavrixRulesClient::GetIntRule("NumberOfPeriods", 2), 4) << "the rules of the game's season";
  EXPECT_EQ(ITavrixOpenGameSeason::Get().GetOpenSeason(), kSeason);
  EXPECT_EQ(CTavrixDlgSeasons::UpdateSeason(kSeason, 1), 0) << "refused while the game is open";
  Game()->CloseCompetition();
  EXPECT_EQ(ITavrixOpenGameSeason::Get().IsCompOpen(), 0);
}

TEST_F(OpenCompTest, ClearInGameResetsTheFlagOfOneTeamOrOfEveryPlayer) {
  const CTavrixDBCompRec game = AddGame();
  RunSql(SeasonFile(kSeason), platform::Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, INGAME) VALUES "
                                               "(%u, %u, 1, 1), (%u, %u, 1, 1);",
                                               m_homeKeeper.GetAutoNumber(), game.GetAutoNumber(),
                                               m_visitorKeeper.GetAutoNumber(), game.GetAutoNumber()));
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  Game()->ClearInGame(TTmID(m_home));
  // Sorted by player key, the home keeper comes first, so 0 and 1 show that the visitor's flag was
  // left alone.
  EXPECT_EQ(Query("SELECT INGAME FROM SEASON ORDER BY PLRID"), (std::vector<std::string>{"0", "1"}));
  // A default-constructed team id stands for both teams.
  Game()->ClearInGame(TTmID());
  EXPECT_EQ(Query("SELECT INGAME FROM SEASON ORDER BY PLRID"), (std::vector<std::string>{"0", "0"}));
}

TEST_F(OpenCompTest, IncrementsAPeriodScoreOfTheOpenGame) {
  const CTavrixDBCompRec game = AddGame(CS_INCOMPLETE);
  EXPECT_EQ(Game()->IncrementPeriodScore(TTmID(m_home), 1, 1), 0) << "no game open";
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  // A last argument of 0 is refused even with a game open.
  EXPECT_EQ(Game()->IncrementPeriodScore(TTmID(m_home), 1, 0), 0);
  EXPECT_EQ(Game()->IncrementPeriodScore(TTmID(m_home), 2, 2), 1);
  // The test stores no PERIODS row itself, yet one row with the score 2 is found, so the count
  // starts from zero.
  EXPECT_EQ(Query(platform::Format("SELECT SCORE FROM PERIODS WHERE COMPID=%u AND TMID=%u AND PERIODNUM=2",
                                   game.GetAutoNumber(), m_home)),
            std::vector<std::string>{"2"});
}

}  // namespace
}  // namespace activecomp_testing
