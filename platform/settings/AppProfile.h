// The application profile: where the program's settings are read and written
// through the application object. It is either the profile INI file or, while
// a registry key is set, the registry key HKEY_CURRENT_USER\Software\<company>
// \<application name>, with one sub-key per section. The start-up sets it; it
// starts with neither, and then reads give their defaults and writes fail.
// Process-wide; safe to use from any thread.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AppProfile {
 public:
  // The application name (the program's title), also the last part of the
  // registry key.
  static void SetAppName(const std::string& name);
  static std::string GetAppName();

  static void SetIniPath(const std::filesystem::path& path);
  static std::filesystem::path GetIniPath();
  // The company part of the registry key; an empty company goes back to the INI file.
  static void SetRegistryKey(const std::string& company);
  static std::string GetRegistryKey();

  // The number of the entry (in the registry a DWORD value), or the default.
  static int GetInt(std::string_view section, std::string_view entry, int defaultValue);
  // The text of the entry (in the registry a text value), or the default.
  static std::string GetString(std::string_view section, std::string_view entry,
                               std::string_view defaultValue = {});
  // False when the entry is missing or not binary data.
  static bool GetBinary(std::string_view section, std::string_view entry,
                        std::vector<uint8_t>& data);

  // Each returns 1 when written, 0 on failure. The INI file keeps numbers as
  // "%d" and binary data as two hexadecimal digits per byte.
  static int WriteInt(std::string_view section, std::string_view entry, int value);
  static int WriteString(std::string_view section, std::string_view entry, std::string_view value);
  static int WriteBinary(std::string_view section, std::string_view entry, const uint8_t* data,
                         size_t size);
};

}  // namespace platform
