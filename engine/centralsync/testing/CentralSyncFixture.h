// A data root of its own with the common data folder made, where the
// synchronisation profiles and the message store live.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/AppProfile.h"
#include "tests/support/TempFolder.h"

namespace centralsync_testing {

class CentralSyncTest : public ::testing::Test {
 protected:
  CentralSyncTest() {
    platform::AppProfile::SetAppName("Tavrix Soccer");
    GTavrixNameGenerator::SetCommonTavrixAppPath();
  }
  ~CentralSyncTest() override { platform::AppProfile::SetAppName(""); }

  static std::filesystem::path CommonFile(const std::string& name) {
    return GTavrixNameGenerator::GetCommonTavrixAppPath() / name;
  }

  testing_support::ScopedDataRoot m_root;
};

}  // namespace centralsync_testing
