// Word wrap of the four display lines of a player message while the user
// types: when a line reaches its limit, its last (partial) word moves to the
// front of the next line, which first passes its own last word on when it
// has no room. The last line never gives text away: when room is needed
// there and missing, nothing changes.
#pragma once

#include <array>
#include <string>

using MessageLines = std::array<std::string, 4>;

struct SWrapResult {
  MessageLines m_lines;
  int m_nFocusLine = 0;  // the line that has the focus afterwards, from 0
  int m_nCaret = 0;      // the caret in that line
};

// The lines after typing in line `line` (0 to 2) with the caret at `caret`;
// every length is checked against `limit`, the typed line's limit.
SWrapResult WrapMessageLines(const MessageLines& lines, int line, int limit, int caret);
