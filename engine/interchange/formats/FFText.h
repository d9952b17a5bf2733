// Text helpers of the format reader: widths count characters of UTF-8 text.
#pragma once

#include <cstddef>
#include <string>

namespace ff_text {

// The bytes of at most `count` characters from the position.
size_t CharactersAt(const std::string& text, size_t position, size_t count);
// The bytes a width of `count` characters takes from the position: past the
// end of the text by the characters it lacks.
size_t WidthAt(const std::string& text, size_t position, size_t count);

}  // namespace ff_text
