// The default colours and style of the program's buttons, which the settings
// store gives as the presets of the button colour settings and the colour
// button (engine/shell) answers as its own defaults. Colours are 0x00BBGGRR.
#pragma once

#include <cstdint>

class CTavrixButtonDefaults {
 public:
  // Index 0: background under the pointer; 1 and 3: text; 2: background
  // otherwise. Return 0, or 3 for an index above 3 (the colour is then left).
  static uint32_t GetDefaultColor(uint8_t index, uint32_t* colour);
  // The same, with an orange background (index 2) for the special buttons.
  static uint32_t GetDefaultColorSpecial(uint8_t index, uint32_t* colour);
  // The yellow of a button whose play is being edited.
  static uint32_t GetDefaultColorEdit(uint8_t index, uint32_t* colour);
  // Buttons are flat unless the user chose otherwise.
  static int GetDefaultFlat() { return 1; }
};
