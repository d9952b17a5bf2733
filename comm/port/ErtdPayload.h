// The payload of one enhanced-RTD packet as it is put together field by
// field: zero-padded numbers that must fit their width, texts cut or padded
// with blanks, and raw bytes. A number that does not fit spoils the payload,
// and the sender then sends nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CVxCommErtdPayload {
 public:
  explicit CVxCommErtdPayload(size_t reserve = 200);

  CVxCommErtdPayload& Number(int64_t value, int width);
  CVxCommErtdPayload& Text(const std::string& text, int width);
  // The first character of the text, a blank when it is empty.
  CVxCommErtdPayload& Char(const std::string& text);
  CVxCommErtdPayload& Blanks(int count);
  CVxCommErtdPayload& Byte(char byte);
  CVxCommErtdPayload& Bytes(const char* bytes, size_t count);

  bool IsValid() const { return m_bValid; }
  const std::vector<char>& Bytes() const { return m_buffer; }

 private:
  std::vector<char> m_buffer;
  bool m_bValid = true;
};
