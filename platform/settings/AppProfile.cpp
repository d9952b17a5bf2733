/*
 * Routes each settings read or write to the registry when a company is set, and otherwise to the
 * INI file. The choice rests on one process-wide record guarded by a mutex; each read or write
 * first copies that record and then works on the copy, so the mutex is not held during registry or
 * file access. A change of place made meanwhile affects later calls only.
 */
#include "platform/settings/AppProfile.h"

#include <mutex>

#include "platform/settings/HexText.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/RegistryKey.h"
#include "platform/text/Text.h"

namespace platform {

namespace {

// An empty company selects the INI file, and an empty path with it means there is no store at all.
struct Place {
  std::string appName;
  std::filesystem::path iniPath;
  std::string company;
};

std::mutex g_mutex;
Place g_place;

// Returns a copy so that the name, path and company used by one call belong together, even if
// another thread sets one of them in between.
Place Current() {
  std::lock_guard lock(g_mutex);
  return g_place;
}

// For company "Acme", application "App" and section "View" this gives Software\Acme\App\View,
// relative to HKEY_CURRENT_USER.
std::string SectionKey(const Place& place, std::string_view section) {
  return "Software\\" + place.company + "\\" + place.appName + "\\" + std::string(section);
}

// The value of the entry in the registry; false when it is missing.
bool QueryRegistry(const Place& place, std::string_view section, std::string_view entry,
                   RegistryValue& value) {
  RegistryKey key;
  return RegistryKey::CurrentUser().Open(SectionKey(place, section), key) == ERROR_SUCCESS &&
         key.QueryValue(entry, value) == ERROR_SUCCESS;
}

// Create, unlike the Open used for reading, lets the first write to a section make its key. The
// result is the comparison turned into 1 or 0.
int SetRegistry(const Place& place, std::string_view section, const RegistryValue& value) {
  RegistryKey key;
  return RegistryKey::CurrentUser().Create(SectionKey(place, section), key) == ERROR_SUCCESS &&
         key.SetValue(value) == ERROR_SUCCESS;
}

int WriteIni(const Place& place, std::string_view section, std::string_view entry,
             std::string_view text) {
  return !place.iniPath.empty() && IniFile(place.iniPath).WriteString(section, entry, text);
}

}  // namespace

void AppProfile::SetAppName(const std::string& name) {
  std::lock_guard lock(g_mutex);
  g_place.appName = name;
}

std::string AppProfile::GetAppName() { return Current().appName; }

void AppProfile::SetIniPath(const std::filesystem::path& path) {
  std::lock_guard lock(g_mutex);
  g_place.iniPath = path;
}

std::filesystem::path AppProfile::GetIniPath() { return Current().iniPath; }

void AppProfile::SetRegistryKey(const std::string& company) {
  std::lock_guard lock(g_mutex);
  g_place.company = company;
}

std::string AppProfile::GetRegistryKey() { return Current().company; }

int AppProfile::GetInt(std::string_view section, std::string_view entry, int defaultValue) {
  Place place = Current();
  if (place.company.empty()) {
    if (place.iniPath.empty()) return defaultValue;
    return IniFile(place.iniPath).GetInt(section, entry, defaultValue);
  }
  RegistryValue value;
  // A value of another type counts as missing, so a number stored as text gives the default rather
  // than being converted.
  if (!QueryRegistry(place, section, entry, value) || value.type != REG_DWORD) return defaultValue;
  return static_cast<int>(value.AsDword());
}

std::string AppProfile::GetString(std::string_view section, std::string_view entry,
                                  std::string_view defaultValue) {
  Place place = Current();
  if (place.company.empty()) {
    if (place.iniPath.empty()) return std::string(defaultValue);
    return IniFile(place.iniPath).GetString(section, entry, defaultValue);
  }
  RegistryValue value;
  if (!QueryRegistry(place, section, entry, value) || value.type != REG_SZ)
    return std::string(defaultValue);
  return value.AsString();
}

bool AppProfile::GetBinary(std::string_view section, std::string_view entry,
                           std::vector<uint8_t>& data) {
  Place place = Current();
  // Cleared before any exit, so a failed read leaves the vector empty. FromHexText appends, so old
  // contents would otherwise stay in front of the new bytes.
  data.clear();
  if (place.company.empty()) {
    if (place.iniPath.empty()) return false;
    std::string text = IniFile(place.iniPath).GetString(section, entry);
    // An empty text counts as missing here, whereas a registry value of type REG_BINARY succeeds
    // even with no bytes.
    return !text.empty() && FromHexText(text, data);
  }
  RegistryValue value;
  if (!QueryRegistry(place, section, entry, value) || value.type != REG_BINARY) return false;
  data = value.data;
  return true;
}

int AppProfile::WriteInt(std::string_view section, std::string_view entry, int value) {
  Place place = Current();
  // A negative number keeps its bits in the DWORD: -1 is stored as 4294967295, and the cast in
  // GetInt turns it back into -1.
  if (!place.company.empty())
    return SetRegistry(place, section,
                       RegistryValue::Dword(std::string(entry), static_cast<uint32_t>(value)));
  return WriteIni(place, section, entry, Format("%d", value));
}

int AppProfile::WriteString(std::string_view section, std::string_view entry,
                            std::string_view value) {
  Place place = Current();
  if (!place.company.empty())
    return SetRegistry(place, section, RegistryValue::String(std::string(entry), value));
  return WriteIni(place, section, entry, value);
}

int AppProfile::WriteBinary(std::string_view section, std::string_view entry, const uint8_t* data,
                            size_t size) {
  Place place = Current();
  // The caller must supply size readable bytes; a null pointer is acceptable only with size 0,
  // when the range is empty.
  std::vector<uint8_t> bytes(data, data + size);
  if (!place.company.empty())
    return SetRegistry(place, section, RegistryValue::Binary(std::string(entry), bytes));
  return WriteIni(place, section, entry, ToHexText(bytes));
}

}  // namespace platform
