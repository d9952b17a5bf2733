/*
 * Checks the list functions against a season database set up by the ListsTest fixture, whose
 * helpers add games, conferences and season folders. Each test fills real Qt controls and compares
 * texts, item data and selection. Several reuse a control or put an old entry in it first, to tell
 * a refill from a list left alone.
 */
#include "engine/database/lists/ui/RecordLists.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>

#include "engine/database/lists/testing/ListsFixture.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

class RecordListsTest : public lists_testing::ListsTest {
 protected:
  RecordListsTest() { testing_support::TestApplication(); }
};

TEST_F(RecordListsTest, TeamsWithAllTeamsAndTheTeamToSelect) {
  QComboBox combo;
  // The two teams plus "ALL TEAMS" make three entries, and id 0 selects the added one.
  ListTeams(&combo, 0, 1, 1);
  ASSERT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.itemText(0), "ALL TEAMS");
  EXPECT_EQ(combo.currentIndex(), 0);

  // The same id 0 selects nothing here, because no entry was added for it.
  ListTeams(&combo, 0, 0, 1);
  EXPECT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.currentIndex(), -1);

  QListWidget list;
  ListTeams(&list, m_visitor, 0, 1, "unused", "unused");
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.item(1)->text(), "ABC City");
  EXPECT_EQ(GetItemData(&list, list.currentRow()), m_visitor);
}

TEST_F(RecordListsTest, CompetitionsFillComboAndListBoxes) {
  // Both games get the same 8, so the list box marks them as duplicates while the combo box shows
  // the plain text.
  const uint32_t first = AddGameOn(1, m_home, m_visitor, 8);
  const uint32_t second = AddGameOn(2, m_home, m_visitor, 8);
  QComboBox combo;
  ListCompetitions(&combo, 0);
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.itemText(0).toStdString(), TextOf(first));
  EXPECT_EQ(GetItemData(&combo, 1), second);

  QListWidget list;
  int hasDuplicates = 0;
  ListCompetitions(&list, 0, &hasDuplicates);
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.item(0)->text().toStdString(), TextOf(first) + "+");
  EXPECT_EQ(hasDuplicates, 1);
}

TEST_F(RecordListsTest, TournamentListWithAZeroIdLeavesTheListAlone) {
  const uint32_t game = AddGameOn(1, m_home, m_visitor, 0, 3);
  QListWidget list;
  list.addItem("old");
  ListCompetitionsInTourney(&list, 0);
  EXPECT_EQ(list.count(), 1);
  // The count is 1 before and after, so only the item data proves that "old" gave way to the game.
  ListCompetitionsInTourney(&list, 3);
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(GetItemData(&list, 0), game);
}

TEST_F(RecordListsTest, SeasonsSelectTheLastOpenSeasonWithoutRegardToCase) {
  AddSeasonFolder("Spring 2025", true);
  AddSeasonFolder("No Database", false);
  // Stored in capitals, so the selection below can only come from a comparison that ignores case.
  ASSERT_EQ(CVxRegistry().SetLastOpenSeason("SPRING 2025"), 1);
  QComboBox combo;
  ListSeasonDBs(&combo, 1);
  // The fixture's own season and "Spring 2025" are listed; the folder without a database is not.
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.itemText(0).toStdString(), kSeason);
  EXPECT_EQ(combo.currentText(), "Spring 2025");

  QListWidget list;
  // A last open season is still stored, but a selectLast of 0 ignores it.
  ListSeasonDBs(&list, 0);
  EXPECT_EQ(list.count(), 2);
  EXPECT_TRUE(list.selectedItems().isEmpty());
}

TEST_F(RecordListsTest, ConferencesFillAComboBox) {
  AddConference("Big North");
  QComboBox combo;
  ListConferences(&combo, kSeason);
  ASSERT_EQ(combo.count(), 1);
  EXPECT_EQ(combo.itemText(0), "Big North");
  EXPECT_EQ(GetItemData(&combo, 0), 1u);
}

}  // namespace
