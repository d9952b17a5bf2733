// The interchange dialogs as a new user meets them in the program: "Import As"
// from the team editor's Import with two roster definitions beside the
// program, and Export Competition from File > "&Export Game..." writing a
// native game file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <optional>

#include "engine/admin/teams/ui/DlgTeamCfg.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/ImportExportFile.h"
#include "engine/interchange/formats/testing/RosterDefinitions.h"
#include "platform/sys/testing/MessageBusFixture.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/SoccerProgram.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/games/testing/DialogDriving.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using testing_support::OnNextModal;
using testing_support::ProcessEventsUntil;

// Runs a roster import and a game export through their dialogs, both on the season that Start
// builds with two teams and one game. Start has to come first, since it opens the season and fills
// m_teams. The import test then replaces the file dialog, which the destructor restores, while the
// export test sets its folder through the registry. Clicks happen in handlers queued before the
// command that opens the dialog, and the results are compared after the wait.
constexpr char kSeason[] = "Fall 2026";

// The constructor changes the process's working folder and AnswerFileDialog the installed file
// dialog. Both reach beyond the fixture, so the destructor puts them back.
class InterchangeDialogsProgramTest : public ::testing::Test {
 protected:
  InterchangeDialogsProgramTest() : m_previous(fs::current_path()) {
    testing_support::TestApplication();
    fs::current_path(m_folder.Path());
    LayDownDefaultRulesFile();
  }
  ~InterchangeDialogsProgramTest() override {
    platform::InstallFileDialog(m_previousDialog);
    // Closed before the members are destroyed, while the data root that holds the season still
    // exists.
    GTavrixSeasonDBClient::CloseSeason();
    fs::current_path(m_previous);
  }

  // The program started; a season opened last with two teams and a game.
  CMainFrame* Start(CVXSocApp& app) {
    // Returns null if the program does not start or its main window is not a CMainFrame, so
    // callers assert on the result before they use it.
    ConnectSoccerApp(app);
    if (app.InitInstance() != 1) return nullptr;
    fs::create_directories(GTavrixNameGenerator::GetSeasonPath(kSeason));
    CTavrixDatabaseTemplates::CreateSeasonDatabase(GTavrixNameGenerator::GetSeasonDBPath(kSeason));
    // AddRecord and the INSERT below work on the open season, so it has to be opened first.
    GTavrixSeasonDBClient::OpenSeason(kSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
    for (const char* location : {"Central", "Eastern"}) {
      CTavrixDBTeamRec team;
      team.m_sLocation = location;
      // Only Central gets a code, which returns as CEN in the name of the exported file. The
      // std::string makes this a comparison of text rather than of pointers.
      team.m_sTeamCode = location == std::string("Central") ? "CEN" : "";
      EXPECT_EQ(team.AddRecord(), 1);
      // Read after AddRecord, once the record is in the database. The order matters: m_teams[0] is
      // Central, the home team below, and m_teams[1] is Eastern, the visitor.
      m_teams.push_back(team.m_ulTmID);
    }
    // The fixed id 123 and the date can be recognised later in the export's file name.
    GTavrixSeasonDBClient::GetSeasonDB()->Execute(
        "INSERT INTO COMPETITIONS (COMPID, H_TMID, V_TMID, DATE, NUMPERIODS, STATUS, ENTRYMODE) VALUES (123, " +
        std::to_string(m_teams[0]) + ", " + std::to_string(m_teams[1]) + ", #2012-03-09#, 2, 0, 0)");
    CVxRegistry().SetLastOpenSeason(kSeason);
    auto* frame = dynamic_cast<CMainFrame*>(app.GetMainWnd());
    if (frame) frame->resize(1000, 700);
    return frame;
  }
  // The file dialog answers the path.
  void AnswerFileDialog(const fs::path& path) {
    // The path is captured by value because the runner is called long after this function has
    // returned. Call this once per test: a second call would keep the first call's runner as the
    // one to restore.
    m_previousDialog = platform::InstallFileDialog(
        [path](const platform::SFileDialog&) { return std::optional<std::string>(path.string()); });
  }

  testing_support::ScopedDataRoot m_root;
  testing_support::TempFolder m_folder;
  platform::ScopedPromptRecorder m_prompt;  // attended: dialogs are shown
  platform::ScopedMessageFolder m_messages;
  platform::FileDialogRunner m_previousDialog;
  std::vector<uint32_t> m_teams;
  fs::path m_previous;
};

TEST_F(InterchangeDialogsProgramTest, TeamImportWithTwoDefinitionsAsksImportAs) {
  // Two definitions are needed for there to be a choice at all. They lie in the working folder,
  // which the constructor has set to m_folder.
  testing_support::WriteFile(m_folder.Path() / "separated.ffr", roster_definitions::kSeparatedDefinition);
  testing_support::WriteFile(m_folder.Path() / "fixed.ffr", roster_definitions::kFixedDefinition);
  // The fields are split by bars although the name ends in csv. The extension is what makes
  // Separated the preselected format.
  testing_support::WriteFile(m_folder.Path() / "roster.csv", "9|Ann Lee|Forward|SR|Pierre|\r\n");
  CVXSocApp app;
  CMainFrame* frame = Start(app);
  ASSERT_NE(frame, nullptr);
  AnswerFileDialog(m_folder.Path() / "roster.csv");
  std::vector<std::string> formats;
  std::string preselected;
  bool asked = false;
  OnNextModal([&](QWidget* teams) {
    // Queued inside the outer handler and before the click on Import, because Import As opens
    // while that click is still being handled. When it closes, the outer handler goes on and
    // closes the team editor.
    OnNextModal([&](QWidget* importAs) {
      asked = true;
      EXPECT_EQ(importAs->windowTitle(), "Import As");
      auto* list = importAs->findChild<QListWidget*>("6259");
      for (int row = 0; row < list->count(); ++row) formats.push_back(list->item(row)->text().toStdString());
      preselected = list->currentItem()->text().toStdString();
      testing_support::SaveScreenshot(*importAs, "InterchangeDialogsProgramTest.ImportAs");
      QTest::mouseClick(importAs->findChild<QPushButton*>("6261"), Qt::LeftButton);
    });
    // The widgets carry their control ids as object names in decimal, so the constant is turned
    // into text for the lookup.
    QTest::mouseClick(teams->findChild<QPushButton*>(QString::number(CTavrixDlgTeamCfg::kImport)), Qt::LeftButton);
    QTest::mouseClick(teams->findChild<QPushButton*>("6028"), Qt::LeftButton);  // Close
  });
  soc_dialog_testing::ChooseCommand(*frame, "&Configure", CMainFrame::ID_CONFIGURE_TEAMS);
  EXPECT_TRUE(ProcessEventsUntil([&] { return asked; }));
  // The separated definition was written first, yet Fixed is listed first, so the list does not
  // follow the order of writing.
  EXPECT_EQ(formats, (std::vector<std::string>{"Fixed", "Separated"}));
  EXPECT_EQ(preselected, "Separated") << "the file's extension is the definition's";
  EXPECT_TRUE(m_prompt->Texts().empty()) << "a cancelled choice imports nothing and says nothing";
  app.ExitInstance();
}

TEST_F(InterchangeDialogsProgramTest, ExportGameWritesTheNativeFile) {
  CVXSocApp app;
  CMainFrame* frame = Start(app);
  ASSERT_NE(frame, nullptr);
  // The closing slash matters: the expected path further down is this string with the file name
  // put directly behind it.
  std::string folder = (m_folder.Path() / "exports").string() + "/";
  fs::create_directories(folder);
  CVxRegistry().SetExportCompFolder(folder);
  // Drops whatever was recorded during the start, so the later comparison sees only the export's
  // message.
  m_prompt->Clear();
  std::vector<std::string> formats;
  std::string path;
  bool done = false;
  OnNextModal([&](QWidget* dialog) {
    auto* combo = dialog->findChild<QComboBox*>("6265");
    for (int i = 0; i < combo->count(); ++i) formats.push_back(combo->itemText(i).toStdString());
    combo->setCurrentIndex(combo->findText("Tavrix (*.txt)"));
    // Qt sends activated only for a choice made by the user. setCurrentIndex alone would not reach
    // code that listens to that signal, so it is emitted by hand.
    emit combo->activated(combo->currentIndex());
    // Read after the format is chosen and before the export. The same path is then expected in the
    // success message and opened for the last check.
    path = dialog->findChild<QLabel*>("6196")->text().toStdString();
    testing_support::SaveScreenshot(*dialog, "InterchangeDialogsProgramTest.ExportCompetition");
    QTest::mouseClick(dialog->findChild<QPushButton*>("6194"), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
    done = true;
  });
  soc_dialog_testing::ChooseCommand(*frame, "&File", CMainFrame::ID_FILE_EXPORT);
  EXPECT_TRUE(ProcessEventsUntil([&] { return done; }));
  EXPECT_EQ(formats, (std::vector<std::string>{"MaxPreps (*.txt)", "SC XML (*.xml)", "Tavrix (*.txt)",
                                               "Tavrix Pbp (*.pbx)"}));
  // In the name, 03092012 is the date 2012-03-09 as month, day and year, CEN is Central's code and
  // 123 the game's id.
  EXPECT_EQ(path, folder + "SO03092012CENM123.txt");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Successfully Exported File!\n" + path});
  // Reads the file back to show that the program itself recognises its export as a game, not
  // merely that a file was written.
  CTavrixImportExportFile file;
  EXPECT_EQ(file.IsTavrixFile(path), kTavrixFileCompetition);
  app.ExitInstance();
}

}  // namespace
