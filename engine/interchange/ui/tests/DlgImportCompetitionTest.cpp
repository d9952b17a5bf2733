/*
 * Drives the Import Competition dialog through its controls and checks what it leaves behind:
 * prompts, files, stored settings, the open season and the rows of the season database. The dialog
 * itself is constructed but not run modally, so a test can look at it between clicks. Windows that
 * a click opens are modal, so their action is queued with OnNextModal first and runs inside that
 * click. The fixture supplies the seasons and the import folder, and each test adds the files or
 * rows it needs before the step that reads them.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileSystemModel>
#include <QLabel>
#include <QListWidget>
#include <QTreeView>
#include <fstream>

#include "platform/net/testing/IsapiTestServer.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/factory/EngineRecordFactory.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/ProgramVersion.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/ImportExportFile.h"
#include "tests/fixtures/importfolder/ImportFolderFixture.h"
#include "engine/interchange/testing/InterchangeSeason.h"
#include "engine/interchange/ui/DlgImportCompetition.h"
#include "engine/interchange/ui/ImportChooserDialogs.h"
#include "engine/interchange/ui/tests/DialogDriving.h"
#include "engine/shell/frame/testing/FrameDoubles.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace {

namespace fs = std::filesystem;
using interchange_testing::kSeason;
using testing_support::ChooseComboEntry;
using interchange_ui_testing::Click;
using testing_support::FindControl;


using import_testing::kOtherSeason;

// The season "Interchange" (game 17 open) and "Other", an import folder
// holding game 17's native file and files of other types, and the program's
// import dialogs.
class DlgImportCompetitionTest : public import_testing::ImportFolderTest {
 protected:
  DlgImportCompetitionTest() {
    testing_support::TestApplication();
    // Installing null first is how the earlier chooser is obtained, since
    // CTavrixImportChooserDialogs::Install returns nothing. The destructor puts that chooser back.
    m_previousChooser = ITavrixImportChooser::Install(nullptr);
    CTavrixImportChooserDialogs::Install();
  }
  ~DlgImportCompetitionTest() override { ITavrixImportChooser::Install(m_previousChooser); }
  // Both overloads return the texts in the order shown, so comparisons check sorting as well as
  // content.
  static std::vector<std::string> Entries(const QListWidget* list) {
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i) entries.push_back(list->item(i)->text().toStdString());
    return entries;
  }
  static std::vector<std::string> Entries(const QComboBox* combo) {
    std::vector<std::string> entries;
    for (int i = 0; i < combo->count(); ++i) entries.push_back(combo->itemText(i).toStdString());
    return entries;
  }
  // The name must match exactly one row. The file is picked by a click on the viewport, as a user
  // would, so that the dialog's own handling of the selection runs and can enable the import
  // button.
  static void ChooseFile(const CTavrixDlgImportCompetition& dialog, const char* name) {
    auto* files = FindControl<QListWidget>(dialog, "ListImpFiles");
    const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name;
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found.front()).center());
  }
  static std::string PathIn(const fs::path& folder, const std::string& name) { return (folder / name).string(); }

  ITavrixImportChooser* m_previousChooser = nullptr;
};

TEST_F(DlgImportCompetitionTest, OffersTheTypesFilesOfTheImportFolder) {
  // The season is given in lower case; the combo box still finds it and shows its stored spelling,
  // "Interchange".
  CTavrixDlgImportCompetition dialog(nullptr, "interchange");
  EXPECT_EQ(Entries(FindControl<QComboBox>(dialog, "ComboImportFtype")), (std::vector<std::string>{"Tavrix (*.txt)"}));
  EXPECT_EQ(FindControl<QComboBox>(dialog, "ComboImportFtype")->currentIndex(), 0);
  // Files of other types are in the folder too, but just those with the chosen type's extension
  // are listed.
  EXPECT_EQ(Entries(FindControl<QListWidget>(dialog, "ListImpFiles")), (std::vector<std::string>{"game17.txt", "notes.txt"}));
  EXPECT_EQ(FindControl<QComboBox>(dialog, "ComboImpSeason")->currentText(), kSeason);
  EXPECT_EQ(FindControl<QLabel>(dialog, "CompetitionCount")->text(), "2 Competitions in Selected Season");
  EXPECT_FALSE(FindControl<QPushButton>(dialog, "Import File")->isEnabled());  // no file chosen
  // The dialog is never shown, so isVisible would be false for any button. isVisibleTo asks
  // whether the button would appear together with the dialog.
  EXPECT_FALSE(FindControl<QPushButton>(dialog, "Import From URL")->isVisibleTo(&dialog));
  testing_support::SaveScreenshot(dialog, "DlgImportCompetitionTest.OffersTheTypesFilesOfTheImportFolder");

  // Without a season nothing is selected in the combo box and importing stays disabled.
  CTavrixDlgImportCompetition unchosen;
  EXPECT_EQ(FindControl<QComboBox>(unchosen, "ComboImpSeason")->currentIndex(), -1);
  EXPECT_FALSE(FindControl<QPushButton>(unchosen, "Import File")->isEnabled());
}

// The season holds the game: the import asks Import Into, and the file is
// kept as ".bak", an older ".bak" going to the trash.
TEST_F(DlgImportCompetitionTest, ANativeGameIsImportedAndSetAside) {
  // The text of this older copy lets the checks below tell it from the file that is set aside now.
  Write("game17.txt.bak", "an earlier import");
  CTavrixDlgImportCompetition dialog(nullptr, kSeason);
  ChooseFile(dialog, "game17.txt");
  QString particulars;
  // Queued before the click on "Import File", which asks Import Into and returns after the answer.
  // The particulars are copied here because that window is gone afterwards.
  testing_support::OnNextModal([&](QWidget* importInto) {
    particulars = FindControl<QLabel>(*importInto, "Competition Info")->text();
    Click(*importInto, "Import New Competition");
  });
  Click(dialog, "Import File");
  // The file gives no start time; game 19 is the import.
  EXPECT_EQ(particulars,
            "Imported Competition Info:\nStart Time: 12:00 AM\nWBK 0  EFD 1\nComp Id: Local 19, League 0\n");
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Successfully Imported File!\n" + PathIn(m_folder, "game17.txt")});
  // Renamed to game17.txt.bak, the file no longer ends in .txt and drops out of the list.
  EXPECT_EQ(Entries(FindControl<QListWidget>(dialog, "ListImpFiles")), std::vector<std::string>{"notes.txt"});
  std::ifstream kept(m_folder / "game17.txt.bak");
  // The opening characters show that the .bak is now the imported native file, not the earlier
  // text.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}).substr(0, 6), "<VXSOC");
  // The older copy lands in a trash folder below the test's own root.
  std::ifstream trashed(m_root.Path() / "xdg" / "Trash" / "files" / "game17.txt.bak");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(trashed), {}), "an earlier import");
  // Two games before and three now: the import added game 19 and did not write over game 17.
  EXPECT_EQ(Column(SeasonDatabase(), "SELECT COUNT(*) FROM COMPETITIONS"), std::vector<std::string>{"3"});
}

TEST_F(DlgImportCompetitionTest, AFileOfNoNativeKindFailsAndKeepsItsName) {
  CTavrixDlgImportCompetition dialog(nullptr, kSeason);
  ChooseFile(dialog, "notes.txt");
  Click(dialog, "Import File");
  // Two prompts come in this order: the reason, then the failure with the file's path.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Import File FAILED!!!\nUnsupported File Format.",
                                                         "Import File FAILED!!!\n " + PathIn(m_folder, "notes.txt")}));
  // A failed import does not set the file aside, so it can be tried again.
  EXPECT_TRUE(fs::exists(m_folder / "notes.txt"));
  EXPECT_EQ(Entries(FindControl<QListWidget>(dialog, "ListImpFiles")), (std::vector<std::string>{"game17.txt", "notes.txt"}));
}

// A season-to-date file's result is minus the games it added.
TEST_F(DlgImportCompetitionTest, ASeasonToDateFileReportsTheGamesAddedAndRefreshesTheCount) {
  CTavrixDlgImportCompetition dialog(nullptr, kSeason);
  // The rows go in after the dialog has counted two games, in place of those a real import would
  // add. The count below can therefore reach five only if the dialog reads the database again.
  RunSql(SeasonDatabase(),
         "INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, DATE) VALUES (30, 1, 2, '2012-10-01'),"
         " (31, 1, 3, '2012-10-02'), (32, 3, 2, '2012-10-03');");
  // Scripts the import's result: -3 means success with three games added, which the message
  // reports as a positive number.
  m_app.m_nScripted = -3;
  ChooseFile(dialog, "game17.txt");
  Click(dialog, "Import File");
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Successfully Imported File!\n" + PathIn(m_folder, "game17.txt") +
                                     "\n\n3 new game(s) have been added to the database."});
  EXPECT_EQ(FindControl<QLabel>(dialog, "CompetitionCount")->text(), "5 Competitions in Selected Season");
}

TEST_F(DlgImportCompetitionTest, ClosingReopensTheOpenGamesSeason) {
  {
    // The inner scope ends the dialog's life before the last check, since it is the destructor
    // that returns to the earlier season.
    CTavrixDlgImportCompetition dialog(nullptr, kSeason);
    ChooseComboEntry(FindControl<QComboBox>(dialog, "ComboImpSeason"), kOtherSeason);
    // Choosing a season opens it at once for the whole program, not just for this dialog.
    EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kOtherSeason);
    EXPECT_EQ(FindControl<QLabel>(dialog, "CompetitionCount")->text(), "0 Competitions in Selected Season");
  }
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
}

TEST_F(DlgImportCompetitionTest, ChangeImportDirectoryStoresTheFolder) {
  const fs::path elsewhere = m_root.Path() / "elsewhere";
  fs::create_directories(elsewhere);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // dialog lists the folder.
  std::ofstream(elsewhere / "away.txt") << "x";
  CTavrixDlgImportCompetition dialog(nullptr, kSeason);
  testing_support::OnNextModal([&](QWidget* folders) {
    auto* tree = FindControl<QTreeView>(*folders, "folderTree");
    // The cast is needed to look up an index by path, which the general item model does not offer.
    auto* model = static_cast<const QFileSystemModel*>(tree->model());
    const QModelIndex target = model->index(QString::fromStdString(elsewhere.string()));
    tree->scrollTo(target);
    // QFileSystemModel loads folders in the background, so the row has no valid rectangle until
    // events have been processed. A click sent earlier would miss it.
    ASSERT_TRUE(testing_support::ProcessEventsUntil([&] { return tree->visualRect(target).isValid(); }));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(target).center());
    Click(*folders, "okButton");
  });
  Click(dialog, "Change Import Directory...");
  std::string stored;
  CVxRegistry().GetImportCompFolder(stored);
  // The stored folder gains a trailing separator.
  EXPECT_EQ(stored, elsewhere.string() + "/");
  // The list was read again from the new folder without reopening the dialog.
  EXPECT_EQ(Entries(FindControl<QListWidget>(dialog, "ListImpFiles")), std::vector<std::string>{"away.txt"});
}

// A season statistics format defined in the program folder shows "Import From
// URL", which imports the page; the engine's format reads nothing, so the
// import fails.
TEST_F(DlgImportCompetitionTest, ImportFromUrlFetchesTheSeasonStatisticsPage) {
  // The definition goes into the current folder before either dialog is built, so that both offer
  // the type when they open.
  std::ofstream(fs::current_path() / "stcsv.ffc") << "[ITEM 0000]\nsName=ST CSV\nsExt=csv\n";
  Write("league.csv", "a,b");
  isapi_testing::CIsapiTestServer server;
  server.AddReply("\"Team\"\"Riverton\"");
  // This stored address differs from the one typed below; the test server's request count shows
  // that the typed one was fetched.
  CVxRegistry().SetBAPointStreakUrlSeasonImportCSV("http://example.invalid/old.csv");

  // The chosen format decides whether the URL button appears, and the season whether it can be
  // pressed. This dialog has no season, so the button is visible but disabled.
  CTavrixDlgImportCompetition unchosen;
  ChooseComboEntry(FindControl<QComboBox>(unchosen, "ComboImportFtype"), "ST CSV (*.csv)");
  EXPECT_TRUE(FindControl<QPushButton>(unchosen, "Import From URL")->isVisibleTo(&unchosen));
  EXPECT_FALSE(FindControl<QPushButton>(unchosen, "Import From URL")->isEnabled());

  CTavrixDlgImportCompetition dialog(nullptr, kSeason);
  EXPECT_EQ(Entries(FindControl<QComboBox>(dialog, "ComboImportFtype")),
            (std::vector<std::string>{"Tavrix (*.txt)", "ST CSV (*.csv)"}));
  ChooseComboEntry(FindControl<QComboBox>(dialog, "ComboImportFtype"), "ST CSV (*.csv)");
  EXPECT_EQ(Entries(FindControl<QListWidget>(dialog, "ListImpFiles")), std::vector<std::string>{"league.csv"});
  ASSERT_TRUE(FindControl<QPushButton>(dialog, "Import From URL")->isEnabled());
  testing_support::SaveScreenshot(dialog, "DlgImportCompetitionTest.ImportFromUrlFetchesTheSeasonStatisticsPage");
  // The question and the fetch are the controller's (ImportCompetitionTest); the button runs them.
  m_prompt->AnswerText(server.Address("/season/stats.csv"));
  Click(dialog, "Import From URL");
  // One question and one request show that the address was asked for and the page fetched before
  // the failure was reported.
  EXPECT_EQ(m_prompt->m_questions.size(), 1u);
  EXPECT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Import File FAILED!!!"});
  // The import from the URL leaves the folder's own .csv file alone.
  EXPECT_TRUE(fs::exists(m_folder / "league.csv"));
}

// "Merge..." runs the merge dialog and shows the dialog's season again;
// "View Import log..." opens the import log dialog.
TEST_F(DlgImportCompetitionTest, MergeAndTheImportLogOpenFromTheDialog) {
  CTavrixDlgImportCompetition dialog(nullptr, kSeason);
  std::vector<std::string> merged;
  // The callback replaces the real merge dialog. It records which season is open when the merge
  // starts, then leaves another one open, which the dialog has to undo.
  CTavrixDlgImportCompetition::SetMergeDialog([&](QWidget*) {
    merged.push_back(GTavrixSeasonDBClient::GetOpenSeasonName());
    OpenSeason(kOtherSeason);  // the merge dialog chose another season
    // The deleted game belongs to the dialog's season, not to the one just opened. The count of 1
    // checked below shows that the dialog went back and counted again.
    RunSql(SeasonDatabase(), "DELETE FROM COMPETITIONS WHERE COMPID = 18;");
    return std::string(kOtherSeason);
  });
  Click(dialog, "Merge...");
  // The callback refers to local variables of this test, so it is removed before they go out of
  // scope.
  CTavrixDlgImportCompetition::SetMergeDialog(nullptr);
  EXPECT_EQ(merged, std::vector<std::string>{kSeason});
  EXPECT_EQ(GTavrixSeasonDBClient::GetOpenSeasonName(), kSeason);
  EXPECT_EQ(FindControl<QLabel>(dialog, "CompetitionCount")->text(), "1 Competitions in Selected Season");

  QString title;
  // The title is copied while the log window exists; "Done" then closes it and lets the click
  // below return.
  testing_support::OnNextModal([&](QWidget* log) {
    title = log->windowTitle();
    Click(*log, "Done");
  });
  Click(dialog, "View Import log...");
  EXPECT_EQ(title, "Season To Date Import Log Verification");
}

}  // namespace
