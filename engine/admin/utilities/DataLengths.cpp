/*
 * Turns the text of a length field into a number, or answers with the message to show and leaves
 * the caller's value untouched.
 */
#include "engine/admin/utilities/DataLengths.h"

#include <cerrno>
#include <cstdlib>

#include "platform/text/Text.h"

std::string UTavrixDataLengths::Check(const std::string& text, int& value) {
  const std::string trimmed = platform::Trim(text);
  char* end = nullptr;
  errno = 0;
  const long number = std::strtol(trimmed.c_str(), &end, 10);
  // For an empty text strtol leaves end on the terminator, just as after a full parse, so
  // emptiness needs its own test; "12a" stops at the "a".
  if (trimmed.empty() || *end != '\0' || errno == ERANGE) return "Please enter an integer.";
  if (number < kMinimum || number > kMaximum)
    return platform::Format("Please enter an integer between %d and %d.", kMinimum, kMaximum);
  value = static_cast<int>(number);
  return {};
}
