// The line of a play in the play-by-play pages: the play's description
// without its leading clock. Only timed plays have one, so line-ups and the
// ends of periods and of the game have no line.
#pragma once

#include <string>

class UVXSocPbpPlayLine {
 public:
  // True when the description begins with a clock (two or more digits, ':'
  // and two digits, as from the hundredth minute on); `text` is then what
  // follows the clock and its blank.
  static bool TakeTimedText(const std::string& description, std::string& text);
};
