// The button colours and style, section "Preferences".
#include "engine/foundation/settings/ButtonDefaults.h"
#include "engine/foundation/settings/VxRegistry.h"

namespace {

// By colour index; each family adds its suffix.
constexpr const char* kColourNames[4] = {"Button Color Bk In", "Button Color Fg In",
                                         "Button Color Bk Out", "Button Color Fg Out"};
// These match the results of CTavrixButtonDefaults, so ReadColour can test a preset's answer
// against them.
constexpr uint32_t kFound = 0;
constexpr uint32_t kNotFound = 3;

}  // namespace

// Puts the default into *colour before the stored value is looked up. The name is built from index
// and suffix: index 2 with " HTM" reads "Button Color Bk Out HTM".
uint32_t CVxRegistry::ReadColour(const char* suffix, uint32_t (*preset)(uint8_t, uint32_t*),
                                 uint8_t index, uint32_t* colour) {
  // The preset refuses an index above 3, which also keeps the lookup in kColourNames within its
  // four entries.
  if (preset(index, colour) != kFound) return kNotFound;
  return ReadNumber(kSectionPreferences, std::string(kColourNames[index]) + suffix, colour)
             ? kFound
             : kNotFound;
}

uint32_t CVxRegistry::WriteColour(const char* suffix, uint8_t index, const uint32_t* colour) {
  // No preset runs when writing, so the range is checked here before the index reaches
  // kColourNames.
  if (index > 3) return kNotFound;
  return SetRegistryDword(kSectionPreferences, std::string(kColourNames[index]) + suffix, colour)
             ? kFound
             : kNotFound;
}

uint32_t CVxRegistry::GetBtnColor(uint8_t index, uint32_t* colour) {
  return ReadColour("", CTavrixButtonDefaults::GetDefaultColor, index, colour);
}

uint32_t CVxRegistry::SetBtnColor(uint8_t index, const uint32_t* colour) {
  return WriteColour("", index, colour);
}

uint32_t CVxRegistry::GetBtnColorHTM(uint8_t index, uint32_t* colour) {
  // Shares its presets with the plain family; the suffix alone keeps the stored values apart.
  return ReadColour(" HTM", CTavrixButtonDefaults::GetDefaultColor, index, colour);
}

uint32_t CVxRegistry::SetBtnColorHTM(uint8_t index, const uint32_t* colour) {
  return WriteColour(" HTM", index, colour);
}

uint32_t CVxRegistry::GetBtnColorGTM(uint8_t index, uint32_t* colour) {
  return ReadColour(" GTM", CTavrixButtonDefaults::GetDefaultColor, index, colour);
}

uint32_t CVxRegistry::SetBtnColorGTM(uint8_t index, const uint32_t* colour) {
  return WriteColour(" GTM", index, colour);
}

uint32_t CVxRegistry::GetBtnColorSpecial(uint8_t index, uint32_t* colour) {
  // The special presets differ from the plain ones at index 2 only.
  return ReadColour(" Special", CTavrixButtonDefaults::GetDefaultColorSpecial, index, colour);
}

uint32_t CVxRegistry::SetBtnColorSpecial(uint8_t index, const uint32_t* colour) {
  return WriteColour(" Special", index, colour);
}

int CVxRegistry::GetBtnFlat(int* value) {
  *value = CTavrixButtonDefaults::GetDefaultFlat();
  return ReadFlag(kSectionPreferences, "Button Color Flat Style", value);
}

int CVxRegistry::SetBtnFlat(int value) {
  // The name must stay the same as in GetBtnFlat, or the stored choice is not found again.
  return SetRegistryBool(kSectionPreferences, "Button Color Flat Style", &value);
}
