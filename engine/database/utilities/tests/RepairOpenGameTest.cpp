/*
 * Checks that RepairCompact refuses a season while one of its games is open: it returns 0, shows
 * one message, and leaves the season open and its file unchanged.
 */
#include <gtest/gtest.h>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/utilities/DBUtilities.h"

namespace {

using activecomp_testing::ActiveCompTest;

TEST_F(ActiveCompTest, RepairOfTheOpenGamesSeasonIsRefused) {
  const CTavrixDBCompRec game = AddGame(CS_INCOMPLETE);
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  // Read after the game is opened, so that anything written by opening it is not counted as a
  // change.
  const std::string before = testing_support::ReadFile(SeasonFile(kSeason));
  m_prompt->Clear();

  EXPECT_EQ(CTavrixDBUtilities().RepairCompact(kSeason), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Can not Repair/Compact database while a game is currently "
                                                        "open.  Please close the game then try again."});
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
  EXPECT_EQ(testing_support::ReadFile(SeasonFile(kSeason)), before);
}

}  // namespace
