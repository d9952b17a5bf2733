#include "engine/admin/notes/WordWrap.h"

#include <algorithm>

namespace {

constexpr int kLastLine = 3;

int Length(const std::string& text) { return static_cast<int>(text.size()); }

// Makes room for `needed` characters in line `line` by moving its last word
// and a blank to the front of the next line, word by word, the next line
// first making room in the same way. False, with the lines as they may be
// half changed, when the last line would have to give text away.
bool MakeRoom(MessageLines& lines, int line, int needed, int limit) {
  while (Length(lines[line]) + needed > limit) {
    if (line == kLastLine || lines[line].empty()) return false;
    const std::string& text = lines[line];
    const size_t blank = text.rfind(' ');
    const std::string word = (blank == std::string::npos ? text : text.substr(blank + 1)) + " ";
    const std::string kept = blank == std::string::npos ? std::string() : text.substr(0, blank);
    if (!MakeRoom(lines, line + 1, Length(word), limit)) return false;
    lines[line + 1] = word + lines[line + 1];
    lines[line] = kept;
  }
  return true;
}

}  // namespace

SWrapResult WrapMessageLines(const MessageLines& lines, int line, int limit, int caret) {
  SWrapResult result{lines, line, caret};
  const std::string& current = lines[line];
  if (Length(current) < limit) return result;
  const size_t blank = current.rfind(' ');
  if (blank == std::string::npos) {
    result.m_nFocusLine = line + 1;
    result.m_nCaret = 0;
    return result;
  }
  std::string word = current.substr(blank + 1);
  if (caret < limit) word += " ";
  MessageLines changed = lines;
  if (!MakeRoom(changed, line + 1, Length(word), limit)) return result;
  changed[line + 1] = word + changed[line + 1];
  changed[line] = current.substr(0, blank);
  result.m_lines = changed;
  if (caret >= limit) {
    result.m_nFocusLine = line + 1;
    result.m_nCaret = Length(word);
  } else {
    result.m_nCaret = std::min(caret, Length(changed[line]));
  }
  return result;
}
