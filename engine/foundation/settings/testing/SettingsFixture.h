// A fresh data root with the soccer program's profile INI file in it.
#pragma once

#include <gtest/gtest.h>

#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/RegistryKey.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"

class SettingsTest : public ::testing::Test {
 protected:
  SettingsTest() {
    platform::AppProfile::SetAppName("Tavrix Soccer");
    platform::AppProfile::SetIniPath(IniPath());
  }
  ~SettingsTest() override {
    platform::AppProfile::SetIniPath({});
    platform::AppProfile::SetAppName("");
    CVxRegistry::m_lpszAppTitle = nullptr;
    CVxRegistry::m_pfnGameOpenChanged = nullptr;
    m_store.SetRegistryFlag(0);
  }

  std::filesystem::path IniPath() const { return m_root.Path() / "Tavrix Soccer.ini"; }
  std::string IniText() const { return testing_support::ReadFile(IniPath()); }
  // The stored text of a key, "<absent>" when there is none.
  std::string Stored(const std::string& section, const std::string& key) const {
    return platform::IniFile(IniPath()).GetString(section, key, "<absent>");
  }
  void Store(const std::string& section, const std::string& key, const std::string& text) {
    ASSERT_TRUE(platform::IniFile(IniPath()).WriteString(section, key, text));
  }
  // A key of the legacy registry, the program's key in registry mode.
  platform::RegistryKey LegacyKey(const std::string& subKey) {
    platform::RegistryKey key;
    EXPECT_EQ(platform::RegistryKey::LocalMachine().Create(
                  "Software\\Corvalen\\Tavrix Classic Soccer\\" + subKey, key),
              platform::ERROR_SUCCESS);
    return key;
  }

  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompt;
  CVxRegistry m_store;
};
