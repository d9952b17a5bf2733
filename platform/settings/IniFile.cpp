/*
 * Carries out reads and writes on one INI file through the shared cache. Reads take the cached
 * document and trim its values; writes hand IniFileCache::Update a change to make, whose result
 * says whether the file has to be written at all.
 */
#include "platform/settings/IniFile.h"

#include <cstdint>

#include "platform/settings/IniFileCache.h"
#include "platform/text/Text.h"

namespace platform {

std::string IniFile::GetString(std::string_view section, std::string_view key,
                               std::string_view defaultValue, size_t maxChars) const {
  // Holding the document keeps the value pointer below valid even if the cache replaces its entry
  // meanwhile.
  auto document = IniFileCache::Read(m_path);
  const std::string* value = document->Find(section, key);
  // Only a value from the file is trimmed; the default keeps its blanks, but the length limit
  // applies to both.
  return FirstCharacters(value ? Trim(*value) : std::string(defaultValue), maxChars);
}

int IniFile::GetInt(std::string_view section, std::string_view key, int defaultValue) const {
  std::string text = GetString(section, key);
  if (text.empty()) return defaultValue;
  size_t at = 0;
  bool negative = text[0] == '-';
  if (negative || text[0] == '+') ++at;
  // Unsigned arithmetic makes overflow wrap in a defined way: "4294967297" gives 1. Reading stops
  // at the first character that is not a digit, so "-12px" gives -12.
  uint32_t number = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
    number = number * 10 + static_cast<uint32_t>(text[at] - '0');
  return static_cast<int>(negative ? 0u - number : number);
}

IniDocument::Entries IniFile::GetSection(std::string_view section) const {
  IniDocument::Entries entries = IniFileCache::Read(m_path)->Section(section);
  for (auto& entry : entries) entry.second = Trim(entry.second);
  return entries;
}

StringArray IniFile::GetSectionNames() const { return IniFileCache::Read(m_path)->SectionNames(); }

int IniFile::GetSectionLine(std::string_view section) const {
  return static_cast<int>(IniFileCache::Read(m_path)->SectionLine(section));
}

int IniFile::GetKeyLine(std::string_view section, std::string_view key) const {
  return static_cast<int>(IniFileCache::Read(m_path)->KeyLine(section, key));
}

bool IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  return IniFileCache::Update(m_path, [&](IniDocument& document) {
    const std::string* old = document.Find(section, key);
    // An identical value returns false from the change, so the file is not rewritten, yet the call
    // still succeeds. The comparison includes blanks around the stored value.
    if (old && *old == value) return false;
    document.Set(section, key, value);
    return true;
  });
}

bool IniFile::DeleteKey(std::string_view section, std::string_view key) {
  // Deleting a key that is not there changes nothing and still counts as success; the same holds
  // for DeleteSection.
  return IniFileCache::Update(
      m_path, [&](IniDocument& document) { return document.RemoveKey(section, key); });
}

bool IniFile::DeleteSection(std::string_view section) {
  return IniFileCache::Update(
      m_path, [&](IniDocument& document) { return document.RemoveSection(section); });
}

}  // namespace platform
