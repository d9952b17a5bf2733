// Process-wide numbers for message names, as the window system hands them
// out: the same name always gets the same number, from 0xC000 on.
#pragma once

#include <cstdint>
#include <string>

class CTavrixWindowMessageRegistry {
 public:
  // The name's number; 0 once every number is taken.
  static uint32_t RegisterWindowMessage(const std::string& name);
};
