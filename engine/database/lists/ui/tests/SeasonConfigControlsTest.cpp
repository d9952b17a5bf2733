/*
 * Checks the way from combo box to stored season default and back, for entry mode, team and
 * gender. The three entries have item data that differs from their index, so a function that mixed
 * up the two would fail. Each test works in its own temporary data root.
 */
#include "engine/database/lists/ui/SeasonConfigControls.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <filesystem>

#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr char kSeason[] = "Fall 2024";

// A combo box of three entries with item data 2, 0 and 7.
class SeasonConfigControlsTest : public ::testing::Test {
 protected:
  SeasonConfigControlsTest() {
    // The members are already built here, so the data root is in place before the application path
    // is set, and the season path is asked for only after that.
    GTavrixNameGenerator::SetCommonTavrixAppPath();
    std::filesystem::create_directories(GTavrixNameGenerator::GetSeasonPath(kSeason));
    FillWithEntries(&m_combo, {{"two", 2}, {"zero", 0}, {"seven", 7}});
  }

  QApplication& m_application = testing_support::TestApplication();  // before any widget
  testing_support::ScopedDataRoot m_root;
  QComboBox m_combo;
};

TEST_F(SeasonConfigControlsTest, SavesTheSelectionOrZero) {
  // Entry 2 holds item data 7, so mode and team are stored as 7 but gender as 2.
  m_combo.setCurrentIndex(2);
  SaveDefaultEntryMode(&m_combo, kSeason);
  SaveDefaultTeam(&m_combo, kSeason);
  SaveDefaultGender(&m_combo, kSeason);
  EXPECT_EQ(GetDefaultEntryMode(kSeason), 7);
  EXPECT_EQ(GetDefaultTeam(kSeason), 7);
  EXPECT_EQ(GetDefaultGender(kSeason), 2);

  // The defaults now hold 7, 7 and 2, so reading 0 afterwards proves that a missing selection
  // overwrites them.
  m_combo.setCurrentIndex(-1);
  SaveDefaultEntryMode(&m_combo, kSeason);
  SaveDefaultTeam(&m_combo, kSeason);
  SaveDefaultGender(&m_combo, kSeason);
  EXPECT_EQ(GetDefaultEntryMode(kSeason), 0);
  EXPECT_EQ(GetDefaultTeam(kSeason), 0);
  EXPECT_EQ(GetDefaultGender(kSeason), 0);
}

TEST_F(SeasonConfigControlsTest, ShowsTheStoredEntries) {
  SetDefaultEntryMode(7, kSeason);
  SetDefaultTeam(2, kSeason);
  SetDefaultGender(1, kSeason);
  EXPECT_EQ(ShowDefaultEntryMode(&m_combo, kSeason), 7u);
  EXPECT_EQ(m_combo.currentIndex(), 2);
  // Team 2 is the item data of the entry at index 0, not the entry at index 2.
  EXPECT_EQ(ShowDefaultTeam(&m_combo, kSeason), 2u);
  EXPECT_EQ(m_combo.currentIndex(), 0);
  EXPECT_EQ(ShowDefaultGender(&m_combo, kSeason), 1u);
  EXPECT_EQ(m_combo.currentIndex(), 1);
}

TEST_F(SeasonConfigControlsTest, StoredValuesNoLongerListed) {
  SetDefaultEntryMode(9, kSeason);
  SetDefaultTeam(9, kSeason);
  // Starting from a real selection shows that the unknown team clears it.
  m_combo.setCurrentIndex(1);
  EXPECT_EQ(ShowDefaultTeam(&m_combo, kSeason), 9u);
  EXPECT_EQ(m_combo.currentIndex(), -1);
  EXPECT_EQ(ShowDefaultEntryMode(&m_combo, kSeason), 9u);
  // An unknown mode falls back to the first entry, unlike the unknown team above, yet the stored 9
  // is returned.
  EXPECT_EQ(m_combo.currentIndex(), 0);

  // One value too large and one negative both come back as the entry count, 3.
  for (const int stored : {5, -2}) {
    SetDefaultGender(stored, kSeason);
    m_combo.setCurrentIndex(1);
    EXPECT_EQ(ShowDefaultGender(&m_combo, kSeason), 3u) << stored;
    EXPECT_EQ(m_combo.currentIndex(), -1);
  }
}

}  // namespace
