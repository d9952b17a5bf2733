// Process-wide numbers for message names, as the window system hands them
// out: the same name (compared without case) always gets the same number,
// from 0xC000 on. Programs exchange the names; each numbers them itself.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

inline constexpr uint32_t kFirstRegisteredMessage = 0xC000;
inline constexpr uint32_t kLastRegisteredMessage = 0xFFFF;

class CWindowMessageRegistry {
 public:
  // The name's number; 0 once every number is taken.
  static uint32_t RegisterWindowMessage(const std::string& name);
  // The number of a name registered before; 0 when it never was.
  static uint32_t FindWindowMessage(const std::string& name);
  // The name a number was registered for; empty when none was.
  static std::string GetWindowMessageName(uint32_t message);
};

// Clipboard formats are numbered from the same table, as the window system's
// are: a name's format number, and the name of a number.
inline uint32_t RegisterClipboardFormat(const std::string& name) {
  return CWindowMessageRegistry::RegisterWindowMessage(name);
}
inline std::string GetClipboardFormatName(uint32_t format) {
  return CWindowMessageRegistry::GetWindowMessageName(format);
}

}  // namespace platform
