// Jet's Format function: named formats ("Fixed", "Percent", "Short Date"...)
// and custom number (0 # . , % E+, sections for positive;negative;zero) and
// date formats (d m y h n s, AM/PM).
#pragma once

#include <string>

#include "platform/db/DbValue.h"

namespace platform::jet {

// The value formatted; null stays null.
DbValue FormatValue(const DbValue& value, const std::string& format);

}  // namespace platform::jet
