// Limits on the length of texts that the system cuts: counted in characters
// (code points) or in bytes, never splitting a UTF-8 sequence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

size_t CountCharacters(std::string_view text);
std::string LimitCharacters(std::string_view text, size_t maxCharacters);
std::string LimitBytes(std::string_view text, size_t maxBytes);

}  // namespace platform
