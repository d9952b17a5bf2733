/*
 * Builds an archive piece by piece in one growing vector. Each call appends at the end and returns
 * the object, so a chain of calls reads in the order of the bytes, and both integer writers go
 * through Put.
 */
#include "tests/support/ArchiveBytes.h"

#include <stdexcept>

namespace testing_support {

ArchiveBytes& ArchiveBytes::Raw(const std::vector<uint8_t>& bytes) {
  m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
  return *this;
}

ArchiveBytes& ArchiveBytes::Chars(const std::string& text) {
  m_bytes.insert(m_bytes.end(), text.begin(), text.end());
  return *this;
}

ArchiveBytes& ArchiveBytes::W16(uint16_t value) { return Put(value, 2); }

ArchiveBytes& ArchiveBytes::W32(uint32_t value) { return Put(value, 4); }

// NewClass("Ab", 1) gives FF FF 01 00 02 00 41 62.
ArchiveBytes& ArchiveBytes::NewClass(const std::string& name, uint16_t schema) {
  return W16(0xFFFF).W16(schema).W16(static_cast<uint16_t>(name.size())).Chars(name);
}

// The top bit marks a reference: index 3 is written as 03 80.
ArchiveBytes& ArchiveBytes::Class(uint16_t index) { return W16(0x8000 | index); }

ArchiveBytes& ArchiveBytes::Text(const std::string& text) {
  if (text.size() >= 0xFF) throw std::length_error("ArchiveBytes::Text takes short texts only");
  m_bytes.push_back(static_cast<uint8_t>(text.size()));
  return Chars(text);
}

// Lowest byte first: 0x1234 in two bytes becomes 34 12.
ArchiveBytes& ArchiveBytes::Put(uint32_t value, int size) {
  for (int i = 0; i < size; ++i) m_bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  return *this;
}

}  // namespace testing_support
