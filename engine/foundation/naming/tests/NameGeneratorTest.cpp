/*
 * Checks the names, paths and season-name rules of the naming service against a temporary data
 * root. The service keeps its names and sources in static members, so the fixture sets them again
 * before each of its tests and takes the season sources away afterwards. Tests that need an open
 * season put its name and gender into two globals, which plain functions report back to the
 * service. Most tests then run a table of cases and print the failing case's input. The
 * season-name tests use no fixture, as they depend on no installed name.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;
using Names = GTavrixNameGenerator;

namespace {

// The open season and its default gender as the season database would report them.
std::string g_openSeason;
// In the tables below 0 gives the men's texts and 1 the women's.
int g_defaultGender = 0;
// The service takes plain function pointers, which can't carry state, so the answers come from
// globals.
std::string OpenSeason() { return g_openSeason; }
// A season other than the open one gets 0, so a women's text appears only when the service asks
// about the open season.
int DefaultGender(const std::string& season) {
  return season == g_openSeason ? g_defaultGender : 0;
}

class NameGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application name comes before the sport code, because setting the code creates the
    // common folder, whose name is the application name.
    Names::SetAppName("Tavrix Soccer");
    Names::SetSportAbbrev("VXSOC");
    Names::SetInterfaceName("VXTI.exe");
    Names::SetSportCode("SO");
    // Null sources mean that no season is open until a test calls OpenSeasonNamed.
    Names::SetSeasonSources(nullptr, nullptr);
  }
  void TearDown() override { Names::SetSeasonSources(nullptr, nullptr); }

  // An empty season still installs both sources, which differs from having none: the service then
  // asks and is told "".
  void OpenSeasonNamed(const std::string& season, int gender = 0) {
    g_openSeason = season;
    g_defaultGender = gender;
    Names::SetSeasonSources(OpenSeason, DefaultGender);
  }
  // Ends with a separator, so that tests can append a file or folder name as plain text.
  std::string Common() const { return (m_root.Path() / "Tavrix Soccer/").string(); }

  // Built before SetUp runs, so the folder made by SetSportCode already lands under this root.
  testing_support::ScopedDataRoot m_root;
};

TEST_F(NameGeneratorTest, SportCodeCreatesTheCommonFolderUnderTheDataRoot) {
  EXPECT_EQ(Names::GetCommonTavrixAppPath().string(), Common());
  EXPECT_TRUE(fs::is_directory(Common()));

  // Only the root and the application folder are created.
  testing_support::TempFolder other;
  // Two levels are missing above the application folder here. As creation makes one level each for
  // root and application folder, it fails and leaves nothing behind, while the path is still built
  // from the new root.
  setenv("CORVALEN_HOME", (other / "missing/Corvalen").c_str(), 1);
  Names::SetSportCode("SO");
  EXPECT_FALSE(fs::exists(other / "missing"));
  EXPECT_EQ(Names::GetCommonTavrixAppPath().string(),
            (other.Path() / "missing/Corvalen/Tavrix Soccer/").string());
}

TEST_F(NameGeneratorTest, CommonFolderFallsBackToCorvalenInHome) {
  // Copied into a string, since the pointer from getenv may become invalid once setenv changes the
  // variable.
  const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
  unsetenv("CORVALEN_HOME");
  setenv("HOME", m_root.Path().c_str(), 1);
  EXPECT_EQ(Names::GetCommonTavrixAppPath().string(),
            (m_root.Path() / "Corvalen/Tavrix Soccer/").string());
  setenv("HOME", home.c_str(), 1);
}

TEST_F(NameGeneratorTest, BuildsEveryPathOfASeason) {
  OpenSeasonNamed("Fall 2024");
  struct Case {
    const char* what;
    fs::path actual;
    std::string expected;
  } cases[] = {
      {"season folder", Names::GetSeasonPath("Fall 2024"), Common() + "Fall 2024"},
      {"season database", Names::GetSeasonDBPath("Fall 2024"),
       Common() + "Fall 2024/Fall 2024.mdb"},
      {"relative database", Names::GetSeasonDB("Fall 2024"), "Fall 2024/Fall 2024.mdb"},
      {"configuration", Names::GetConfigIniSeasonPath("Fall 2024"),
       Common() + "Fall 2024/CONFIG.INI"},
      {"rules", Names::GetRulesIniSeasonPath("Fall 2024"), Common() + "Fall 2024/Rules.ini"},
      {"shot charts", Names::GetShotChartPath(), Common() + "ShotChart/"},
      {"open season's game", Names::GetPbpFilePath(27), Common() + "Fall 2024/VXSOC27.pbp"},
      {"game in a folder", Names::GetPbpFilePath(27, "/data/x"), "/data/x/VXSOC27.pbp"},
      {"system data", Names::GetSeasonPath("Teams\\Rosters"), Common() + "Teams\\Rosters"},
      {"no season", Names::GetSeasonPath(""), Common()},
  };
  // Compared as text, because path equality would overlook a doubled separator. "Teams\Rosters"
  // also has to stay one name with its backslash.
  for (const Case& c : cases) EXPECT_EQ(c.actual.string(), c.expected) << c.what;

  // Without an open season a game file lies in the common folder itself.
  Names::SetSeasonSources(nullptr, nullptr);
  // Normalised first, so that only the location counts and not how the empty season was joined in.
  EXPECT_EQ(Names::GetPbpFilePath(27).lexically_normal().string(), Common() + "VXSOC27.pbp");
}

TEST_F(NameGeneratorTest, EncodedImageIsTheLogoFileInAFolderOfItsOwn) {
  // Points the profile into the test's own root before the first registry call, and the last line
  // clears it again, because this static setting outlives the test.
  platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer/Tavrix Soccer.ini");
  EXPECT_EQ(Names::GetEncodedImagePath().string(), Common() + "EncodedLogo/");
  // The backslash case matters on POSIX systems, where std::filesystem sees "C:\Logos\logo.png" as
  // a single file name.
  for (const char* logo : {"/home/coach/pictures/logo.png", "C:\\Logos\\logo.png", "logo.png"}) {
    CVxRegistry().PoSetImageFilePath(logo, "");
    // A second image stored under another name must not displace the one stored under "".
    CVxRegistry().PoSetImageFilePath("/other/collection.png", "Game Day");
    EXPECT_EQ(Names::GetEncodedImagePath().string(), Common() + "EncodedLogo/logo.png") << logo;
  }
  platform::AppProfile::SetIniPath({});
}

TEST_F(NameGeneratorTest, GivesTheNamesOfTheSportProgram) {
  Names::SetSystemDBName("VXSOC");
  Names::SetRuleStrings({"NumberOfPeriods", "PeriodLength", "OvertimeLength", "CountUpOrDown"});
  // The old entry shows that loading replaces the array's contents instead of appending to them.
  platform::StringArray rules{"stale"};
  EXPECT_EQ(Names::LoadRuleStrings(rules), 1);
  EXPECT_EQ(rules, (platform::StringArray{"NumberOfPeriods", "PeriodLength", "OvertimeLength",
                                          "CountUpOrDown"}));
  // 0xFFFFFFFF is the largest 32-bit id; it must print as 4294967295, not as -1.
  struct Case {
    std::string actual, expected;
  } cases[] = {
      {Names::GetPbpFileName(27), "VXSOC27.pbp"},
      {Names::GetPbpFileName(0xFFFFFFFFu), "VXSOC4294967295.pbp"},
      {Names::GetSportCode(), "SO"},
      {Names::GetSportAbbrev(), "VXSOC"},
      {Names::GetInterfaceName(), "VXTI.exe"},
      {Names::GetSystemDBFileName(), "VXSOC.mdb"},
      {Names::GetAppName(), "Tavrix Soccer"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// The sport is what follows a known word of the name. Only one cut is made, so "X Pell Orin
// Soccer" keeps "Orin Soccer". A name that ends at the known word gives "", while one without a
// match gives "unknown". "Tavrix" counts at the very start, but "Orin" there does not.
TEST_F(NameGeneratorTest, TakesTheSportNameFromTheApplicationName) {
  struct Case {
    const char* app;
    const char* sport;
  } cases[] = {
      {"Tavrix Soccer", "Soccer"},
      {"Corvalen Orin Soccer", "Soccer"},
      {"Corvalen Pell Basketball", "Basketball"},
      {"X Pell Orin Soccer", "Orin Soccer"},
      {"Orin Soccer", "unknown"},
      {"Orin Tavrix Soccer", "Soccer"},
      {"Tavrix", ""},
      {"Stats", "unknown"},
  };
  for (const Case& c : cases) {
    Names::SetAppName(c.app);
    EXPECT_EQ(Names::GetSportNameOnly(), c.sport) << c.app;
  }
}

// Women's baseball turns into softball in the texts, yet the ISAPI form keeps the sport code and
// gives "WBA". Football shows a gender only in the ISAPI form. The lower-case "vxba" must work
// like the upper-case spelling.
TEST_F(NameGeneratorTest, SportAndGenderTextsFollowTheOpenSeason) {
  struct Case {
    const char *app, *abbrev, *code;
    int gender;
    const char *byGender, *sportGender, *shortText, *isapi;
  } cases[] = {
      {"Tavrix Soccer", "VXSOC", "SO", 0, "Soccer", "Men's Soccer", "MSO", "MSO"},
      {"Tavrix Soccer", "VXSOC", "SO", 1, "Soccer", "Women's Soccer", "WSO", "WSO"},
      {"Tavrix Baseball", "vxba", "BA", 1, "Softball", "Softball", "SB", "WBA"},
      {"Tavrix Baseball", "VXBA", "BA", 0, "Baseball", "Baseball", "BA", "MBA"},
      {"Tavrix Football", "VXFB", "FB", 1, "Football", "Football", "FB", "WFB"},
  };
  for (const Case& c : cases) {
    Names::SetAppName(c.app);
    Names::SetSportAbbrev(c.abbrev);
    Names::SetSportCode(c.code);
    OpenSeasonNamed("2024", c.gender);
    EXPECT_EQ(Names::GetSportNameOnlyByGender(), c.byGender) << c.app << c.gender;
    EXPECT_EQ(Names::GetSportGender(), c.sportGender) << c.app << c.gender;
    EXPECT_EQ(Names::GetSportGenderShort(), c.shortText) << c.app << c.gender;
    EXPECT_EQ(Names::GetSportGenderShortISAPI(), c.isapi) << c.app << c.gender;

    // With an empty season the gender is unknown, so the plain sport name remains and the gender
    // texts are empty.
    OpenSeasonNamed("", c.gender);
    EXPECT_EQ(Names::GetSportNameOnlyByGender(), Names::GetSportNameOnly());
    // The joined text is empty only if all three parts are.
    EXPECT_EQ(
        Names::GetSportGender() + Names::GetSportGenderShort() + Names::GetSportGenderShortISAPI(),
        "");
  }
}

TEST_F(NameGeneratorTest, KeepsTheWhiteBrandingValues) {
  // Written directly, as the command-line parser does, to show that the getter reads the same
  // variable.
  Names::m_bWhiteBranding = 1;
  Names::SetWhiteBrandingAppTitle("Stats Pro");
  Names::SetWhiteBrandingSyncUrl("https://sync.example/TavrixSync/TavrixSync.dll?WebCast2");
  Names::SetWhiteBrandingLocalUrl("http://local.example/");
  EXPECT_EQ(Names::GetIsWhiteBranding(), 1);
  EXPECT_EQ(Names::m_sWhiteBrandingAppTitle, "Stats Pro");
  EXPECT_EQ(Names::GetWhiteBrandingSyncUrl(),
            "https://sync.example/TavrixSync/TavrixSync.dll?WebCast2");
  EXPECT_EQ(Names::GetWhiteBrandingLocalUrl(), "http://local.example/");
  // Switched off again, since the static flag would otherwise stay on for later tests.
  Names::SetIsWhiteBranding(0);
  EXPECT_EQ(Names::m_bWhiteBranding, 0);
}

// The longest season name: its database's longest companion file,
// "<season>.mdb.compact-journal", has 255 bytes.
constexpr size_t kLongestName = 255 - std::string_view(".mdb.compact-journal").size();
constexpr const char* kTooLong = "The season name is too long; please choose a shorter name.";

// The string constructor can repeat only a single char, whereas the two-byte "é" needs whole texts
// repeated.
std::string Repeat(const std::string& text, size_t times) {
  std::string repeated;
  for (size_t i = 0; i < times; ++i) repeated += text;
  return repeated;
}

// The limit is 255 - 20 = 235 bytes. With the two-byte "é", 117 of them and an "a" make 235 and
// pass, while 118 make 236 and fail. "Teams\Rosters" gets its own message although it holds a
// backslash, so that check has to come before the one for separators.
TEST(SeasonName, RefusesNamesThatAreNotOneFolderName) {
  struct Case {
    // A std::string, not a char pointer, so that the case with a zero byte keeps its full length
    // of 5.
    std::string name;
    const char* message;  // null: accepted
  } cases[] = {
      {"Fall 2024", nullptr},
      {"Fall '24", nullptr},
      {"Boys.Varsity", nullptr},
      {"", "Please enter a name for the season."},
      {"  ", "Please enter a name for the season."},
      {"Teams\\Rosters",
       "\"Teams\\Rosters\" is the name of the system data; please choose another name."},
      {"Fall/2024", "A season name can not contain \"/\" or \"\\\"."},
      {"Fall\\2024", "A season name can not contain \"/\" or \"\\\"."},
      {".", "A season name can not be \".\" or contain \"..\"."},
      {"..", "A season name can not be \".\" or contain \"..\"."},
      {"Fall..24", "A season name can not be \".\" or contain \"..\"."},
      {"Boys [JV]", "A season name can not contain \"[\" or \"]\"."},
      {"Fall\t2024", "A season name can not contain control characters."},
      {std::string("Fall\0", 5), "A season name can not contain control characters."},
      {std::string(kLongestName, 'a'), nullptr},
      {std::string(kLongestName + 1, 'a'), kTooLong},
      {Repeat("\xc3\xa9", kLongestName / 2) + "a", nullptr},  // bytes count, not characters
      {Repeat("\xc3\xa9", kLongestName / 2 + 1), kTooLong},
  };
  for (const Case& c : cases) {
    // An accepted name must leave the caller's message as it was.
    std::string message = "untouched";
    EXPECT_EQ(Names::IsValidSeasonName(c.name, &message), c.message ? 0 : 1) << c.name;
    EXPECT_EQ(message, c.message ? c.message : "untouched") << c.name;
    EXPECT_EQ(Names::IsValidSeasonName(c.name, nullptr), c.message ? 0 : 1);
  }
}

TEST(SeasonName, TheLongestNameMakesEveryFileOfItsDatabase) {
  testing_support::TempFolder folder;
  const std::string longest(kLongestName, 'a');
  // Asserted, because the writes below need this folder.
  ASSERT_TRUE(fs::create_directory(folder / longest));
  for (const char* suffix : {".mdb", ".mdb-journal", ".mdb.compact", ".mdb.compact-journal"}) {
    testing_support::WriteFile(folder / longest / (longest + suffix), "x");
    EXPECT_TRUE(fs::exists(folder / longest / (longest + suffix))) << suffix;
  }
  // One byte more is more than a file name can hold.
  std::error_code error;
  // 235 + 1 + 20 makes 256 bytes. The overload with an error code reports the failure instead of
  // throwing.
  fs::create_directory(folder / (longest + "a.mdb.compact-journal"), error);
  EXPECT_EQ(error, std::errc::filename_too_long);
}

// A name may be refused with an empty path or give a path inside the common folder; both pass. The
// name with a zero byte would read as ".." if it were cut there.
TEST_F(NameGeneratorTest, PathsOfRefusedNamesStayInTheCommonFolder) {
  const fs::path common = Names::GetCommonTavrixAppPath();
  const std::string names[] = {
      "..",        ".",       "../Other", "a/../..", "/etc", "x\\..\\..", std::string("..\0x", 4),
      "Boys [JV]", "Fall..24"};
  for (const std::string& name : names) {
    // Opened as well, since GetPbpFilePath takes its folder from the open season.
    OpenSeasonNamed(name);
    for (const fs::path& path : {Names::GetSeasonPath(name), Names::GetSeasonDBPath(name),
                                 Names::GetConfigIniSeasonPath(name),
                                 Names::GetRulesIniSeasonPath(name), Names::GetPbpFilePath(1)}) {
      if (path.empty()) continue;
      // Seen from the common folder, "../Other" keeps its leading ".." and the folder itself
      // becomes ".". An empty result means that no relative path exists.
      std::string inside = path.lexically_normal().lexically_relative(common).string();
      EXPECT_FALSE(inside.empty() || inside == "." || inside.starts_with(".."))
          << name << " gives " << path;
    }
    // GetSeasonDB returns a relative path, which can't be measured against the common folder, so
    // here the refusal itself is checked.
    if (name.find('/') != std::string::npos || name == ".." || name == ".") {
      EXPECT_TRUE(Names::GetSeasonDB(name).empty()) << name;
    }
  }
}

}  // namespace
