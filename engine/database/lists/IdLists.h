// Identifier lists as texts: the form in which dialogs keep a selection of
// competitions or teams in a setting ("12,7,30").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/Text.h"

// Empties the array and fills it with the numbers between the separators;
// empty pieces (leading, trailing or doubled separators) add nothing, so
// "12,,34," gives 12 and 34. A piece that is not a number gives 0.
void LoadDWordIdArrayFromString(std::vector<uint32_t>& ids, const std::string& text, const std::string& separator);
// The ids written as signed numbers, joined with the separator.
std::string BuildCompIdArrayString(const std::vector<uint32_t>& ids, const std::string& separator);
std::string BuildStringFromArray(const platform::StringArray& texts, const std::string& separator);
