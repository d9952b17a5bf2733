// The range check of the Data Lengths fields: whole numbers from 0 to 50, with
// the texts of the framework's own checks.
#pragma once

#include <string>

struct UTavrixDataLengths {
  static constexpr int kMinimum = 0;
  static constexpr int kMaximum = 50;

  // "" with the value when the text is a length in range, else the message
  // that says why not.
  static std::string Check(const std::string& text, int& value);
};
