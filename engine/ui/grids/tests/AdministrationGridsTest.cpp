/*
 * Drives the administration grids as a user would, with real clicks and keys in a shown window,
 * and checks the cells, colours, stored values and prompts. CGridDialog carries each grid: Show
 * must come before clicking or typing, and its destructor takes a screenshot of the final state.
 * The career season tests record into a fake, while the CSTV and import tests work on games and
 * teams added to a test database. The player tests use two short rosters held by their fixture.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "engine/ui/gridmodels/testing/CstvGames.h"
#include "engine/ui/gridmodels/testing/FakeCareerSeasons.h"
#include "engine/ui/gridmodels/testing/PlayerLists.h"
#include "engine/ui/grids/CareerSeasonGrid.h"
#include "engine/ui/grids/CstvGrids.h"
#include "engine/ui/grids/ImportGrid.h"
#include "engine/ui/grids/PlayersGrid.h"
#include "platform/settings/IniFile.h"
#include "engine/ui/grid/testing/ScreenshotName.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

using testing_support::ProcessEventsUntil;

// A plain window holding the grid, shown and active.
template <typename Grid>
class CGridDialog {
 public:
  template <typename... Args>
  explicit CGridDialog(Args&&... args) {
    auto* layout = new QVBoxLayout(&m_window);
    m_grid = new Grid(std::forward<Args>(args)...);
    // The layout makes the grid a child of m_window, which then deletes it; m_grid is only a plain
    // pointer to it.
    layout->addWidget(m_grid);
    m_window.resize(560, 240);
  }
  void Show() {
    m_window.show();
    m_window.activateWindow();
    EXPECT_TRUE(testing_support::AwaitActive(&m_window));
  }
  // The screenshot is taken while m_window still exists, since members are destroyed after this
  // body has run.
  ~CGridDialog() { testing_support::SaveScreenshot(m_window, grid_testing::ScreenshotName()); }
  CGridDialog(const CGridDialog&) = delete;
  CGridDialog& operator=(const CGridDialog&) = delete;

  Grid& operator*() { return *m_grid; }
  Grid* operator->() { return m_grid; }
  QWidget& Window() { return m_window; }

  void Click(int row, int column) {
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // grid.
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {},
                      m_grid->visualRect(m_grid->model()->index(row, column)).center());
  }
  // Types into the edit the click opened and ends it with Return.
  void TypeIntoCell(int row, int column, const QString& text) {
    Click(row, column);
    // The editor is looked up as a child of the viewport. The word template is needed because the
    // type of m_grid depends on Grid.
    auto* edit = m_grid->viewport()->template findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // Selecting everything first makes the typed text replace the old text instead of adding to
    // it.
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
    // The focus returns to the grid once the edit has closed; until then the cell may still show
    // its old text.
    ASSERT_TRUE(ProcessEventsUntil([this] { return m_grid->hasFocus(); }));
    QApplication::processEvents();
  }
  std::string Text(int row, int column) const { return m_grid->GetItemText(row, column); }

 private:
  // The comma expression calls TestApplication before the window is built, because a QWidget can't
  // be constructed without a QApplication.
  QWidget m_window{(testing_support::TestApplication(), static_cast<QWidget*>(nullptr))};
  Grid* m_grid;
};

std::vector<std::string> Headings(const CQLGridListCtrl& grid) {
  std::vector<std::string> headings;
  for (int column = 0; column < grid.GetColumnCount(); ++column) headings.push_back(grid.GetColumnHeading(column));
  return headings;
}

TEST(CareerSeasonGridTest, PrintNamesAndOrdersAreEditedInPlace) {
  career_testing::FakeCareerSeasons seasons;
  CGridDialog<CTavrixListCareerSeasonId> grid(seasons);
  grid->Initialize();
  // The five flags given to StartGrid, combined.
  EXPECT_EQ(grid->GetGridFlags(), 0x613u);
  EXPECT_EQ(Headings(*grid), (std::vector<std::string>{"#", "Season", "Print Name (Click to Edit)", "Order"}));
  EXPECT_EQ(grid->GetColumnJustification(3), CQLGridListCtrl::kCenter);
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid.Text(1, 0), "2");
  EXPECT_EQ(grid.Text(1, 1), "Spring 2024");
  EXPECT_EQ(grid.Text(0, 3), "2");
  grid.Show();

  grid.TypeIntoCell(1, 2, "Spring Season Of 2024!");
  // The typed text has 22 characters and the stored one 20: the final "4!" is cut, and the cell
  // shows the cut text.
  EXPECT_EQ(grid.Text(1, 2), "Spring Season Of 202");
  grid.TypeIntoCell(0, 3, "-3");
  // The minus sign is dropped, so the cell and the fake both end up with 3.
  EXPECT_EQ(grid.Text(0, 3), "3");
  EXPECT_EQ(seasons.m_names, std::vector<std::string>{"Spring 2024=Spring Season Of 202"});
  EXPECT_EQ(seasons.m_orders, std::vector<std::string>{"Fall 2023=3"});
  // Column 1 is not edited.
  grid.Click(1, 1);
  // No line edit under the viewport means that the click opened no editor.
  EXPECT_EQ(grid->viewport()->findChild<QLineEdit*>(), nullptr);
}

class CstvGridsTest : public competitions_testing::CompetitionsTest {
 protected:
  uint32_t AddGame(int day, int webcast) const { return cstv_testing::AddCstvGame(m_home, m_visitor, day, webcast); }
};

TEST_F(CstvGridsTest, CompetitionCodesByFilter) {
  const uint32_t webcast = AddGame(20, 1);
  const uint32_t plain = AddGame(2, 0);
  CGridDialog<CTavrixListControlCstvCompIds> grid;
  grid->Initialize(CTavrixCstvCompCodes::kAllCompetitions);
  EXPECT_EQ(grid->GetGridFlags(), 0x613u);
  EXPECT_EQ(Headings(*grid), (std::vector<std::string>{"#", "Competition", "CSTV Code"}));
  ASSERT_EQ(grid->rowCount(), 2);
  // The game of day 2 comes first although it was added second.
  EXPECT_EQ(grid->GetItemData(0), plain);
  EXPECT_EQ(grid.Text(0, 2), "1");
  grid.Show();

  grid.TypeIntoCell(1, 2, "GAME-20");
  EXPECT_EQ(grid.Text(1, 2), "GAME-20");
  EXPECT_EQ(QueryOne("SELECT CSTV_COMPID FROM COMPETITIONS WHERE COMPID = " + std::to_string(webcast)), "GAME-20");
  // Clears the messages of the first save, so that the check below sees only what the second edit
  // posts.
  m_prompt->Clear();
  grid.TypeIntoCell(1, 2, "GAME-20");
  EXPECT_TRUE(m_prompt->m_posted.empty());  // unchanged: not saved

  // A marker that a refill would overwrite: it survives the call with the same filter, which shows
  // that the list was left alone.
  grid->SetItemText(0, 1, "kept");
  grid->ShowCompetitions(CTavrixCstvCompCodes::kAllCompetitions);
  EXPECT_EQ(grid.Text(0, 1), "kept");
  grid->ShowCompetitions(CTavrixCstvCompCodes::kWebcastOnly);
  ASSERT_EQ(grid->rowCount(), 1);
  EXPECT_EQ(grid->GetItemData(0), webcast);
  // After the refill the numbering starts at 1 again, though this game was in row 2 before.
  EXPECT_EQ(grid.Text(0, 0), "1");
}

TEST_F(CstvGridsTest, TeamCodesOfActiveTeams) {
  // This team must not appear: the list keeps its two rows, the visitor and the home team.
  AddTeam("OFF", 0, 0);
  CGridDialog<CTavrixListControlCstvTeamIds> grid;
  grid->Initialize();
  EXPECT_EQ(Headings(*grid), (std::vector<std::string>{"#", "Team", "CSTV Team Code"}));
  ASSERT_EQ(grid->rowCount(), 2);
  EXPECT_EQ(grid.Text(0, 1), "ABC City");
  EXPECT_EQ(grid->GetItemData(1), m_home);
  grid.Show();
  grid.TypeIntoCell(1, 2, "XYZ-1");
  EXPECT_EQ(QueryOne("SELECT CSTV_TMID FROM TEAMS WHERE TMID = " + std::to_string(m_home)), "XYZ-1");
}

using reconciliation_testing::Player;

class PlayersGridTest : public teams_testing::TeamsTest {
 protected:
  // The three cases of a link: id 11 has names that differ only in case, id 12 has different first
  // names, and id 0 has no previous player.
  std::vector<CTavrixDBPlayerRec> m_current{Player("Ames", "Ann", 11), Player("Bell", "Bob", 12),
                                            Player("Cole", "Cy", 0)};
  std::vector<CTavrixDBPlayerRec> m_previous{Player("AMES", "ann", 11), Player("Bell", "Robert", 12),
                                             Player("Zane", "Zed", 20)};
};

TEST_F(PlayersGridTest, PreviousPlayersAreChosenFromTheList) {
  CGridDialog<CTavrixListControlWSPlayers> grid;
  grid->Initialize(&m_current, &m_previous);
  // One flag fewer than in the other editing grids, as kEditOnReturn is not set here.
  EXPECT_EQ(grid->GetGridFlags(), 0x213u);
  EXPECT_EQ(Headings(*grid),
            (std::vector<std::string>{"#", "Current Roster", "Previous Years Roster  (Click to Edit)"}));
  ASSERT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(grid.Text(0, 2), "AMES, ann");
  // A player without a link gets this entry instead of an empty cell.
  EXPECT_EQ(grid.Text(2, 2), "-- New Player --");
  EXPECT_EQ(grid->GetItemData(1), 12u);
  const QColor yellow(255, 255, 0);
  // "Ames, Ann" and "AMES, ann" count as the same name, so the cell keeps the normal background.
  EXPECT_EQ(grid->GetSubItemBkColor(0, 2), grid->palette().color(QPalette::Base));
  EXPECT_EQ(grid->GetSubItemBkColor(1, 2), yellow);
  // Only the previous player's cell is coloured, not the whole row.
  EXPECT_EQ(grid->GetSubItemBkColor(1, 1), grid->palette().color(QPalette::Base));
  grid.Show();

  grid.Click(1, 2);
  auto* combo = grid->viewport()->findChild<QComboBox*>();
  ASSERT_NE(combo, nullptr);
  // The three previous players and the entry for a new player.
  EXPECT_EQ(combo->count(), 4);
  EXPECT_EQ(combo->currentText(), "Bell, Robert");
  combo->showPopup();
  // The popup has to be visible before its lines have positions that can be clicked.
  ASSERT_TRUE(ProcessEventsUntil([combo] { return combo->view()->isVisible(); }));
  testing_support::SaveScreenshot(grid.Window(), grid_testing::ScreenshotName(".ListOpen"));
  QAbstractItemView* list = combo->view();
  const int ames = combo->findText("AMES, ann");
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(ames, 0)).center());
  ASSERT_TRUE(ProcessEventsUntil([&] { return grid.Text(1, 2) == "AMES, ann"; }));
  // Bell is now linked to Ames, so the names still differ and the cell stays yellow.
  EXPECT_EQ(grid->GetSubItemBkColor(1, 2), yellow);

  // Rows 0 and 1 now both point to Ames. One duplicate is counted, and the message gives the
  // second row by its shown number, 2.
  EXPECT_EQ(grid->CheckForDuplicates(), 1);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Row 2 for Bell, Bob contains a duplicate player from the previous years roster.  "
                                     "Please, select a player from the previous year only once."});
}

TEST_F(PlayersGridTest, AMissingListShowsTheMessageAndNothingElse) {
  CGridDialog<CTavrixListControlWSPlayers> grid;
  grid->Initialize(&m_current, nullptr);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Invalid player list.  Can NOT continue!"});
  // Initialize returned before StartGrid, so even the "#" column is absent.
  EXPECT_EQ(grid->GetColumnCount(), 0);
}

class ImportGridTest : public competitions_testing::CompetitionsTest {
 protected:
  // Writes a log with a summary and one section per team, whose names end in the team id. The data
  // file counts are 1 for the home team and 4 for the visitor, to be compared with the games in
  // the database.
  std::filesystem::path WriteLog(const std::string& name) const {
    const std::filesystem::path folder = m_root.Path() / "logs_2024";
    std::filesystem::create_directories(folder);
    testing_support::WriteFile(folder / name, "[Summary]\nFile=season.txt\nGames Added On Last Import=0\n[XYZ_" +
                                                  std::to_string(m_home) + "]\nNumber Games In Data File=1\n"
                                                  "Games Added On Last Import=1\n[ABC_" + std::to_string(m_visitor) +
                                                  "]\nNumber Games In Data File=4\nGames Added On Last Import=0\n");
    return folder / name;
  }
};

TEST_F(ImportGridTest, TheLogIsShownWithItsGameCountsRefreshed) {
  // Two games between the same teams give each of them a database count of 2.
  AddGame();
  AddGame();
  const auto log = WriteLog(std::string("Import_") + kSeason + ".txt");
  CGridDialog<CTavrixListControlImport> grid;
  grid->Initialize(log, 1);
  EXPECT_EQ(grid->GetGridFlags(), 0x00Bu);
  EXPECT_EQ(Headings(*grid), (std::vector<std::string>{" ", "Summary", "XYZ_" + std::to_string(m_home),
                                                        "ABC_" + std::to_string(m_visitor)}));
  EXPECT_EQ(grid->GetColumnJustification(0), CQLGridListCtrl::kRight);
  // The log has three different keys; the refresh adds the database count as a fourth row.
  ASSERT_EQ(grid->rowCount(), 4);
  EXPECT_EQ(grid.Text(3, 0), "Number Games In Database");
  EXPECT_EQ(grid.Text(3, 2), "2");
  // The home team's section has no File key, and the gap is shown as a blank.
  EXPECT_EQ(grid.Text(0, 2), " ");
  // The refreshed count is written back to the log file, not just shown.
  EXPECT_EQ(platform::IniFile(log).GetString("ABC_" + std::to_string(m_visitor), "Number Games In Database"), "2");
  const QColor red(255, 0, 0), yellow(255, 255, 0), lightYellow(255, 255, 128);
  EXPECT_EQ(grid->GetSubItemBkColor(2, 2), red);  // 1 in the file, 2 in the database
  EXPECT_EQ(grid->GetSubItemBkColor(3, 2), red);
  // Here the file has more games than the database, 4 against 2, which gives yellow instead of
  // red.
  EXPECT_EQ(grid->GetSubItemBkColor(2, 3), yellow);  // 4 in the file
  EXPECT_EQ(grid->GetSubItemBkColor(3, 3), yellow);
  // Row 1 holds the games added on the last import: the 0 of the summary is coloured, the home
  // team's 1 is not.
  EXPECT_EQ(grid->GetSubItemBkColor(1, 1), lightYellow);
  EXPECT_EQ(grid->GetSubItemBkColor(1, 2), grid->palette().color(QPalette::Base));
  grid.Show();
  grid.Click(1, 0);
}

TEST_F(ImportGridTest, ALogWhoseSeasonDoesNotOpenIsShownUnrefreshed) {
  const auto log = WriteLog("Import_Missing Season.txt");
  CGridDialog<CTavrixListControlImport> grid;
  EXPECT_NO_THROW(grid->Initialize(log, 1));
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  // The key column and the three sections of the log.
  EXPECT_EQ(grid->GetColumnCount(), 4);
  // The row for the database count is missing, because no count could be made.
  EXPECT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(platform::IniFile(log).GetSectionNames().size(), 3u);
  // The default comes back, so the log file itself was not changed either.
  EXPECT_EQ(platform::IniFile(log).GetString("Summary", "Number Games In Database", "none"), "none");
}

}  // namespace
