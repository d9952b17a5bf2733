/*
 * Tests the engine's factory through the static client that the rest of the engine uses. Each test
 * constructs a factory, which registers itself, and then either asks the client for single records
 * or loads record lists from the fixture's tables.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/competitions/CompTypeRec.h"
#include "engine/database/competitions/PeriodRec.h"
#include "engine/database/competitions/PeriodScoreRec.h"
#include "engine/database/factory/EngineRecordFactory.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/teams/TournRec.h"
#include "engine/database/teams/testing/TeamsFixture.h"

namespace {

using EngineRecordFactoryTest = teams_testing::TeamsTest;

// Takes ownership of the record: the temporary unique_ptr deletes it at the end of the statement.
// Deleting needs the complete type, hence the record headers included above.
template <typename Record>
bool Made(Record* record) {
  return std::unique_ptr<Record>(record) != nullptr;
}

TEST_F(EngineRecordFactoryTest, HandsOutTheEngineRecords) {
  // Not used by name below; constructing it registers it with the client, and it has to live as
  // long as the calls are made.
  CTavrixDBEngineRecordFactory factory;
  EXPECT_TRUE(Made(GTavrixDBRecordFactoryClient::NewCompetitionRecord()));
  EXPECT_TRUE(Made(GTavrixDBRecordFactoryClient::NewCompetitionTypeRecord()));
  EXPECT_TRUE(Made(GTavrixDBRecordFactoryClient::NewPeriodRecord()));
  EXPECT_TRUE(Made(GTavrixDBRecordFactoryClient::NewPeriodScoreRecord()));
  EXPECT_TRUE(Made(GTavrixDBRecordFactoryClient::NewPlayerRecord()));
  EXPECT_TRUE(Made(GTavrixDBRecordFactoryClient::NewTeamRecord()));
  EXPECT_TRUE(Made(GTavrixDBRecordFactoryClient::NewTournamentRecord()));
  // The engine's factory has no method of its own for these two kinds, and the client then gives
  // null.
  EXPECT_EQ(GTavrixDBRecordFactoryClient::NewPlayDescriptionRecord(), nullptr);
  EXPECT_EQ(GTavrixDBRecordFactoryClient::NewSystemInfoRecord(), nullptr);
}

TEST_F(EngineRecordFactoryTest, RecordListsLoadThroughIt) {
  CTavrixDBEngineRecordFactory factory;
  const CTavrixDBTeamRec home = AddTeam("XYZ");
  const CTavrixDBTeamRec visitor = AddTeam("ABC");
  // Only the home team gets a player, so the list of its players must have exactly one entry.
  AddPlayer(home.m_ulTmID, "7", "Smith");
  CTavrixDBCompRec game;
  game.SetHomeTMID(home.m_ulTmID);
  game.SetVisitorTMID(visitor.m_ulTmID);
  ASSERT_EQ(game.AddRecord(), 1);

  std::vector<CTavrixDBCompRec> games;
  ASSERT_EQ(CTavrixDBCompRec::GetArray(games), 1);
  ASSERT_EQ(games.size(), 1u);
  EXPECT_EQ(games[0].GetAutoNumber(), game.GetAutoNumber());
  EXPECT_EQ(games[0].GetHomeTMID(), home.m_ulTmID);

  std::vector<CTavrixDBPlayerRec> players;
  ASSERT_EQ(CTavrixDBPlayerRec::GetArray(players, TTmID(home.m_ulTmID), 0, nullptr, 0), 1);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].m_sLastName, "Smith");
  // No message was shown, so the lists loaded without reporting an error to the user.
  EXPECT_TRUE(m_prompt->Texts().empty());
}

}  // namespace
