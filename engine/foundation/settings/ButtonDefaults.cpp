/*
 * Derives the preset button colours from one grey face and its shade. The special and edit
 * variants replace background colours and pass other indexes to GetDefaultColor, which also
 * refuses those above 3.
 */
#include "engine/foundation/settings/ButtonDefaults.h"

namespace {

constexpr uint32_t Rgb(uint32_t red, uint32_t green, uint32_t blue) {
  return red | green << 8 | blue << 16;
}

// The light grey face and black text of the program's button theme.
constexpr uint32_t kButtonFace = Rgb(240, 240, 240);
constexpr uint32_t kButtonText = Rgb(0, 0, 0);
constexpr uint32_t kShade = 0x111111;

// Adding the shade to a channel above 0xEE would carry into the next one: 0xF0 + 0x11 is 0x101.
// The present face, 0xF0F0F0, therefore gives white.
uint32_t HoverBackground() {
  return kButtonFace > 0xEEEEEE ? Rgb(255, 255, 255) : kButtonFace + kShade;
}

}  // namespace

uint32_t CTavrixButtonDefaults::GetDefaultColor(uint8_t index, uint32_t* colour) {
  switch (index) {
    case 0:
      *colour = HoverBackground();
      return 0;
    case 2:
      *colour = kButtonFace - kShade;
      return 0;
    case 1:
    case 3:
      *colour = kButtonText;
      return 0;
  }
  return 3;
}

uint32_t CTavrixButtonDefaults::GetDefaultColorSpecial(uint8_t index, uint32_t* colour) {
  if (index != 2) return GetDefaultColor(index, colour);
  *colour = Rgb(255, 138, 0);
  return 0;
}

uint32_t CTavrixButtonDefaults::GetDefaultColorEdit(uint8_t index, uint32_t* colour) {
  if (index != 0 && index != 2) return GetDefaultColor(index, colour);
  *colour = index == 0 ? Rgb(240, 240, 0) : Rgb(255, 255, 0);
  return 0;
}
