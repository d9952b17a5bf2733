// The program's settings file in a test's own data root, for the life of
// the holder, so the Twitter settings a test writes are read back.
#pragma once

#include <filesystem>

#include "platform/settings/AppProfile.h"

namespace twitter_testing {

class ScopedProfileIni {
 public:
  explicit ScopedProfileIni(const std::filesystem::path& folder) {
    platform::AppProfile::SetIniPath(folder / "Tavrix Soccer.ini");
  }
  ~ScopedProfileIni() { platform::AppProfile::SetIniPath({}); }
  ScopedProfileIni(const ScopedProfileIni&) = delete;
  ScopedProfileIni& operator=(const ScopedProfileIni&) = delete;
};

}  // namespace twitter_testing
