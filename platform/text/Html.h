// Text for HTML pages.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text with & < > " and ' written as character references, so that a
// name shown in a page never becomes markup.
std::string EscapeHtml(std::string_view text);

}  // namespace platform
