/*
 * Reduces typed jerseys to their comparison form and checks whether a typed text is acceptable.
 */
#include "engine/foundation/types/JerseyNumber.h"

#include <algorithm>

#include "platform/text/Text.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string TJerseyNumber::StripTrivialChars() const {
  std::string text = platform::Trim(*this);
  // A text without a digit 1 to 9 keeps all its zeros.
  for (;;) {
    size_t zero = text.find('0');
    size_t digit = text.find_first_of("123456789");
    // Erases only zeros ahead of the first digit 1 to 9: "007" becomes "7" and "A07" becomes "A7",
    // while "10" and "00" stay.
    if (zero == std::string::npos || digit == std::string::npos || zero > digit) return text;
    text.erase(zero, 1);
  }
}

bool TJerseyNumber::IsValid() const {
  if (empty()) return false;
  if (compare(kTeamJersey) == 0) return true;
  return size() <= 2 && std::any_of(begin(), end(), IsDigit);
}
