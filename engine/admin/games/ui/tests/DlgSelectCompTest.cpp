/*
 * Drives the game selection dialog through its real widgets and checks what it leaves behind: the
 * shown texts, the stored preferences, the open season and the open game. The fixture prepares a
 * season with two games and names it as the last open one, all before a dialog exists, because the
 * tests expect to find that season already chosen. A test then picks entries and clicks buttons,
 * reads the user messages from m_prompt, and asks Game() or the registry for the outcome. Extra
 * seasons, the sport and an already open game are likewise set up ahead of the dialog.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <filesystem>

#include "engine/admin/games/ui/DlgSelectComp.h"
#include "engine/admin/games/ui/tests/DialogBanner.h"
#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/shell/frame/testing/FrameDoubles.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"

namespace {

// Looks a control up by its object name, which is the control id in decimal. The widget class has
// to match too, so an id that belongs to another kind of control gives null. ASSERT_NE cannot
// stand in a function that returns a value, so a miss is recorded as a failure and the null goes
// back to the caller.
template <typename Control>
Control* Find(QWidget& dialog, int id) {
  auto* control = dialog.findChild<Control*>(QString::number(id));
  EXPECT_NE(control, nullptr) << id;
  return control;
}

// Chooses the combo box's entry with the keyboard, as a user would.
class DlgSelectCompTest : public activecomp_testing::ActiveCompTest {
 protected:
  DlgSelectCompTest() {
    // Qt needs its application object before the first widget is built, so this comes before
    // anything else in the constructor.
    testing_support::TestApplication();
    m_profile.Store("Preferences", "Last Open Season", kSeason);
    // In ascending order the September game is entry 0 and the October game entry 1; the tests
    // pick games by these positions.
    m_early = AddGameOn(2019, 9, 14);
    m_late = AddGameOn(2019, 10, 2);
  }

  // Adds an unfinished play-by-play game, dates it and writes its play-by-play file. The file goes
  // by the record's id, so the record has to be there first. Returns that id, which the dialog
  // keeps as the item data of the game's entry.
  uint32_t AddGameOn(int year, int month, int day) const {
    CTavrixDBCompRec game = AddGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY);
    game.SetDate(platform::COleDateTime(year, month, day, 0, 0, 0));
    EXPECT_EQ(game.SetRecord(), 1);
    WritePbpFile(game.GetAutoNumber(), 1);
    return game.GetAutoNumber();
  }

  // Reads the sort order back from the registry: 0 is ascending, 1 descending. The start value -1
  // is neither, so a read that leaves the variable alone cannot pass for a stored order.
  static int StoredSort() {
    int order = -1;
    CVxRegistry().GetOpenCompSort(&order);
    return order;
  }

  // Built from m_root of the base class, which exists by then because base members are constructed
  // first; it is also gone before m_root is destroyed.
  frame_testing::ScopedProfile m_profile{m_root.Path()};
  uint32_t m_early = 0;
  uint32_t m_late = 0;
};

TEST_F(DlgSelectCompTest, TheChosenGameOfTheLastOpenSeasonOpensOnOk) {
  CTavrixDlgSelectComp dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Open Game");
  EXPECT_EQ(Find<QLabel>(dialog, CTavrixDlgSelectComp::kPromptLabel)->text(), "Select Game:");
  // The banner is dereferenced below, so a missing one has to end the test here.
  const CQLDialogHeader* banner = DialogBanner(dialog);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->GetTitleStr(), "Select the season, then the competition");
  EXPECT_EQ(banner->GetDescStr(),
            "The text following the date will tell you the entry mode (play-by-play or box) and status (not started, "
            "incomplete, or complete");
  auto* seasons = Find<QComboBox>(dialog, CTavrixDlgSelectComp::kSeasonCombo);
  auto* games = Find<QComboBox>(dialog, CTavrixDlgSelectComp::kGameCombo);
  auto* ok = Find<QPushButton>(dialog, platform::IDOK);
  EXPECT_EQ(seasons->currentText().toStdString(), kSeason);
  ASSERT_EQ(games->count(), 2);
  // The season is preselected but no game is, so OK stays disabled until the user picks one.
  EXPECT_EQ(games->currentIndex(), -1);
  EXPECT_EQ(games->itemData(0).toUInt(), m_early) << "oldest first";
  EXPECT_TRUE(Find<QRadioButton>(dialog, CTavrixDlgSelectComp::kAscending)->isChecked());
  EXPECT_FALSE(ok->isEnabled());

  // Entry 1 is the later game, so the checks below would notice if the dialog opened the first
  // entry instead.
  testing_support::ChooseComboIndex(games, 1);
  EXPECT_TRUE(ok->isEnabled());
  testing_support::SaveScreenshot(dialog, "DlgSelectCompTest.TheChosenGameOfTheLastOpenSeasonOpensOnOk");
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(dialog.result(), platform::IDOK);
  EXPECT_EQ(Game()->GetOpenCompIDValue(), m_late);
  EXPECT_EQ(m_profile.Stored("Preferences", "Last Open Season"), kSeason);
  uint32_t last = 0;
  CVxRegistry().GetLastOpenCompetition(&last);
  EXPECT_EQ(last, m_late);
  EXPECT_EQ(m_profile.Stored("Preferences", "Is Game Open"), "1");
  EXPECT_TRUE(m_prompt->Texts().empty());
}

// A change of order refills the list, so the choice has to follow the game's id and not its
// position: the early game moves from entry 0 to entry 1. With no current entry the item data
// would convert to 0 and the check would fail.
TEST_F(DlgSelectCompTest, DescendingKeepsTheChosenGameAndCancelOpensNothing) {
  CTavrixDlgSelectComp dialog;
  dialog.show();
  auto* games = Find<QComboBox>(dialog, CTavrixDlgSelectComp::kGameCombo);
  auto* ascending = Find<QRadioButton>(dialog, CTavrixDlgSelectComp::kAscending);
  testing_support::ChooseComboIndex(games, 0);
  QTest::mouseClick(Find<QRadioButton>(dialog, CTavrixDlgSelectComp::kDescending), Qt::LeftButton);
  EXPECT_EQ(StoredSort(), 1);
  ASSERT_EQ(games->count(), 2);
  EXPECT_EQ(games->itemData(0).toUInt(), m_late) << "newest first";
  EXPECT_EQ(games->itemData(games->currentIndex()).toUInt(), m_early) << "still the chosen game";

  // The first click really changes the order back to ascending. Then 7, which neither button
  // stores, is put in the profile behind the dialog's back; it survives the second click only if a
  // click on the checked button writes nothing.
  QTest::mouseClick(ascending, Qt::LeftButton);
  m_profile.Store("Preferences", "Open Competition Sort", "7");
  QTest::mouseClick(ascending, Qt::LeftButton);
  EXPECT_EQ(StoredSort(), 7) << "the checked order is not rewritten";

  QTest::mouseClick(Find<QPushButton>(dialog, platform::IDCANCEL), Qt::LeftButton);
  // 0 is QDialog::Rejected.
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_FALSE(Game()->IsCompOpen());
}

// Choosing a game enables OK, and moving on to an empty season clears the list without disabling
// it again. The click on OK must therefore check for a game itself, ask for one and leave the
// dialog open.
TEST_F(DlgSelectCompTest, OkWithoutAGameAsksForOneAndStays) {
  MakeSeason("Spring '25");
  CTavrixDlgSelectComp dialog;
  dialog.show();
  auto* seasons = Find<QComboBox>(dialog, CTavrixDlgSelectComp::kSeasonCombo);
  auto* games = Find<QComboBox>(dialog, CTavrixDlgSelectComp::kGameCombo);
  testing_support::ChooseComboIndex(games, 0);
  testing_support::ChooseComboEntry(seasons, "Spring '25");
  EXPECT_EQ(games->count(), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"There are no competitions in this season."});
  auto* ok = Find<QPushButton>(dialog, platform::IDOK);
  EXPECT_TRUE(ok->isEnabled()) << "a game was chosen before";
  // The whole list of texts is compared below, so the message about the empty season has to go
  // first.
  m_prompt->Clear();
  QTest::mouseClick(ok, Qt::LeftButton);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Please select a game!"});
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(Game()->IsCompOpen());
}

TEST_F(DlgSelectCompTest, AGameThatCannotOpenEndsTheDialogWithNothingWritten) {
  CTavrixDlgSelectComp dialog;
  dialog.show();
  testing_support::ChooseComboIndex(Find<QComboBox>(dialog, CTavrixDlgSelectComp::kGameCombo), 0);
  // The row goes after the list was filled and the game chosen, so the dialog still holds an id
  // that no longer leads to a game.
  Execute(platform::Format("DELETE * FROM COMPETITIONS WHERE COMPID = %u", m_early));
  QTest::mouseClick(Find<QPushButton>(dialog, platform::IDOK), Qt::LeftButton);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Unable to open the selected game!"});
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_FALSE(Game()->IsCompOpen());
  // The value must not have been written at all; a stored "0" would fail here too.
  EXPECT_EQ(m_profile.Stored("Preferences", "Is Game Open"), "<absent>");
}

// Choosing a season in the list opens it at once, before OK. Cancel therefore has to bring back
// the season of the game that was open before, and that game must still be open.
TEST_F(DlgSelectCompTest, CancelOpensTheOpenGamesSeasonAgain) {
  MakeSeason("Spring '25");
  ASSERT_TRUE(Game()->OpenComp(kSeason, m_early, 1));
  CTavrixDlgSelectComp dialog;
  dialog.show();
  auto* seasons = Find<QComboBox>(dialog, CTavrixDlgSelectComp::kSeasonCombo);
  testing_support::ChooseComboEntry(seasons, "Spring '25");
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), "Spring '25") << "the season chosen is open";
  QTest::mouseClick(Find<QPushButton>(dialog, platform::IDCANCEL), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
  EXPECT_EQ(Game()->GetOpenCompIDValue(), m_early);
}

TEST_F(DlgSelectCompTest, VolleyballSaysMatch) {
  // Set before the dialog is built, so that its title, prompt and messages speak of a match.
  GTavrixNameGenerator::SetSportAbbrev("vxvb");
  MakeSeason("Spring '25");
  CTavrixDlgSelectComp dialog;
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), "Open Match");
  EXPECT_EQ(Find<QLabel>(dialog, CTavrixDlgSelectComp::kPromptLabel)->text(), "Select Match:");
  auto* seasons = Find<QComboBox>(dialog, CTavrixDlgSelectComp::kSeasonCombo);
  testing_support::ChooseComboIndex(Find<QComboBox>(dialog, CTavrixDlgSelectComp::kGameCombo), 0);
  testing_support::ChooseComboEntry(seasons, "Spring '25");
  // Drops what the change to the empty season reported, leaving just the answer to OK.
  m_prompt->Clear();
  QTest::mouseClick(Find<QPushButton>(dialog, platform::IDOK), Qt::LeftButton);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Please select a match!"});
  testing_support::SaveScreenshot(dialog, "DlgSelectCompTest.VolleyballSaysMatch");
}

TEST_F(DlgSelectCompTest, WithoutSeasonsNothingCanBeChosen) {
  // Closed first, so that the season's database is not in use while its folder is removed. The
  // profile still names this season as the last open one, so the dialog meets a stored name with
  // no season behind it.
  GTavrixSeasonDBClient::CloseSeason();
  std::filesystem::remove_all(GTavrixNameGenerator::GetSeasonPath(kSeason));
  CTavrixDlgSelectComp dialog;
  dialog.show();
  auto* seasons = Find<QComboBox>(dialog, CTavrixDlgSelectComp::kSeasonCombo);
  auto* games = Find<QComboBox>(dialog, CTavrixDlgSelectComp::kGameCombo);
  EXPECT_EQ(seasons->count(), 0);
  EXPECT_EQ(games->count(), 0);
  EXPECT_FALSE(games->isEnabled());
  EXPECT_FALSE(Find<QPushButton>(dialog, platform::IDOK)->isEnabled());
  EXPECT_EQ(StoredSort(), 0) << "the order in force is written at the start";
  testing_support::SaveScreenshot(dialog, "DlgSelectCompTest.WithoutSeasonsNothingCanBeChosen");
}

}  // namespace
