// Registry keys: numbered arrays, key enumeration, copy and move of key trees.
#include <cstring>

#include "engine/foundation/settings/VxRegistry.h"

using platform::RegistryKey;
using platform::RegistryValue;
using platform::StringArray;

namespace {

// The precision in %5.5d pads the number with zeros to five digits: prefix "Item" and number 12
// give "Item00012". An array counted by a uint16_t ends at 65535 at the latest, so its names all
// get five digits.
std::string ItemName(const std::string& prefix, int number) {
  return platform::Format("%s%5.5d", prefix.c_str(), number);
}

// The values of the key of one type whose names and data fit the lengths given.
std::vector<RegistryValue> ValuesOfType(const RegistryKey& key, uint32_t type, uint32_t nameSize,
                                        size_t dataSize) {
  std::vector<RegistryValue> values, fitting;
  // Name and data lengths are known once the values are read, so everything is fetched before
  // filtering. A value over either limit is left out whole, not cut short.
  key.EnumValues(values);
  // The reference is not const because a fitting value is moved out of the list, which is dropped
  // on return.
  for (RegistryValue& value : values)
    if (value.type == type && value.name.size() <= nameSize && value.data.size() <= dataSize)
      fitting.push_back(std::move(value));
  return fitting;
}

}  // namespace

CVxRegistry::CRegKey::CRegKey(const RegistryKey& root, const char* part1, const char* part2,
                              const char* part3, const char* part4, const char* part5) {
  std::string path = GetRegistrySubKey();
  // A null part is skipped and does not end the list: "A", null and "B" append "\A\B" to the
  // subkey.
  for (const char* part : {part1, part2, part3, part4, part5})
    if (part) path += std::string("\\") + part;
  root.Create(path, m_hKey);
}

// Fills the slots in the order EnumValues yields, whatever numbers the names carry, and returns
// how many were filled. The buffer must hold count * itemSize bytes.
int CVxRegistry::GetBinaryArray(const RegistryKey& key, uint8_t* data, uint16_t count,
                                uint16_t itemSize, uint32_t nameSize) {
  int read = 0;
  for (const RegistryValue& value : ValuesOfType(key, platform::REG_BINARY, nameSize, itemSize)) {
    if (read == count) break;
    // Slots lie itemSize bytes apart: with itemSize 8 the third item starts at byte 16.
    // ValuesOfType has capped the data at itemSize, so a copy stays within its slot, and a shorter
    // value leaves the rest of the slot as the caller had it.
    std::memcpy(data + static_cast<size_t>(read) * itemSize, value.data.data(), value.data.size());
    ++read;
  }
  return read;
}

int CVxRegistry::GetDwordArray(const RegistryKey& key, uint32_t* data, uint16_t count,
                               uint32_t nameSize) {
  int read = 0;
  for (const RegistryValue& value : ValuesOfType(key, platform::REG_DWORD, nameSize, 4)) {
    if (read == count) break;
    // The limit of 4 above also lets shorter data through. A value of 2 bytes is passed over here
    // without using up a slot.
    if (value.data.size() == 4) data[read++] = value.AsDword();
  }
  return read;
}

// Appends without clearing texts and returns 1 even when nothing matched, so the caller has to
// look at the size of texts.
int CVxRegistry::GetStringArray(const RegistryKey& key, StringArray& texts, uint32_t nameSize,
                                uint32_t valueSize) {
  for (const RegistryValue& value : ValuesOfType(key, platform::REG_SZ, nameSize, valueSize))
    texts.push_back(value.AsString());
  return 1;
}

// Names count from 1 while the data index counts from 0. The first failed write returns 0, and the
// items before it stay written.
int CVxRegistry::SetBinaryArray(const std::string& section, const uint8_t* data, uint16_t count,
                                uint16_t itemSize, const std::string& prefix) {
  for (int i = 0; i < count; ++i) {
    if (!SetRegistryBinary(section, ItemName(prefix, i + 1),
                           data + static_cast<size_t>(i) * itemSize, itemSize))
      return 0;
  }
  return 1;
}

int CVxRegistry::SetDwordArray(const std::string& section, const uint32_t* data, uint16_t count,
                               const std::string& prefix) {
  for (int i = 0; i < count; ++i)
    if (!SetRegistryDword(section, ItemName(prefix, i + 1), &data[i])) return 0;
  return 1;
}

int CVxRegistry::SetStringArray(const std::string& section, const StringArray& texts,
                                const std::string& prefix) {
  for (size_t i = 0; i < texts.size(); ++i)
    if (!SetRegistryString(section, ItemName(prefix, static_cast<int>(i) + 1), texts[i])) return 0;
  return 1;
}

// Returns 1 when at least one subkey matches, 0 when none does or the enumeration fails. The list
// is emptied before either outcome, so no old names survive a failure.
int CVxRegistry::EnumerateKeys(const RegistryKey& key, StringArray* names,
                               const std::string* filter) {
  if (names) names->clear();
  StringArray subKeys;
  if (key.EnumKeys(subKeys) != platform::ERROR_SUCCESS) return 0;
  // Both sides are upper-cased, so "ell" matches "Pell". Without a filter the wanted text is
  // empty, and find locates an empty text in any name.
  std::string wanted = filter ? platform::ToUpper(*filter) : std::string();
  int found = 0;
  for (const std::string& name : subKeys) {
    if (platform::ToUpper(name).find(wanted) == std::string::npos) continue;
    found = 1;
    // With no list to fill, one match settles the answer.
    if (!names) break;
    names->push_back(name);
  }
  return found;
}

int CVxRegistry::EnumerateKeys(const std::string& path, StringArray* names,
                               const std::string* filter) {
  RegistryKey key;
  RegistryKey::LocalMachine().Open(path, key);
  return EnumerateKeys(key, names, filter);
}

int CVxRegistry::EnumerateKeysWithAppName(const std::string& subKey, StringArray* names,
                                          const std::string* filter) {
  RegistryKey key;
  // Goes through Create, where the overload that takes a path goes through Open.
  RegistryKey::LocalMachine().Create(GetRegistrySubKey() + "\\" + subKey, key);
  return EnumerateKeys(key, names, filter);
}

// Copies the subkeys depth first, then the values, and stops at the first status that is not
// ERROR_SUCCESS, leaving what was copied in place. It deletes nothing in the destination, so
// entries the source lacks stay there.
int32_t CVxRegistry::CopyKey(const RegistryKey& srcRoot, const RegistryKey& dstRoot,
                             const std::string& src, const std::string& dst) {
  RegistryKey to, from;
  int32_t status = dstRoot.Create(dst, to);
  if (status != platform::ERROR_SUCCESS) return status;
  // Both keys are opened before their paths are compared. The added backslash keeps siblings
  // apart: "A\B" to "A\BC" passes, while "A\B" to "A\B\C" is refused.
  status = srcRoot.Open(src, from);
  if (status != platform::ERROR_SUCCESS) return status;
  // A key copied into a key below itself would copy its own copy without end.
  if (platform::StartsWithNoCase(to.Path(), from.Path() + "\\"))
    return platform::ERROR_INVALID_PARAMETER;

  StringArray subKeys;
  status = from.EnumKeys(subKeys);
  // The two open keys become the roots of the next level, so one relative name serves both sides.
  for (size_t i = 0; status == platform::ERROR_SUCCESS && i < subKeys.size(); ++i)
    status = CopyKey(from, to, subKeys[i], subKeys[i]);
  if (status != platform::ERROR_SUCCESS) return status;

  std::vector<RegistryValue> values;
  status = from.EnumValues(values);
  for (size_t i = 0; status == platform::ERROR_SUCCESS && i < values.size(); ++i)
    status = to.SetValue(values[i]);
  return status;
}

int32_t CVxRegistry::MoveKey(const RegistryKey& srcRoot, const RegistryKey& dstRoot,
                             const std::string& src, const std::string& dst) {
  int32_t status = CopyKey(srcRoot, dstRoot, src, dst);
  // Splits at the last backslash: "A\B\C" gives "A\B" and "C".
  size_t cut = src.rfind('\\');
  if (cut != std::string::npos) DeleteRegistryKey(src.substr(0, cut), src.substr(cut + 1), srcRoot);
  return status;
}

int CVxRegistry::DeleteRegistryKey(const std::string&, const std::string& name,
                                   const RegistryKey&) {
  return RemoveCollectionName(name);
}
