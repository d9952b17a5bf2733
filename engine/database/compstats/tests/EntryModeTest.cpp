/*
 * Tests entry-mode changes and game deletion against a season database, a play-by-play file and an
 * open game. The shared start is a finished full play-by-play game with a goal in each of two
 * periods; a test opens it, changes the mode and compares the stored mode, the rows, the file and
 * the open period. Failures are brought about by database triggers, either at the commit or at a
 * write on the way, and the checks then look for the state from before the change.
 */
#include <gtest/gtest.h>

#include "engine/database/compstats/CompetitionWrites.h"
#include "engine/database/compstats/testing/CompStatsFixture.h"
#include "platform/db/testing/FailingCommit.h"

namespace compstats_testing {
namespace {

namespace fs = std::filesystem;

class EntryModeTest : public CompStatsTest {
 protected:
  // The table must exist under this name, since the change finds the play-by-play tables by going
  // through the season's table names.
  EntryModeTest() { Sql("CREATE TABLE PLAYBYPLAY (COMPID LONG, PERIODNUM LONG, PLAYTEXT TEXT);"); }

  // A finished play-by-play game with a file, play rows and an in-game flag.
  uint32_t FinishedPlaybyPlayGame() {
    const uint32_t game = AddGame(CS_COMPLETE, EM_FULL_PLAY_BY_PLAY).GetAutoNumber();
    WritePbpFile(game, 2);
    Sql(platform::Format("INSERT INTO PLAYBYPLAY VALUES (%u, 1, 'shot');", game));
    // One goal in each period makes a fold visible: two rows of 1 become one row of 2. INGAME 1
    // shows whether the flag gets cleared.
    AddStats(game, m_homeKeeper.GetAutoNumber(), 1, "G, INGAME", "1, 1");
    AddStats(game, m_homeKeeper.GetAutoNumber(), 2, "G, INGAME", "1, 1");
    return game;
  }
  // Saving the new mode makes the commit fail.
  void FailModeCommits() {
    platform::testing::FailCommitsAdding(*GTavrixSeasonDBClient::GetSeasonDB(), SeasonFile(kSeason).string(),
                                         "PLAYBYPLAY");
    // The trigger adds a row to FAILING_REFS when a competition row is updated, and that row makes
    // the commit fail. The update itself succeeds, so the tests reach the commit.
    Sql("CREATE TRIGGER FAILING_MODE AFTER UPDATE ON COMPETITIONS BEGIN INSERT INTO FAILING_REFS VALUES (1); END;");
  }
  std::string PlayRows(uint32_t game) const {
    return QueryOne(platform::Format("SELECT COUNT(*) FROM PLAYBYPLAY WHERE COMPID=%u", game));
  }
};

TEST_F(EntryModeTest, BoxScoreByPeriodDropsThePlaybyPlay) {
  const uint32_t game = FinishedPlaybyPlayGame();
  // Opened because the play-by-play file is looked for in the folder of the open season.
  ASSERT_EQ(Game()->OpenComp(kSeason, game, 1), 1);
  ASSERT_TRUE(fs::exists(PbpFile(game)));
  ASSERT_EQ(competition_writes::ChangeEntryMode(TCompID(game), EM_BOX_BY_PERIOD), 1);
  // Stored modes run from 0, game totals, through 1, box score by period, and 2, play by play, to
  // 3, full play by play; the rule that a started game may not rise rests on this order.
  EXPECT_EQ(Stored(game, "ENTRYMODE"), "1");
  EXPECT_FALSE(fs::exists(PbpFile(game)));
  EXPECT_EQ(PlayRows(game), "0");
  EXPECT_EQ(Rows(game, m_homeKeeper.GetAutoNumber(), "INGAME"), (std::vector<std::string>{"1:0", "2:0"}));
}

TEST_F(EntryModeTest, AChangeWhoseCommitFailsKeepsTheModeAndTheFile) {
  const uint32_t game = FinishedPlaybyPlayGame();
  ASSERT_EQ(Game()->OpenComp(kSeason, game, 1), 1);
  FailModeCommits();
  // Messages from the set-up are dropped, so the count below is that of the change alone.
  m_prompt->Clear();
  EXPECT_EQ(competition_writes::ChangeEntryMode(TCompID(game), EM_BOX_BY_PERIOD), 0);
  ASSERT_EQ(m_prompt->Texts().size(), 1u);
  EXPECT_EQ(m_prompt->Texts()[0].rfind("The entry mode was not changed.\n", 0), 0u) << m_prompt->Texts()[0];
  EXPECT_EQ(Stored(game, "ENTRYMODE"), std::to_string(EM_FULL_PLAY_BY_PLAY));
  EXPECT_TRUE(fs::exists(PbpFile(game)));
  EXPECT_EQ(PlayRows(game), "1");
  EXPECT_EQ(Rows(game, m_homeKeeper.GetAutoNumber(), "INGAME"), (std::vector<std::string>{"1:1", "2:1"}));
}

// A change to box-score totals moves the open game to period 1; when its
// commit fails the game stays in the period it was in.
TEST_F(EntryModeTest, AFailedChangeToTotalsKeepsTheOpenPeriod) {
  const uint32_t game = FinishedPlaybyPlayGame();
  // Opened in period 2, because a game already in period 1 would not show whether the period was
  // put back.
  ASSERT_EQ(Game()->OpenComp(kSeason, game, 2), 1);
  FailModeCommits();
  m_prompt->Clear();
  EXPECT_EQ(competition_writes::ChangeEntryMode(TCompID(game), EM_BOX_GAME_TOTALS), 0);
  ASSERT_EQ(m_prompt->Texts().size(), 1u);
  EXPECT_EQ(Game()->GetOpenPeriod(), 2);
  EXPECT_EQ(Stored(game, "ENTRYMODE"), std::to_string(EM_FULL_PLAY_BY_PLAY));
  EXPECT_EQ(Rows(game, m_homeKeeper.GetAutoNumber(), "INGAME"), (std::vector<std::string>{"1:1", "2:1"}));
}

// A write refused on the way (the statistics rows may not change) fails the
// change as a whole, with one message.
TEST_F(EntryModeTest, AChangeWhoseWritesFailChangesNothing) {
  const uint32_t game = FinishedPlaybyPlayGame();
  ASSERT_EQ(Game()->OpenComp(kSeason, game, 2), 1);
  // Blocks updates and deletes on SEASON, so folding the periods fails while these triggers leave
  // the other tables writable.
  Sql("CREATE TRIGGER NO_UPDATE BEFORE UPDATE ON SEASON BEGIN SELECT RAISE(ABORT, 'no changes'); END;"
      "CREATE TRIGGER NO_DELETE BEFORE DELETE ON SEASON BEGIN SELECT RAISE(ABORT, 'no changes'); END;");
  m_prompt->Clear();
  EXPECT_EQ(competition_writes::ChangeEntryMode(TCompID(game), EM_BOX_GAME_TOTALS), 0);
  ASSERT_EQ(m_prompt->Texts().size(), 1u);
  EXPECT_EQ(m_prompt->Texts()[0].rfind("The entry mode was not changed.\n", 0), 0u) << m_prompt->Texts()[0];
  EXPECT_EQ(Game()->GetOpenPeriod(), 2);
  EXPECT_EQ(Stored(game, "ENTRYMODE"), std::to_string(EM_FULL_PLAY_BY_PLAY));
  EXPECT_TRUE(fs::exists(PbpFile(game)));
  EXPECT_EQ(Rows(game, m_homeKeeper.GetAutoNumber()), (std::vector<std::string>{"1:1", "2:1"}));
}

TEST_F(EntryModeTest, BoxScoreTotalsAlsoFoldsThePeriods) {
  const uint32_t game = FinishedPlaybyPlayGame();
  ASSERT_EQ(Game()->OpenComp(kSeason, game, 2), 1);
  ASSERT_EQ(competition_writes::ChangeEntryMode(TCompID(game), EM_BOX_GAME_TOTALS), 1);
  EXPECT_EQ(Stored(game, "ENTRYMODE"), "0");
  EXPECT_EQ(Rows(game, m_homeKeeper.GetAutoNumber()), (std::vector<std::string>{"1:2"}));
  EXPECT_EQ(Game()->GetOpenPeriod(), 1);
  EXPECT_FALSE(fs::exists(PbpFile(game)));
}

TEST_F(EntryModeTest, SimplerPlaybyPlayOnlySavesTheMode) {
  const uint32_t game = FinishedPlaybyPlayGame();
  ASSERT_EQ(Game()->OpenComp(kSeason, game, 1), 1);
  // From 3 to 2 neither box-score step applies, so the file and the play rows must survive.
  ASSERT_EQ(competition_writes::ChangeEntryMode(TCompID(game), EM_PLAY_BY_PLAY), 1);
  EXPECT_EQ(Stored(game, "ENTRYMODE"), "2");
  EXPECT_TRUE(fs::exists(PbpFile(game)));
  EXPECT_EQ(PlayRows(game), "1");
}

TEST_F(EntryModeTest, AStartedGameNeverRisesInMode) {
  const uint32_t game = AddGame(CS_COMPLETE, EM_BOX_BY_PERIOD).GetAutoNumber();
  EXPECT_EQ(competition_writes::ChangeEntryMode(TCompID(game), EM_FULL_PLAY_BY_PLAY), 0);
  EXPECT_EQ(Stored(game, "ENTRYMODE"), "1");
  EXPECT_EQ(competition_writes::ChangeEntryMode(TCompID(game), EM_BOX_BY_PERIOD), 1) << "the stored mode";
  EXPECT_EQ(competition_writes::ChangeEntryMode(TCompID(999), EM_BOX_BY_PERIOD), 0) << "no such game";
}

TEST_F(EntryModeTest, AGameNotStartedChangesEitherWay) {
  const uint32_t game = AddGame(CS_NOT_STARTED, EM_BOX_GAME_TOTALS).GetAutoNumber();
  // The same kind of rise, here 0 to 3, is refused once a game has started.
  ASSERT_EQ(competition_writes::ChangeEntryMode(TCompID(game), EM_FULL_PLAY_BY_PLAY), 1);
  EXPECT_EQ(Stored(game, "ENTRYMODE"), "3");
}

TEST_F(EntryModeTest, DeleteRefusesTheOpenGame) {
  const uint32_t game = AddGame().GetAutoNumber();
  AddStats(game, m_homeKeeper.GetAutoNumber(), 1, "G", "1");
  ASSERT_EQ(Game()->OpenComp(kSeason, game, 1), 1);
  EXPECT_EQ(competition_writes::Delete(TCompID(game)), 0);
  EXPECT_TRUE(m_prompt->Texts().empty()) << "refused silently";
  // Closing the game lifts the refusal, so the second call shows that being open was the reason.
  Game()->CloseCompetition();
  ASSERT_EQ(competition_writes::Delete(TCompID(game)), 1);
  EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM COMPETITIONS WHERE COMPID=%u", game)), "0");
  EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM SEASON WHERE COMPID=%u", game)), "0");
}

}  // namespace
}  // namespace compstats_testing
