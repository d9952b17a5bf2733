#include "engine/foundation/types/Time.h"

#include <cstdlib>

#include "engine/foundation/types/Saturated.h"

VX_IMPLEMENT_SERIAL(TTime, platform::CObject, platform::VERSIONABLE_SCHEMA | 3);

namespace {

// strtol on a 32-bit long: out-of-range values stop at the limits.
int64_t ParseNumber(const std::string& text) { return SaturatedInt32(std::strtol(text.c_str(), nullptr, 10)); }

// A number with a leading "0" when it has one character.
std::string TwoCharacters(int64_t number) {
  std::string text = std::to_string(number);
  return text.size() == 1 ? "0" + text : text;
}

}  // namespace

TTime::TTime(const std::string& text, int32_t maximum) {
  std::string minutes, seconds;
  size_t separator = text.find_first_of(":;,./-");
  if (separator != std::string::npos) {
    minutes = text.substr(0, separator);
    seconds = text.substr(separator + 1);
  } else if (text.size() >= 3) {
    minutes = text.substr(0, text.size() - 2);
    seconds = text.substr(text.size() - 2);
  } else {
    minutes = "00";
    seconds = text;
  }
  // A time beyond the 32-bit range stops at its limits rather than wrapping.
  m_seconds = SaturatedInt32(ParseNumber(minutes) * 60 + ParseNumber(seconds));
  if (maximum >= 1 && m_seconds > maximum) m_seconds = maximum;
}

void TTime::Serialize(platform::CArchive& archive) {
  if (archive.IsStoring())
    archive << m_seconds;
  else
    archive >> m_seconds;
}

std::string TTime::GetFormattedTime(char separator) const {
  std::string minutes = TwoCharacters(m_seconds / 60);
  std::string seconds = TwoCharacters(std::abs(int64_t{m_seconds}) % 60);
  if (separator == '\'') return minutes + "'" + seconds + "\"";
  return minutes + separator + seconds;
}

std::string TTime::GetTimeString() const {
  return TwoCharacters(m_seconds / 60) + TwoCharacters(m_seconds % 60);
}
