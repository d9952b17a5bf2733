// The cut of a text at a number of characters (code points), never splitting
// a UTF-8 sequence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The first `maxCharacters` characters of the text, as FirstCharacters gives them.
std::string LimitCharacters(std::string_view text, size_t maxCharacters);

}  // namespace platform
