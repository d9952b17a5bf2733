/*
 * Checks the soccer program's start, its main window and the dialogs opened from its menus and
 * welcome page. CProgramRun forks the real executable for the case of two starts on one data root.
 * The case on installed dialogs needs a fresh process too and gets it from a googletest death
 * test; the other cases build a CVXSocApp inside the test process. There ConnectSoccerApp comes
 * before InitInstance, and ExitInstance ends an app that was started. For a modal dialog, a
 * handler is registered with OnNextModal before the command that opens it, and leaves what it saw
 * in the test's local variables.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/admin/teams/ui/SelectPlayerDlg.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/database/seasondb/DatabaseTemplates.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/shell/frame/core/AdminDialogs.h"
#include "engine/shell/frame/core/InterchangeDialogs.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "platform/db/DaoError.h"
#include "platform/settings/IniFile.h"
#include "platform/sys/testing/MessageBusFixture.h"
#include "platform/ui/PromptRecorder.h"
#include "platform/ui/qt/SlotGuard.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/main/SoccerProgram.h"
#include "soccer/sport/formats/SocFFFactory.h"
#include "soccer/sport/opengame/SocOpenGame.h"
#include "soccer/sport/tables/SocCompRec.h"
#include "soccer/ui/frame/MainFrame.h"
#include "soccer/ui/games/testing/DialogDriving.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// One run of the real program without a display, on its own data root.
class CProgramRun {
 public:
  // Builds the environment and arguments before the fork, so that the child has little left to do
  // between fork() and execve().
  CProgramRun(const fs::path& root, const fs::path& folder) {
    std::vector<std::string> environment = {"CORVALEN_HOME=" + root.string(),
                                            "QT_QPA_PLATFORM=offscreen",
                                            "ASAN_OPTIONS=detect_leaks=0"};
    // Inherited values of the three names set above are dropped, so each has one value in the
    // child: an inherited "QT_QPA_PLATFORM=xcb" is left out, while "PATH=/usr/bin" is passed on.
    for (char** entry = environ; *entry; ++entry)
      if (!StartsWithAny(*entry, {"CORVALEN_HOME=", "QT_QPA_PLATFORM=", "ASAN_OPTIONS="}))
        environment.push_back(*entry);
    // These pointers lead into the strings of environment, so they are collected after its last
    // push_back; a later growth of that vector could leave them dangling. execve() needs the null
    // at the end.
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(VXSOC_PATH), nullptr};

    int pipeFds[2];
    // Without a pipe nothing is started: m_pid stays -1, Running() answers false and the
    // destructor has nothing to kill or close.
    if (pipe(pipeFds) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      // The child's standard error becomes the pipe's write end. Both original descriptors are
      // then closed, as the duplicate is enough.
      dup2(pipeFds[1], STDERR_FILENO);
      close(pipeFds[0]);
      close(pipeFds[1]);
      // _exit() leaves the child without running the exit handlers or flushing the stream buffers
      // it copied from the test program. Code 127 means that the folder could not be entered or
      // the program could not be executed. The folder changes before execve(), so a relative
      // VXSOC_PATH would be looked up from there.
      if (chdir(folder.c_str()) != 0) _exit(127);
      execve(VXSOC_PATH, argv, envp.data());
      _exit(127);
    }
    // With the parent's copy of the write end closed, the child's side alone keeps the pipe open,
    // and reading can meet the end of file once it has ended.
    close(pipeFds[1]);
    m_stderr = pipeFds[0];
    // Non-blocking reads let ErrorOutput() be called while the program still runs; on an empty
    // pipe read() then returns -1 instead of waiting.
    fcntl(m_stderr, F_SETFL, O_NONBLOCK);
  }
  ~CProgramRun() {
    // A program still running is killed and then waited for, so that no zombie stays behind. The
    // test declares its temporary folders before its runs, so a run is destroyed before the
    // folders it uses.
    if (Running()) {
      kill(m_pid, SIGKILL);
      Wait(5s);
    }
    if (m_stderr >= 0) close(m_stderr);
  }

  // Asks without blocking: waitpid() with WNOHANG gives 0 while the child runs and its pid once it
  // has ended. The status can be collected just once, so that call records it and m_exited answers
  // from then on.
  bool Running() {
    if (m_pid <= 0 || m_exited) return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) != m_pid) return true;
    Record(status);
    return false;
  }
  // Waits for the end of the program; false when it still runs after the time-out.
  bool Wait(std::chrono::milliseconds timeout) {
    // Each poll goes through Running(), so for a started program a true result also means that
    // ExitCode() holds its final value.
    return testing_support::WaitUntil([this] { return !Running(); }, timeout);
  }
  // The signal only asks the program to end; Wait() is still needed to see that it did and to
  // collect its status.
  void Terminate() { kill(m_pid, SIGTERM); }
  // What the program has written to standard error so far.
  std::string ErrorOutput() {
    // Reading empties the pipe, so a second call returns just the text that came after the first.
    // The loop ends on 0, the closed pipe, as well as on -1, nothing waiting.
    std::string text;
    char buffer[4096];
    ssize_t count;
    while ((count = read(m_stderr, buffer, sizeof buffer)) > 0) text.append(buffer, count);
    return text;
  }
  int ExitCode() const { return m_exitCode; }

 private:
  void Record(int status) {
    m_exited = true;
    // Follows the shell's convention, so that a signal shows in the code: a normal exit with 3
    // gives 3, an end by SIGTERM (15) gives 143 and by SIGKILL (9) gives 137.
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  static bool StartsWithAny(const char* entry, std::initializer_list<const char*> prefixes) {
    // The prefixes passed in include the "=", so "QT_QPA_PLATFORM=" does not match a longer name
    // such as "QT_QPA_PLATFORMTHEME=gtk3".
    for (const char* prefix : prefixes)
      if (std::strncmp(entry, prefix, std::strlen(prefix)) == 0) return true;
    return false;
  }

  // -1 in m_pid and m_stderr means no child and no pipe; m_exitCode stays -1 until Record() has
  // run.
  pid_t m_pid = -1;
  int m_stderr = -1;
  bool m_exited = false;
  int m_exitCode = -1;
};

TEST(ProgramTest, SecondStartSaysTheProgramRunsAndEndsWhileTheFirstGoesOn) {
  testing_support::TempFolder root;
  testing_support::TempFolder folder;
  fs::path ini = root / "Tavrix Soccer" / "Tavrix Soccer.ini";

  CProgramRun first(root.Path(), folder.Path());
  // The first start has its lock once it has recorded that no game is open.
  auto started = [&] {
    // The default given for a missing file or key differs from "0", so the poll goes on until the
    // program has really written the value.
    return platform::IniFile(ini).GetString("Preferences", "Is Game Open", "") == "0";
  };
  // Also stops when the first program ends early, so a failed start is reported at once with its
  // error output instead of after 30 seconds.
  testing_support::WaitUntil([&] { return started() || !first.Running(); }, 30s);
  ASSERT_TRUE(started()) << first.ErrorOutput();
  ASSERT_TRUE(first.Running());

  CProgramRun second(root.Path(), folder.Path());
  // The second program must have ended before its exit code is valid and its error output
  // complete.
  ASSERT_TRUE(second.Wait(30s));
  EXPECT_NE(second.ExitCode(), 0);
  EXPECT_NE(second.ErrorOutput().find("Tavrix Soccer is already running!"), std::string::npos);

  EXPECT_TRUE(first.Running()) << "the second start left the first alone";
  first.Terminate();
  EXPECT_TRUE(first.Wait(10s));
}

// The dialogs that windows below their modules open are installed by the
// program's start, not when its libraries load: a fresh process (the test
// program started again for this case alone) has none before it.
TEST(ProgramTest, TheProgramsStartInstallsTheDialogsThatLowerWindowsOpen) {
  // The "fast" style would fork this process along with whatever earlier cases had installed in
  // it. googletest puts the flag back after the test.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const bool none = !GTavrixAdminDialogs::GetTeamEditor() && !GTavrixInterchangeDialogs::GetImportCompetition() &&
                          !CVXSocApp::GetGameDialog();
        testing_support::ScopedDataRoot root;
        CVXSocApp app;
        ConnectSoccerApp(app);
        const bool all = GTavrixAdminDialogs::GetTeamEditor() && GTavrixInterchangeDialogs::GetImportCompetition() &&
                         CVXSocApp::GetGameDialog();
        std::_Exit(none && all ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// ConnectSoccerApp() alone has to fill the roles, as InitInstance() is not called here. The
// static_casts turn the game's address into that of each interface's base part, so the first five
// comparisons prove one and the same object; the soccer roles and the player selection are checked
// by their class.
TEST(ProgramTest, TheProgramInstallsItsOpenGameInEveryRole) {
  testing_support::ScopedDataRoot root;
  CScopedOpenGameRoles restore;  // puts back the roles installed before
  CVXSocApp app;
  ConnectSoccerApp(app);
  CTavrixDBActiveComp* game = GTavrixActiveCompClient::GetActiveComp();
  EXPECT_EQ(&ITavrixOpenGameSeason::Get(), static_cast<ITavrixOpenGameSeason*>(game));
  EXPECT_EQ(&ITavrixOpenGame::Get(), static_cast<ITavrixOpenGame*>(game));
  EXPECT_EQ(&ITavrixOpenGamePeriods::Get(), static_cast<ITavrixOpenGamePeriods*>(game));
  EXPECT_EQ(&ITavrixPbpGameData::Get(), static_cast<ITavrixPbpGameData*>(game));
  EXPECT_EQ(&ITavrixActiveCompDocument::Get(), static_cast<ITavrixActiveCompDocument*>(game));
  EXPECT_NE(dynamic_cast<CVXSocOpenGame*>(&IVXSocPlayGameData::Get()), nullptr);
  EXPECT_NE(dynamic_cast<CVXSocOpenGame*>(&IVXSocGameTables::Get()), nullptr);
  EXPECT_NE(dynamic_cast<CTavrixDlgSelectPlayer*>(ITavrixSelectPlayer::Get()), nullptr)
      << "live entry asks through the program's selection dialog";
}

TEST(ProgramTest, MainWindowShowsTheProgramTitle) {
  testing_support::TestApplication();
  testing_support::ScopedDataRoot root;
  testing_support::TempFolder folder;
  fs::path previous = fs::current_path();
  fs::current_path(folder.Path());
  {
    CVXSocApp app;
    ConnectSoccerApp(app);
    // Made before InitInstance(), the record shows that connecting the app is enough for the
    // engine's factory to give the soccer class. The caller owns the record, hence the unique_ptr.
    const std::unique_ptr<CTavrixDBCompRec> game(GTavrixDBRecordFactoryClient::NewCompetitionRecord());
    EXPECT_NE(dynamic_cast<CVXSocCompRec*>(game.get()), nullptr) << "the engine makes soccer competition records";
    ASSERT_EQ(app.InitInstance(), 1);
    auto* window = dynamic_cast<QMainWindow*>(app.GetMainWnd());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Tavrix Soccer");
    // grab() draws at the device's pixel ratio, so the sizes agree at a ratio of 1; at 2, a 640 by
    // 480 window would give an image of 1280 by 960.
    QImage shot = window->grab().toImage();
    EXPECT_EQ(shot.size(), window->size());
    EXPECT_TRUE(shot.save(QString::fromStdString((folder / "main-window.png").string())));
    app.ExitInstance();
  }
  // The inner block has destroyed the app by now, so the program's whole life is spent in the
  // temporary folder.
  fs::current_path(previous);
}

// The program started in this process: its own data root and program
// folder, an attended prompt (dialogs are shown) and the frame's messages
// among this test's members.
class ProgramWindowTest : public ::testing::Test {
 protected:
  ProgramWindowTest() : m_previous(fs::current_path()) {
    testing_support::TestApplication();
    fs::current_path(m_folder.Path());
  }
  // Runs before the members are destroyed, so the process has left m_folder by the time that
  // folder is removed.
  ~ProgramWindowTest() override { fs::current_path(m_previous); }

  // Starts the program; its main window, or null.
  static CMainFrame* Start(CVXSocApp& app) {
    // A result other than 1, or a main window of another class, gives null, which the cases assert
    // on before they touch the frame.
    ConnectSoccerApp(app);
    return app.InitInstance() == 1 ? dynamic_cast<CMainFrame*>(app.GetMainWnd()) : nullptr;
  }
  // A new season, open and the last opened, with a default team at each location.
  static void MakeSeason(const char* season, std::initializer_list<const char*> locations) {
    // The order matters: the database file is created inside the season's folder, and the season
    // is opened before teams are added to it.
    fs::create_directories(GTavrixNameGenerator::GetSeasonPath(season));
    CTavrixDatabaseTemplates::CreateSeasonDatabase(GTavrixNameGenerator::GetSeasonDBPath(season));
    GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
    for (const char* location : locations) {
      CTavrixDBTeamRec team;
      team.m_sLocation = location;
      // A failed assertion leaves this helper but not the test that called it; the remaining teams
      // and the last opened season are then not set.
      ASSERT_EQ(team.AddRecord(), 1);
      // The team's number is read after AddRecord() has succeeded. The calls follow the order of
      // the locations, so the last one is set last: after "Away City" and "Home City", the team
      // editor opened from the welcome page is expected on Home City.
      SetDefaultTeam(static_cast<int>(team.m_ulTmID), season);
    }
    CVxRegistry().SetLastOpenSeason(season);
  }

  testing_support::ScopedDataRoot m_root;
  testing_support::TempFolder m_folder;
  platform::ScopedPromptRecorder m_prompt;
  platform::ScopedMessageFolder m_messages;
  fs::path m_previous;
};

// The texts of a menu's items in order, "-" for a separator, each with its command id.
std::vector<std::string> MenuItems(const QMenu& menu) {
  std::vector<std::string> items;
  for (const QAction* action : menu.actions())
    items.push_back(action->isSeparator() ? "-" : action->objectName().toStdString() + " " + action->text().toStdString());
  return items;
}

// Chooses the item of the menu bar's menu with the mouse, as a user would.
void Choose(QMainWindow& window, const QString& menuTitle, uint32_t command) {
  soc_dialog_testing::ChooseCommand(window, menuTitle, command);
}

TEST_F(ProgramWindowTest, TheMainFrameShowsTheSoccerMenusOverTheWelcomePage) {
  {
    CVXSocApp app;
    CMainFrame* frame = Start(app);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), "Tavrix Soccer");
    std::vector<std::string> menus;
    for (const QAction* entry : frame->menuBar()->actions()) menus.push_back(entry->text().toStdString());
    ASSERT_EQ(menus, (std::vector<std::string>{"&File", "&Configure", "&Edit", "&Game Control", "&View", "&Ventora",
                                               "&Help"}));
    // Index 6 is "&Help", the last of the seven menus; the assertion above ends the test before
    // this access if the menus differ. Qt shows the text after a tab in the shortcut column.
    EXPECT_EQ(MenuItems(*frame->menuBar()->actions()[6]->menu()),
              (std::vector<std::string>{"32801 View Users Manual\tPDF File", "32805 View Quick Start Guide\tPDF File",
                                        "-", "57664 &About VXSoc..."}));
    auto* twitter = frame->findChild<QToolBar*>("5150");
    ASSERT_NE(twitter, nullptr);
    EXPECT_FALSE(twitter->isVisible());
    EXPECT_NE(dynamic_cast<CTavrixViewWelcome*>(frame->GetViewWelcome()), nullptr);
    EXPECT_EQ(frame->GetView(), frame->GetViewWelcome()) << "the welcome page in front";
    EXPECT_EQ(GTavrixRulesClient::m_pRules, &frame->GetSocRules()) << "the frame's rules are the engine's";
    // The soccer competition formats come first in the application's format factory.
    auto* formats = dynamic_cast<CVXSocFFFactory*>(app.GetFactoryPtr());
    ASSERT_NE(formats, nullptr);
    CTavrixFFList list;
    // At least four formats are needed for the loop below to index 0 to 3; further ones may follow
    // and are not compared.
    ASSERT_GE(formats->AllNewFileFormatsComp(list), 4);
    std::vector<std::string> names;
    for (size_t index = 0; index < 4; ++index) names.push_back(list[index]->GetFFName());
    EXPECT_EQ(names, (std::vector<std::string>{"Tavrix", "SC XML", "MaxPreps", "Tavrix Pbp"}));
    testing_support::SaveScreenshot(*frame, "ProgramWindowTest.TheMainFrameShowsTheSoccerMenusOverTheWelcomePage");

    std::string aboutTitle, aboutVersion;
    testing_support::OnNextModal([&](QWidget* about) {
      aboutTitle = about->windowTitle().toStdString();
      // The version is looked for by its text, not by a control's id. If no box contains it,
      // aboutVersion stays empty and the search for the version below fails.
      for (const QPlainTextEdit* text : about->findChildren<QPlainTextEdit*>())
        if (text->toPlainText().contains("Version ")) aboutVersion = text->toPlainText().toStdString();
      testing_support::SaveScreenshot(*about, "ProgramWindowTest.TheAboutBox");
    });
    Choose(*frame, "&Help", CVXSocApp::ID_APP_ABOUT);
    EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return !aboutTitle.empty(); }));
    EXPECT_EQ(aboutTitle, "About Tavrix Soccer");
    EXPECT_NE(aboutVersion.find("Tavrix Soccer\nVersion 5.10.0.0"), std::string::npos) << aboutVersion;

    std::string importTitle;
    testing_support::OnNextModal([&](QWidget* dialog) { importTitle = dialog->windowTitle().toStdString(); });
    Choose(*frame, "&File", CMainFrame::ID_FILE_IMPORT);
    EXPECT_EQ(importTitle, "Import Competition");

    Choose(*frame, "&Help", CVXSocApp::ID_HELP_USERS_MANUAL);
    EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return !m_prompt->m_boxes.empty(); }));
    // Comparing the whole list also proves that no other message box appeared since the program's
    // start.
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"The users manual 'VXSOCmanual.pdf' was not found!"});
    app.ExitInstance();
  }
}

// Configure > Rosters... and the welcome page's roster "Configure" open the
// roster editor, the page's on the page's season and team.
TEST_F(ProgramWindowTest, TheRosterEditorOpensFromTheMenuAndTheWelcomePage) {
  {
    CVXSocApp app;
    CMainFrame* frame = Start(app);
    ASSERT_NE(frame, nullptr);
    MakeSeason("S1", {"Home City"});

    std::vector<std::string> opened;
    const auto closeEditor = [&](const char* screenshot) {
      // The handler runs after closeEditor() has returned, so the parameter screenshot is captured
      // by value; opened belongs to the test and can be captured by reference. It serves one
      // dialog, so closeEditor() is called again before the second one.
      testing_support::OnNextModal([&, screenshot](QWidget* dialog) {
        std::string positions;
        const auto* position = dialog->findChild<QComboBox*>("6054");
        for (int i = 0; i < position->count(); ++i) positions += " " + position->itemText(i).toStdString();
        // Joins id, title, chosen team and positions into one line. Each position brings its own
        // leading space, so "5010", the title, "Home City" and " D F G MF" give the text expected
        // below.
        opened.push_back(dialog->objectName().toStdString() + " " + dialog->windowTitle().toStdString() + " " +
                         dialog->findChild<QComboBox*>("6036")->currentText().toStdString() + positions);
        testing_support::SaveScreenshot(*dialog, screenshot);
        QTest::mouseClick(dialog->findChild<QPushButton*>("6042"), Qt::LeftButton);
      });
    };
    closeEditor("ProgramWindowTest.ConfigureRostersOpensTheRosterEditor");
    Choose(*frame, "&Configure", 32773);
    EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return opened.size() == 1; }));
    auto* welcome = dynamic_cast<CTavrixViewWelcome*>(frame->GetViewWelcome());
    ASSERT_NE(welcome, nullptr);
    // The season was made after the program had started, so the page is filled again before its
    // button is used.
    welcome->PopulateControls();
    closeEditor("ProgramWindowTest.TheWelcomePagesRosterConfigureOpensTheRosterEditor");
    QTest::mouseClick(welcome->findChild<QPushButton*>("6646"), Qt::LeftButton);
    EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return opened.size() == 2; }));
    EXPECT_EQ(opened, (std::vector<std::string>{"5010 Configure Rosters - Season S1 has 1 Teams Home City D F G MF",
                                                "5010 Configure Rosters - Season S1 has 1 Teams Home City D F G MF"}));
    app.ExitInstance();
  }
}

TEST_F(ProgramWindowTest, TheTeamEditorAndTheConferencesOpenFromTheMenuAndTheWelcomePage) {
  {
    CVXSocApp app;
    CMainFrame* frame = Start(app);
    ASSERT_NE(frame, nullptr);
    MakeSeason("S2", {"Away City", "Home City"});

    std::vector<std::string> opened;
    const auto closeDialog = [&](const char* screenshot, const char* closeId) {
      testing_support::OnNextModal([&, screenshot, closeId](QWidget* dialog) {
        std::string text = dialog->objectName().toStdString() + " " + dialog->windowTitle().toStdString();
        // The check for null comes first because a dialog may lack this list. A selected team is
        // added to the text, which tells the ways in apart: opened from the menu the line ends in
        // "2 Teams", from the welcome page in "2 Teams Home City".
        if (auto* teams = dialog->findChild<QListWidget*>("6033"); teams && !teams->selectedItems().isEmpty())
          text += " " + teams->selectedItems().front()->text().toStdString();
        opened.push_back(text);
        testing_support::SaveScreenshot(*dialog, screenshot);
        QTest::mouseClick(dialog->findChild<QPushButton*>(closeId), Qt::LeftButton);
      });
    };
    closeDialog("ProgramWindowTest.ConfigureTeamsOpensTheTeamEditor", "6028");
    Choose(*frame, "&Configure", 32772);
    EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return opened.size() == 1; }));
    closeDialog("ProgramWindowTest.ConfigureConferencesOpensTheConferences", "6229");
    Choose(*frame, "&Configure", 32786);
    EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return opened.size() == 2; }));
    auto* welcome = dynamic_cast<CTavrixViewWelcome*>(frame->GetViewWelcome());
    ASSERT_NE(welcome, nullptr);
    welcome->PopulateControls();
    closeDialog("ProgramWindowTest.TheWelcomePagesTeamConfigureOpensTheTeamEditor", "6028");
    QTest::mouseClick(welcome->findChild<QPushButton*>("6641"), Qt::LeftButton);
    EXPECT_TRUE(testing_support::ProcessEventsUntil([&] { return opened.size() == 3; }));
    EXPECT_EQ(opened, (std::vector<std::string>{"5009 Configure Teams - Season S2 has 2 Teams",
                                                "5052 Configure Conferences",
                                                "5009 Configure Teams - Season S2 has 2 Teams Home City"}));
    app.ExitInstance();
    GTavrixSeasonDBClient::CloseSeason();  // a later test's season of that name is another file
  }
}

TEST_F(ProgramWindowTest, TheNextStartRestoresTheWindowsPlace) {
  // Both turns share the fixture's data root, with a new app each time. The first expects the
  // starting place 10, 10, 640, 480 and moves the window; the second must find it at 120, 80, 700,
  // 500, which can only have come from what the first run stored.
  for (const QRect expected : {QRect(10, 10, 640, 480), QRect(120, 80, 700, 500)}) {
    CVXSocApp app;
    CMainFrame* frame = Start(app);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), expected);
    frame->setGeometry(120, 80, 700, 500);
    Choose(*frame, "&File", CTavrixMainFrame::kExitCommand);
    EXPECT_FALSE(frame->isVisible()) << "Exit closes the frame";
    app.ExitInstance();
  }
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST(ProgramTest, AnEngineErrorCaughtInAHandlerIsExplainedAsTheEngineDoes) {
  testing_support::TestApplication();
  platform::ScopedPromptRecorder prompt;
  CVXSocApp app;
  ConnectSoccerApp(app);
  // RunGuarded() catches what the function throws and returns false. The app is built and
  // connected but not started, which is enough for the error to reach the prompt.
  EXPECT_FALSE(platform::RunGuarded([] { platform::ThrowDaoError(platform::kDaoNoCurrentRecord); }));
  ASSERT_EQ(prompt->m_boxes.size(), 1u);
  // The 36 characters are 14 for "Dao Exception:", 4 for the two line ends and 18 for "No current
  // record."; whatever follows them is not compared.
  EXPECT_EQ(prompt->m_boxes[0].text.substr(0, 36), "Dao Exception:\r\n\r\nNo current record.");
  // The reporter is set for the whole process and would outlast this case's app, so it is taken
  // out for the cases that run later.
  platform::SetExceptionReporter(nullptr);
}

}  // namespace
