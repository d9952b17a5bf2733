// A window message as the main frame hands it on: the message number and its
// two parameters.
#pragma once

#include <cstdint>

struct MSG {
  uint32_t message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
};
