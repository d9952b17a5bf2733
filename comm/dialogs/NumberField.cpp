/*
 * Parses a trimmed decimal text strictly, refusing leftovers and overflow.
 */
#include "comm/dialogs/NumberField.h"

#include <charconv>

std::optional<long long> ReadNumberField(const std::string& text) {
  size_t begin = text.find_first_not_of(' ');
  if (begin == std::string::npos) return std::nullopt;
  const size_t end = text.find_last_not_of(' ') + 1;
  // from_chars accepts a minus but no plus, so the plus is stepped over here.
  if (text[begin] == '+') ++begin;
  long long value = 0;
  const auto [last, error] = std::from_chars(text.data() + begin, text.data() + end, value);
  if (error != std::errc() || last != text.data() + end) return std::nullopt;
  return value;
}
