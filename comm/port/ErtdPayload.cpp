/*
 * Builds a payload by appending fields to one buffer, with each call returning the object so that
 * fields can be chained. A bad number only clears the validity flag, and the chain runs on; the
 * sender checks the flag at the end.
 */
#include "comm/port/ErtdPayload.h"

#include <algorithm>

CVxCommErtdPayload::CVxCommErtdPayload(size_t reserve) { m_buffer.reserve(reserve); }

// Writes exactly width digits even when the value does not fit: 7 in width 3 gives 007, while 1000
// gives 999 and an invalid payload.
CVxCommErtdPayload& CVxCommErtdPayload::Number(int64_t value, int width) {
  int64_t limit = 1;
  for (int i = 0; i < width; ++i) limit *= 10;
  if (value < 0 || value >= limit) m_bValid = false;
  std::string digits = std::to_string(std::clamp<int64_t>(value, 0, limit - 1));
  digits.insert(0, static_cast<size_t>(width) - std::min(digits.size(), static_cast<size_t>(width)), '0');
  return Bytes(digits.data(), digits.size());
}

CVxCommErtdPayload& CVxCommErtdPayload::Text(const std::string& text, int width) {
  const size_t count = std::min(text.size(), static_cast<size_t>(width));
  Bytes(text.data(), count);
  return Blanks(width - static_cast<int>(count));
}

CVxCommErtdPayload& CVxCommErtdPayload::Char(const std::string& text) {
  return Byte(text.empty() ? ' ' : text[0]);
}

CVxCommErtdPayload& CVxCommErtdPayload::Blanks(int count) {
  m_buffer.insert(m_buffer.end(), static_cast<size_t>(std::max(count, 0)), ' ');
  return *this;
}

CVxCommErtdPayload& CVxCommErtdPayload::Byte(char byte) {
  m_buffer.push_back(byte);
  return *this;
}

CVxCommErtdPayload& CVxCommErtdPayload::Bytes(const char* bytes, size_t count) {
  m_buffer.insert(m_buffer.end(), bytes, bytes + count);
  return *this;
}
