/*
 * Makes one random change to a byte string and returns the changed copy, with the kind, place and
 * extent all drawn from the generator.
 */
#include "tests/support/Mutations.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace testing_support {

std::string Damage(std::string bytes, std::mt19937& random) {
  const auto at = [&](size_t size) { return std::uniform_int_distribution<size_t>(0, size - 1)(random); };
  // Has to come before the first use of `at`, whose upper bound `size - 1` would wrap around for
  // an empty string.
  if (bytes.empty()) return bytes;
  switch (random() % 6) {
    case 0:  // one bit flipped
      bytes[at(bytes.size())] ^= static_cast<char>(1u << (random() % 8));
      break;
    case 1: {  // one byte set to a boundary value
      static constexpr uint8_t kBytes[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
      bytes[at(bytes.size())] = static_cast<char>(kBytes[random() % std::size(kBytes)]);
      break;
    }
    case 2: {  // a 32-bit field set to a boundary value
      static constexpr uint32_t kWords[] = {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x0000FFFFu, 0x00010000u, 0};
      const uint32_t word = kWords[random() % std::size(kWords)];
      const size_t offset = at(bytes.size());
      // Lowest byte first: 0x00010000 is written as 00 00 01 00. Near the end only the bytes that
      // fit are written, so the length stays.
      for (size_t i = 0; i < 4 && offset + i < bytes.size(); ++i) bytes[offset + i] = static_cast<char>(word >> (8 * i));
      break;
    }
    case 3:  // cut short
      bytes.resize(at(bytes.size()));
      break;
    case 4: {  // a stretch removed
      const size_t from = at(bytes.size());
      // Takes 1 to 64 bytes, clipped at the end: with 10 bytes and `from` 8, at most 2 go.
      bytes.erase(from, std::min<size_t>(1 + random() % 64, bytes.size() - from));
      break;
    }
    default: {  // a stretch repeated
      const size_t from = at(bytes.size());
      const size_t count = std::min<size_t>(1 + random() % 64, bytes.size() - from);
      bytes.insert(from, bytes.substr(from, count));
      break;
    }
  }
  return bytes;
}

}  // namespace testing_support
