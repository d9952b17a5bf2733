// One INI file with the private-profile operations: read a text, an integer,
// a whole section or the section names; write a key; delete a key or a
// section. Section and key names compare without regard to case. A missing,
// unreadable or corrupt file reads as empty, so every read gives its default.
// Writes keep the rest of the file and replace it atomically; they do not
// create missing folders. Reads are served from IniFileCache.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/settings/IniDocument.h"

namespace platform {

class IniFile {
 public:
  explicit IniFile(std::filesystem::path path) : m_path(std::move(path)) {}
  const std::filesystem::path& Path() const { return m_path; }

  // The value without blanks around it, or the default when the key is
  // missing; at most maxChars characters (a buffer of maxChars + 1).
  std::string GetString(std::string_view section, std::string_view key,
                        std::string_view defaultValue = {},
                        size_t maxChars = std::string::npos) const;
  // The integer at the start of the value (sign, then digits, wrapping as a
  // 32-bit number: "4294967295.000000" gives -1; no digits give 0), or the
  // default when the key is missing or its value empty.
  int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
  // The keys of a section with their values (blanks around them removed).
  IniDocument::Entries GetSection(std::string_view section) const;
  StringArray GetSectionNames() const;
  // The line of the section's header and of the key, counted from 1; 0 when
  // missing. Messages about a file's content name them.
  int GetSectionLine(std::string_view section) const;
  int GetKeyLine(std::string_view section, std::string_view key) const;

  // Each returns false when the file could not be written.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool DeleteKey(std::string_view section, std::string_view key);
  bool DeleteSection(std::string_view section);

 private:
  std::filesystem::path m_path;
};

}  // namespace platform
