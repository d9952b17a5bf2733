/*
 * Builds registry values and reads numbers back, fixing a DWORD's byte order by shifts,
 * independent of the machine's own.
 */
#include "platform/settings/RegistryValue.h"

namespace platform {

// 32222 (0x7DDE) is stored as DE 7D 00 00.
RegistryValue RegistryValue::Dword(std::string name, uint32_t value) {
  return {std::move(name),
          REG_DWORD,
          {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
           static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)}};
}

RegistryValue RegistryValue::String(std::string name, std::string_view text) {
  return {std::move(name), REG_SZ, std::vector<uint8_t>(text.begin(), text.end())};
}

RegistryValue RegistryValue::Binary(std::string name, std::vector<uint8_t> bytes) {
  return {std::move(name), REG_BINARY, std::move(bytes)};
}

uint32_t RegistryValue::AsDword() const {
  if (data.size() != 4) return 0;
  // The cast keeps a top byte of 0x80 or more out of the sign bit of int.
  return data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24;
}

}  // namespace platform
