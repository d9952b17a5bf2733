/*
 * Compares the built definitions with a table of expected ids, sub-report counts and outer keys,
 * in the order Build returns them, then spot-checks the lookup by report id.
 */
#include "soccer/reports/printouts/SocConfDefinitions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Defs = UVXSocConfDefinitions;

TEST(SocConfDefinitionsTest, SixDefinitionsHoldTheirSubReportsInOrderWithoutPercentages) {
  const std::vector<CTavrixPOConfMainReport> definitions = Defs::Build();
  struct SCase {
    int32_t m_nReportId;
    int m_nSubReports;
    const char* m_sFirstKey;
    const char* m_sLastKey;
    const char* m_sLastDescription;
  } cases[] = {{1000, 23, "Tm Goals", "Tm Team Miscellaneous", "Team Miscellaneous"},
               {1001, 15, "Ind Points", "Ind Goals Against Avg", "Goals Against Average"},
               {1004, 12, "TmHi Pts", "TmHi Goals Against", "Goals Against"},
               {1005, 12, "TmHi Pts", "TmHi Goals Against", "Goals Against"},
               {1006, 12, "IndHi Pts", "IndHi GoalsAgainst", "Goals Against"},
               {1007, 12, "IndHi Pts", "IndHi GoalsAgainst", "Goals Against"}};
  // Stops the test on a wrong count, since the loop indexes both lists with the same position.
  ASSERT_EQ(definitions.size(), std::size(cases));
  for (size_t i = 0; i < definitions.size(); ++i) {
    const CTavrixPOConfMainReport& definition = definitions[i];
    const SCase& entry = cases[i];
    EXPECT_EQ(definition.GetReportID(), entry.m_nReportId);
    // Also stops the test, because the count is used below to reach the last sub-report: 23
    // entries put it at index 22.
    ASSERT_EQ(definition.GetNumSubReports(), entry.m_nSubReports) << entry.m_nReportId;
    EXPECT_EQ(definition.GetKey(0), entry.m_sFirstKey);
    EXPECT_EQ(definition.GetKey(entry.m_nSubReports - 1), entry.m_sLastKey);
    EXPECT_EQ(definition.GetSubReportDescription(entry.m_nSubReports - 1), entry.m_sLastDescription);
    for (int sub = 0; sub < entry.m_nSubReports; ++sub) {
      EXPECT_EQ(definition.IsPercentField(sub), 0) << entry.m_nReportId << " " << definition.GetKey(sub);
      EXPECT_EQ(definition.GetIncludeInOverallReport(sub), 0) << "nothing shown until a collection says so";
    }
  }
  // These two look inside the lists, at positions the first and last key checks do not reach.
  EXPECT_EQ(std::string(Defs::SubReportsOf(1001)[8].m_sDescription), "Game Winning Goals");
  EXPECT_EQ(std::string(Defs::SubReportsOf(1004)[3].m_sDescription), "Shots Attempted");
  // 999 belongs to no report, so an unknown id must give an empty list just as the two standings
  // reports do.
  for (int32_t standings : {1002, 1003, 999}) EXPECT_TRUE(Defs::SubReportsOf(standings).empty()) << standings;
}

}  // namespace
