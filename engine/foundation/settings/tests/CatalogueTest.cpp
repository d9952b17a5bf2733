/*
 * Runs the settings of CVxRegistry through their getters and setters against a fresh INI file and
 * compares both the returned values and the raw stored text. Plain settings are table rows holding
 * section, key, getter, setter and expected default; one loop per value type reads a row before
 * storing, stores, checks the text and reads again. Settings with rules of their own, such as
 * folders, id lists, colours, titles and the report group, have separate tests. Reads go to the
 * INI file, so a missing flag or text still reports 1, while a missing number reports 0.
 */
#include <functional>
#include <optional>

#include "engine/foundation/settings/ButtonDefaults.h"
#include "engine/foundation/settings/testing/SettingsFixture.h"

namespace {

using platform::StringArray;

constexpr char kPref[] = "Preferences";
constexpr char kGameDay[] = "PoCollections\\Game Day";

// One setting of the catalogue through getter and setter; `preset` is the
// getter's own default, none when the caller's preset is kept.
template <typename T>
struct Setting {
  std::string section;
  std::string key;
  // Both functions take a reference, so one loop can drive store methods that themselves take a
  // pointer, a reference or a plain value.
  std::function<int(T&)> get;
  std::function<int(T&)> set;
  // With nullopt the getter is expected to leave the caller's preset alone, so the loops look for
  // their own marker, such as 7, to come back.
  std::optional<T> preset;
};

// A macro, because name is pasted into Get##name and Set##name. The lambdas capture this, so a row
// has to be built in a member of the fixture and must not outlive the test object. preset may be a
// number or nullopt; both convert to the optional.
#define FLAG(section, name, key, preset)                                            \
  Setting<int> {                                                                    \
    section, key, [this](int& v) { return m_store.Get##name(&v); },                 \
        [this](int& v) { return m_store.Set##name(v); }, std::optional<int>(preset) \
  }
// Per-collection flags: the getter takes a pointer, the setter a plain value, and the collection
// is fixed to Game Day. These getters bring no default of their own, hence nullopt.
#define PO_FLAG(name, key)                                                          \
  Setting<int> {                                                                    \
    kGameDay, key, [this](int& v) { return m_store.PoGet##name(&v, "Game Day"); },  \
        [this](int& v) { return m_store.PoSet##name(v, "Game Day"); }, std::nullopt \
  }
#define NUMBER(section, name, key, preset)                                                     \
  Setting<uint32_t> {                                                                          \
    section, key, [this](uint32_t& v) { return m_store.Get##name(&v); },                       \
        [this](uint32_t& v) { return m_store.Set##name(&v); }, std::optional<uint32_t>(preset) \
  }
#define PO_NUMBER(name, key)                                                              \
  Setting<uint32_t> {                                                                     \
    kGameDay, key, [this](uint32_t& v) { return m_store.PoGet##name(&v, "Game Day"); },   \
        [this](uint32_t& v) { return m_store.PoSet##name(&v, "Game Day"); }, std::nullopt \
  }
#define TEXT(section, name, key, preset)                                   \
  Setting<std::string> {                                                   \
    section, key, [this](std::string& v) { return m_store.Get##name(v); }, \
        [this](std::string& v) { return m_store.Set##name(v); },           \
        std::optional<std::string>(preset)                                 \
  }
#define PO_TEXT(name, key)                                                                  \
  Setting<std::string> {                                                                    \
    kGameDay, key, [this](std::string& v) { return m_store.PoGet##name(v, "Game Day"); },   \
        [this](std::string& v) { return m_store.PoSet##name(v, "Game Day"); }, std::nullopt \
  }

// Rows are built in methods rather than static tables, because each is bound to the m_store of the
// running test. A further plain setting needs one more row and no change to the loops.
class CatalogueTest : public SettingsTest {
 protected:
  // The rows written out by hand are those a macro does not fit: some setters take a pointer
  // instead of a value, PoGetShowEnhanced has the Po prefix but is stored under Preferences, and
  // the getter for Image Enabled takes a reference.
  std::vector<Setting<int>> Flags() {
    const std::nullopt_t caller = std::nullopt;
    return {
        FLAG(kPref, AllowRemoteStatsEntry, "Allow Remote Stats Entry", 0),
        FLAG(kPref, AutoStartChartGen, "Auto Start Chart Gen", 0),
        FLAG(kPref, AutoStartInterface, "Auto Start Interface", 0),
        FLAG(kPref, AutoStartWebcast, "Auto Start Webcast", caller),
        FLAG(kPref, AutoStartWebcastPda, "Auto Start Webcast Pda", caller),
        FLAG(kPref, AutomaticTiming, "Automatic Time", caller),
        FLAG(kPref, BackupExternally, "Backup Externally", 0),
        FLAG(kPref, ChangeTeamClears, "Change Active Team Clears Players", caller),
        FLAG(kPref, EnableHttpServer, "Enable Http Server", caller),
        FLAG(kPref, EnableTriggering, "Enable Triggering", 0),
        FLAG(kPref, ExportPackageGameFile, "Export Package Game File", caller),
        FLAG(kPref, ExportPackageReports, "Export Package Reports", caller),
        FLAG(kPref, ExportPackageXml, "Export Package Xml", caller),
        FLAG(kPref, OpenCompSort, "Open Competition Sort", caller),
        FLAG(kPref, OutputSeasonXml, "Output Season Xml", 0),
        FLAG(kPref, PopUpAutoEntry, "Pop Up Automatic ENTER", 1),
        FLAG(kPref, UsePopUpMenus, "Use Pop Ups", 1),
        FLAG(kPref, PromptToDownloadRoster, "Prompt Download Roster", 1),
        FLAG(kPref, ShowAllComps, "Show All Comps", 1),
        FLAG(kPref, ShowBothTeams, "Show Both Teams", 1),
        FLAG(kPref, ShowCompTotals, "Show Competition Totals", 1),
        FLAG(kPref, ShowDisabledPlayers, "Show Disabled Players", caller),
        FLAG(kPref, ShowDisabledTeams, "Show Disabled Teams", caller),
        FLAG(kPref, ShowdlgbarFieldCourt, "Show Field or Court Dlg Bar", 1),
        FLAG(kPref, ShowdlgbarGIP, "Show GIP Dlg Bar", 1),
        FLAG(kPref, ShowdlgbarRTDOutputs, "Show RTD Outputs Bar", 1),
        FLAG(kPref, ShowdlgbarScoreboard, "Show Scoreboard Dlg Bar", 1),
        FLAG(kPref, ShowdlgbarTwitter, "Show Twitter Dlg Bar", 1),
        FLAG(kPref, SortCompsMergeDlg, "Sort Comps Merge Dlg", 0),
        FLAG(kPref, WordWrap, "Word Wrap", 1),
        FLAG(kPref, UseMessaging, "Use Messaging", 1),
        FLAG(kPref, UseTeamCodeImport, "Use Team Code", 1),
        FLAG(kPref, BtnFlat, "Button Color Flat Style", 1),
        FLAG("Settings", MRUSportKey, "MRUSport", caller),
        Setting<int>{kPref, "Text Alignment",
                     [this](int& v) { return m_store.GetTextAlignment(&v); },
                     [this](int& v) { return m_store.SetTextAlignment(&v); }, 0},
        Setting<int>{kPref, "Show Roster in Jersey Order",
                     [this](int& v) { return m_store.GetShowJerseyOrder(&v); },
                     [this](int& v) { return m_store.SetShowJerseyOrder(&v); }, std::nullopt},
        Setting<int>{kPref, "VXTI Message Mode",
                     [this](int& v) { return m_store.GetVXTIMessageMode(&v); },
                     [this](int& v) { return m_store.SetVXTIMessageMode(&v); }, std::nullopt},
        Setting<int>{kPref, "Show Enhanced",
                     [this](int& v) { return m_store.PoGetShowEnhanced(&v); },
                     [this](int& v) { return m_store.PoSetShowEnhanced(v); }, std::nullopt},
        PO_FLAG(CombinedOutputOption, "Combined Output"),
        PO_FLAG(ForcePageBreakOption, "Force PageBreaks"),
        PO_FLAG(ShowReportName, "Show Report Name"),
        Setting<int>{kGameDay, "Image Enabled",
                     [this](int& v) { return m_store.PoGetImageEnabled(v, "Game Day"); },
                     [this](int& v) { return m_store.PoSetImageEnabled(v, "Game Day"); },
                     std::nullopt},
    };
  }

  // The three ports have a default that the getter hands out even while it returns 0; the other
  // rows leave the caller's number as it was.
  std::vector<Setting<uint32_t>> Numbers() {
    const std::nullopt_t caller = std::nullopt;
    return {
        NUMBER(kPref, ChartGeneratorPort, "Chart Generator Port", 32223),
        NUMBER(kPref, ClockPort, "Clock Port", 32221),
        NUMBER(kPref, VxtiPort, "Main Port", 32222),
        NUMBER(kPref, LastOpenCompetition, "Last Open Competition", caller),
        PO_NUMBER(WebLinkLevel, "Web Link Level"),
        PO_NUMBER(SelComp, "Competition"),
        PO_NUMBER(SelCompType, "Competition Type"),
        PO_NUMBER(SelConf, "Conference"),
        PO_NUMBER(SelTeam, "Team"),
        PO_NUMBER(ConfMinPitched, "Min Inn Pitched"),
        PO_NUMBER(ConfMinPlayed, "Min % Played"),
        PO_NUMBER(ConfSortByTotal, "Sort By"),
    };
  }

  std::vector<Setting<std::string>> Texts() {
    const std::nullopt_t caller = std::nullopt;
    return {
        TEXT(kPref, AppPath, "Application Path", caller),
        TEXT(kPref, BAPointStreakUrlSeasonImportCSV, "Baseball PointStreak Season CSV URL", caller),
        TEXT(kPref, ExportPackageFilename, "Export Package Filename", "Pkg"),
        TEXT(kPref, ExportPackagePath, "Export Package Path", caller),
        TEXT(kPref, ExportPackageSelectedFileFormat, "Export Package File Format", caller),
        TEXT(kPref, InGamePrintOutsSelections, "InGame PO Selections", caller),
        TEXT(kPref, IsGameOpen, "Is Game Open", caller),
        TEXT(kPref, LastBackupPath, "Last Backup Path", caller),
        TEXT(kPref, DefaultSeason, "User Default Season", caller),
        TEXT(kPref, LastOpenSeason, "Last Open Season", caller),
        TEXT("Settings", NetComputer, "Remote Computer", caller),
        Setting<std::string>{
            "Settings\\Office", "Remote Data Location",
            [this](std::string& v) { return m_store.GetNetDataLocation("Office", v); },
            [this](std::string& v) { return m_store.SetNetDataLocation("Office", v); },
            std::nullopt},
        Setting<std::string>{"PoCollections", "Current",
                             [this](std::string& v) { return m_store.PoGetCurrentCollection(v); },
                             [this](std::string& v) { return m_store.PoSetCurrentCollection(v); },
                             std::nullopt},
        PO_TEXT(ImageFilePath, "Image File Path"),
        PO_TEXT(TargetFolder, "Target Folder"),
        PO_TEXT(WebLogo, "Web Logo"),
        PO_TEXT(SelSeason, "Season"),
        PO_TEXT(SelPeriodsArray, "Selected Periods"),
        PO_TEXT(PeriodSelect, "Select Periods"),
        Setting<std::string>{kGameDay, "01000_Standings",
                             [this](std::string& v) {
                               return m_store.PoGetConfSubReport(v, "01000_Standings", "Game Day");
                             },
                             [this](std::string& v) {
                               return m_store.PoSetConfSubReport(v, "01000_Standings", "Game Day");
                             },
                             std::nullopt},
    };
  }
};

// Each row is read once with nothing stored, to see the default, and once after storing 1. The
// first read has to come before the setter, which would hide the default.
TEST_F(CatalogueTest, FlagsGiveTheirDefaultsOnAFreshIniAndRoundTripAsNumbers) {
  for (Setting<int>& setting : Flags()) {
    // 7 is neither a flag value nor a default in the table, so it shows whether the getter left
    // the variable alone.
    int value = 7;
    EXPECT_EQ(setting.get(value), 1) << setting.key;
    EXPECT_EQ(value, setting.preset.value_or(7)) << setting.key;
    int one = 1;
    ASSERT_EQ(setting.set(one), 1) << setting.key;
    EXPECT_EQ(Stored(setting.section, setting.key), "1.000000") << setting.key;
    value = 7;
    EXPECT_EQ(setting.get(value), 1) << setting.key;
    EXPECT_EQ(value, 1) << setting.key;
  }
}

// Numbers report a miss, which flags do not. Chart Generator Port, for example, first returns 0
// but already gives 32223; Team returns 0 and leaves the 9.
TEST_F(CatalogueTest, NumbersAreFoundOnlyWhenStored) {
  for (Setting<uint32_t>& setting : Numbers()) {
    uint32_t value = 9;
    EXPECT_EQ(setting.get(value), 0) << setting.key;
    EXPECT_EQ(value, setting.preset.value_or(9)) << setting.key;
    // For Main Port this is also the default, so there the stored text and the result 1 are what
    // show that the setter worked.
    uint32_t stored = 32222;
    ASSERT_EQ(setting.set(stored), 1) << setting.key;
    EXPECT_EQ(Stored(setting.section, setting.key), "32222.000000") << setting.key;
    value = 9;
    EXPECT_EQ(setting.get(value), 1) << setting.key;
    EXPECT_EQ(value, 32222u) << setting.key;
  }
}

TEST_F(CatalogueTest, TextsAreStoredUnchanged) {
  for (Setting<std::string>& setting : Texts()) {
    std::string value = "caller";
    EXPECT_EQ(setting.get(value), 1) << setting.key;
    EXPECT_EQ(value, setting.preset.value_or("caller")) << setting.key;
    std::string stored = "Game Day, 2024/25";
    ASSERT_EQ(setting.set(stored), 1) << setting.key;
    EXPECT_EQ(Stored(setting.section, setting.key), stored) << setting.key;
    // Emptied because the getter's argument doubles as its default; a leftover text could pass for
    // a stored one.
    value.clear();
    EXPECT_EQ(setting.get(value), 1) << setting.key;
    EXPECT_EQ(value, stored) << setting.key;
  }
}

// Follows the limits of the encoding. -1 is cast to 4294967295 when stored, and reading brings the
// same 32 bits back as -1 for a signed setting and as 0xFFFFFFFF for an unsigned one.
TEST_F(CatalogueTest, NumbersAreTheUnsigned32BitValueWithSixDecimals) {
  int minusOne = -1;
  ASSERT_EQ(m_store.SetTextAlignment(&minusOne), 1);
  EXPECT_EQ(Stored(kPref, "Text Alignment"), "4294967295.000000");
  int alignment = 0;
  m_store.GetTextAlignment(&alignment);
  EXPECT_EQ(alignment, -1);

  uint32_t highest = 0xFFFFFFFF;
  ASSERT_EQ(m_store.SetLastOpenCompetition(&highest), 1);
  uint32_t competition = 0;
  EXPECT_EQ(m_store.GetLastOpenCompetition(&competition), 1);
  EXPECT_EQ(competition, 0xFFFFFFFFu);

  // BAD is the text GetIniDword uses for a missing key, so the result is 0 and the port becomes
  // its default 32222 instead of the 5 passed in.
  Store(kPref, "Main Port", "BAD");
  uint32_t port = 5;
  EXPECT_EQ(m_store.GetVxtiPort(&port), 0);
  EXPECT_EQ(port, 32222u);
}

// The separator is added on both sides: the setter changes the caller's string as well as the
// stored text, and the getter completes a text that was stored without one.
TEST_F(CatalogueTest, FolderSettingsEndInASeparator) {
  std::string folder = "/data/out";
  ASSERT_EQ(m_store.SetExportCompFolder(folder), 1);
  EXPECT_EQ(folder, "/data/out/");
  EXPECT_EQ(Stored(kPref, "Export Competition Folder"), "/data/out/");
  // An empty folder stays empty; a lone separator would turn no folder into the root folder.
  std::string empty;
  ASSERT_EQ(m_store.SetImportTeamFolder(empty), 1);
  EXPECT_EQ(Stored(kPref, "Import Team Folder"), "");

  Store(kPref, "Export Team Folder", "/teams");
  std::string read;
  m_store.GetExportTeamFolder(read);
  EXPECT_EQ(read, "/teams/");
  std::string none;
  m_store.GetImportCompFolder(none);
  EXPECT_EQ(none, "");
}

TEST_F(CatalogueTest, IdListsAreDecimalIdsJoinedWithCommas) {
  CVxRegistry::IdArray ids = {99};
  EXPECT_EQ(m_store.GetExportPackageSelectedReports(ids), 1);
  EXPECT_TRUE(ids.empty());
  Store(kPref, "Export Package Selected Reports", "3,17,200");
  m_store.GetExportPackageSelectedReports(ids);
  EXPECT_EQ(ids, (CVxRegistry::IdArray{3, 17, 200}));

  ASSERT_EQ(m_store.PoSetRepIdArray({5, 6}, "Game Day"), 1);
  ASSERT_EQ(m_store.PoSetConfRepIdArray({7}, "Game Day"), 1);
  // An empty collection name leads to the shared section PoCollections, without a trailing
  // backslash.
  ASSERT_EQ(m_store.PoSetSelCompIdArray({12, 34}, ""), 1);
  EXPECT_EQ(Stored(kGameDay, "Selected Report IDs"), "5,6");
  EXPECT_EQ(Stored(kGameDay, "Selected Conference Report IDs"), "7");
  EXPECT_EQ(Stored("PoCollections", "Selected Competition IDs"), "12,34");
  std::string text;
  m_store.PoGetSelCompIdArray(text, "");
  EXPECT_EQ(text, "12,34");
  // Leading, doubled and trailing commas produce empty pieces, which are skipped rather than read
  // as id 0.
  Store("PoCollections", "Selected Competition IDs", ",12,,34,");
  m_store.PoGetSelCompIdArray(ids, "");
  EXPECT_EQ(ids, (CVxRegistry::IdArray{12, 34}));
}

// The colour functions are static and have result codes of their own: 0 for success and 3 for a
// missing entry or an index above 3, where the other settings use 1 and 0.
TEST_F(CatalogueTest, ButtonColoursDefaultToTheButtonDefaults) {
  struct Family {
    uint32_t (*get)(uint8_t, uint32_t*);
    uint32_t (*set)(uint8_t, const uint32_t*);
    uint32_t (*preset)(uint8_t, uint32_t*);
    const char* suffix;
  } families[] = {
      {CVxRegistry::GetBtnColor, CVxRegistry::SetBtnColor, CTavrixButtonST::GetDefaultColor, ""},
      {CVxRegistry::GetBtnColorHTM, CVxRegistry::SetBtnColorHTM, CTavrixButtonST::GetDefaultColor,
       " HTM"},
      {CVxRegistry::GetBtnColorGTM, CVxRegistry::SetBtnColorGTM, CTavrixButtonST::GetDefaultColor,
       " GTM"},
      {CVxRegistry::GetBtnColorSpecial, CVxRegistry::SetBtnColorSpecial,
       CTavrixButtonST::GetDefaultColorSpecial, " Special"},
  };
  // Order matters: the position is the index passed to the colour functions, so 0 is Bk In and 3
  // is Fg Out. The suffix of the family completes the key, as in Button Color Fg In HTM.
  const char* names[] = {"Button Color Bk In", "Button Color Fg In", "Button Color Bk Out",
                         "Button Color Fg Out"};
  for (const Family& family : families) {
    for (uint8_t index = 0; index < 4; ++index) {
      // Different starting numbers, so that the equality below cannot come from both calls leaving
      // their variable alone.
      uint32_t colour = 1, expected = 2;
      family.preset(index, &expected);
      EXPECT_EQ(family.get(index, &colour), 3u);
      EXPECT_EQ(colour, expected);
      // Red sits in the low byte, so this is 255 and is stored as 255.000000.
      uint32_t red = 0x0000FF;
      EXPECT_EQ(family.set(index, &red), 0u);
      EXPECT_EQ(Stored(kPref, std::string(names[index]) + family.suffix), "255.000000");
      EXPECT_EQ(family.get(index, &colour), 0u);
      EXPECT_EQ(colour, 0x0000FFu);
    }
    uint32_t untouched = 42;
    EXPECT_EQ(family.get(4, &untouched), 3u);
    EXPECT_EQ(untouched, 42u);
    EXPECT_EQ(family.set(4, &untouched), 3u);
  }
  uint32_t colour = 0;
  CTavrixButtonST::GetDefaultColor(0, &colour);
  EXPECT_EQ(colour, 0xFFFFFFu);  // the light face plus the shade is past white
  CTavrixButtonST::GetDefaultColor(2, &colour);
  EXPECT_EQ(colour, 0xDFDFDFu);
  CTavrixButtonST::GetDefaultColorSpecial(2, &colour);
  EXPECT_EQ(colour, 0x008AFFu);  // orange: red 255, green 138
  CTavrixButtonST::GetDefaultColorSpecial(3, &colour);
  EXPECT_EQ(colour, 0u);
}

TEST_F(CatalogueTest, ReportGroupIsOneTwoOrThree) {
  uint32_t group = 0;
  EXPECT_EQ(m_store.PoGetSelReportGroup(&group, "Game Day"), 0);
  EXPECT_EQ(group, 0u);
  // 2 passes the range check, but nothing is stored yet, so the getter falls back to 1 while still
  // returning 0.
  group = 2;
  EXPECT_EQ(m_store.PoGetSelReportGroup(&group, "Game Day"), 0);
  EXPECT_EQ(group, 1u);
  uint32_t seven = 7, three = 3;
  EXPECT_EQ(m_store.PoSetSelReportGroup(&seven, "Game Day"), 0);
  EXPECT_EQ(Stored(kGameDay, "Report Group"), "<absent>");
  EXPECT_EQ(m_store.PoSetSelReportGroup(&three, "Game Day"), 1);
  // Works because group is 1 from the step above; with the 0 from the start the getter would not
  // look at the stored 3.
  EXPECT_EQ(m_store.PoGetSelReportGroup(&group, "Game Day"), 1);
  EXPECT_EQ(group, 3u);
}

TEST_F(CatalogueTest, TitlesAreThreeTextsWithBlanksForMissingOnes) {
  ASSERT_EQ(m_store.PoSetTitles({"Season Wrap"}, "Game Day"), 1);
  // The whole file is compared, so a stray key or another order would fail too. Missing titles are
  // written as a single blank after the equals sign.
  EXPECT_EQ(IniText(), "[PoCollections\\Game Day]\nTitle1=Season Wrap\nTitle2= \nTitle3= \n");
  StringArray titles = {"kept"};
  EXPECT_EQ(m_store.PoGetTitles(titles, "Game Day"), 1);
  // The kept entry shows that titles are appended. The stored blanks come back from the INI file
  // as empty texts.
  EXPECT_EQ(titles, (StringArray{"kept", "Season Wrap", "", ""}));
}

TEST_F(CatalogueTest, SettersWithSideEffects) {
  // No setter is called here: reading a missing Use Messaging gives 1 and also stores it.
  int messaging = 0;
  EXPECT_EQ(m_store.GetUseMessaging(&messaging), 1);
  EXPECT_EQ(Stored(kPref, "Use Messaging"), "1.000000");

  std::string seenByBroadcast;
  // The callback is a plain function pointer, so its lambda cannot capture; a static pointer is
  // how it reaches the local string.
  static std::string* seen;
  seen = &seenByBroadcast;
  // Reads the setting back from inside the notification, through a second store object. Seeing 1
  // there requires that the setter stores before it notifies.
  CVxRegistry::m_pfnGameOpenChanged = [] {
    CVxRegistry store;
    store.GetIsGameOpen(*seen);
  };
  ASSERT_EQ(m_store.SetIsGameOpen("1"), 1);
  EXPECT_EQ(seenByBroadcast, "1");

  // With neither an export path nor a shared target folder stored, the preset survives. Once the
  // target folder of the shared section is set, it stands in for the missing path.
  std::string path = "preset";
  m_store.GetExportPackagePath(path);
  EXPECT_EQ(path, "preset");
  ASSERT_EQ(m_store.PoSetTargetFolder("/reports", ""), 1);
  m_store.GetExportPackagePath(path);
  EXPECT_EQ(path, "/reports");

  EXPECT_EQ(m_store.PoGetCombinedFileOption(), 0);
  m_store.PoSetCombinedFileOption(1);
  m_store.PoSetCombinedPageBreakOption(1);
  EXPECT_EQ(m_store.PoGetCombinedFileOption(), 1);
  EXPECT_EQ(m_store.PoGetCombinedPageBreakOption(), 1);
  EXPECT_EQ(m_store.PoDeleteConfSubReport("01000_Standings", "Game Day"), 0);

  int silent = 5, deleteToDate = 5;
  EXPECT_EQ(m_store.GetSilentMode(&silent), 1);  // INI mode: always found
  EXPECT_EQ(silent, 5);
  EXPECT_EQ(m_store.GetDeleteToDate(&deleteToDate), 1);
}

TEST_F(CatalogueTest, AnotherProgramsIniIsReadFirst) {
  platform::IniFile other(m_root.Path() / "Other Program" / "Other Program.ini");
  std::filesystem::create_directories(m_root.Path() / "Other Program");
  ASSERT_TRUE(other.WriteString(kPref, "Last Open Season", "Theirs"));
  ASSERT_TRUE(other.WriteString(kPref, "VXTI Message Mode", "0.000000"));
  Store(kPref, "Last Open Season", "Ours");
  Store(kPref, "User Default Season", "Our Default");

  std::string season;
  m_store.GetLastOpenSeason(season, "Other Program");
  EXPECT_EQ(season, "Theirs");
  // The other file has no such key, so the read falls through to this program's own file.
  m_store.GetDefaultSeason(season, "Other Program");
  EXPECT_EQ(season, "Our Default");
  int mode = 1;
  m_store.GetVXTIMessageMode(&mode, "Other Program");
  EXPECT_EQ(mode, 0);
  int flag = 4;
  // Missing in both files: flag keeps its 4 and the result is 1, whereas the number below keeps
  // its 4 and reports 0.
  EXPECT_EQ(CVxRegistry::GetIniBool(kPref, "Absent", &flag, "Other Program"), 1);
  EXPECT_EQ(flag, 4);
  uint32_t number = 4;
  EXPECT_EQ(CVxRegistry::GetIniDword(kPref, "Absent", &number, "Other Program"), 0);
  EXPECT_EQ(number, 4u);
}

TEST_F(CatalogueTest, ACorruptOrUnreadableIniGivesTheDefaults) {
  // The length is given because the text starts with a zero byte, at which a plain C string would
  // end.
  testing_support::WriteFile(IniPath(), std::string("\0\xff[Preferences\n\x01=\x02\n", 17));
  int both = 0;
  uint32_t port = 0;
  std::string name;
  EXPECT_EQ(m_store.GetShowBothTeams(&both), 1);
  EXPECT_EQ(both, 1);
  EXPECT_EQ(m_store.GetChartGeneratorPort(&port), 0);
  EXPECT_EQ(port, 32223u);

  // A folder of the same name takes the place of the file, so it can be neither read nor written
  // as one; the getter falls back to its default and the setter reports 0.
  std::filesystem::remove(IniPath());
  std::filesystem::create_directory(IniPath());
  EXPECT_EQ(m_store.GetExportPackageFilename(name), 1);
  EXPECT_EQ(name, "Pkg");
  EXPECT_EQ(m_store.SetShowBothTeams(0), 0);
}

}  // namespace
