// The registry: a tree of keys holding typed values (DWORD, text, binary),
// kept in one file of the data root, "Registry.ini". The file is INI-shaped:
// one section per key, named by the key's full path from its root
// ("[HKEY_LOCAL_MACHINE\Software\Corvalen\Tavrix Soccer\Preferences]"), one
// line per value, "name=dword:0000002a", "name=sz:text" or "name=hex:0aff"
// (other types "hex(N):..."). In names and texts the characters that would
// break the file (control characters, "%", "=", ";", "[", "]", and blanks at
// either end) are written as "%" and two hexadecimal digits. A key exists
// while its section or a section of a key below it does. Key and value names
// compare without regard to case; keys enumerate in file order. Every change
// replaces the file atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/RegistryValue.h"
#include "platform/text/Text.h"

namespace platform {

class IniDocument;

// Win32 status numbers of the registry operations.
enum RegistryStatus : int32_t {
  ERROR_SUCCESS = 0,
  ERROR_FILE_NOT_FOUND = 2,
  ERROR_INVALID_HANDLE = 6,
  ERROR_INVALID_PARAMETER = 87,
  ERROR_CANTREAD = 1012,
  ERROR_CANTWRITE = 1013,
};

class RegistryKey {
 public:
  // A key that is not open: every operation on it fails with ERROR_INVALID_HANDLE.
  RegistryKey() = default;
  // The roots (HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER) in the data root's file.
  static RegistryKey LocalMachine();
  static RegistryKey CurrentUser();

  bool IsOpen() const { return !m_file.empty(); }
  // The key's section name: its root and sub-key names (escaped) joined with "\".
  const std::string& Path() const { return m_path; }
  void Close() { *this = RegistryKey(); }

  // Sub-key paths are names joined with "\"; an empty path is the key itself.
  // Create opens the key, making it and the keys above it when missing.
  int32_t Create(std::string_view subKey, RegistryKey& key) const;
  // Fails with ERROR_FILE_NOT_FOUND when the key does not exist.
  int32_t Open(std::string_view subKey, RegistryKey& key) const;
  // Removes the key with every key and value below it.
  int32_t DeleteKey(std::string_view subKey) const;

  int32_t EnumKeys(StringArray& names) const;
  int32_t EnumValues(std::vector<RegistryValue>& values) const;
  // ERROR_FILE_NOT_FOUND when the value does not exist.
  int32_t QueryValue(std::string_view name, RegistryValue& value) const;
  int32_t SetValue(const RegistryValue& value) const;
  int32_t DeleteValue(std::string_view name) const;

 private:
  RegistryKey(std::filesystem::path file, std::string path)
      : m_file(std::move(file)), m_path(std::move(path)) {}
  static RegistryKey Root(std::string_view name);
  std::string SubPath(std::string_view subKey) const;
  bool Exists(const std::string& path) const;
  int32_t Change(const std::function<bool(IniDocument&)>& change) const;

  std::filesystem::path m_file;
  std::string m_path;  // the section name of the key (names escaped)
};

}  // namespace platform
