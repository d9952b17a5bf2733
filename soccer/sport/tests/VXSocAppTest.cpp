/*
 * Starts the soccer application on a temporary data root and checks what the start leaves behind:
 * the profile, the global names and the calls made on the main window. Start runs one start-up and
 * stores its result in m_started, and Preference then reads the profile back from disk. Tests of a
 * later start or a damaged profile prepare the folder before they call Start. The forfeit test at
 * the end needs no start-up and works on score lists alone.
 */
#include "soccer/sport/VXSocApp.h"

#include <gtest/gtest.h>

#include "engine/foundation/app/testing/TestApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/RegistryKey.h"
#include "platform/ui/PromptRecorder.h"
#include "soccer/sport/formats/SocFFFactory.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using app_testing::CRecordingMainWindow;

class VXSocAppTest : public ::testing::Test {
 protected:
  // The branding flag is static and outlives a test, so it is set again for each one.
  VXSocAppTest() : m_current(m_program.Path()) { GTavrixNameGenerator::m_bWhiteBranding = 0; }

  // A started soccer application, or null when its start-up failed.
  std::unique_ptr<CVXSocApp> Start(std::vector<std::string> arguments = {}) {
    auto app = std::make_unique<CVXSocApp>();
    // Arguments and window factory have to be in place before InitInstance, which creates the
    // window and acts on the command line.
    app->SetCommandLine(std::move(arguments));
    app->SetMainWindowFactory([] { return std::make_unique<CRecordingMainWindow>(); });
    // The application is returned whatever the result is, so that a test can still look at the
    // window after a failed start.
    m_started = app->InitInstance();
    return app;
  }

  static CRecordingMainWindow* Window(CVXSocApp& app) {
    // The cast holds because the factory given in Start creates no other kind of window.
    return static_cast<CRecordingMainWindow*>(app.GetMainWnd());
  }

  fs::path Common() const { return m_root.Path() / "Tavrix Soccer"; }
  std::string Preference(const std::string& key) const {
    // Opens the profile anew on each call to see what is on disk now. The marker tells a missing
    // key from an empty value.
    return platform::IniFile(Common() / "Tavrix Soccer.ini")
        .GetString("Preferences", key, "<missing>");
  }

  testing_support::ScopedDataRoot m_root;
  // Must stay declared before m_current, which is constructed from this folder's path.
  testing_support::TempFolder m_program;
  app_testing::ScopedCurrentFolder m_current;
  platform::ScopedPromptRecorder m_prompt;
  int m_started = 0;
};

TEST_F(VXSocAppTest, FirstStartOnAnEmptyRootSetsUpTheCommonDataFolder) {
  auto app = Start();
  ASSERT_EQ(m_started, 1);
  EXPECT_TRUE(fs::is_regular_file(Common() / "Tavrix Soccer.ini"));
  EXPECT_TRUE(fs::is_regular_file(Common() / "Moved.qel"));
  EXPECT_EQ(Preference("Application Path"),
            fs::path(app->GetModuleFileName()).parent_path().string());
  EXPECT_EQ(Preference("Is Game Open"), "0");
  EXPECT_EQ(Window(*app)->m_calls,
            (std::vector<std::string>{"interface check", "show 5", "update"}));

  EXPECT_NE(dynamic_cast<CVXSocFFFactory*>(app->GetFactoryPtr()), nullptr) << "the application owns the formats";
  EXPECT_EQ(GTavrixNameGenerator::GetSportCode(), "SO");
  EXPECT_EQ(GTavrixNameGenerator::GetSportAbbrev(), "VXSOC");
  EXPECT_EQ(GTavrixNameGenerator::GetInterfaceName(), "VXTI.exe");
  platform::StringArray rules;
  GTavrixNameGenerator::LoadRuleStrings(rules);
  EXPECT_EQ(rules, (platform::StringArray{"NumberOfPeriods", "PeriodLength", "OvertimeLength",
                                          "CountUpOrDown"}));
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(VXSocAppTest, LaterStartMovesNothingAgainAndResetsTheGameFlag) {
  // The first application is destroyed at once, so the second start finds an existing profile but
  // no other running instance.
  Start().reset();
  ASSERT_EQ(m_started, 1);
  // Pretends that the last session ended with a game open; the next start has to write 0 again.
  platform::IniFile(Common() / "Tavrix Soccer.ini").WriteString("Preferences", "Is Game Open", "1");
  // The file appears in the program folder only after the first start, so finding it still there
  // shows that a later start does not move files.
  testing_support::WriteFile(m_program / "QuickDisplay.ini", "[Q]\n");

  auto app = Start();
  EXPECT_EQ(m_started, 1);
  EXPECT_TRUE(fs::exists(m_program / "QuickDisplay.ini"));
  EXPECT_FALSE(fs::exists(Common() / "QuickDisplay.ini"));
  EXPECT_EQ(Preference("Is Game Open"), "0");
}

TEST_F(VXSocAppTest, CorruptOrUnreadableProfileNeverStopsTheStart) {
  fs::create_directories(Common());
  // The length 20 is given because the bytes begin with a zero, which would end a string built
  // from the pointer alone. The last bracket and the 5000 bytes behind it form a section name that
  // is never closed.
  testing_support::WriteFile(Common() / "Tavrix Soccer.ini",
                             std::string("\x00\xff\xfe[Pref\r\n=\x01\x02[]==\n\n[", 20) +
                                 std::string(5000, '\xff'));
  EXPECT_NE(Start(), nullptr);
  EXPECT_EQ(m_started, 1);
  EXPECT_EQ(Preference("Is Game Open"), "0");

  fs::remove(Common() / "Tavrix Soccer.ini");
  fs::create_directory(Common() / "Tavrix Soccer.ini");  // cannot be read or written as a file
  Start();
  EXPECT_EQ(m_started, 1);
}

TEST_F(VXSocAppTest, StartEndsWhenTheShellCommandFails) {
  auto app = Start({"game.pbp"});  // the window cannot open documents
  EXPECT_EQ(m_started, 0);
  ASSERT_NE(app->GetMainWnd(), nullptr);
  // The window exists at this point but has received no calls, so the start ended before showing
  // it.
  EXPECT_TRUE(Window(*app)->m_calls.empty());
}

TEST_F(VXSocAppTest, FirstStartMovesTheSoccerConferenceReportSettings) {
  platform::RegistryKey gameDay;
  ASSERT_EQ(platform::RegistryKey::LocalMachine().Create(
                "Software\\Corvalen\\Tavrix Classic Soccer\\PoCollections\\Game Day", gameDay),
            platform::ERROR_SUCCESS);
  // The value has to be in the registry before Start, since the first start copies it. The key
  // path below the product becomes the section name in the profile.
  gameDay.SetValue(platform::RegistryValue::String("01001_Ind Points", "ind"));
  auto app = Start();
  ASSERT_EQ(m_started, 1);
  EXPECT_EQ(platform::IniFile(Common() / "Tavrix Soccer.ini")
                .GetString("PoCollections\\Game Day", "01001_Ind Points", "<missing>"),
            "ind");
}

TEST(VXSocAppForfeitTest, TheSideThatDidNotForfeitWinsOneNilInTheFirstPeriod) {
  using Scores = std::vector<uint32_t>;
  // Kind 1 is a forfeit by the home side and 2 by the visitor. The result is 1 when the forfeiting
  // side was not already behind on total goals: 3 to 0 for a forfeiting home side gives 1, and 3
  // to 4 gives 0. With empty lists, a first period is added to both sides to hold the score.
  const struct {
    const char* what;
    int kind;
    Scores home, visitor;
    int result;
    Scores homeAfter, visitorAfter;
  } cases[] = {
      {"no forfeit", 0, {2, 1}, {0, 3}, 0, {2, 1}, {0, 3}},
      {"home forfeits while ahead", 1, {2, 1}, {0, 0}, 1, {0, 0}, {1, 0}},
      {"home forfeits while level", 1, {1}, {1}, 1, {0}, {1}},
      {"home forfeits while behind", 1, {1, 2}, {1, 3}, 0, {1, 0}, {1, 0}},
      {"visitor forfeits, no periods", 2, {}, {}, 1, {1}, {0}},
      {"visitor forfeits while ahead", 2, {0, 0, 1}, {3, 0, 0}, 1, {1, 0, 0}, {0, 0, 0}},
      {"visitor forfeits while behind", 2, {4, 1}, {0, 2}, 0, {4, 0}, {0, 0}},
      {"the visitor lacks a period", 2, {0, 2}, {1}, 0, {0, 0}, {1}},
  };
  CVXSocApp app;
  for (const auto& c : cases) {
    // The call changes both lists in place, so it gets copies and the table keeps its input.
    Scores home = c.home, visitor = c.visitor;
    EXPECT_EQ(app.UpdateCompForfeitScores(c.kind, 0, home, visitor, "2026"), c.result) << c.what;
    EXPECT_EQ(home, c.homeAfter) << c.what;
    EXPECT_EQ(visitor, c.visitorAfter) << c.what;
  }
}

}  // namespace
