// The running log of a status box: when the text it holds and the new text
// reach the box's limit, it keeps only the newest three quarters of the limit.
#pragma once

#include <cstdint>
#include <string>

namespace status_text {

// Cuts `text` to what is to be appended to `shown` in a box of `limit`
// characters. True when the box is to be emptied first: `text` is then the
// whole new content.
bool PrepareAppend(const std::u16string& shown, std::u16string& text, uint32_t limit);

}  // namespace status_text
