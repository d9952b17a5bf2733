/*
 * Tests the dialog that lists import logs, shows one as a grid and can clear it. The fixture keeps
 * one season open and prepares a second with games and teams, whose log a test may write to disk.
 * Choosing that log makes the dialog open the other season to count its games, and the original
 * season must be open again once the dialog is gone. Widget states are captured inside the modal
 * action and checked afterwards.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <fstream>

#include "engine/database/factory/EngineRecordFactory.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ui/DlgVerifyImport.h"
#include "engine/interchange/ui/tests/DialogDriving.h"
#include "engine/ui/grids/ImportGrid.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

namespace fs = std::filesystem;
using interchange_ui_testing::Click;
using testing_support::FindControl;

// The name is also part of the log's file name, so changing it means changing LogPath too.
constexpr char kLogSeason[] = "Spring";

// The open season "Fall '24", and "Spring", whose team 1 played two games,
// with its import log: a team file's section and a conference file's.
class DlgVerifyImportTest : public teams_testing::TeamsTest {
 protected:
  DlgVerifyImportTest() {
    testing_support::TestApplication();
    MakeSeason(kLogSeason);
    // Team 1 plays in competitions 1 and 2 but not in 3, where team 2 stands on both sides. A
    // count for team 1 must therefore give 2, while counting the whole table would give 3.
    RunSql(SeasonFile(kLogSeason),
           "INSERT INTO TEAMS (TMID, LOCATION, ABBREV) VALUES (1, 'Riverton', 'RIV'), (2, 'Eastfield', 'EAS');"
           "INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, DATE) VALUES (1, 1, 2, '2024-03-01 00:00:00'),"
           " (2, 2, 1, '2024-03-08 00:00:00'), (3, 2, 2, '2024-03-15 00:00:00');");
  }

  static fs::path LogPath() { return GTavrixNameGenerator::GetCommonTavrixAppPath() / "ImpLog_Spring.txt"; }
  static void WriteLog() {
    std::ofstream(LogPath()) << "[RIV_Riverton_1]\nImport File Date=03/09/24 10:00:00\n"
                                "Games Added On Last Import=2\nNumber Games In Data File=2\n"
                                "Number Games In Database=???\n"
                                "[NSIC]\nGames Added On Last Import=0\nNumber Games In Data File=4\n"
                                "Number Games In Database=???\n";
  }

  // Each grid row as "key|value|value".
  static std::vector<std::string> GridRows(const QWidget& dialog) {
    // Column 0 holds the keys and the later columns one log section each, so a row reads across
    // the sections.
    auto* grid = FindControl<CTavrixListControlImport>(dialog, "LogGrid");
    std::vector<std::string> rows;
    for (int row = 0; row < grid->rowCount(); ++row) {
      std::string text = grid->GetItemText(row, 0);
      for (int column = 1; column < grid->GetColumnCount(); ++column) text += "|" + grid->GetItemText(row, column);
      rows.push_back(text);
    }
    return rows;
  }
  static bool Enabled(const QWidget& dialog, const char* button) {
    return FindControl<QPushButton>(dialog, button)->isEnabled();
  }

  CTavrixDBEngineRecordFactory m_factory;
};

TEST_F(DlgVerifyImportTest, WithoutLogsNothingCanBeChosen) {
  // The dialog is never run modally here; its list and buttons are already in their starting state
  // after construction.
  CTavrixDlgVerifyImport dialog;
  EXPECT_EQ(FindControl<QListWidget>(dialog, "LogList")->count(), 0);
  EXPECT_FALSE(Enabled(dialog, "Clear Log File"));
  EXPECT_FALSE(Enabled(dialog, "View/Update Log File"));
}

TEST_F(DlgVerifyImportTest, ALogOfAnotherSeasonIsCountedThenCleared) {
  WriteLog();
  std::vector<std::string> rows, headings;
  std::string seasonWhileShown;
  bool viewAfterChoice = true;
  std::vector<bool> afterClear;
  // -1 cannot be a real count, so zero below proves that the action reached these lines.
  int entriesAfterClear = -1, columnsAfterClear = -1;
  testing_support::OnNextModal([&](QWidget* shown) {
    auto* logs = FindControl<QListWidget>(*shown, "LogList");
    ASSERT_EQ(logs->count(), 1);
    // Selecting the entry is what fills the grid and switches the season, so rows, headings and
    // season name are read after it.
    logs->item(0)->setSelected(true);
    rows = GridRows(*shown);
    auto* grid = FindControl<CTavrixListControlImport>(*shown, "LogGrid");
    for (int column = 1; column < grid->GetColumnCount(); ++column) headings.push_back(grid->GetColumnHeading(column));
    viewAfterChoice = Enabled(*shown, "View/Update Log File");
    seasonWhileShown = GTavrixSeasonDBClient::GetOpenSeasonName();
    testing_support::SaveScreenshot(*shown, "DlgVerifyImportTest.ALogOfAnotherSeasonIsCountedThenCleared");
    Click(*shown, "Clear Log File");
    entriesAfterClear = logs->count();
    columnsAfterClear = grid->GetColumnCount();
    afterClear = {Enabled(*shown, "Clear Log File"), Enabled(*shown, "View/Update Log File")};
    Click(*shown, "Done");
  });
  {
    // The inner block destroys the dialog before the open season is checked, so the season must be
    // back by then.
    CTavrixDlgVerifyImport dialog;
    dialog.DoModal();
  }
  EXPECT_EQ(headings, (std::vector<std::string>{"RIV_Riverton_1", "NSIC"}));
  EXPECT_NE(std::find(rows.begin(), rows.end(), "Number Games In Database|2|???"), rows.end())
      << testing::PrintToString(rows);
  // A log of a season other than the one opened by the fixture can be counted and cleared, but not
  // viewed or updated.
  EXPECT_FALSE(viewAfterChoice);
  EXPECT_EQ(seasonWhileShown, kLogSeason);
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
  // Clearing removes the file itself as well as the list entry and the grid's columns.
  EXPECT_FALSE(fs::exists(LogPath()));
  EXPECT_EQ(entriesAfterClear, 0);
  EXPECT_EQ(columnsAfterClear, 0);
  EXPECT_EQ(afterClear, (std::vector<bool>{false, false}));
}

}  // namespace
