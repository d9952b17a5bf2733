/*
 * Converts bytes to lower-case hexadecimal text and back, accepting either case when reading.
 */
#include "platform/settings/HexText.h"

namespace platform {

std::string ToHexText(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (uint8_t byte : bytes) {
    // The high half comes first: byte 0x4A gives "4a".
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xF];
  }
  return text;
}

bool FromHexText(std::string_view text, std::vector<uint8_t>& bytes) {
  if (text.size() % 2 != 0) return false;
  // Collected apart so that a bad digit late in the text leaves the caller's bytes untouched.
  // Empty text succeeds and adds nothing.
  std::vector<uint8_t> parsed;
  for (size_t i = 0; i < text.size(); i += 2) {
    int high = HexDigitValue(text[i]), low = HexDigitValue(text[i + 1]);
    if (high < 0 || low < 0) return false;
    parsed.push_back(static_cast<uint8_t>(high * 16 + low));
  }
  bytes.insert(bytes.end(), parsed.begin(), parsed.end());
  return true;
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace platform
