/*
 * Exercises the settings store in its two modes: with the registry flag at 0 it works on the INI,
 * with 1 it reads the legacy registry key of the program. Several tests switch the flag partway,
 * so the order of their lines matters. The rest covers the static helpers that read typed values,
 * numbered arrays and sub keys, and the copying of whole keys.
 */
#include "engine/foundation/settings/testing/SettingsFixture.h"

namespace {

using platform::RegistryKey;
using platform::RegistryValue;
using platform::StringArray;

class StoreTest : public SettingsTest {};

TEST_F(StoreTest, TheRegistryKeyIsNamedAfterTheTitle) {
  EXPECT_EQ(CVxRegistry::GetRegistrySubKey(), "Software\\Corvalen\\Tavrix Soccer");
  m_store.SetRegistryFlag(1);
  // The legacy key puts Classic after the first word of the application name. A title set by hand
  // is used as it is in both modes, and the one-word name below stays unchanged.
  EXPECT_EQ(CVxRegistry::GetRegistrySubKey(), "Software\\Corvalen\\Tavrix Classic Soccer");
  CVxRegistry::SetRegistryAppTitle("Other Program");
  EXPECT_EQ(CVxRegistry::GetRegistrySubKeyMfc(), "Corvalen\\Other Program");
  m_store.SetRegistryFlag(0);
  EXPECT_EQ(CVxRegistry::GetRegistrySubKey(), "Software\\Corvalen\\Other Program");
  CVxRegistry::SetRegistryAppTitle(nullptr);
  platform::AppProfile::SetAppName("Tavrix");
  m_store.SetRegistryFlag(1);
  EXPECT_EQ(CVxRegistry::GetRegistrySubKey(), "Software\\Corvalen\\Tavrix");
  EXPECT_EQ(CVxRegistry::GetRegistryVersion(), "Vx.xx");
}

TEST_F(StoreTest, RegistryModeReadsTheLegacyKeyAndWantsTheRightType) {
  RegistryKey preferences = LegacyKey("Preferences");
  preferences.SetValue(RegistryValue::Dword("Show Both Teams", 0));
  preferences.SetValue(RegistryValue::String("Chart Generator Port", "32000"));
  preferences.SetValue(RegistryValue::String("Application Path", "/opt/tavrix"));
  Store("Preferences", "Show Both Teams", "1.000000");
  m_store.SetRegistryFlag(1);

  int both = 1;
  EXPECT_EQ(m_store.GetShowBothTeams(&both), 1);
  EXPECT_EQ(both, 0);
  uint32_t port = 0;
  // The port is stored as text where a number is wanted, so the read fails and hands out the
  // default 32223, not 32000.
  EXPECT_EQ(m_store.GetChartGeneratorPort(&port), 0);
  EXPECT_EQ(port, 32223u);
  std::string path;
  EXPECT_EQ(m_store.GetAppPath(path), 1);
  EXPECT_EQ(path, "/opt/tavrix");
  int flag = 5;
  // No default is handed out here: the 5 survives a missing value.
  EXPECT_EQ(m_store.GetAutomaticTiming(&flag), 0);
  EXPECT_EQ(flag, 5);

  int mode = 0, silent = 1;
  // A missing mode also reports 0, but its default is handed out and written to the INI, even in
  // registry mode.
  EXPECT_EQ(m_store.GetVXTIMessageMode(&mode), 0);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(m_store.GetSilentMode(&silent), 0);
  EXPECT_EQ(silent, 0);
  EXPECT_EQ(Stored("Preferences", "VXTI Message Mode"), "1.000000");
  EXPECT_EQ(Stored("Preferences", "VXTI Silent Mode"), "0.000000");
  EXPECT_EQ(m_store.PoGetCombinedFileOption(), 0);

  StringArray titles;
  LegacyKey("PoCollections\\Game Day").SetValue(RegistryValue::String("Title1", "One"));
  // Missing titles are filled with one blank each, which keeps a title at the index its number
  // gives; one title of three still reports 0.
  EXPECT_EQ(m_store.PoGetTitles(titles, "Game Day"), 0);
  EXPECT_EQ(titles, (StringArray{"One", " ", " "}));
}

TEST_F(StoreTest, RegistryReadsFromAnOpenKey) {
  RegistryKey key = LegacyKey("Values");
  key.SetValue(RegistryValue::Dword("Number", 0xFFFFFFFF));
  key.SetValue(RegistryValue::String("Text", "abc"));
  key.SetValue(RegistryValue::Binary("Bytes", {1, 2, 3}));
  int flag = 0, integer = 0;
  uint32_t number = 0;
  // The value name is found although its case differs, and 0xFFFFFFFF becomes 1 as a flag but -1
  // as an int below.
  EXPECT_EQ(CVxRegistry::GetRegistryBool(key, "number", &flag), 1);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(CVxRegistry::GetRegistryInt(key, "Number", &integer), 1);
  EXPECT_EQ(integer, -1);
  EXPECT_EQ(CVxRegistry::GetRegistryDword(key, "Text", &number), 0);
  char small[3], enough[4];
  // Three characters need four bytes, as the terminating zero must fit too.
  EXPECT_EQ(CVxRegistry::GetRegistryString(key, "Text", small, sizeof small), 0);
  EXPECT_EQ(CVxRegistry::GetRegistryString(key, "Text", enough, sizeof enough), 1);
  EXPECT_STREQ(enough, "abc");
  uint8_t bytes[3] = {};
  EXPECT_EQ(CVxRegistry::GetRegistryBinary(key, "Bytes", bytes, 2), 0);
  EXPECT_EQ(CVxRegistry::GetRegistryBinary(key, "Bytes", bytes, 3), 1);
  EXPECT_EQ(bytes[2], 3);
  EXPECT_EQ(CVxRegistry::GetRegistryBool(RegistryKey(), "Number", &flag), 0);
}

TEST_F(StoreTest, NumberedArrays) {
  // Names are numbered from 1 with five digits. Numbers get six decimals and bytes two hex digits
  // each, so the bytes 3 and 4 become 0304.
  ASSERT_EQ(CVxRegistry::SetStringArray("Lists", {"a", "b", "c"}, "Item"), 1);
  const uint32_t numbers[] = {7, 8};
  ASSERT_EQ(CVxRegistry::SetDwordArray("Lists", numbers, 2, "Num"), 1);
  const uint8_t blobs[] = {1, 2, 3, 4};
  ASSERT_EQ(CVxRegistry::SetBinaryArray("Lists", blobs, 2, 2, "Bin"), 1);
  EXPECT_EQ(IniText(),
            "[Lists]\nItem00001=a\nItem00002=b\nItem00003=c\nNum00001=7.000000\n"
            "Num00002=8.000000\nBin00001=0102\nBin00002=0304\n");

  RegistryKey key = LegacyKey("Lists");
  key.SetValue(RegistryValue::String("z", "first"));
  key.SetValue(RegistryValue::Dword("y", 1));
  key.SetValue(RegistryValue::String("a long name", "skipped"));
  key.SetValue(RegistryValue::Dword("x", 2));
  key.SetValue(RegistryValue::Binary("w", {9, 9}));
  key.SetValue(RegistryValue::Dword("v", 3));
  StringArray texts = {"kept"};
  EXPECT_EQ(CVxRegistry::GetStringArray(key, texts, 5, 10), 1);
  EXPECT_EQ(texts, (StringArray{"kept", "first"}));
  uint32_t read[2] = {};
  // Values come in the order they were set, so y and x fill the two places and v is left out.
  EXPECT_EQ(CVxRegistry::GetDwordArray(key, read, 2, 5), 2);
  EXPECT_EQ(read[1], 2u);
  uint8_t data[4] = {};
  EXPECT_EQ(CVxRegistry::GetBinaryArray(key, data, 2, 2, 5), 1);
  EXPECT_EQ(data[1], 9);
}

TEST_F(StoreTest, EnumeratesSubKeysWithAFilter) {
  LegacyKey("Preferences");
  LegacyKey("PoCollections");
  LegacyKey("COLLEGE");
  // Built before the flag changes: a CRegKey takes the program key of the mode in force at that
  // moment, so this one stands for a key that was never made, and the next for the one filled
  // above.
  CVxRegistry::CRegKey program(RegistryKey::LocalMachine());
  m_store.SetRegistryFlag(1);
  CVxRegistry::CRegKey legacy(RegistryKey::LocalMachine());
  StringArray names = {"old"};
  std::string filter = "coll";
  // The filter may match anywhere in the name and ignores case, as coll does in PoCollections and
  // COLLEGE; the old entry is dropped.
  EXPECT_EQ(CVxRegistry::EnumerateKeys(legacy, &names, &filter), 1);
  EXPECT_EQ(names, (StringArray{"PoCollections", "COLLEGE"}));
  EXPECT_EQ(CVxRegistry::EnumerateKeys(legacy, nullptr, nullptr), 1);
  EXPECT_EQ(CVxRegistry::EnumerateKeysWithAppName("", &names, nullptr), 1);
  EXPECT_EQ(names.size(), 3u);
  EXPECT_EQ(CVxRegistry::EnumerateKeys(program, &names, nullptr), 0);
  EXPECT_EQ(CVxRegistry::EnumerateKeys("Software\\Missing", &names, nullptr), 0);
  EXPECT_TRUE(names.empty());
  legacy.Close();
  EXPECT_EQ(CVxRegistry::EnumerateKeys(legacy, &names, nullptr), 0);
}

TEST_F(StoreTest, CopyKeyCopiesTheTreeAndMoveKeyDropsTheCollectionName) {
  LegacyKey("PoCollections\\Game Day\\Inner").SetValue(RegistryValue::Dword("Deep", 4));
  LegacyKey("PoCollections\\Game Day").SetValue(RegistryValue::String("Season", "2024"));
  CVxRegistry::PoSetCollectionNamesIni({"game day", "Game Day", "Season Wrap"});
  const std::string base = "Software\\Corvalen\\Tavrix Classic Soccer\\PoCollections\\";
  RegistryKey machine = RegistryKey::LocalMachine();

  // The result 0 is ERROR_SUCCESS. The source tree can still be opened afterwards, and just the
  // exact name Game Day leaves the list: game day stays, and Match Day is not added.
  EXPECT_EQ(m_store.MoveKey(machine, machine, base + "Game Day", base + "Match Day"), 0);
  RegistryKey copy;
  ASSERT_EQ(machine.Open(base + "Match Day\\Inner", copy), platform::ERROR_SUCCESS);
  RegistryValue value;
  ASSERT_EQ(copy.QueryValue("Deep", value), platform::ERROR_SUCCESS);
  EXPECT_EQ(value.AsDword(), 4u);
  RegistryKey source;
  EXPECT_EQ(machine.Open(base + "Game Day\\Inner", source), platform::ERROR_SUCCESS);
  EXPECT_EQ(Stored("PoCollections", "PoCollections"), "game day,Season Wrap");

  EXPECT_EQ(m_store.CopyKey(machine, machine, base + "Missing", base + "Other"),
            platform::ERROR_FILE_NOT_FOUND);
  // The target lies inside the source, so the copy would have to contain itself.
  EXPECT_EQ(m_store.CopyKey(machine, machine, base + "Game Day", base + "Game Day\\Inner\\Copy"),
            platform::ERROR_INVALID_PARAMETER);
}

}  // namespace
