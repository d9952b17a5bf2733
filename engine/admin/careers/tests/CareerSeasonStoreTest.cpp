// The career season map in the seasons' configuration files, and its order.
#include "engine/admin/careers/CareerSeasonStore.h"

#include <gtest/gtest.h>

#include "engine/admin/careers/testing/CareerFixture.h"

namespace {

using careers_testing::CareerTest;

// Keeps the map's order, so comparing the result checks sorting as well as content.
std::vector<std::string> Names(const CareerSeasonMap& map) {
  std::vector<std::string> names;
  for (const tagCareerSeasonMap& entry : map) names.push_back(entry.m_sSeasonName);
  return names;
}

TEST_F(CareerTest, TheMapHoldsEverySeasonWithItsSettingsWhateverItsOrder) {
  CareerSeasonMap map;
  CTavrixCareerSeasonStore().GetArrayCarSeaMap(map);
  ASSERT_EQ(map.size(), 5u);
  for (const careers_testing::SCareerSeason& season : careers_testing::kSeasons) {
    const auto entry =
        std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.m_sSeasonName == season.m_pName; });
    // Stops the test before the end iterator would be dereferenced below.
    ASSERT_NE(entry, map.end()) << season.m_pName;
    EXPECT_EQ(entry->m_nPrintOrder, season.m_nOrder);
    EXPECT_EQ(entry->m_sPrintName, season.m_pPrintName);
  }
}

// The cases build on each other: the second removes a file that is already gone, which is no
// error, and the third adds its section to the file the second made.
TEST_F(CareerTest, MissingSettingsReadAsZeroAndLongNamesAreCut) {
  struct SCase {
    const char* m_pName;
    std::function<void()> m_prepare;
    int m_nOrder;
    size_t m_nNameLength;
  } cases[] = {
      {"no file", [] { std::filesystem::remove(GTavrixNameGenerator::GetConfigIniSeasonPath("Old")); }, 0, 0},
      {"no section",
       [] {
         std::filesystem::remove(GTavrixNameGenerator::GetConfigIniSeasonPath("Old"));
         // Creates the file with another section only, so the file exists but "CAREER" does not.
         platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath("Old")).WriteString("CONFIG", "EntryMode", "2");
       },
       0, 0},
      {"long name", [] { WriteCareer("Old", 7, std::string(300, 'x')); }, 7, 254},
  };
  for (const SCase& test : cases) {
    test.m_prepare();
    // Starts with an order of 5 and the name "stale", so zero and empty results must come from the
    // read. The blanks after "Old" have to be trimmed for the file to be found.
    tagCareerSeasonMap entry{5, "stale", "Old  "};
    ReadCareerSettings(entry);
    EXPECT_EQ(entry.m_sSeasonName, "Old") << test.m_pName;
    EXPECT_EQ(entry.m_nPrintOrder, test.m_nOrder) << test.m_pName;
    EXPECT_EQ(entry.m_sPrintName.size(), test.m_nNameLength) << test.m_pName;
  }
}

TEST_F(CareerTest, EqualOrdersSortByExchange) {
  CareerSeasonMap map = {{2, "a", "A"}, {2, "b", "B"}, {1, "c", "C"}};
  GTavrixCareerSeasons::CarSeaArraySort(map);
  // The sort is not stable: A (2) changes places with C (1), which leaves B ahead of A although
  // both have order 2.
  EXPECT_EQ(Names(map), (std::vector<std::string>{"C", "B", "A"}));
  map = {{3, "", "X"}, {-1, "", "Y"}, {0, "", "Z"}, {1, "", "W"}};
  GTavrixCareerSeasons::CarSeaArraySort(map);
  EXPECT_EQ(Names(map), (std::vector<std::string>{"Y", "Z", "W", "X"}));
}

// What the career export takes from the installed map: every season of a
// non-zero order, smallest first.
TEST_F(CareerTest, TheInstalledStoreGivesTheExportEverySeasonOfNonZeroOrder) {
  CTavrixCareerSeasonStore store;
  // The store is local to this test, so the previous one is put back before it goes out of scope.
  ITavrixCareerSeasons* previous = GTavrixCareerSeasons::Install(&store);
  CareerSeasonMap map;
  GTavrixCareerSeasons::GetArrayCarSeaMap(map);
  GTavrixCareerSeasons::CarSeaArraySort(map);
  GTavrixCareerSeasons::Install(previous);
  // Removes only "Old"; the order -1 of "Neg" is not zero, so it stays and comes first.
  std::erase_if(map, [](const tagCareerSeasonMap& entry) { return entry.m_nPrintOrder == 0; });
  EXPECT_EQ(Names(map), (std::vector<std::string>{"Neg", "Fall 2022", "Fall 2023", "Fall 2024"}));
}

TEST_F(CareerTest, AnUpdateWritesOnlyTheSeasonOfThatExactName) {
  CTavrixCareerSeasonStore store;
  CareerSeasonMap map;
  store.GetArrayCarSeaMap(map);
  // Differs from the season only in case and is not matched, so nothing is written.
  EXPECT_EQ(store.UpdateSavePrintName("fall 2024", map, "x"), 0);
  EXPECT_EQ(store.UpdateSavePrintName("Unknown", map, "x"), 0);
  EXPECT_EQ(ReadCareer("Fall 2024", "PrintName"), "24");
  EXPECT_FALSE(std::filesystem::exists(GTavrixNameGenerator::GetConfigIniSeasonPath("Unknown")));

  EXPECT_EQ(store.UpdateSavePrintName("Fall 2024", map, "2024"), 1);
  EXPECT_EQ(store.UpdateSavePrintOrder("Old", map, 4), 1);
  EXPECT_EQ(ReadCareer("Fall 2024", "PrintName"), "2024");
  // Changing the name rewrites the order too, with the 3 held in the map.
  EXPECT_EQ(ReadCareer("Fall 2024", "PrintOrder"), "3");
  EXPECT_EQ(ReadCareer("Old", "PrintOrder"), "4");
  const auto old = std::find_if(map.begin(), map.end(), [](const auto& e) { return e.m_sSeasonName == "Old"; });
  // The caller's map follows the file, so it need not be read again.
  EXPECT_EQ(old->m_nPrintOrder, 4);
}

TEST_F(CareerTest, ARefusedSeasonNameReadsAndWritesNothing) {
  tagCareerSeasonMap entry{3, "x", "../Fall 2024"};
  // Were the path followed, "x" would replace the print name "24" of "Fall 2024".
  WriteCareerSettings(entry);
  ReadCareerSettings(entry);
  EXPECT_EQ(entry.m_nPrintOrder, 3);
  EXPECT_EQ(ReadCareer("Fall 2024", "PrintName"), "24");
  EXPECT_FALSE(std::filesystem::exists(GTavrixNameGenerator::GetCommonTavrixAppPath() / "CONFIG.INI"));
}

}  // namespace
