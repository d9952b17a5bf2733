// The one place that writes a text into SQL as a literal, for the rare SQL
// that must carry a value rather than bind it: 'O''Neil'.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The text in single quotes with each single quote doubled.
std::string QuoteSqlText(std::string_view text);

}  // namespace platform
