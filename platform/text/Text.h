// Text helpers that stand in for CString and the printf-style formatting the
// program uses everywhere. All text is UTF-8 in std::string.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using StringArray = std::vector<std::string>;

// printf-style formatting into a std::string.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* format, va_list args);

// Case-insensitive comparison of ASCII letters, as CString::CompareNoCase.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

// Blanks are space, tab, CR, LF, VT and FF.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

bool StartsWith(std::string_view text, std::string_view prefix);
bool EndsWith(std::string_view text, std::string_view suffix);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool EndsWithNoCase(std::string_view text, std::string_view suffix);
bool ContainsNoCase(std::string_view text, std::string_view part);

// Position of `part` ignoring case, or std::string::npos.
size_t FindNoCase(std::string_view text, std::string_view part, size_t from = 0);

// Replaces every occurrence of `from` by `to`; returns the number replaced.
int ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// Splits at every separator; empty pieces are kept ("a,,b" gives 3 pieces).
StringArray Split(std::string_view text, char separator);
std::string Join(const StringArray& pieces, std::string_view separator);

// atoi/atof semantics: leading blanks skipped, reading stops at the first
// character that does not fit, and 0 when nothing could be read.
int AtoI(std::string_view text);
double AtoF(std::string_view text);

// Text that is not valid UTF-8 is taken as Windows-1252 and converted.
bool IsValidUtf8(std::string_view text);
std::string ToUtf8FromWindows1252(std::string_view text);
std::string EnsureUtf8(std::string_view text);
// The text in ISO-8859-1 for a document that declares it: each character
// above 0xFF becomes a numeric character reference ("&#8364;").
std::string ToLatin1WithReferences(std::string_view text);
// The text in Windows-1252; a character the code page lacks becomes "?".
std::string ToWindows1252FromUtf8(std::string_view text);

// The first `count` characters of a UTF-8 text (a character is a code point,
// as database column sizes count them); a shorter text whole.
std::string FirstCharacters(std::string_view text, size_t count);
// At most `maxBytes` bytes of a UTF-8 text, cut before a character that would
// not fit whole; a shorter text whole.
std::string FirstBytes(std::string_view text, size_t maxBytes);
// The number of characters (code points) of a UTF-8 text.
size_t CharacterCount(std::string_view text);
// Cuts or pads a UTF-8 text to exactly `width` characters: right-aligned
// keeps the rightmost characters and pads with blanks on the left,
// left-aligned keeps the leftmost and pads on the right.
std::string FitToWidth(std::string_view text, size_t width, bool leftAligned);

}  // namespace platform
