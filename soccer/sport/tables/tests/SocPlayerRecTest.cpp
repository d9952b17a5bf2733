/*
 * Merges one player's statistics into another and checks the result in the soccer tables. The
 * fixture first writes rows that name the second player as scorer, assistant, carded player,
 * kicker and goalkeeper. The tests then call MergePlridStats on the surviving record and compare a
 * flat list of the stored ids with what they expect.
 */
#include "soccer/sport/tables/SocPlayerRec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soccer/sport/tables/tests/SocTablesFixture.h"

namespace {

class SocPlayerRecTest : public soc_tables_testing::SocTablesTest {
 protected:
  SocPlayerRecTest() {
    Sql(platform::Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM) VALUES (%u, %u, 0);", m_other, m_comp));
    Sql(platform::Format("INSERT INTO CARDS (COMPID, PLRID) VALUES (%u, %u);", m_comp, m_other));
    // The first goal has the other player as scorer and second assistant, the second as first
    // assistant. Its second assist is 0, meaning nobody, and has to stay 0 after the merge.
    Sql(platform::Format("INSERT INTO GOALS (COMPID, PLRID, ASST1ID, ASST2ID) VALUES (%u, %u, %u, %u), "
                         "(%u, %u, %u, %u);",
                         m_comp, m_other, m_homePlayer, m_other, m_comp, m_homePlayer, m_other, 0u));
    Sql(platform::Format("INSERT INTO SHOOTOUT (COMPID, ORD, PLRID) VALUES (%u, 1, %u);", m_comp, m_other));
    Sql(platform::Format("UPDATE COMPETITIONS SET HOMEGOALIEID = %u, GUESTGOALIEID = %u WHERE COMPID = %u;", m_other,
                         m_other, m_comp));
  }

  // Every soccer column naming a player, in one line.
  std::vector<std::string> PlayerColumns() const {
    std::vector<std::string> rows = Rows(SeasonFile(kSeason), "SELECT PLRID, ASST1ID, ASST2ID FROM GOALS ORDER BY GOALID");
    for (const char* sql : {"SELECT PLRID FROM CARDS", "SELECT PLRID FROM SHOOTOUT", "SELECT PLRID FROM SEASON",
                            "SELECT HOMEGOALIEID || '|' || GUESTGOALIEID FROM COMPETITIONS"}) {
      for (const std::string& row : Rows(SeasonFile(kSeason), sql)) rows.push_back(row);
    }
    return rows;
  }

  // Initialized before the constructor body runs, so the INSERT statements there can already use
  // the id.
  const uint32_t m_other = AddPlayer(m_home, "8", "Twice").GetAutoNumber();
};

TEST_F(SocPlayerRecTest, AMergeMovesTheOtherPlayersGoalsCardsKicksAndGoalkeeping) {
  CVXSocPlayerRec survivor(m_homePlayer);
  ASSERT_EQ(survivor.MergePlridStats(m_other), 1);
  const std::string s = std::to_string(m_homePlayer);
  // The rows come in the order PlayerColumns reads them: two goals, then card, kick, season and
  // the goalkeeper pair.
  EXPECT_EQ(PlayerColumns(),
            (std::vector<std::string>{s + "|" + s + "|" + s, s + "|" + s + "|0", s, s, s, s + "|" + s}));
}

TEST_F(SocPlayerRecTest, AFailureOfTheEngineMergeStopsTheSoccerPart) {
  const std::vector<std::string> before = PlayerColumns();
  CVXSocPlayerRec unsaved;  // no PLRID: the engine refuses
  EXPECT_EQ(unsaved.MergePlridStats(m_other), 0);
  EXPECT_EQ(PlayerColumns(), before);
}

}  // namespace
