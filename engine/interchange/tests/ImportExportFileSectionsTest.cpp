#include "engine/interchange/ImportExportFileSections.h"

#include <gtest/gtest.h>

namespace {

using Sections = CTavrixImportExportFileSections;

// A store of the sections a season-to-date file holds: ROSTERS with a text
// column, SEASON, the opponents' SEASON and a header without columns.
Sections SeasonStore() {
  Sections store;
  const int rosters = store.AddSectionHeader("ROSTERS\tPLRID\tLASTNAME", '\t');
  store.AddSectionData(rosters, "5\t\t7\t", '\t');
  store.AddSectionData(rosters, "12\tSmith", '\t');
  store.AddSectionData(rosters, "", '\t');
  const int season = store.AddSectionHeader("SEASON\tPLRID\tG", '\t');
  store.AddSectionData(season, "12\t3", '\t');
  const int opponents = store.AddSectionHeader("Opponents.SEASON\tPLRID\tG", '\t');
  store.AddSectionData(opponents, "99\t1", '\t');
  store.AddSectionHeader("", '\t');
  return store;
}

TEST(ImportExportFileSections, SplitsRecordsKeepingEmptyFieldsAsBlanks) {
  Sections store = SeasonStore();
  platform::StringArray names;
  store.GetSectionFieldNames("rosters", names);
  EXPECT_EQ(names, (platform::StringArray{"PLRID", "LASTNAME"}));
  EXPECT_EQ(store.GetNumDataRecords("ROSTERS"), 2);  // the empty text added nothing
  const struct {
    int record;
    const char* column;
    const char* value;
  } cases[] = {
      {0, "PLRID", "5"}, {0, "lastname", " "}, {1, "LASTNAME", "Smith"},
      {2, "PLRID", ""},  {0, "NUMBER", ""},    {-1, "PLRID", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(store.GetSectionData("ROSTERS", c.column, c.record), c.value) << c.record << " " << c.column;
  const int periods = store.AddSectionHeader("PERIODS\tA\tB\tC\tD", '\t');
  store.AddSectionData(periods, "5\t\t7\t", '\t');
  const std::pair<const char*, const char*> values[] = {{"A", "5"}, {"B", " "}, {"C", "7"}, {"D", " "}};
  for (const auto& [column, value] : values) EXPECT_EQ(store.GetSectionData(periods, column, 0), value) << column;

  EXPECT_EQ(store.SetSectionData(0, "LASTNAME", 0, "Doe"), 1);
  EXPECT_EQ(store.GetSectionData(0, "LASTNAME", 0), "Doe");
  EXPECT_EQ(store.SetSectionData(0, "LASTNAME", 5, "x"), 0);
  // A record shorter than its header reads its missing columns as empty and
  // cannot take them.
  const int shortRows = store.AddSectionHeader("GOALS\tA\tB\tC", '\t');
  store.AddSectionData(shortRows, "1", '\t');
  EXPECT_EQ(store.GetSectionData("GOALS", "C", 0), "");
  EXPECT_EQ(store.SetSectionData("GOALS", "C", 0, "3"), 0);
}

TEST(ImportExportFileSections, TellsTheOpponentsSectionFromItsTable) {
  const Sections store = SeasonStore();
  EXPECT_EQ(store.GetSectionNumFromString("SEASON"), 1);
  EXPECT_EQ(store.GetSectionNumFromString("opponents.season"), 2);
  EXPECT_EQ(store.GetSectionTableName(2, 0), "SEASON");
  EXPECT_EQ(store.GetSectionTableName(2, 1), "Opponents.SEASON");
  EXPECT_EQ(store.GetSectionData("SEASON", "PLRID", 0), "12");
  EXPECT_EQ(store.GetSectionData("Opponents.SEASON", "PLRID", 0), "99");
  // A header without text makes a section without a name row.
  EXPECT_EQ(store.GetNumSections(), 4);
  EXPECT_EQ(store.GetNumDataRecords(3), -1);
  EXPECT_EQ(store.GetNumFields(3), 0);
  EXPECT_EQ(store.GetNumDataRecords(9), 0);
  EXPECT_EQ(store.IsValidSection(-1), 0);
  EXPECT_EQ(store.GetSectionTableName(9, 0), "");
  // A header without a separator has one column named like the section.
  Sections single;
  single.AddSectionHeader("NOTES", '\t');
  EXPECT_EQ(single.GetNumFields("NOTES"), 1);
}

TEST(ImportExportFileSections, MapsImportValuesToMasterValues) {
  Sections store = SeasonStore();
  EXPECT_EQ(store.SetMasterValue(0, 1, 4012), 1);
  EXPECT_EQ(store.SetMasterValue(0, 0, 4005), 1);
  EXPECT_EQ(store.SetMasterValue(0, 2, 1), 0);
  EXPECT_EQ(store.GetMasterValueFromImportValue("ROSTERS", "PLRID", 12), 4012u);
  EXPECT_EQ(store.GetMasterValueFromImportValue("ROSTERS", "PLRID", 77), 0u);
  EXPECT_EQ(store.GetMasterValueFromImportValue("ROSTERS", "NUMBER", 12), 0u);
  // Texts read as 0 (atol), so the import value 0 finds the first record.
  EXPECT_EQ(store.GetMasterValueFromImportValue("ROSTERS", "LASTNAME", 0), 4005u);
  EXPECT_EQ(store.GetRecordFromMasterValue("ROSTERS", 4012), 1);
  EXPECT_EQ(store.GetRecordFromMasterValue("TEAMS", 4012), -1);

  // Copies are deep: the copy keeps its values and master values.
  const Sections copy = store;
  EXPECT_EQ(store.RemoveSectionData(0, 0), 1);
  EXPECT_EQ(store.GetMasterValue(0, 0), 4012u);
  EXPECT_EQ(copy.GetMasterValue(0, 0), 4005u);
  EXPECT_EQ(copy.GetNumDataRecords("ROSTERS"), 2);
  EXPECT_EQ(store.RemoveSectionData(0, 1), 0);
  store.Reset();
  EXPECT_EQ(store.GetNumSections(), 0);
}

}  // namespace
