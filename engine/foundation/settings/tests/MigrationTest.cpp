/*
 * Fills the legacy registry with chosen values, runs the moves and compares the INI text they
 * leave as a whole, so a value in the wrong place or order fails a test too. Registry mode has to
 * be on while a move reads and off again afterwards, because the same getters serve both sources.
 * The last tests cover a separate step, which copies the key of one program generation to that of
 * the next inside the registry.
 */
#include "engine/foundation/settings/testing/SettingsFixture.h"

namespace {

using platform::RegistryKey;
using platform::RegistryValue;

class MigrationTest : public SettingsTest {};

TEST_F(MigrationTest, AFirstRunMovesTheLegacyRegistryIntoTheIniInOrder) {
  RegistryKey preferences = LegacyKey("Preferences");
  preferences.SetValue(RegistryValue::Dword("Show Both Teams", 0));
  preferences.SetValue(RegistryValue::Dword("Text Alignment", 2));
  preferences.SetValue(RegistryValue::String("Is Game Open", "1"));
  // Comes out with a slash at its end, as /data/teams/, while the application path below is moved
  // unchanged.
  preferences.SetValue(RegistryValue::String("Export Team Folder", "/data/teams"));
  // 0x123456 is 1193046 in decimal; numbers land in the INI as text with six decimals.
  preferences.SetValue(RegistryValue::Dword("Button Color Bk Out", 0x123456));
  // Treated as a flag and not as a count: 7 arrives as 1.000000.
  preferences.SetValue(RegistryValue::Dword("Automatic Time", 7));
  preferences.SetValue(RegistryValue::String("Application Path", "/opt/tavrix"));
  preferences.SetValue(RegistryValue::String("Word Wrap", "1"));  // not a number: stays behind
  preferences.SetValue(RegistryValue::Dword("Allow Remote Stats Entry", 1));  // never moved
  preferences.SetValue(RegistryValue::Dword("Show Enhanced", 1));
  LegacyKey("Settings").SetValue(RegistryValue::Dword("MRUSport", 3));
  // This key gets no list value; the PoCollections line in the result comes from the names of its
  // sub keys.
  RegistryKey collections = LegacyKey("PoCollections");
  collections.SetValue(RegistryValue::String("Current", "Game Day"));
  RegistryKey gameDay = LegacyKey("PoCollections\\Game Day");
  gameDay.SetValue(RegistryValue::Dword("Report Group", 2));
  // Two titles of three are not enough: neither reaches the INI, while the full set of Season Wrap
  // does.
  gameDay.SetValue(RegistryValue::String("Title1", "One"));
  gameDay.SetValue(RegistryValue::String("Title2", "Two"));
  gameDay.SetValue(RegistryValue::String("Selected Report IDs", "3,17"));
  RegistryKey seasonWrap = LegacyKey("PoCollections\\Season Wrap");
  seasonWrap.SetValue(RegistryValue::Dword("Report Group", 7));
  seasonWrap.SetValue(RegistryValue::Dword("Team", 12));
  for (const char* title : {"Title1", "Title2", "Title3"})
    seasonWrap.SetValue(RegistryValue::String(title, title));

  EXPECT_EQ(m_store.MovetoIni(), 1);
  EXPECT_EQ(IniText(),
            "[Preferences]\n"
            "Application Path=/opt/tavrix\n"
            "Automatic Time=1.000000\n"
            "Button Color Bk Out=1193046.000000\n"
            "VXTI Message Mode=1.000000\n"
            "Export Team Folder=/data/teams/\n"
            "Is Game Open=1\n"
            "Show Both Teams=0.000000\n"
            "Text Alignment=2.000000\n"
            "Show Enhanced=1.000000\n"
            "\n"
            "[Settings]\n"
            "MRUSport=3.000000\n"
            "\n"
            "[PoCollections]\n"
            "Current=Game Day\n"
            "PoCollections=Game Day,Season Wrap\n"
            "\n"
            "[PoCollections\\Game Day]\n"
            "Selected Report IDs=3,17\n"
            "Report Group=2.000000\n"
            "\n"
            "[PoCollections\\Season Wrap]\n"
            "Team=12.000000\n"
            "Title1=Title1\n"
            "Title2=Title2\n"
            "Title3=Title3\n");

  // Registry mode is over: the store reads the INI again.
  int both = 1;
  // The 1 set beforehand can only turn to 0 through a read of the moved value, as the default is
  // 1.
  m_store.GetShowBothTeams(&both);
  EXPECT_EQ(both, 0);
  EXPECT_EQ(CVxRegistry::GetRegistrySubKey(), "Software\\Corvalen\\Tavrix Soccer");
}

TEST_F(MigrationTest, AnEmptyRegistryLeavesOnlyTheMessageMode) {
  EXPECT_EQ(m_store.MovetoIni(), 1);
  // Written even with nothing to move, because reading the message mode without a stored value
  // also stores its default.
  EXPECT_EQ(IniText(), "[Preferences]\nVXTI Message Mode=1.000000\n");
  int both = 0;
  m_store.GetShowBothTeams(&both);
  EXPECT_EQ(both, 1);
}

TEST_F(MigrationTest, DataLocationsMoveToTheirOwnSections) {
  LegacyKey("Settings\\Office").SetValue(RegistryValue::String("Remote Data Location", "/mnt/o"));
  LegacyKey("Settings\\Empty");
  m_store.MovetoIniNetDataLocations();
  EXPECT_EQ(IniText(), "[Settings\\Office]\nRemote Data Location=/mnt/o\n");
}

// A sport program's store moves its conference report settings.
class SportRegistry : public CVxRegistry {
 public:
  // Names the titles for each report type number, which becomes a five-digit prefix: Standings
  // under 1000 is looked up as 01000_Standings. The flag goes back to 0 so that later calls use
  // the INI again.
  int MovetoIni() override {
    SetRegistryFlag(1);
    SetPoCollectionsReportTypes({"Standings", "Leaders"}, 1000);
    SetPoCollectionsReportTypes({"Standings"}, 1001);
    MovetoIniPoCollectionsReportTypes();
    SetRegistryFlag(0);
    return 1;
  }
};

TEST_F(MigrationTest, ASportMovesItsConferenceReportSettings) {
  RegistryKey gameDay = LegacyKey("PoCollections\\Game Day");
  gameDay.SetValue(RegistryValue::String("01001_Standings", "b"));
  gameDay.SetValue(RegistryValue::String("01000_Standings", "a"));
  // Not among the titles given for 1000, so it stays behind.
  gameDay.SetValue(RegistryValue::String("01000_Other", "x"));
  SportRegistry sport;
  sport.MovetoIni();
  EXPECT_EQ(IniText(), "");  // no collection list in the INI yet
  // The move takes the collections from the INI list and not from the registry keys, so it finds
  // Game Day only from here on.
  CVxRegistry::PoSetCollectionNamesIni({"Game Day"});
  sport.MovetoIni();
  EXPECT_EQ(IniText(),
            "[PoCollections]\nPoCollections=Game Day\n\n"
            "[PoCollections\\Game Day]\n01000_Standings=a\n01001_Standings=b\n");
}

TEST_F(MigrationTest, TheGenerationUpdateCopiesThePreviousGenerationsKey) {
  platform::AppProfile::SetAppName("Tavrix Orin Soccer");
  RegistryKey old;
  ASSERT_EQ(RegistryKey::LocalMachine().Create(
                "Software\\Corvalen\\Tavrix Pell Soccer\\Preferences", old),
            platform::ERROR_SUCCESS);
  old.SetValue(RegistryValue::Dword("Show Both Teams", 0));
  m_store.DoOrinUpdate();
  RegistryKey current;
  ASSERT_EQ(RegistryKey::LocalMachine().Open("Software\\Corvalen\\Tavrix Orin Soccer\\Preferences",
                                             current),
            platform::ERROR_SUCCESS);
  RegistryValue value;
  EXPECT_EQ(current.QueryValue("Show Both Teams", value), platform::ERROR_SUCCESS);
  EXPECT_EQ(RegistryKey::LocalMachine().Open("Software\\Corvalen\\Tavrix Pell Soccer", old),
            platform::ERROR_SUCCESS);
}

TEST_F(MigrationTest, TheGenerationUpdateNeedsTheMarkAndAPreviousKeyWithSubKeys) {
  RegistryKey probe;
  platform::AppProfile::SetAppName("Tavrix Soccer");
  m_store.DoOrinUpdate();
  // Without the mark in the title the update does not even make the registry file; this is tested
  // before the test creates a key of its own.
  EXPECT_FALSE(std::filesystem::exists(m_root.Path() / "Registry.ini"));

  platform::AppProfile::SetAppName("Tavrix Orin Soccer");
  RegistryKey old;
  RegistryKey::LocalMachine().Create("Software\\Corvalen\\Tavrix Pell Soccer", old);
  // A value directly in the key does not count: with no sub key beside it, the new key is not
  // created.
  old.SetValue(RegistryValue::Dword("Loose", 1));
  m_store.DoOrinUpdate();
  EXPECT_EQ(RegistryKey::LocalMachine().Open("Software\\Corvalen\\Tavrix Orin Soccer", probe),
            platform::ERROR_FILE_NOT_FOUND);
}

}  // namespace
