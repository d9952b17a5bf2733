// Archive bytes written out by hand, for golden files and damaged inputs:
// little-endian integers, class tags and short counted texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

class ArchiveBytes {
 public:
  ArchiveBytes& Raw(const std::vector<uint8_t>& bytes);
  // The characters alone, without a length.
  ArchiveBytes& Chars(const std::string& text);
  ArchiveBytes& W16(uint16_t value);
  ArchiveBytes& W32(uint32_t value);
  // The new-class tag: 0xFFFF, the schema, the name's length, the name.
  ArchiveBytes& NewClass(const std::string& name, uint16_t schema);
  // A reference to the class numbered index.
  ArchiveBytes& Class(uint16_t index);
  // A text of up to 254 bytes after its one-byte length; longer texts throw
  // std::length_error, since their length takes a longer form.
  ArchiveBytes& Text(const std::string& text);

  std::vector<uint8_t> Get() const { return m_bytes; }

 private:
  ArchiveBytes& Put(uint32_t value, int size);

  std::vector<uint8_t> m_bytes;
};

}  // namespace testing_support
