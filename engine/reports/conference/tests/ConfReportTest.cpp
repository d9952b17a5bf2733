// Conference report definitions: their numbers' rules, text forms and
// stored form, and how definitions compare and copy.
#include <gtest/gtest.h>

#include "engine/foundation/settings/testing/SettingsFixture.h"
#include "engine/reports/conference/ConfMainReport.h"

namespace {

using SubReport = CTavrixPOConfSubReport;
using MainReport = CTavrixPOConfMainReport;

// In "1,5" no comma follows the 5, so the record count stays 0. In ",5,2.5,0.5" the first field is
// empty, which ends the reading before any number is taken.
TEST(ConfSubReportTest, TheStoredTextIsReadFieldByFieldUpToTheLastComma) {
  struct SCase {
    const char* m_sStored;
    int32_t m_nRecords;
    float m_fMinAvg;
    float m_fMinPercent;
  } cases[] = {{"1,5", 0, 0, 0},
               {"1,5,2.5,0.333", 5, 2.5f, 0.333f},
               {"1,5,2.5,", 5, 2.5f, 0},
               {",5,2.5,0.5", 0, 0, 0},
               {"1,10,0.500,0.250", 10, 0.5f, 0.25f},
               {"", 0, 0, 0}};
  for (const SCase& entry : cases) {
    SubReport report("K", 1000, 1, "Goals");
    // Starting from 7 shows that a text cut short sets the count to 0 rather than leaving it
    // alone.
    report.SetNumRecordsToShow(7);
    report.BuildFromRegistryString(entry.m_sStored);
    EXPECT_EQ(report.GetNumRecordsToShow(), entry.m_nRecords) << entry.m_sStored;
    EXPECT_EQ(report.GetMinAvgValue(), entry.m_fMinAvg) << entry.m_sStored;
    EXPECT_EQ(report.GetMinPercent(), entry.m_fMinPercent) << entry.m_sStored;
  }
}

TEST(ConfSubReportTest, TextFormsAndTheStoredName) {
  SubReport report("K", 1000, 1, "Goals");
  // The id is padded to five digits, so 1000 becomes "01000" before the underscore and the key.
  EXPECT_EQ(report.GetRegistryKeyNameOnly(), "01000_K");
  EXPECT_EQ(SubReport("", 1000, 1, "None").GetRegistryKeyNameOnly(), "");
  report.SetNumRecordsToShow(10);
  report.SetMinAvgValue(0.5f);
  // 25 is read as a percentage and stored as 0.25; the stored text and the percent text below
  // depend on it.
  ASSERT_EQ(report.SetMinPercent(25), 1);
  EXPECT_EQ(report.BuildToRegistryString(), "1,10,0.500,0.250");
  EXPECT_EQ(report.GetNumRecordsToShowAsString(), "10");
  EXPECT_EQ(report.GetIncludeInOverallReportAsString(), "1");
  // The values cover the trimming of zeros: 2.0 keeps one decimal, 12.34 loses one zero, and 0.125
  // has none to lose.
  for (const auto& [value, text] : {std::pair{2.5f, "2.5"}, std::pair{2.0f, "2.0"}, std::pair{12.34f, "12.34"},
                                    std::pair{0.125f, "0.125"}}) {
    report.SetMinAvgValue(value);
    EXPECT_EQ(report.GetMinAvgValueAsString(), text) << value;
  }
  EXPECT_EQ(report.GetMinPercentAsString(), "0.250");
  // A sub-report that is not a percent field shows a single blank instead of a number.
  EXPECT_EQ(SubReport("P", 1000, 0, "Saves").GetMinPercentAsString(), " ");
  // The count of 10 set above goes back to 0, and with it the sub-report leaves the overall
  // report.
  report.Reset();
  EXPECT_EQ(report.GetIncludeInOverallReport(), 0);
  EXPECT_EQ(report.GetIncludeInOverallReportAsString(), "0");
}

// On a percent field 50 becomes 0.5 and 1 stays 1, while 101 and -1 are refused. Without the
// percent flag even 50 and 0.5 are refused.
TEST(ConfSubReportTest, TheSettersKeepTheRanges) {
  struct SCase {
    int m_bPercentField;
    float m_fGiven;
    int m_nResult;
    float m_fStored;
  } cases[] = {{1, 50, 1, 0.5f}, {1, 0.5f, 1, 0.5f}, {1, 1, 1, 1}, {1, 66.7f, 1, 0.667f},
               {1, 101, 0, 0},   {1, -1, 0, 0},     {0, 50, 0, 0}, {0, 0.5f, 0, 0}};
  for (const SCase& entry : cases) {
    SubReport report("K", 1000, entry.m_bPercentField, "Save Pct");
    // Stores a nonzero value first, so that a refused one can be seen to overwrite it with 0. 0.3
    // is in range, so the result depends on the flag alone.
    ASSERT_EQ(report.SetMinPercent(0.3f), entry.m_bPercentField);
    EXPECT_EQ(report.SetMinPercent(entry.m_fGiven), entry.m_nResult) << entry.m_fGiven;
    // Compared with float tolerance, since 66.7 / 100 need not equal 0.667 to the last bit.
    EXPECT_FLOAT_EQ(report.GetMinPercent(), entry.m_fStored) << entry.m_fGiven;
  }
  SubReport report("K", 1000, 0, "Goals");
  report.SetNumRecordsToShow(-3);
  report.SetMinAvgValue(-1.5f);
  EXPECT_EQ(report.GetNumRecordsToShow(), 0);
  EXPECT_EQ(report.GetMinAvgValue(), 0);
}

// In innings notation the digit after the point counts outs, so only .1 and .2 are meaningful.
// 1.25 is cut to 1.2, 1.5 loses its fraction and gives 1.0, and 12 is limited to 9.
TEST(ConfMainReportTest, ReportWideMinimumsFollowTheirNotations) {
  MainReport report(1000);
  for (const auto& [innings, stored] : {std::pair{1.25f, "1.2"}, std::pair{1.15f, "1.1"}, std::pair{1.5f, "1.0"},
                                        std::pair{12.0f, "9.0"}, std::pair{2.0f, "2.0"}}) {
    report.SetMinAverageInnPitched(innings);
    EXPECT_EQ(report.GetMinAverageInnPitchedAsString(), stored) << innings;
  }
  // Text without a number stores 0 in place of the 2.0 left by the last case.
  report.SetMinAverageInnPitched(std::string("innings"));
  EXPECT_EQ(report.GetMinAveragedInnPitched(), 0);
  // "66.7" and "0.667" mean the same share, and "1" is the whole. Out-of-range numbers and plain
  // words give 0. The expected texts are six characters wide, hence the leading blank.
  for (const auto& [text, stored] : {std::pair{"66.7", " 0.667"}, std::pair{"0.667", " 0.667"},
                                     std::pair{"101", " 0.000"}, std::pair{"-1", " 0.000"},
                                     std::pair{"most", " 0.000"}, std::pair{"1", " 1.000"}}) {
    report.SetMinPercentPlayed(std::string(text));
    EXPECT_EQ(report.GetMinPercentPlayedAsString(), stored) << text;
  }
}

TEST(ConfMainReportTest, KeysAreUniqueAndIndexesOutsideGiveNeutralValues) {
  MainReport report(1000);
  EXPECT_EQ(report.AddSubReport("G", 0, "Goals"), 1);
  // The key alone decides: a different percent flag and description do not make it a new
  // sub-report, and the first entry stays as it was.
  EXPECT_EQ(report.AddSubReport("G", 1, "Goals again"), 0);
  // Keys differ by case, so "g" is accepted beside "G".
  EXPECT_EQ(report.AddSubReport("g", 0, "Other case"), 1);
  ASSERT_EQ(report.GetNumSubReports(), 2);
  EXPECT_EQ(report.GetSubReportDescription(0), "Goals");
  EXPECT_EQ(report.GetPOColumnArray(0).GetSize(), 0);
  // The positions just before the first and just after the last of the two sub-reports.
  for (int index : {-1, 2}) {
    EXPECT_EQ(report.GetKey(index), "");
    EXPECT_EQ(report.GetNumRecordsToShow(index), 0);
    EXPECT_EQ(report.GetNumRecordsToShowAsString(index), "0");
    EXPECT_EQ(report.GetIncludeInOverallReportAsString(index), "0");
    // Outside the range both minimums read "0.0", unlike a valid index, where a percent field
    // gives three decimals and any other a blank.
    EXPECT_EQ(report.GetMinAvgValueAsString(index), "0.0");
    EXPECT_EQ(report.GetMinPercentAsString(index), "0.0");
    EXPECT_EQ(report.SetMinPercent(index, 50), 0);
    report.SetNumRecordsToShow(index, 5);
  }
  // The ignored writes of 5 must not have reached a real sub-report. Counts are never negative, so
  // a sum of 0 means both are 0.
  EXPECT_EQ(report.GetNumRecordsToShow(0) + report.GetNumRecordsToShow(1), 0);
}

TEST(ConfMainReportTest, EqualInAnyOrderAndACopyStartsWithoutMinimums) {
  MainReport first(1000), second(1000);
  first.AddSubReport("G", 0, "Goals");
  first.AddSubReport("A", 0, "Assists");
  second.AddSubReport("A", 0, "Assists");
  second.AddSubReport("G", 0, "Goals");
  EXPECT_TRUE(first == second);
  // Index 0 is "A" in the second report. With 3 records to show it no longer equals the "A" of the
  // first, so the reports differ although their keys match.
  second.SetNumRecordsToShow(0, 3);
  EXPECT_TRUE(first != second);
  EXPECT_TRUE(first != MainReport(1001));

  first.SetMinPercentPlayed(0.5f);
  first.SetMinAverageInnPitched(2.0f);
  // The source has both report-wide minimums set, yet the copy takes only the id and the
  // sub-reports.
  const MainReport copy(first);
  EXPECT_EQ(copy.GetNumSubReports(), 2);
  EXPECT_EQ(copy.GetMinPercentPlayed(), 0);
  EXPECT_EQ(copy.GetMinAveragedInnPitched(), 0);
  MainReport assigned(1002);
  // Given its own minimum, different from the source's 0.5, so the last check can tell a kept
  // value from a copied one. The id, in contrast, changes from 1002 to 1000.
  assigned.SetMinPercentPlayed(0.25f);
  assigned = first;
  EXPECT_EQ(assigned.GetReportID(), 1000);
  EXPECT_EQ(assigned.GetMinPercentPlayed(), 0.25f);
}

class ConfSettingsTest : public SettingsTest {};

// Saves one report's numbers under a collection name, checks the stored texts, then loads them
// into a second report that defines the same keys. The definitions have to be added before
// loading, because only numbers are stored.
TEST_F(ConfSettingsTest, ACollectionKeepsTheNumbersOfItsReports) {
  MainReport saved(1000);
  saved.AddSubReport("Tm Goals", 0, "Team Goals");
  saved.AddSubReport("Sv Pct", 1, "Save Percentage");
  saved.SetNumRecordsToShow(0, 10);
  saved.SetMinAvgValue(0, 1.5f);
  saved.SetNumRecordsToShow(1, 5);
  // Stored as 0.667, which is how it appears in the text checked below.
  saved.SetMinPercent(1, 66.7f);
  saved.SetMinPercentPlayed(0.667f);
  saved.SetMinAverageInnPitched(1.2f);
  saved.SaveSettings("Weekly");
  EXPECT_EQ(Stored("PoCollections\\Weekly", "01000_Tm Goals"), "1,10,1.500,0.000");
  EXPECT_EQ(Stored("PoCollections\\Weekly", "01000_Sv Pct"), "1,5,0.000,0.667");
  // The share of games played is stored on its own in the collection's section, as 667 for 0.667.
  EXPECT_EQ(std::stod(Stored("PoCollections\\Weekly", "Min % Played")), 667) << "thousandths";

  MainReport loaded(1000);
  loaded.AddSubReport("Tm Goals", 0, "Team Goals");
  loaded.AddSubReport("Sv Pct", 1, "Save Percentage");
  loaded.AddSubReport("Unsaved", 0, "Never stored");
  // A count of 4 that nothing was saved for: loading must set it to 0, not leave it.
  loaded.SetNumRecordsToShow(2, 4);
  loaded.LoadSettings("Weekly");
  EXPECT_FLOAT_EQ(loaded.GetMinPercentPlayed(), 0.667f);
  EXPECT_FLOAT_EQ(loaded.GetMinAveragedInnPitched(), 1.2f);
  EXPECT_EQ(loaded.GetNumRecordsToShow(0), 10);
  // 1.5 is exact both in three decimals and as a float, so plain equality holds here; the values
  // around it need the tolerant comparison.
  EXPECT_EQ(loaded.GetMinAvgValue(0), 1.5f);
  EXPECT_FLOAT_EQ(loaded.GetMinPercent(1), 0.667f);
  EXPECT_EQ(loaded.GetNumRecordsToShow(2), 0) << "nothing stored reads as 0";

  // The working set is another section; deleting removes nothing.
  MainReport working(1000);
  // The same key as in "Weekly", so a count of 10 here would mean the two sections were mixed up.
  working.AddSubReport("Tm Goals", 0, "Team Goals");
  working.LoadSettings("");
  EXPECT_EQ(working.GetNumRecordsToShow(0), 0);
  saved.DeleteFromRegistry("Weekly");
  EXPECT_EQ(Stored("PoCollections\\Weekly", "01000_Tm Goals"), "1,10,1.500,0.000");
}

}  // namespace
