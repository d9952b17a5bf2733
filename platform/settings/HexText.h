// Bytes written as two hexadecimal digits each, as the settings files keep
// binary data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string ToHexText(const std::vector<uint8_t>& bytes);
// False, with `bytes` unchanged, when the text is not pairs of hexadecimal digits.
bool FromHexText(std::string_view text, std::vector<uint8_t>& bytes);
int HexDigitValue(char c);  // -1 for a character that is not a hexadecimal digit

}  // namespace platform
