/*
 * Builds new strings for formatting, ASCII case folding, trimming, searching, splitting and
 * conversion between UTF-8 and two single-byte encodings. The case-insensitive searches come down
 * to CompareNoCase, which folds only A to Z, so the bytes of multi-byte characters must match
 * exactly. Both converters out of UTF-8 first pass their input through EnsureUtf8, because
 * ForEachCodePoint reads continuation bytes without a bounds check. The functions that cut or
 * count characters only look for continuation bytes and do not validate.
 */
#include "platform/text/Text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::string FormatV(const char* format, va_list args) {
  va_list copy;
  // The first vsnprintf uses up the list it is given, so it gets a copy and args stays fresh for a
  // second pass.
  va_copy(copy, args);
  char small[256];
  int length = std::vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (length < 0) return {};
  // The length leaves out the terminator, so 255 characters still fit the buffer and 256 take the
  // second pass.
  if (static_cast<size_t>(length) < sizeof small) return std::string(small, length);
  // One byte more than the text, for the terminator vsnprintf writes; the resize below drops it
  // again.
  std::string result(static_cast<size_t>(length) + 1, '\0');
  std::vsnprintf(result.data(), result.size(), format, args);
  result.resize(length);
  return result;
}

std::string Format(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string result = FormatV(format, args);
  va_end(args);
  return result;
}

static char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
static char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }

int CompareNoCase(std::string_view a, std::string_view b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Held as unsigned char so that bytes from 0x80 up sort after ASCII even where char is signed.
    unsigned char x = LowerAscii(a[i]), y = LowerAscii(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  // With the common part equal, the shorter text sorts first: "abc" comes before "ABCD".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperAscii(c);
  return result;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = LowerAscii(c);
  return result;
}

static bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A byte that continues a UTF-8 sequence rather than starting a character.
static bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::string TrimLeft(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && IsBlank(text[start])) ++start;
  return std::string(text.substr(start));
}

std::string TrimRight(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) { return TrimLeft(TrimRight(text)); }

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr stops at the end of the text, so a text shorter than the prefix simply compares
  // unequal.
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  // The size test must come first: without it the subtraction would wrap and substr would throw.
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() &&
         EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

size_t FindNoCase(std::string_view text, std::string_view part, size_t from) {
  // An empty part is found at the starting position itself, even at the very end of the text, but
  // not beyond it.
  if (part.empty()) return from <= text.size() ? from : std::string::npos;
  for (size_t i = from; i + part.size() <= text.size(); ++i)
    if (EqualsNoCase(text.substr(i, part.size()), part)) return i;
  return std::string::npos;
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
  return FindNoCase(text, part) != std::string::npos;
}

int ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return 0;
  int count = 0;
  // The search resumes behind the inserted text, so replacing "a" by "aa" ends and a replacement
  // is not replaced again. Neither view may point into the text, which changes under them.
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
    text.replace(pos, from.size(), to);
    ++count;
  }
  return count;
}

StringArray Split(std::string_view text, char separator) {
  StringArray pieces;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(separator, start);
    // The last piece runs to the end of the text. An empty text therefore gives one empty piece,
    // and a trailing separator adds an empty piece.
    pieces.emplace_back(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return pieces;
}

std::string Join(const StringArray& pieces, std::string_view separator) {
  std::string result;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i) result += separator;
    result += pieces[i];
  }
  return result;
}

int AtoI(std::string_view text) {
  // atoi needs a terminator, which a view does not promise; the copy supplies it.
  std::string copy(text);
  return std::atoi(copy.c_str());
}

double AtoF(std::string_view text) {
  std::string copy(text);
  return std::atof(copy.c_str());
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = text[i];
    // The high bits of the lead byte tell how many bytes follow; -1 marks a byte that cannot start
    // a character, such as a stray continuation byte.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // 0xC0 and 0xC1 could only start two-byte forms of ASCII characters, which UTF-8 forbids.
    if (extra < 0 || (extra == 1 && c < 0xC2)) return false;
    // A sequence cut off by the end of the text is refused before its bytes are read: for E2 82
    // alone, 0 + 2 reaches the size 2.
    if (i + static_cast<size_t>(extra) >= text.size() && extra > 0) return false;
    for (int k = 1; k <= extra; ++k)
      if (!IsContinuationByte(text[i + k])) return false;
    i += extra + 1;
  }
  return true;
}

namespace {

// Code points of 0x80..0x9F in Windows-1252; 0 where the code page has none.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// Calls `take` with each code point of a valid UTF-8 text.
template <typename Take>
void ForEachCodePoint(std::string_view utf8, Take take) {
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The shifted mask keeps the payload bits of the lead byte: five, four or three of them for
    // one, two or three further bytes. For E2 82 AC the code goes from 0x2 to 0x82 to 0x20AC.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += static_cast<size_t>(extra) + 1;
    take(code);
  }
}

}  // namespace

std::string ToUtf8FromWindows1252(std::string_view text) {
  const auto& kHigh = kWindows1252High;
  std::string result;
  result.reserve(text.size());
  for (unsigned char c : text) {
    char32_t code = c;
    // A byte the code page leaves undefined keeps its own value, so 0x81 becomes U+0081 and no
    // byte is lost. The largest code in the table is 0x2122, so three bytes of UTF-8 are enough
    // below.
    if (c >= 0x80 && c < 0xA0) code = kHigh[c - 0x80] ? kHigh[c - 0x80] : c;
    if (code < 0x80) {
      result += char(code);
    } else if (code < 0x800) {
      result += char(0xC0 | (code >> 6));
      result += char(0x80 | (code & 0x3F));
    } else {
      result += char(0xE0 | (code >> 12));
      result += char(0x80 | ((code >> 6) & 0x3F));
      result += char(0x80 | (code & 0x3F));
    }
  }
  return result;
}

std::string EnsureUtf8(std::string_view text) {
  return IsValidUtf8(text) ? std::string(text) : ToUtf8FromWindows1252(text);
}

std::string ToLatin1WithReferences(std::string_view text) {
  const std::string utf8 = EnsureUtf8(text);
  std::string result;
  result.reserve(utf8.size());
  ForEachCodePoint(utf8, [&result](char32_t code) {
    // ISO-8859-1 bytes equal the first 256 code points, so these need no table. An ampersand
    // already in the text passes unchanged, which keeps existing references intact.
    if (code <= 0xFF) {
      result += static_cast<char>(code);
    } else {
      result += "&#" + std::to_string(static_cast<uint32_t>(code)) + ";";
    }
  });
  return result;
}

std::string ToWindows1252FromUtf8(std::string_view text) {
  const std::string utf8 = EnsureUtf8(text);
  std::string result;
  result.reserve(utf8.size());
  ForEachCodePoint(utf8, [&result](char32_t code) {
    // The range 0x80 to 0x9F is left out because Windows-1252 puts other characters there. Those
    // are searched in the table, where the index gives the byte: U+20AC is at index 0 and becomes
    // 0x80.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
      result += static_cast<char>(code);
      return;
    }
    for (int i = 0; i < 32; ++i) {
      if (code != 0 && kWindows1252High[i] == code) {
        result += static_cast<char>(0x80 + i);
        return;
      }
    }
    result += '?';
  });
  return result;
}

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (char c : text) count += !IsContinuationByte(c);
  return count;
}

std::string FirstCharacters(std::string_view text, size_t count) {
  size_t end = 0;
  for (size_t taken = 0; end < text.size() && taken < count; ++taken) {
    // The first byte is taken untested, so the loop advances even when the text starts with a
    // continuation byte.
    ++end;
    while (end < text.size() && IsContinuationByte(text[end])) ++end;
  }
  return std::string(text.substr(0, end));
}

std::string FirstBytes(std::string_view text, size_t maxBytes) {
  if (text.size() <= maxBytes) return std::string(text);
  // text[end] is the first byte left out; while it continues a character, the cut would split that
  // character. For "a" and a euro sign with a limit of 3, end moves from 3 to 1 and "a" remains.
  size_t end = maxBytes;
  while (end > 0 && IsContinuationByte(text[end])) --end;
  return std::string(text.substr(0, end));
}

std::string FitToWidth(std::string_view text, size_t width, bool leftAligned) {
  const size_t count = CharacterCount(text);
  if (count > width) {
    // The right-aligned cut measures the bytes of the leading characters to drop and starts behind
    // them: five characters at width 3 skip the first two.
    return leftAligned ? FirstCharacters(text, width)
                       : std::string(text.substr(FirstCharacters(text, count - width).size()));
  }
  const std::string padding(width - count, ' ');
  return leftAligned ? std::string(text) + padding : padding + std::string(text);
}

}  // namespace platform
