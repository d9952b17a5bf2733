/*
 * Checks the import log from its file name to the coloured table. The name cases need no database;
 * the others write a small log to a temporary folder and pass it to Read, with or without a
 * refresh. The refresh tests also open the log again afterwards, to see what was written to the
 * file and not only what the table shows.
 */
#include "engine/ui/gridmodels/ImportLog.h"

#include <gtest/gtest.h>

#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(ImportLogNameTest, TheSeasonComesFromTheLogsOwnName) {
  struct Case {
    const char* path;
    const char* season;
  };
  // The cases cover underscores in the folder, a second one in the name, none at all, one at the
  // start, and a name without ".txt". Only the file name may decide, so "/my_logs/Import.txt" has
  // no season.
  for (const Case& c : {Case{"/data/Import_Fall 24.txt", "Fall 24"}, Case{"/my_logs/Import_Fall 24.txt", "Fall 24"},
                        Case{"/logs/Import_Fall_24.txt", "Fall_24"}, Case{"/my_logs/Import.txt", ""},
                        Case{"/logs/_Fall.txt", ""}, Case{"Log_Spring", "Spring"}}) {
    EXPECT_EQ(CTavrixImportLog::SeasonOfLog(c.path), c.season) << c.path;
  }
}

class ImportLogTest : public competitions_testing::CompetitionsTest {
 protected:
  ImportLogTest() {
    // Three games of the home team, two of them against the visitor.
    AddGame();
    AddGame();
    // Only the home team is set, so the counts of the two teams differ, 3 and 2, and a count
    // written to the wrong section would show.
    CTavrixDBCompRec third;
    third.SetHomeTMID(m_home);
    EXPECT_EQ(third.AddRecord(), 1);
  }
  // A log of the open season, in a folder whose name holds "_".
  std::filesystem::path WriteLog(const std::string& name, const std::string& text) const {
    const std::filesystem::path folder = m_root.Path() / "import_logs";
    std::filesystem::create_directories(folder);
    testing_support::WriteFile(folder / name, text);
    return folder / name;
  }
  // The id comes after the last underscore, where UpdateMDBGamesPlayed looks for it.
  std::string Section(uint32_t team) const { return "Team_" + std::to_string(team); }
};

TEST_F(ImportLogTest, ATableOfSectionsAndKeysWithTheCountsColoured) {
  const auto log = WriteLog("Import_Other.txt",
                            "[Summary]\nFile=a.txt\nGames Added On Last Import=0\n"
                            "[T_1]\nNumber Games In Data File=10\nNumber Games In Database=12\n"
                            "Games Added On Last Import=2\n"
                            "[T_2]\nNumber Games In Data File=14\nNumber Games In Database=12\n"
                            "[T_3]\nnumber games in data file=5\nNumber Games In Database=5\n");
  // Without a refresh the season in the name is never looked up, so "Other" need not exist.
  const SImportLogTable table = CTavrixImportLog::Read(log, 0);
  EXPECT_EQ(table.m_sections, (platform::StringArray{"Summary", "T_1", "T_2", "T_3"}));
  // Four keys, not five: the lower-case spelling in T_3 joins the row that T_1 opened.
  EXPECT_EQ(table.m_keys, (platform::StringArray{"File", "Games Added On Last Import", "Number Games In Data File",
                                                 "Number Games In Database"}));
  EXPECT_EQ(table.m_values[0], (platform::StringArray{"a.txt", " ", " ", " "}));
  EXPECT_EQ(table.m_values[2], (platform::StringArray{" ", "10", "14", "5"}));
  // The cells are copied into tuples, which can be compared and so checked as one list.
  std::vector<std::tuple<size_t, size_t, uint32_t>> colours;
  for (const SImportLogCell& cell : table.m_colours) colours.emplace_back(cell.m_nRow, cell.m_nSection, cell.m_rgb);
  // Fewer games in the file than in the database: red; more: yellow.
  EXPECT_EQ(colours, (std::vector<std::tuple<size_t, size_t, uint32_t>>{
                         {1, 0, CTavrixImportLog::kLightYellow},
                         {2, 1, CTavrixImportLog::kRed},
                         {3, 1, CTavrixImportLog::kRed},
                         {2, 2, CTavrixImportLog::kYellow},
                         {3, 2, CTavrixImportLog::kYellow}}));
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(ImportLogTest, ARefreshWritesEachTeamsGamesInTheSeason) {
  // With the season closed, the open one checked after Read can only have been opened by the
  // refresh.
  GTavrixSeasonDBClient::CloseSeason();
  const auto log = WriteLog(std::string("Import_") + kSeason + ".txt",
                            "[Summary]\nFile=a.txt\n[" + Section(m_home) + "]\nNumber Games In Data File=2\n[" +
                                Section(m_visitor) + "]\nNumber Games In Database=7\n");
  const SImportLogTable table = CTavrixImportLog::Read(log, 1);
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
  const platform::IniFile written(log);
  // The home section had no such key and gains it; the visitor's stale 7 is replaced by 2.
  EXPECT_EQ(written.GetString(Section(m_home), "Number Games In Database"), "3");
  EXPECT_EQ(written.GetString(Section(m_visitor), "Number Games In Database"), "2");
  // "Summary" has no underscore, so the refresh must not add a count to it.
  EXPECT_EQ(written.GetString("Summary", "Number Games In Database", "none"), "none");
  ASSERT_EQ(table.m_keys.size(), 3u);
  // The table already shows the new counts, since Read opens the log after the refresh has written
  // it.
  EXPECT_EQ(table.m_values[2], (platform::StringArray{" ", "3", "2"}));
  // Both teams have fewer games in the file (none counts as 0).
  ASSERT_EQ(table.m_colours.size(), 4u);
  for (const SImportLogCell& cell : table.m_colours) EXPECT_EQ(cell.m_rgb, CTavrixImportLog::kRed);
}

TEST_F(ImportLogTest, ASeasonThatDoesNotOpenRefreshesNothing) {
  // The seasons taken from these names are "No Such Season", ".." and "[x]".
  for (const std::string name : {"Import_No Such Season.txt", "Import_...txt", "Import_[x].txt"}) {
    SCOPED_TRACE(name);
    m_prompt->Clear();
    const auto log = WriteLog(name, "[T_" + std::to_string(m_home) + "]\nNumber Games In Data File=2\n");
    SImportLogTable table;
    // Refresh catches the database error and shows it, so Read still returns the table of the
    // untouched log.
    EXPECT_NO_THROW(table = CTavrixImportLog::Read(log, 1));
    // Exactly one message for each log: the failure is reported once.
    ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
    EXPECT_EQ(table.m_keys, platform::StringArray{"Number Games In Data File"});
    EXPECT_EQ(platform::IniFile(log).GetString("T_" + std::to_string(m_home), "Number Games In Database", "none"),
              "none");
  }
}

}  // namespace
