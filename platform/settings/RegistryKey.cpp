/*
 * Stores the registry in an INI document: a key is a section named by its escaped path, a value is
 * one line holding a type prefix and encoded data. A RegistryKey holds only a file and a section
 * name, so reads fetch the cached document afresh, while edits go through Change as callbacks run
 * under the cache's file lock. Names pass through Escape on the way in and Unescape on the way
 * out, so paths are compared and split in escaped form.
 */
#include "platform/settings/RegistryKey.h"

#include <cstdio>
#include <cstdlib>

#include "platform/settings/DataRoot.h"
#include "platform/settings/HexText.h"
#include "platform/settings/IniFileCache.h"

namespace platform {

namespace {

constexpr char kFileName[] = "Registry.ini";

bool NeedsEscape(char c, bool atEnd) {
  auto u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F || c == '%' || c == '=' || c == ';' || c == '[' || c == ']' ||
         (atEnd && c == ' ');
}

// Blanks are escaped only at the ends, where Trim would drop them; "%" is escaped too, so that
// Unescape restores the exact text. For example " a=b" becomes "%20a%3Db".
std::string Escape(std::string_view text) {
  std::string escaped;
  for (size_t i = 0; i < text.size(); ++i) {
    if (NeedsEscape(text[i], i == 0 || i + 1 == text.size()))
      escaped += Format("%%%02X", static_cast<unsigned char>(text[i]));
    else
      escaped += text[i];
  }
  return escaped;
}

std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // A "%" without two hexadecimal digits after it is taken literally, so a hand-edited "100%"
    // reads as it stands.
    if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 &&
        HexDigitValue(text[i + 2]) >= 0) {
      plain += static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2]));
      i += 2;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

// A DWORD whose data is not four bytes long leaves the switch and is written as "hex(4):", which
// keeps its bytes and type instead of turning it into 0.
std::string EncodeValue(const RegistryValue& value) {
  switch (value.type) {
    case REG_DWORD:
      if (value.data.size() == 4) return Format("dword:%08x", value.AsDword());
      break;
    case REG_SZ:
      return "sz:" + Escape(value.AsString());
    case REG_BINARY:
      return "hex:" + ToHexText(value.data);
  }
  return Format("hex(%u):", value.type) + ToHexText(value.data);
}

// False for a line that is not a value this file format writes.
bool DecodeValue(std::string_view text, RegistryValue& value) {
  value.data.clear();
  if (StartsWith(text, "dword:")) {
    std::vector<uint8_t> bytes;
    // Six characters of prefix and eight digits make 14, so the four bytes indexed below exist.
    if (text.size() != 14 || !FromHexText(text.substr(6), bytes)) return false;
    value.type = REG_DWORD;
    // The text has the high byte first and the data the low byte first: "dword:00007dde" gives DE
    // 7D 00 00.
    value.data = {bytes[3], bytes[2], bytes[1], bytes[0]};
    return true;
  }
  if (StartsWith(text, "sz:")) {
    std::string plain = Unescape(text.substr(3));
    value.type = REG_SZ;
    value.data.assign(plain.begin(), plain.end());
    return true;
  }
  if (StartsWith(text, "hex:")) {
    value.type = REG_BINARY;
    return FromHexText(text.substr(4), value.data);
  }
  if (StartsWith(text, "hex(")) {
    size_t close = text.find("):");
    if (close == std::string_view::npos) return false;
    std::string number(text.substr(4, close - 4));
    char* end = nullptr;
    value.type = static_cast<uint32_t>(std::strtoul(number.c_str(), &end, 10));
    // An empty number would also leave `end` at the terminator, so "hex():" needs the separate
    // test.
    return !number.empty() && *end == '\0' && FromHexText(text.substr(close + 2), value.data);
  }
  return false;
}

bool Decode(const std::string& key, const std::string& text, RegistryValue& value) {
  value.name = Unescape(key);
  return DecodeValue(Trim(text), value);
}

}  // namespace

RegistryKey RegistryKey::LocalMachine() { return Root("HKEY_LOCAL_MACHINE"); }

RegistryKey RegistryKey::CurrentUser() { return Root("HKEY_CURRENT_USER"); }

RegistryKey RegistryKey::Root(std::string_view name) {
  return RegistryKey(GetDataRoot() / kFileName, std::string(name));
}

std::string RegistryKey::SubPath(std::string_view subKey) const {
  std::string path = m_path;
  // Splitting comes before escaping, and empty names are dropped: "A\\B\" with a doubled separator
  // names the same key as "A\B".
  for (const std::string& name : Split(subKey, '\\'))
    if (!name.empty()) path.append("\\").append(Escape(name));
  return path;
}

bool RegistryKey::Exists(const std::string& path) const {
  if (path.find('\\') == std::string::npos) return true;  // a root
  auto document = IniFileCache::Read(m_file);
  if (document->HasSection(path)) return true;
  // The added "\" keeps "Software\BB" from counting as a key below "Software\B".
  for (const std::string& section : document->SectionNames())
    if (StartsWithNoCase(section, path + "\\")) return true;
  return false;
}

// A folder that cannot be made is not reported here; the update then fails and gives
// ERROR_CANTWRITE.
int32_t RegistryKey::Change(const std::function<bool(IniDocument&)>& change) const {
  std::error_code ignored;
  std::filesystem::create_directories(m_file.parent_path(), ignored);
  return IniFileCache::Update(m_file, change) ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

int32_t RegistryKey::Create(std::string_view subKey, RegistryKey& key) const {
  // `key` must be another object than this one, as it is closed before this one is checked. It
  // stays closed on each failure.
  key.Close();
  if (!IsOpen()) return ERROR_INVALID_HANDLE;
  std::string path = SubPath(subKey);
  if (!Exists(path)) {
    int32_t status = Change([&](IniDocument& document) {
      // One section is enough for the whole path, since Exists finds the keys above it by prefix.
      document.AddSection(path);
      return true;
    });
    if (status != ERROR_SUCCESS) return status;
  }
  key = RegistryKey(m_file, path);
  return ERROR_SUCCESS;
}

int32_t RegistryKey::Open(std::string_view subKey, RegistryKey& key) const {
  key.Close();
  if (!IsOpen()) return ERROR_INVALID_HANDLE;
  std::string path = SubPath(subKey);
  if (!Exists(path)) return ERROR_FILE_NOT_FOUND;
  key = RegistryKey(m_file, path);
  return ERROR_SUCCESS;
}

// An empty sub-key path resolves to m_path and is refused, so a key cannot delete itself. A parent
// that existed only through the deleted sections disappears with them.
int32_t RegistryKey::DeleteKey(std::string_view subKey) const {
  if (!IsOpen()) return ERROR_INVALID_HANDLE;
  std::string path = SubPath(subKey);
  if (path == m_path || !Exists(path)) return ERROR_FILE_NOT_FOUND;
  return Change([&](IniDocument& document) {
    for (const std::string& section : document.SectionNames())
      if (EqualsNoCase(section, path) || StartsWithNoCase(section, path + "\\"))
        document.RemoveSection(section);
    return true;
  });
}

int32_t RegistryKey::EnumKeys(StringArray& names) const {
  names.clear();
  if (!IsOpen()) return ERROR_INVALID_HANDLE;
  std::string prefix = m_path + "\\";
  for (const std::string& section : IniFileCache::Read(m_file)->SectionNames()) {
    if (!StartsWithNoCase(section, prefix)) continue;
    // Only the first name after the prefix is a direct child: below "Software\A", the section
    // "Software\A\Alpha\Deep" gives "Alpha".
    std::string name = Unescape(Split(std::string_view(section).substr(prefix.size()), '\\')[0]);
    bool known = false;
    // Several sections can share a child, so names are compared without case and the first
    // spelling in the file is kept.
    for (const std::string& other : names) known = known || EqualsNoCase(other, name);
    if (!known && !name.empty()) names.push_back(name);
  }
  return ERROR_SUCCESS;
}

int32_t RegistryKey::EnumValues(std::vector<RegistryValue>& values) const {
  values.clear();
  if (!IsOpen()) return ERROR_INVALID_HANDLE;
  for (const auto& [key, text] : IniFileCache::Read(m_file)->Section(m_path)) {
    RegistryValue value;
    // Lines that do not decode are left out without failing the enumeration.
    if (Decode(key, text, value)) values.push_back(std::move(value));
  }
  return ERROR_SUCCESS;
}

int32_t RegistryKey::QueryValue(std::string_view name, RegistryValue& value) const {
  if (!IsOpen()) return ERROR_INVALID_HANDLE;
  std::string key = Escape(name);
  const std::string* text = IniFileCache::Read(m_file)->Find(m_path, key);
  // A line that does not decode counts as absent. On success the value's name has the caller's
  // spelling, not the file's.
  return text && Decode(key, *text, value) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

int32_t RegistryKey::SetValue(const RegistryValue& value) const {
  if (!IsOpen()) return ERROR_INVALID_HANDLE;
  if (value.name.empty()) return ERROR_INVALID_PARAMETER;
  return Change([&](IniDocument& document) {
    document.Set(m_path, Escape(value.name), EncodeValue(value));
    return true;
  });
}

int32_t RegistryKey::DeleteValue(std::string_view name) const {
  if (!IsOpen()) return ERROR_INVALID_HANDLE;
  bool found = false;
  int32_t status = Change([&](IniDocument& document) {
    found = document.RemoveKey(m_path, Escape(name));
    // Returning false when nothing was removed leaves the file unwritten; `found` then tells a
    // missing value from a failed update, whose status is passed on.
    return found;
  });
  return status == ERROR_SUCCESS && !found ? ERROR_FILE_NOT_FOUND : status;
}

}  // namespace platform
