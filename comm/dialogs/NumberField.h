// The number in a dialog's number field: a whole number with blanks around
// it, digits read without the user's locale; nothing for any other text.
#pragma once

#include <optional>
#include <string>

std::optional<long long> ReadNumberField(const std::string& text);
