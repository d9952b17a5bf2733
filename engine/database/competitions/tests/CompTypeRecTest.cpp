/*
 * Checks the competition types of a season: the list in either order, the list without a season,
 * and adding and renaming types. The expected keys rest on the four types that a new season
 * already holds, so the first type added gets key 5.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/database/competitions/CompTypeRec.h"
#include "engine/database/competitions/testing/CompetitionsFixture.h"

namespace competitions_testing {
namespace {

using CompTypeRecTest = CompetitionsTest;

std::vector<std::string> Names(const std::vector<CTavrixDBCompTypeRec>& types) {
  std::vector<std::string> names;
  for (const CTavrixDBCompTypeRec& type : types) names.push_back(type.GetCompType());
  return names;
}

// The two blank entries already in the vector must be replaced, not kept. Conference is third in
// database order, which matches its key 3, and comes first by name.
TEST_F(CompTypeRecTest, TheSeasonsTypesInDatabaseOrderOrByName) {
  std::vector<CTavrixDBCompTypeRec> types(2);
  ASSERT_EQ(CTavrixDBCompTypeRec::GetArray(types, 0), 1);
  EXPECT_EQ(Names(types), (std::vector<std::string>{"Exhibition", "Non-Conference", "Conference", "Postseason"}));
  EXPECT_EQ(types[2].GetAutoNumber(), 3u);

  ASSERT_EQ(CTavrixDBCompTypeRec::GetArray(types, 1), 1);
  EXPECT_EQ(Names(types), (std::vector<std::string>{"Conference", "Exhibition", "Non-Conference", "Postseason"}));
}

// The call fails, yet it must still empty the vector so that no stale types remain.
TEST_F(CompTypeRecTest, NoSeasonNoTypes) {
  GTavrixSeasonDBClient::CloseSeason();
  std::vector<CTavrixDBCompTypeRec> types(2);
  EXPECT_EQ(CTavrixDBCompTypeRec::GetArray(types, 1), 0);
  EXPECT_TRUE(types.empty());
}

// HasRequiredData only reports that the name is missing; AddRecord stores the type regardless,
// with the empty name as one space.
TEST_F(CompTypeRecTest, AddedTypesAreBroadcastAsTypeChanges) {
  CTavrixDBCompTypeRec unnamed;
  EXPECT_EQ(unnamed.HasRequiredData(), 0);
  ASSERT_EQ(unnamed.AddRecord(), 1);
  EXPECT_EQ(unnamed.GetAutoNumber(), 5u);
  EXPECT_EQ(QueryOne("SELECT '[' || COMPTYPE || ']' FROM COMPTYPE WHERE COMPTYPEID = 5"), "[ ]");
  ASSERT_EQ(m_prompt->m_posted.size(), 1u);
  EXPECT_EQ(m_prompt->m_posted[0].wParam, 4098u);
  EXPECT_EQ(m_prompt->m_posted[0].lParam, 5);

  CTavrixDBCompTypeRec named;
  named.SetCompType("Ñ 'Tournament' \"Cup\"");
  ASSERT_EQ(named.AddRecord(), 1);
  CTavrixDBCompTypeRec read(named.GetAutoNumber());
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.GetCompType(), "Ñ 'Tournament' \"Cup\"");

  // The name is too long for its column, so the save fails with one box and the row keeps its old
  // name.
  named.SetCompType(std::string(255, 't'));
  EXPECT_EQ(named.SetRecord(), 0);
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.GetCompType(), "Ñ 'Tournament' \"Cup\"");
}

}  // namespace
}  // namespace competitions_testing
