// The mechanism under every setting: where a value lives in registry and INI
// mode, the number encoding, and the registry and profile primitives.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "platform/settings/DataRoot.h"
#include "platform/settings/IniFile.h"

using platform::AppProfile;
using platform::RegistryKey;
using platform::RegistryValue;

namespace {

// The legacy registry key of the program carries this edition word after the
// product word of the title ("Tavrix Classic Soccer").
constexpr char kEditionSuffix[] = " Classic";
// Insertion point for kEditionSuffix; it has to equal the length of the product word, or the
// edition word would land inside it.
constexpr size_t kProductWordLength = 6;  // "Tavrix"
// Texts read from another program's INI file are cut to this length.
constexpr size_t kOtherProgramTextLimit = 99;

// The six decimals come from %f: 1 becomes 1.000000. A double holds every uint32_t exactly, so
// 4294967295 is not rounded.
std::string NumberText(uint32_t value) {
  return platform::Format("%f", static_cast<double>(value));
}

// atol: the leading integer of the text, kept as its low 32 bits.
uint32_t LeadingNumber(const std::string& text) {
  // The 64-bit parse is needed because 4294967295 does not fit a signed 32-bit long. Parsing stops
  // at the decimal point, -1 becomes 4294967295, and text without a leading number gives 0.
  return static_cast<uint32_t>(std::strtoll(text.c_str(), nullptr, 10));
}

platform::IniFile OtherProgramIni(const std::string& program) {
  return platform::IniFile(platform::GetDataRoot() / program / (program + ".ini"));
}

// True when the value exists with exactly the asked type; a DWORD must also be four bytes long
// before AsDword is used on it. The getters below write to the caller's variable after a true
// result, so a miss leaves it unchanged.
bool Query(const RegistryKey& key, const std::string& name, uint32_t type, RegistryValue& value) {
  return key.QueryValue(name, value) == platform::ERROR_SUCCESS && value.type == type &&
         (type != platform::REG_DWORD || value.data.size() == 4);
}

}  // namespace

std::string CVxRegistry::GetRegistrySubKeyMfc() {
  std::string title;
  // A title set here is used verbatim and gets no edition word, in either mode.
  if (m_lpszAppTitle) {
    title = m_lpszAppTitle;
  } else {
    title = AppProfile::GetAppName();
    // In registry mode a name such as Sample Soccer becomes Sample Classic Soccer, while a name
    // without a space stays as it is. std::min keeps the position within a short name, since
    // insert throws when it lies past the end.
    if (m_bGetFromRegistry && title.find(' ') != std::string::npos)
      title.insert(std::min(kProductWordLength, title.size()), kEditionSuffix);
  }
  return GetRegistryCompany() + "\\" + title;
}

std::string CVxRegistry::GetRegistrySubKey() { return "Software\\" + GetRegistrySubKeyMfc(); }

int CVxRegistry::GetRegistryBool(const RegistryKey& key, const std::string& name, int* value) {
  RegistryValue found;
  if (!Query(key, name, platform::REG_DWORD, found)) return 0;
  *value = found.AsDword() != 0;
  return 1;
}

int CVxRegistry::GetRegistryInt(const RegistryKey& key, const std::string& name, int* value) {
  RegistryValue found;
  if (!Query(key, name, platform::REG_DWORD, found)) return 0;
  *value = static_cast<int>(found.AsDword());
  return 1;
}

int CVxRegistry::GetRegistryDword(const RegistryKey& key, const std::string& name,
                                  uint32_t* value) {
  RegistryValue found;
  if (!Query(key, name, platform::REG_DWORD, found)) return 0;
  *value = found.AsDword();
  return 1;
}

int CVxRegistry::GetRegistryString(const RegistryKey& key, const std::string& name,
                                   std::string& value) {
  RegistryValue found;
  if (!Query(key, name, platform::REG_SZ, found)) return 0;
  value = found.AsString();
  return 1;
}

int CVxRegistry::GetRegistryString(const RegistryKey& key, const std::string& name, char* buffer,
                                   uint32_t size) {
  RegistryValue found;
  // The >= leaves room for the terminator added below: a buffer of 10 takes at most 9 bytes. A
  // longer text gives 0 and is not copied in part.
  if (!Query(key, name, platform::REG_SZ, found) || found.data.size() >= size) return 0;
  std::memcpy(buffer, found.data.data(), found.data.size());
  buffer[found.data.size()] = '\0';
  return 1;
}

int CVxRegistry::GetRegistryBinary(const RegistryKey& key, const std::string& name, uint8_t* buffer,
                                   uint32_t size) {
  RegistryValue found;
  // No terminator is added, so the data may fill the buffer exactly. Its length is not reported,
  // and bytes past it keep their old content.
  if (!Query(key, name, platform::REG_BINARY, found) || found.data.size() > size) return 0;
  std::memcpy(buffer, found.data.data(), found.data.size());
  return 1;
}

// Writes text through AppProfile without consulting m_bGetFromRegistry, which steers the Read
// methods below.
int CVxRegistry::SetRegistryDword(const std::string& section, const std::string& name,
                                  const uint32_t* value) {
  return AppProfile::WriteString(section, name, NumberText(*value));
}

int CVxRegistry::SetRegistryBool(const std::string& section, const std::string& name,
                                 const int* value) {
  // The value is not reduced to 0 or 1, which lets SetRegistryInt share this method: -1 is stored
  // as 4294967295.000000.
  uint32_t number = static_cast<uint32_t>(*value);
  return SetRegistryDword(section, name, &number);
}

int CVxRegistry::SetRegistryInt(const std::string& section, const std::string& name,
                                const int* value) {
  return SetRegistryBool(section, name, value);
}

int CVxRegistry::SetRegistryString(const std::string& section, const std::string& name,
                                   const std::string& value) {
  return AppProfile::WriteString(section, name, value);
}

int CVxRegistry::SetRegistryBinary(const std::string& section, const std::string& name,
                                   const uint8_t* data, uint32_t size) {
  return AppProfile::WriteBinary(section, name, data, size);
}

// *value is the default as well as the result, so it must be set before the call. The result is 1
// even when nothing is stored.
int CVxRegistry::GetIniBool(const std::string& section, const std::string& name, int* value,
                            const std::string& program) {
  if (!program.empty()) {
    // -1 marks a missing entry in the other program's file, so a 0 there counts as found and wins
    // over the program's own file.
    int other = OtherProgramIni(program).GetInt(section, name, -1);
    if (other != -1) {
      *value = other;
      return 1;
    }
  }
  *value = AppProfile::GetInt(section, name, *value);
  return 1;
}

int CVxRegistry::GetIniInt(const std::string& section, const std::string& name, int* value,
                           const std::string& program) {
  return GetIniBool(section, name, value, program);
}

int CVxRegistry::GetIniDword(const std::string& section, const std::string& name, uint32_t* value,
                             const std::string& program) {
  if (!program.empty()) {
    std::string text =
        OtherProgramIni(program).GetString(section, name, "", kOtherProgramTextLimit);
    if (!text.empty()) {
      *value = LeadingNumber(text);
      return 1;
    }
  }
  // BAD marks a missing key, so a stored text BAD counts as missing too. The marker is what lets
  // this method return 0 and keep *value, unlike GetIniBool and GetIniString.
  std::string text = AppProfile::GetString(section, name, "BAD");
  if (text == "BAD") return 0;
  *value = LeadingNumber(text);
  return 1;
}

int CVxRegistry::GetIniString(const std::string& section, const std::string& name,
                              std::string& value, const std::string& program) {
  if (!program.empty()) {
    std::string text =
        OtherProgramIni(program).GetString(section, name, "", kOtherProgramTextLimit);
    // An empty text in the other file counts as missing; the program's own file is asked next,
    // with the caller's value as default.
    if (!text.empty()) {
      value = text;
      return 1;
    }
  }
  value = AppProfile::GetString(section, name, value);
  return 1;
}

RegistryKey CVxRegistry::OpenSection(const std::string& section) {
  RegistryKey key;
  RegistryKey::LocalMachine().Create(GetRegistrySubKey() + "\\" + section, key);
  return key;
}

// program matters in INI mode alone. The modes also differ on a missing entry: registry mode
// returns 0, INI mode returns 1, both with *value kept.
int CVxRegistry::ReadFlag(const std::string& section, const std::string& name, int* value,
                          const std::string& program) {
  if (m_bGetFromRegistry) return GetRegistryBool(OpenSection(section), name, value);
  return GetIniBool(section, name, value, program);
}

int CVxRegistry::ReadInt(const std::string& section, const std::string& name, int* value) {
  if (m_bGetFromRegistry) return GetRegistryInt(OpenSection(section), name, value);
  return GetIniInt(section, name, value, "");
}

int CVxRegistry::ReadNumber(const std::string& section, const std::string& name, uint32_t* value) {
  if (m_bGetFromRegistry) return GetRegistryDword(OpenSection(section), name, value);
  return GetIniDword(section, name, value, "");
}

int CVxRegistry::ReadText(const std::string& section, const std::string& name, std::string& value,
                          const std::string& program) {
  if (m_bGetFromRegistry) return GetRegistryString(OpenSection(section), name, value);
  return GetIniString(section, name, value, program);
}

int CVxRegistry::ReadIdList(const std::string& section, const std::string& name, IdArray& ids) {
  ids.clear();
  std::string text;
  // text starts empty, so a missing entry in INI mode gives an empty list and 1; in registry mode
  // the list is empty and the result 0.
  if (!ReadText(section, name, text)) return 0;
  // Empty pieces are dropped: ,12,,34, yields 12 and 34 without extra ids of 0.
  for (const std::string& piece : platform::Split(text, ','))
    if (!piece.empty()) ids.push_back(LeadingNumber(piece));
  return 1;
}

int CVxRegistry::WriteIdList(const std::string& section, const std::string& name,
                             const IdArray& ids) {
  platform::StringArray pieces;
  // Ids are written as signed numbers: 4294967295 is stored as -1, and LeadingNumber turns -1 back
  // into 4294967295.
  for (uint32_t id : ids) pieces.push_back(platform::Format("%d", static_cast<int32_t>(id)));
  return SetRegistryString(section, name, platform::Join(pieces, ","));
}
