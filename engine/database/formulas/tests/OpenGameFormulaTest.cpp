/*
 * Checks formulas over the statistics rows of an open game, and the writing of changes back to
 * them. The fixture stores rows for two home players and one visitor, adds a row of another game,
 * and opens the first game in period 2. Reading sums a player's or a team's rows, with period 0
 * meaning the whole game. Writing changes only the row of the open period.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/formulas/Calculator.h"
#include "engine/database/stats/StatRecord.h"

namespace {

// A game open in period 2 with statistics rows of both teams, and rows of
// another game that must not count.
class OpenGameFormulaTest : public activecomp_testing::ActiveCompTest {
 protected:
  OpenGameFormulaTest()
      : m_comp(AddGame(CS_INCOMPLETE).GetAutoNumber()),
        m_otherComp(AddGame(CS_INCOMPLETE).GetAutoNumber()),
        m_player(m_homeKeeper.GetAutoNumber()),
        m_mate(AddPlayer(m_home, "9", "Mate").GetAutoNumber()),
        m_visitorPlayer(m_visitorKeeper.GetAutoNumber()) {
    // In the open game the player has 1 G of 4 SOG and then 2 of 2, the mate 6 of 6 and then 1 of
    // 1, and the visitor 5 of 5 in period 1 only. The last row belongs to the other game.
    RunSql(SeasonFile(kSeason),
           platform::Format("INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, G, SOG) VALUES "
                            "(%u, %u, 1, 1, 4), (%u, %u, 2, 2, 2), (%u, %u, 1, 6, 6), (%u, %u, 2, 1, 1), "
                            "(%u, %u, 1, 5, 5), (%u, %u, 1, 9, 9);",
                            m_player, m_comp, m_player, m_comp, m_mate, m_comp, m_mate, m_comp, m_visitorPlayer,
                            m_comp, m_player, m_otherComp));
    EXPECT_EQ(Game()->OpenComp(kSeason, m_comp, 2), 1);
  }

  // The player's stored G of a period of the open game ("<none>" without a row).
  std::string StoredGoals(uint32_t player, int period) const {
    return QueryOne(platform::Format("SELECT G FROM SEASON WHERE PLRID=%u AND COMPID=%u AND PERIODNUM=%d", player,
                                     m_comp, period));
  }

  UTavrixCalculator m_calculator;
  const uint32_t m_comp;
  const uint32_t m_otherComp;
  const uint32_t m_player;
  const uint32_t m_mate;
  const uint32_t m_visitorPlayer;
};

TEST_F(OpenGameFormulaTest, SumsThePlayersOrTheTeamsRowsOfTheOpenGame) {
  struct Case {
    const char* formula;
    int period;
    double player;
    double home;
    double visitor;
  };
  // The home team's whole game is (1+2+6+1)/(4+2+6+1), or 10/13. In period 2 the visitor has no
  // row, and the division by 0 gives 0.
  const Case cases[] = {
      {"G/SOG", 0, 0.5, 10.0 / 13, 1},
      {"G/SOG", 2, 1, 1, 0},
      {"100*G/SOG", 1, 25, 70, 100},
      {"SOG + 1", 0, 7, 14, 6},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(m_calculator.ParseFormulaPlayer(c.formula, TPlrID(m_player), c.period, 0), c.player)
        << c.formula << " " << c.period;
    EXPECT_DOUBLE_EQ(m_calculator.ParseFormulaTeam(c.formula, TTmID(m_home), c.period, 0), c.home)
        << c.formula << " " << c.period;
    EXPECT_DOUBLE_EQ(m_calculator.ParseFormulaTeam(c.formula, TTmID(m_visitor), c.period, 0), c.visitor)
        << c.formula << " " << c.period;
  }
}

TEST_F(OpenGameFormulaTest, ReadsTheRecordOnlyForNewNamesOrWhenForced) {
  CTavrixStatRecord record;
  // No filter on the period, so both of the player's rows are summed: 1+2 is 3.
  record.AddNewFilter("COMPID", platform::COleVariant(static_cast<int32_t>(m_comp)));
  record.AddNewFilter("PLRID", platform::COleVariant(static_cast<int32_t>(m_player)));
  record.SetTable("SEASON");
  EXPECT_DOUBLE_EQ(m_calculator.ParseFormula("G", record, 0), 3);

  // The open game's two rows now hold 11 and 12 G with 1 SOG each. Reading for the new name SOG
  // also refreshes G, hence 23/2, or 11.5.
  RunSql(SeasonFile(kSeason), platform::Format("UPDATE SEASON SET G=G+10, SOG=1 WHERE PLRID=%u;", m_player));
  EXPECT_DOUBLE_EQ(m_calculator.ParseFormula("G", record, 0), 3);    // known name: not read again
  EXPECT_DOUBLE_EQ(m_calculator.ParseFormula("G/SOG", record, 0), 11.5);  // SOG is new: read
  EXPECT_DOUBLE_EQ(m_calculator.ParseFormula("G", record, 1), 23);
}

TEST_F(OpenGameFormulaTest, IncrementStatNeverStoresANegativeValue) {
  // The open period holds 2, so taking 3 away is refused as a whole, not cut to 0; taking 2 away
  // is allowed.
  EXPECT_EQ(m_calculator.IncrementStat("G/SOG", TPlrID(m_player), -3), 0);
  EXPECT_EQ(StoredGoals(m_player, 2), "2");
  EXPECT_EQ(m_calculator.IncrementStat("G/SOG", TPlrID(m_player), -2), 1);
  EXPECT_EQ(StoredGoals(m_player, 2), "0");
  EXPECT_EQ(m_calculator.IncrementStat("2*G", TPlrID(m_player), 4), 1);  // the first statistic name
  EXPECT_EQ(StoredGoals(m_player, 2), "4");
  // The row of period 1 keeps its value through all these changes.
  EXPECT_EQ(StoredGoals(m_player, 1), "1");

  EXPECT_EQ(m_calculator.IncrementStat("G", TPlrID(m_visitorPlayer), 1), 1);  // creates the period's row
  EXPECT_EQ(StoredGoals(m_visitorPlayer, 2), "1");

  // Player id 0 is refused.
  EXPECT_EQ(m_calculator.IncrementStat("G", TPlrID(0), 1), 0);
  EXPECT_EQ(m_calculator.IncrementStat("2*3", TPlrID(m_player), 1), 0);  // no statistic: nothing written
  EXPECT_EQ(StoredGoals(m_player, 2), "4");
}

TEST_F(OpenGameFormulaTest, SetPlayerStatStopsThePeriodAtZero) {
  // The mate's whole game holds 7 goals, the open period 1.
  EXPECT_DOUBLE_EQ(m_calculator.SetPlayerStat("G", TPlrID(m_mate), 5), 6);
  // Going from 7 to 5 needs -2, but the open period can give only 1. The answer is therefore the
  // total reached, 6, and the other period's row is left alone.
  EXPECT_EQ(StoredGoals(m_mate, 2), "0");
  EXPECT_EQ(StoredGoals(m_mate, 1), "6");

  // From 6 to 9.7 the stored change is 3, yet the answer is the value asked for, not the stored
  // total of 9.
  EXPECT_DOUBLE_EQ(m_calculator.SetPlayerStat("G", TPlrID(m_mate), 9.7), 9.7);  // change truncated to 3
  EXPECT_EQ(StoredGoals(m_mate, 2), "3");
  EXPECT_DOUBLE_EQ(m_calculator.SetPlayerStat("2*3", TPlrID(m_mate), 1), 0);
  EXPECT_EQ(StoredGoals(m_mate, 2), "3");
}

}  // namespace
