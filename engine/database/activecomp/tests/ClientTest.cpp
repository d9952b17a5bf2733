/*
 * Drives the static calls of GTavrixActiveCompClient against a real season file: saving a status,
 * closing a game and bringing the season database back to the open game's season. The tests first
 * call with no game open, then open one through OpenComp and compare the return value with the
 * boxes shown, the dialogs recorded and the columns stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/seasondb/SeasonDBClient.h"

namespace activecomp_testing {
namespace {

constexpr const char* kWinLossQuestion = "Do you wish to update the team win/loss records or duration?";

using ClientTest = ActiveCompTest;

TEST_F(ClientTest, CompletingAGameAsksTheWinLossQuestionUnlessRebuildingSilently) {
  EXPECT_EQ(GTavrixActiveCompClient::SetStatusAndSaveRecord(CS_COMPLETE), 0) << "no game open";
  EXPECT_TRUE(m_prompt->m_boxes.empty());

  const CTavrixDBCompRec game = AddGame(CS_INCOMPLETE, EM_FULL_PLAY_BY_PLAY);
  WritePbpFile(game.GetAutoNumber(), 1);
  ASSERT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  // A change made elsewhere is read again before the status is saved.
  Execute(platform::Format("UPDATE COMPETITIONS SET ATTENDANCE=321 WHERE COMPID=%u", game.GetAutoNumber()));

  m_prompt->Answer(platform::IDYES);
  EXPECT_EQ(GTavrixActiveCompClient::SetStatusAndSaveRecord(CS_COMPLETE), 1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{kWinLossQuestion}) << "soccer has no line-up analysis";
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_YESNO);
  // Yes leads to one game dialog in mode 1 without a parent window; for game 12 the recorded call
  // ends in "12 none".
  EXPECT_EQ(m_app.m_calls, std::vector<std::string>{platform::Format("1 %s %u none", kSeason, game.GetAutoNumber())});
  EXPECT_EQ(Stored(game.GetAutoNumber(), "STATUS"), "0");
  // Saving the record as it was read at opening would have put the old attendance back over 321.
  EXPECT_EQ(Stored(game.GetAutoNumber(), "ATTENDANCE"), "321");

  m_prompt->Clear();
  m_prompt->Answer(platform::IDNO);
  EXPECT_EQ(GTavrixActiveCompClient::SetStatusAndSaveRecord(CS_COMPLETE), 1);
  EXPECT_EQ(m_app.m_calls.size(), 1u) << "No opens no dialog";

  m_prompt->Clear();
  // The boxes are not cleared between the two saves, so the empty list below covers both: going
  // back to incomplete asks nothing, and neither does completing during a silent rebuild. The
  // fixture's destructor switches the silent flag off again.
  EXPECT_EQ(GTavrixActiveCompClient::SetStatusAndSaveRecord(CS_INCOMPLETE), 1);
  GTavrixActiveCompClient::SetSilentRebuild(1);
  EXPECT_EQ(GTavrixActiveCompClient::SetStatusAndSaveRecord(CS_COMPLETE), 1);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  EXPECT_EQ(Stored(game.GetAutoNumber(), "STATUS"), "0");
}

TEST_F(ClientTest, ClosingABoxScoreGameRecountsItsPlayedStatistic) {
  const struct {
    uint8_t entryMode;
    int recounts;
  } cases[] = {{EM_BOX_GAME_TOTALS, 1}, {EM_BOX_BY_PERIOD, 1}, {EM_PLAY_BY_PLAY, 0}, {EM_TWO_CLICK, 0}};
  // With no game open this answers 1, unlike the other calls tested here, which answer 0.
  EXPECT_EQ(GTavrixActiveCompClient::UpdatePlayedStat(), 1) << "no game open";
  for (const auto& test : cases) {
    SCOPED_TRACE(static_cast<int>(test.entryMode));
    const CTavrixDBCompRec game = AddGame(CS_INCOMPLETE, test.entryMode);
    // LoadPlaybyPlay turns an incomplete game without a file into EM_BOX_BY_PERIOD, which would
    // make the two play-by-play cases count as box score. Answering No keeps the box modes as they
    // are, since Yes would save EM_PLAY_BY_PLAY.
    WritePbpFile(game.GetAutoNumber(), 1);
    m_prompt->Answer(platform::IDNO);  // a box-score game is offered the file's restore
    ASSERT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
    // Counting starts here, so records made while opening the game are left out.
    Factory().m_made = 0;
    GTavrixActiveCompClient::CloseCompetition();
    EXPECT_EQ(Factory().m_made, test.recounts);
    EXPECT_FALSE(GTavrixActiveCompClient::IsCompOpen());
  }
}

TEST_F(ClientTest, SynchronizesTheSeasonDatabaseWithTheOpenGame) {
  EXPECT_EQ(GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(), 0) << "no game open";
  const CTavrixDBCompRec game = AddGame();
  ASSERT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  EXPECT_EQ(GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(), 0) << "its season is open";
  MakeSeason("Spring '25");
  // The open game stays in kSeason while the season database moves away, which is the one state in
  // which the call has work to do.
  OpenSeason("Spring '25");
  EXPECT_EQ(GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases(), 1);
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
}

}  // namespace
}  // namespace activecomp_testing
