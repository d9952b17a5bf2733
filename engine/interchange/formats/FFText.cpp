/*
 * Walks UTF-8 text character by character to turn a count of characters into a count of bytes.
 * Both public functions share one walk and differ only in what they do when the text ends first.
 */
#include "engine/interchange/formats/FFText.h"

namespace ff_text {

namespace {

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The bytes taken and the characters found, up to `count`.
size_t Walk(const std::string& text, size_t position, size_t count, size_t& found) {
  // A position at or past the end skips the loop, so the result is 0 bytes with nothing found.
  size_t at = position;
  found = 0;
  while (at < text.size() && found < count) {
    // The first byte is taken whatever it is, so a stray continuation byte counts as a character
    // and the walk cannot stall.
    ++at;
    while (at < text.size() && IsContinuationByte(text[at])) ++at;
    ++found;
  }
  return at - std::min(position, at);
}

}  // namespace

size_t CharactersAt(const std::string& text, size_t position, size_t count) {
  size_t found = 0;
  return Walk(text, position, count, found);
}

size_t WidthAt(const std::string& text, size_t position, size_t count) {
  size_t found = 0;
  const size_t bytes = Walk(text, position, count, found);
  // Each lacking character counts as one byte: "é1" with a count of 5 gives 3 bytes for 2
  // characters, plus 3, so 6.
  return bytes + (count - found);
}

}  // namespace ff_text
