/*
 * Tests the application profile over its two stores, an INI file and the user's registry, and with
 * no store at all. The profile's settings are static, so the fixture sets them before each test
 * and clears them afterwards.
 */
#include <gtest/gtest.h>

#include "platform/settings/AppProfile.h"
#include "platform/settings/RegistryKey.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testing_support::ReadFile;
using testing_support::ScopedDataRoot;

class AppProfileTest : public ::testing::Test {
 protected:
  AppProfileTest() {
    AppProfile::SetAppName("Tavrix Soccer");
    AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
  }
  // Clears the static settings, which would otherwise reach later tests. m_root is still alive
  // here, as members are destroyed after this body.
  ~AppProfileTest() override {
    AppProfile::SetRegistryKey("");
    AppProfile::SetIniPath({});
  }
  ScopedDataRoot m_root;
};

TEST_F(AppProfileTest, TheIniFileHoldsTextsNumbersAndBinaryData) {
  ASSERT_EQ(AppProfile::WriteString("Preferences", "Name", "Text"), 1);
  ASSERT_EQ(AppProfile::WriteInt("Preferences", "Count", -3), 1);
  const uint8_t bytes[] = {1, 0xFE};
  ASSERT_EQ(AppProfile::WriteBinary("Preferences", "Data", bytes, 2), 1);
  EXPECT_EQ(ReadFile(AppProfile::GetIniPath()), "[Preferences]\nName=Text\nCount=-3\nData=01fe\n");
  EXPECT_EQ(AppProfile::GetString("preferences", "name", "d"), "Text");
  EXPECT_EQ(AppProfile::GetInt("Preferences", "Count", 0), -3);
  std::vector<uint8_t> data;
  ASSERT_TRUE(AppProfile::GetBinary("Preferences", "Data", data));
  EXPECT_EQ(data, (std::vector<uint8_t>{1, 0xFE}));
  // "Text" is not hexadecimal, so the read reports failure.
  EXPECT_FALSE(AppProfile::GetBinary("Preferences", "Name", data));
}

TEST_F(AppProfileTest, ARegistryKeyTakesTheProfileToTheUsersRegistry) {
  AppProfile::SetRegistryKey("Corvalen");
  ASSERT_EQ(AppProfile::WriteString("Preferences", "Name", "Text"), 1);
  ASSERT_EQ(AppProfile::WriteInt("Preferences", "Count", 7), 1);
  EXPECT_EQ(AppProfile::GetInt("Preferences", "Count", 0), 7);
  EXPECT_EQ(AppProfile::GetInt("Preferences", "Name", 5), 5);  // not a number value
  // A DWORD is not converted to text; the type mismatch gives the default, as in the number read
  // above.
  EXPECT_EQ(AppProfile::GetString("Preferences", "Count", "d"), "d");
  RegistryKey key;
  // The path is "Software", the registry key, the application name and the section.
  ASSERT_EQ(RegistryKey::CurrentUser().Open("Software\\Corvalen\\Tavrix Soccer\\Preferences", key),
            ERROR_SUCCESS);
  RegistryValue value;
  ASSERT_EQ(key.QueryValue("Name", value), ERROR_SUCCESS);
  EXPECT_EQ(value.AsString(), "Text");
  EXPECT_FALSE(std::filesystem::exists(AppProfile::GetIniPath()));

  // An empty registry key switches back to the INI file, which was never written, so the default
  // returns.
  AppProfile::SetRegistryKey("");
  EXPECT_EQ(AppProfile::GetString("Preferences", "Name", "ini"), "ini");
}

TEST_F(AppProfileTest, WithoutAPlaceReadsGiveDefaultsAndWritesFail) {
  // The registry key is unset as well, which leaves the profile without a store.
  AppProfile::SetIniPath({});
  EXPECT_EQ(AppProfile::GetString("S", "k", "d"), "d");
  EXPECT_EQ(AppProfile::GetInt("S", "k", 4), 4);
  EXPECT_EQ(AppProfile::WriteString("S", "k", "v"), 0);
}

}  // namespace
}  // namespace platform
