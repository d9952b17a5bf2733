// The windows the central-service commands use beside the frame's: the text
// prompt and the welcome page's message centre.
#pragma once

#include <string>

class ITavrixVentoraWindows {
 public:
  virtual ~ITavrixVentoraWindows() = default;
  // A line of text from the user: TRUE after OK, with the text in `text`.
  virtual int AskForText(const std::string& caption, const std::string& prompt, std::string& text) = 0;
  // Asks the welcome page to show or hide its message centre.
  virtual void ShowHideMessageCenter() = 0;
};
