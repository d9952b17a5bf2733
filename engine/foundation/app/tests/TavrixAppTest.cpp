/*
 * Checks how an application object starts, when it refuses to start, and how its helper calls
 * answer, using a test application whose window calls and message boxes are recorded. The fixture
 * sets the naming globals and holds a data root and a prompt recorder. Tests of the start build
 * the app with MakeApp, prepare a main window if they need one, call InitInstance, and then
 * compare its result with the recorded calls, the boxes and the preferences INI. Tests of single
 * helpers use a bare CTestApp without that INI setup.
 */
#include "engine/foundation/app/TavrixApp.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/testing/TestApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/DataRoot.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/EndedProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app_testing::CRecordingMainWindow;
using app_testing::CTestApp;

class TavrixAppTest : public ::testing::Test {
 protected:
  // The naming values are process-wide statics, so they are set before each test; the abbreviation
  // also forms the manual's file name in the help test.
  void SetUp() override {
    GTavrixNameGenerator::m_bWhiteBranding = 0;
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
  }
  void TearDown() override { GTavrixNameGenerator::m_bWhiteBranding = 0; }

  // An application with its common data folder and its profile INI in place.
  static std::unique_ptr<CTestApp> MakeApp(const std::string& title = "Tavrix Soccer") {
    auto app = std::make_unique<CTestApp>(title);
    GTavrixNameGenerator::SetSportCode("SO");
    app->SetupIniWrite();
    return app;
  }

  // The title names both the folder and the file: "Tavrix Soccer" is read from "Tavrix
  // Soccer/Tavrix Soccer.ini" under the data root. The default "<missing>" keeps an absent key
  // apart from an empty value or "0".
  static std::string Preference(const std::string& title, const std::string& key) {
    fs::path ini = platform::GetDataRoot() / title / (title + ".ini");
    return platform::IniFile(ini).GetString("Preferences", key, "<missing>");
  }

  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompt;
};

TEST_F(TavrixAppTest, StartRecordsProgramFolderAndNoOpenGame) {
  auto app = MakeApp();
  CRecordingMainWindow& window = app->MakeMainWindow();
  ASSERT_EQ(app->InitInstance(), 1);
  EXPECT_EQ(Preference("Tavrix Soccer", "Application Path"),
            fs::path(app->GetModuleFileName()).parent_path().string());
  EXPECT_EQ(Preference("Tavrix Soccer", "Is Game Open"), "0");
  // Comparing the whole list also proves that no icon was set, since white branding is off here.
  EXPECT_EQ(window.m_calls, std::vector<std::string>{"interface check"});
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(TavrixAppTest, StartRemovesWhatInterruptedSettingsWritesLeft) {
  auto app = MakeApp();
  // The number of a process that has already ended goes into the names, so the files cannot belong
  // to a write still in progress. For process 4711 the first is ".Registry.ini.tmp4711-0".
  const std::string ended = std::to_string(testing_support::EndedProcessId());
  // One file lies in the data root and one in the common application folder, so a start that
  // cleans just one of the two places fails.
  const fs::path leftovers[] = {platform::GetDataRoot() / (".Registry.ini.tmp" + ended + "-0"),
                                GTavrixNameGenerator::GetCommonTavrixAppPath() / (".Tavrix Soccer.ini.tmp" + ended + "-2")};
  for (const fs::path& file : leftovers) testing_support::WriteFile(file, "x");
  ASSERT_EQ(app->InitInstance(), 1);
  for (const fs::path& file : leftovers) EXPECT_FALSE(fs::exists(file)) << file;
}

TEST_F(TavrixAppTest, SecondStartOfTheSameTitleIsRefused) {
  auto first = MakeApp();
  ASSERT_EQ(first->InitInstance(), 1);

  // The first application must still be alive here, because its running start is what blocks the
  // second.
  auto second = MakeApp();
  EXPECT_EQ(second->InitInstance(), 0);
  ASSERT_EQ(m_prompt->Texts(), std::vector<std::string>{"Tavrix Soccer is already running!"});
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_OK);

  // Another title may start while the first is still running, so the refusal depends on the title.
  auto other = MakeApp("Tavrix Basketball");
  EXPECT_EQ(other->InitInstance(), 1);

  // Destroying the first application gives its title free; without this the last start would be
  // refused too.
  first.reset();
  auto again = MakeApp();
  EXPECT_EQ(again->InitInstance(), 1);
}

TEST_F(TavrixAppTest, PardoweldTitleSkipsTheInterfaceCheck) {
  auto app = MakeApp("Tavrix Pardoweld Soccer");
  CRecordingMainWindow& window = app->MakeMainWindow();
  EXPECT_EQ(app->InitInstance(), 1);
  EXPECT_TRUE(window.m_calls.empty());
  EXPECT_EQ(Preference("Tavrix Pardoweld Soccer", "Is Game Open"), "0");
}

TEST_F(TavrixAppTest, WhiteBrandingGivesTheWindowTheIconBesideTheProgram) {
  auto app = MakeApp();
  app->SetModuleFileName("/opt/tavrix/vxsoc");
  CRecordingMainWindow& window = app->MakeMainWindow();
  // The flag has to be set before InitInstance, which picks the icon: the folder of
  // "/opt/tavrix/vxsoc" plus "rb.ico", applied after the interface check.
  GTavrixNameGenerator::m_bWhiteBranding = 1;
  EXPECT_EQ(app->InitInstance(), 1);
  EXPECT_EQ(window.m_calls,
            (std::vector<std::string>{"interface check", "icon /opt/tavrix/rb.ico"}));
}

TEST_F(TavrixAppTest, AnExceptionDuringStartEndsItWithoutMessage) {
  // Throws from the very call that an ordinary start makes on its window, so the exception arises
  // inside InitInstance, which must turn it into a result of 0.
  class CThrowingWindow : public CRecordingMainWindow {
    void SetConfigureInterfaceCheck() override { throw std::runtime_error("broken frame"); }
  };
  auto app = MakeApp();
  app->SetMainWindowFactory([] { return std::make_unique<CThrowingWindow>(); });
  app->ProcessShellCommand(platform::CCommandLineInfo());
  EXPECT_EQ(app->InitInstance(), 0);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

// The separator stays on the path, so a file name can be appended directly; a program name without
// a folder gives an empty string, to which the same appending applies.
TEST_F(TavrixAppTest, ExePathEndsInASeparatorOrIsEmpty) {
  CTestApp app;
  app.SetModuleFileName("/opt/tavrix/vxsoc");
  EXPECT_EQ(app.GetExePath(), "/opt/tavrix/");
  app.SetModuleFileName("vxsoc");
  EXPECT_EQ(app.GetExePath(), "");
}

TEST_F(TavrixAppTest, HelpOpensTheManualOfTheCurrentFolderOrSaysItIsMissing) {
  testing_support::TempFolder folder;
  app_testing::ScopedCurrentFolder current(folder.Path());
  CTestApp app;
  CRecordingMainWindow& window = app.MakeMainWindow();

  // The manual does not exist yet, so this call must show the message and leave the window alone;
  // the file is written afterwards for the second call.
  app.WinHelpA(12, 3);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"The users manual 'VXSOCmanual.pdf' was not found!"});
  EXPECT_TRUE(window.m_calls.empty());

  testing_support::WriteFile(folder / "VXSOCmanual.pdf", "%PDF");
  app.WinHelpA(0, 0);
  // The expected path is built from the current folder, not from the temporary folder's own name,
  // as the two spellings can differ when a symbolic link lies on the way.
  EXPECT_EQ(window.m_calls,
            std::vector<std::string>{"open " + (fs::current_path() / "VXSOCmanual.pdf").string()});
}

TEST_F(TavrixAppTest, ClipboardGetsTheTextWithALineEnd) {
  CTestApp app;
  app.DebugCopyToClipboard("no window");  // nothing happens
  CRecordingMainWindow& window = app.MakeMainWindow();
  app.DebugCopyToClipboard("Plays: 12");
  EXPECT_EQ(window.m_clipboard, "Plays: 12\r\n");
  EXPECT_TRUE(m_prompt->m_boxes.empty());

  window.m_bClipboardAccepts = false;
  app.DebugCopyToClipboard("refused");
  // Stops the test when no box was shown, since the next lines index the first one.
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text, "Unable to set Clipboard data!");
  EXPECT_EQ(m_prompt->m_boxes[0].caption, "Error");
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_OK | platform::MB_ICONWARNING);
}

TEST_F(TavrixAppTest, AboutBoxShowsTheTitleAndDefaultsOfTheHooks) {
  // Static, so that the lambda can reach it without a capture.
  static std::string shownTitle;
  CTavrixApp::SetAboutBoxShower([](const std::string& title) { shownTitle = title; });
  CTestApp app;
  app.DoAbout();
  // The hook is set on the class and would outlast this test's application, so it is removed
  // again.
  CTavrixApp::SetAboutBoxShower(nullptr);
  EXPECT_EQ(shownTitle, "Tavrix Soccer");
  EXPECT_EQ(app.GetSeasonStatsTableName("2024 Boys"), "SEASON");
}

TEST_F(TavrixAppTest, CareerUpdateRunsTheInstalledUpdaterOrCountsNothing) {
  CTestApp app;
  // Asked before an updater is installed, when the answer must be 0.
  EXPECT_EQ(app.UpdateCareerStatsAuto("2024 Boys", 7), 0);
  static std::string asked;
  CTavrixApp::SetCareerStatsUpdater([](const std::string& season, uint32_t team) {
    asked = season + " " + std::to_string(team);
    return int32_t{3};
  });
  const int32_t inserted = app.UpdateCareerStatsAuto("2024 Boys", 7);
  CTavrixApp::SetCareerStatsUpdater(nullptr);
  EXPECT_EQ(inserted, 3);
  EXPECT_EQ(asked, "2024 Boys 7");
}

TEST_F(TavrixAppTest, TheApplicationIsReachableWhileItLives) {
  {
    // The inner block ends the application's life before the second check; the fixture creates no
    // other one that could be registered.
    CTestApp app;
    EXPECT_EQ(GTavrixAppClient::GetApp(), &app);
  }
  EXPECT_EQ(GTavrixAppClient::GetApp(), nullptr);
}

}  // namespace
