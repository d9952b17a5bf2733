// One named value of a registry key: its type (the Win32 numbers) and its data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum RegistryValueType : uint32_t {
  REG_NONE = 0,
  REG_SZ = 1,
  REG_BINARY = 3,
  REG_DWORD = 4,
};

struct RegistryValue {
  std::string name;
  uint32_t type = REG_NONE;
  // REG_SZ: the text without a terminator; REG_DWORD: four bytes, low byte first.
  std::vector<uint8_t> data;

  static RegistryValue Dword(std::string name, uint32_t value);
  static RegistryValue String(std::string name, std::string_view text);
  static RegistryValue Binary(std::string name, std::vector<uint8_t> bytes);

  // 0 unless the data is four bytes long.
  uint32_t AsDword() const;
  std::string AsString() const { return std::string(data.begin(), data.end()); }
};

}  // namespace platform
