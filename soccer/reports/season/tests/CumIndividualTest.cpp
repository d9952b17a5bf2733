// The season statistics of the fixture's home players and goalkeepers.
#include <gtest/gtest.h>

#include <string>

#include "engine/database/teams/PlayerRec.h"
#include "soccer/reports/season/CumIndividual.h"
#include "tests/fixtures/socreports/SeasonReportFixture.h"

namespace {

using socreports_testing::Has;
using socreports_testing::Value;

// Expected rows are built as exact runs of cell markup in column order, so a shifted or missing
// column fails even when each figure is right somewhere on the page.
class CumIndividualTest : public socreports_testing::SeasonReportTest {
 protected:
  // The second argument goes with the report: 300 is paired with "sIndi", another id with
  // "sIndiMin".
  std::string Write(int reportID = 300) {
    return SeasonReportTest::Write<CVXSocPOCumIndividual>(reportID, reportID == 300 ? "sIndi" : "sIndiMin");
  }
  // The goalkeeper row of the home keeper from his name to the given column.
  static std::string KeeperCells(std::initializer_list<const char*> values) {
    // The cells form the start of a row: columns after the last value passed in are left
    // unchecked, which lets a test stop at the figure it is about.
    std::string cells = Value("Keeper, Hal", "LEFT");
    for (const char* value : values) cells += Value(value);
    return cells;
  }
  // The figures go into the keeper's period 1 record and MINUTES, GA and SV of period 2 are
  // cleared, so the season sum equals what the test assigned. Other columns of period 2 keep their
  // stored values. MINUTES holds seconds.
  void SetKeeper(const std::string& assignments) {
    Sql("UPDATE SEASON SET " + assignments + " WHERE PLRID = " + std::to_string(m_teams.Home("1")) +
        " AND PERIODNUM = 1; UPDATE SEASON SET MINUTES = 0, GA = 0, SV = 0 WHERE PLRID = " +
        std::to_string(m_teams.Home("1")) + " AND PERIODNUM = 2;");
  }
};

// The average is goals times 5400 seconds divided by the time in goal: 1 * 5400 / 61 = 88.525 and
// 1 * 5400 / 600 = 9.000. With no time in goal the row shows 0.000 instead of dividing by zero.
TEST_F(CumIndividualTest, MinutesInGoalAndGoalsAgainstAverage) {
  const struct {
    int seconds;
    const char* minutes;
    const char* average;
  } cases[] = {{0, "0:00", "0.000"}, {61, "1:01", "88.525"}, {600, "10:00", "9.000"}, {5400, "90:00", "1.000"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    SetKeeper("MINUTES = " + std::to_string(c.seconds) + ", GA = 1, SV = 0");
    const std::string page = Write();
    EXPECT_TRUE(Has(page, KeeperCells({"1", "1", c.minutes, "1", c.average}))) << page;
  }
}

TEST_F(CumIndividualTest, SavePercentageAndShutouts) {
  // Two goals in 5400 seconds average 2.000, and 8 saves out of 8 + 2 give 0.800. A stored SHO of
  // 6 is expected as 1.00, so that column is not the raw number.
  SetKeeper("MINUTES = 5400, GA = 2, SV = 8, SHO = 6");
  EXPECT_TRUE(Has(Write(), KeeperCells({"1", "1", "90:00", "2", "2.000", "8", "0.800", "0", "0", "0", "1.00"})));
}

TEST_F(CumIndividualTest, PlayerRowsTotalsAndOpponents) {
  // A player with a row of zeros is listed; a goalkeeper of zeros is not.
  CTavrixDBPlayerRec idle;
  idle.m_lTmID = static_cast<int32_t>(m_teams.m_home);
  idle.m_sNumber = "20";
  idle.m_sLastName = "Idle";
  idle.m_sFirstName = "Ivo";
  // The record must be added first, because its auto number is the player id of the statistics
  // below.
  ASSERT_EQ(idle.AddRecord(), 1);
  socreports_testing::AddSeasonStats(m_comp, idle.GetAutoNumber(), 1, {{"PLAYED", 1}});

  const std::string page = Write();
  // No shots: no rates.
  EXPECT_TRUE(Has(page, Value("Idle, Ivo", "LEFT") + Value("1") + Value("0") + Value("0") + Value("0") + Value("0") +
                            Value("0.000") + Value("0") + Value("0") + Value("0.000")))
      << page;
  // The search starts at the goalkeeper table, since the name does stand in the player table
  // before it.
  EXPECT_FALSE(Has(page.substr(page.find("GOALS")), "Idle, Ivo"));
  // Rivera: 1 goal, 1 assist, 5 shots of which 3 on goal.
  EXPECT_TRUE(Has(page, Value("Rivera, Ana", "LEFT") + Value("1") + Value("1") + Value("1") + Value("1") + Value("3") +
                            Value("0.200") + Value("5") + Value("3") + Value("0.600")));
  // The summary rows show the most games of a field player and no starts, in both tables.
  const std::string total = "<td nowrap  align=LEFT valign=TOP><FONT SIZE=2><b>Total:</b></td>\n" + Value("1") + Value(" ");
  const std::string opponents =
      "<td nowrap  align=LEFT valign=TOP><FONT SIZE=2><b>Opponents:</b></td>\n" + Value("1") + Value(" ");
  // Both tables have rows labelled Total and Opponents, so the page is cut here and each
  // expectation looks at its own part.
  const size_t goalkeepers = page.find("GOALS");
  EXPECT_TRUE(Has(page.substr(0, goalkeepers), total + Value("2") + Value("3")));
  EXPECT_TRUE(Has(page.substr(0, goalkeepers), opponents + Value("1") + Value("1")));
  EXPECT_TRUE(Has(page.substr(goalkeepers), total + Value("90:00")));
  EXPECT_TRUE(Has(page.substr(goalkeepers), opponents + Value("90:00")));
}

TEST_F(CumIndividualTest, MinutesReportHasTheMinutesColumnAndWiderHeadings) {
  const std::string page = Write(301);
  EXPECT_TRUE(Has(page, "<th align=CENTER><FONT SIZE=2>Minutes</th>"));
  EXPECT_TRUE(Has(page, "colspan=5><FONT SIZE=2></td>\n<td nowrap  align=LEFT valign=TOP colspan=2><FONT SIZE=2>|-----"));
  EXPECT_TRUE(Has(page, "colspan=18"));
  // Report 300 must lack the heading, which ties the column to report 301.
  EXPECT_FALSE(Has(Write(300), "Minutes</th>"));
}

TEST_F(CumIndividualTest, WithoutSelectedGamesNoPlayerIsListed) {
  Select({});
  const std::string page = Write();
  for (const char* name : {"Rivera, Ana", "Keeper, Hal", "<b>Total:</b>"})
    EXPECT_FALSE(Has(page, name)) << name;
  // This section shows that a page was still written, so the missing names are not the result of
  // an empty page.
  EXPECT_TRUE(Has(page, "Corner Kicks By Period"));
}

}  // namespace
