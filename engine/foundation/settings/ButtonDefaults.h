// The default colours and style of the program's buttons, which the settings
// store gives as the presets of the button colour settings. Colours are
// 0x00BBGGRR values. The rest of the button class lives with the controls.
#pragma once

#include <cstdint>

class CTavrixButtonST {
 public:
  // Index 0: background under the pointer; 1 and 3: text; 2: background
  // otherwise. Return 0, or 3 for an index above 3 (the colour is then left).
  static uint32_t GetDefaultColor(uint8_t index, uint32_t* colour);
  // The same, with an orange background (index 2) for the special buttons.
  static uint32_t GetDefaultColorSpecial(uint8_t index, uint32_t* colour);
  // Buttons are flat unless the user chose otherwise.
  static int GetDefaultFlat() { return 1; }
};
