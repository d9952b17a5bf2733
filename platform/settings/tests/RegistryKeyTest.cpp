/*
 * Tests registry keys end to end against a data root of their own: values are written, read back
 * through keys opened anew and compared with the file's exact text. Further tests cover keys that
 * exist only through keys below them, deletion of trees and calls on closed keys.
 */
#include <gtest/gtest.h>

#include "platform/settings/RegistryKey.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

using testing_support::ReadFile;
using testing_support::ScopedDataRoot;

class RegistryKeyTest : public ::testing::Test {
 protected:
  // Uses EXPECT because ASSERT needs a function returning void; after a failure the returned key
  // is closed, and later calls on it fail with ERROR_INVALID_HANDLE.
  RegistryKey Create(const std::string& path) {
    RegistryKey key;
    EXPECT_EQ(RegistryKey::LocalMachine().Create(path, key), ERROR_SUCCESS);
    return key;
  }
  ScopedDataRoot m_root;
};

TEST_F(RegistryKeyTest, TypedValuesRoundTripThroughTheFile) {
  RegistryKey key = Create("Software\\Corvalen\\App\\Preferences");
  // Holds characters that would otherwise end the value, start a section or comment, or be trimmed
  // away.
  std::string awkward = " a=b; [x] 100% \r\nnext ";
  ASSERT_EQ(key.SetValue(RegistryValue::Dword("Main Port", 32222)), ERROR_SUCCESS);
  ASSERT_EQ(key.SetValue(RegistryValue::String("Path", awkward)), ERROR_SUCCESS);
  ASSERT_EQ(key.SetValue(RegistryValue::Binary("[Odd=Name]", {0, 0xAB, 0xFF})), ERROR_SUCCESS);

  RegistryKey reopened;
  // Other case than at creation, both here and in the value names below, to show that lookup
  // ignores it.
  ASSERT_EQ(RegistryKey::LocalMachine().Open("software\\CORVALEN\\app\\preferences", reopened),
            ERROR_SUCCESS);
  RegistryValue value;
  ASSERT_EQ(reopened.QueryValue("main port", value), ERROR_SUCCESS);
  EXPECT_EQ(value.type, REG_DWORD);
  EXPECT_EQ(value.AsDword(), 32222u);
  ASSERT_EQ(reopened.QueryValue("Path", value), ERROR_SUCCESS);
  EXPECT_EQ(value.type, REG_SZ);
  EXPECT_EQ(value.AsString(), awkward);
  ASSERT_EQ(reopened.QueryValue("[odd=name]", value), ERROR_SUCCESS);
  EXPECT_EQ(value.type, REG_BINARY);
  EXPECT_EQ(value.data, (std::vector<uint8_t>{0, 0xAB, 0xFF}));
  EXPECT_EQ(reopened.QueryValue("Absent", value), ERROR_FILE_NOT_FOUND);

  // Only the outer blanks become "%20"; the inner ones stay. The path has one section, with none
  // for the keys above it. 32222 is 0x7dde, written with eight digits.
  EXPECT_EQ(ReadFile(m_root.Path() / "Registry.ini"),
            "[HKEY_LOCAL_MACHINE\\Software\\Corvalen\\App\\Preferences]\n"
            "Main Port=dword:00007dde\n"
            "Path=sz:%20a%3Db%3B %5Bx%5D 100%25 %0D%0Anext%20\n"
            "%5BOdd%3DName%5D=hex:00abff\n");
}

TEST_F(RegistryKeyTest, KeysExistWithTheKeysBelowThemAndEnumerateInOrder) {
  Create("Software\\A\\Zeta");
  Create("Software\\A\\Alpha\\Deep");
  // Names the existing "Zeta" in another case, so the enumeration must list it once, in its first
  // spelling. "Software\A" itself never gets a section.
  Create("Software\\a\\zeta\\More");
  RegistryKey parent;
  ASSERT_EQ(RegistryKey::LocalMachine().Open("Software\\A", parent), ERROR_SUCCESS);
  StringArray names;
  ASSERT_EQ(parent.EnumKeys(names), ERROR_SUCCESS);
  EXPECT_EQ(names, (StringArray{"Zeta", "Alpha"}));

  RegistryKey missing;
  EXPECT_EQ(RegistryKey::LocalMachine().Open("Software\\B", missing), ERROR_FILE_NOT_FOUND);
  EXPECT_FALSE(missing.IsOpen());
  // Both roots share one file; the root name at the start of the path keeps their keys apart.
  EXPECT_EQ(RegistryKey::CurrentUser().Open("Software\\A", missing), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryKeyTest, DeletesValuesAndWholeKeyTrees) {
  RegistryKey key = Create("Software\\A\\B");
  Create("Software\\A\\B\\C");
  // Shares the beginning of its name with "B" but is not below it, so it must survive the
  // deletion.
  Create("Software\\A\\BB");
  ASSERT_EQ(key.SetValue(RegistryValue::Dword("x", 1)), ERROR_SUCCESS);
  ASSERT_EQ(key.SetValue(RegistryValue::Dword("y", 2)), ERROR_SUCCESS);
  EXPECT_EQ(key.DeleteValue("X"), ERROR_SUCCESS);
  // The value is already gone, deleted above in another case; the change then reports nothing
  // found.
  EXPECT_EQ(key.DeleteValue("x"), ERROR_FILE_NOT_FOUND);
  std::vector<RegistryValue> values;
  ASSERT_EQ(key.EnumValues(values), ERROR_SUCCESS);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0].name, "y");

  RegistryKey software = Create("Software");
  // The path is relative to `software`, and the deletion takes "B" together with "B\C".
  ASSERT_EQ(software.DeleteKey("a\\b"), ERROR_SUCCESS);
  RegistryKey gone;
  EXPECT_EQ(RegistryKey::LocalMachine().Open("Software\\A\\B\\C", gone), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegistryKey::LocalMachine().Open("Software\\A\\BB", gone), ERROR_SUCCESS);
  EXPECT_EQ(software.DeleteKey("A\\B"), ERROR_FILE_NOT_FOUND);
}

TEST_F(RegistryKeyTest, AClosedKeyRefusesEverything) {
  RegistryKey key = Create("Software");
  // Close resets the file and the path, and each operation tests for that before touching the
  // disk.
  key.Close();
  RegistryValue value;
  StringArray names;
  RegistryKey sub;
  EXPECT_EQ(key.QueryValue("x", value), ERROR_INVALID_HANDLE);
  EXPECT_EQ(key.SetValue(RegistryValue::Dword("x", 1)), ERROR_INVALID_HANDLE);
  EXPECT_EQ(key.EnumKeys(names), ERROR_INVALID_HANDLE);
  EXPECT_EQ(key.Create("X", sub), ERROR_INVALID_HANDLE);
}

}  // namespace
}  // namespace platform
