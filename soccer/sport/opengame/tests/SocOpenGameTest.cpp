/*
 * Calls the open game through its two soccer interfaces and checks the results in the season's
 * tables as well as through the interfaces themselves.
 */
#include <gtest/gtest.h>

#include "soccer/sport/opengame/tests/SocOpenGameFixture.h"

namespace soc_opengame_testing {
namespace {

TEST_F(SocOpenGameTest, PeriodRowsAreAddedOnceForBothTeamsAndDeletedWithThePeriod) {
  IVXSocGameTables& tables = IVXSocGameTables::Get();
  EXPECT_FALSE(tables.HasPeriodScore(2));
  AddPeriod(m_comp, m_home, 2, 3);
  EXPECT_FALSE(tables.HasPeriodScore(2)) << "the visitor's row is missing";

  // The home row was added directly to the table. Without this requery the open recordset could
  // still lack it, and AddPeriodScore would take it for missing and set its 3 to 0.
  Game()->RequeryActiveRecordsets();
  tables.AddPeriodScore(2);
  EXPECT_TRUE(tables.HasPeriodScore(2));
  EXPECT_EQ(Score(m_home, 2), "3") << "an existing row keeps its score";
  EXPECT_EQ(Score(m_visitor, 2), "0");

  tables.DeletePeriodScore(2);
  EXPECT_FALSE(tables.HasPeriodScore(2));
  EXPECT_EQ(QueryOne(platform::Format("SELECT COUNT(*) FROM PERIODS WHERE COMPID=%u AND PERIODNUM=2", m_comp)),
            "0");
}

TEST_F(SocOpenGameTest, NumPeriodsStatusAndOpenPeriodGoToTheOpenGame) {
  IVXSocGameTables& tables = IVXSocGameTables::Get();
  tables.SetNumPeriods(2);
  EXPECT_EQ(Stored(m_comp, "NUMPERIODS"), "2");
  EXPECT_EQ(tables.GetNumPeriods(), 2);

  EXPECT_EQ(tables.SetStatusAndSaveRecord(CS_COMPLETE), 1);
  EXPECT_EQ(Stored(m_comp, "STATUS"), std::to_string(CS_COMPLETE));

  // Set through one interface and read through the other, which shows that both reach the same
  // open game.
  tables.SetOpenPeriod(3);
  EXPECT_EQ(IVXSocPlayGameData::Get().GetOpenPeriod(), 3);
}

}  // namespace
}  // namespace soc_opengame_testing
