/*
 * Tells timed plays from untimed ones by the clock at the start of the description and cuts that
 * clock off.
 */
#include "soccer/reports/pbp/PbpPlayLine.h"

#include <cctype>

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool UVXSocPbpPlayLine::TakeTimedText(const std::string& description, std::string& text) {
  size_t minutes = 0;
  while (minutes < description.size() && IsDigit(description[minutes])) ++minutes;
  const size_t colon = minutes;
  if (minutes < 2 || colon + 2 >= description.size() || description[colon] != ':' ||
      !IsDigit(description[colon + 1]) || !IsDigit(description[colon + 2]))
    return false;
  // The clock and the blank after it.
  const size_t textStart = colon + 4;
  // In "09:15 Goal" the colon is at 2, so the text starts at 6. A bare "09:15" is still timed,
  // with empty text.
  text = textStart < description.size() ? description.substr(textStart) : std::string();
  return true;
}
