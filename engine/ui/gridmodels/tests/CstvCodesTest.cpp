/*
 * Checks the CSTV code lists against a real season database with two teams. The competition tests
 * add games and go through Load before Show or SaveCode; the saving tests then read the column
 * back with SQL, so they see what was stored and not just the copy in memory.
 */
#include "engine/ui/gridmodels/CstvCodes.h"

#include <gtest/gtest.h>

#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "engine/ui/gridmodels/testing/CstvGames.h"

namespace {

class CstvCodesTest : public competitions_testing::CompetitionsTest {
 protected:
  uint32_t AddGame(int day, int webcast, const std::string& code) const {
    return cstv_testing::AddCstvGame(m_home, m_visitor, day, webcast, code);
  }
};

TEST_F(CstvCodesTest, TheFilterRefillsOnlyWhenItChanges) {
  // The later game is added first, so finding the 3rd ahead of the 20th shows that the rows follow
  // the date and not the order of adding.
  const uint32_t later = AddGame(20, 1, "L20");
  const uint32_t earlier = AddGame(3, 0, "E3");
  CTavrixCstvCompCodes codes;
  ASSERT_EQ(codes.Load(), 1);
  std::vector<SCstvCodeRow> rows;
  ASSERT_TRUE(codes.Show(CTavrixCstvCompCodes::kAllCompetitions, rows));
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].m_dwId, earlier);
  EXPECT_EQ(rows[0].m_sCode, "E3");
  CTavrixDBCompRec stored(later);
  ASSERT_EQ(stored.GetRecord(), 1);
  EXPECT_EQ(rows[1].m_sName, stored.GetString(1, 1));
  // Emptied by hand so that the next call shows it leaves the rows alone: the filter is the same,
  // and a refill would put two rows back.
  rows.clear();
  EXPECT_FALSE(codes.Show(CTavrixCstvCompCodes::kAllCompetitions, rows));
  EXPECT_TRUE(rows.empty());
  ASSERT_TRUE(codes.Show(CTavrixCstvCompCodes::kWebcastOnly, rows));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].m_dwId, later);
}

TEST_F(CstvCodesTest, OnlyAChangedCodeIsSaved) {
  const uint32_t game = AddGame(5, 1, "OLD");
  CTavrixCstvCompCodes codes;
  codes.Load();
  // Drops earlier messages, so the empty list below speaks only for the unchanged code.
  m_prompt->Clear();
  EXPECT_EQ(codes.SaveCode(game, "OLD"), 0);
  EXPECT_TRUE(m_prompt->m_posted.empty());
  // The spaces around the code must survive, since SaveCode neither trims nor compares loosely.
  EXPECT_EQ(codes.SaveCode(game, " new "), 1);
  EXPECT_EQ(QueryOne("SELECT CSTV_COMPID FROM COMPETITIONS"), " new ");
  // No loaded competition has this id, so the search ends without a save.
  EXPECT_EQ(codes.SaveCode(12345, "x"), 0);
}

TEST_F(CstvCodesTest, TeamCodesOfActiveTeamsByLocation) {
  // This team must stay out of the list: the two rows expected below are the fixture's visitor and
  // home teams.
  AddTeam("AAA", 0, 0);
  std::vector<SCstvCodeRow> rows = CTavrixCstvTeamCodes::Load();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].m_sName, "ABC City");
  EXPECT_EQ(rows[0].m_dwId, m_visitor);
  EXPECT_EQ(rows[1].m_sCode, "1");
  m_prompt->Clear();
  EXPECT_EQ(CTavrixCstvTeamCodes::SaveCode(m_home, "1"), 0);
  EXPECT_TRUE(m_prompt->m_posted.empty());
  EXPECT_EQ(CTavrixCstvTeamCodes::SaveCode(m_home, "XYZ-9"), 1);
  EXPECT_EQ(QueryOne("SELECT CSTV_TMID FROM TEAMS WHERE TMID = " + std::to_string(m_home)), "XYZ-9");
  // Here the team record itself cannot be read, which also answers 0.
  EXPECT_EQ(CTavrixCstvTeamCodes::SaveCode(99999, "x"), 0);
}


}  // namespace
