// How the roster editor keeps jerseys: at most two characters, a one-digit
// number stored with a blank in front (" 7"), stepped by keys in the jersey
// field and counted on for a new player, always within 0 to 99.
#pragma once

#include <cstddef>
#include <string>

namespace roster_jersey {

constexpr size_t kMaxLength = 2;
constexpr int kHighest = 99;

// A jersey shorter than two characters gets a blank in front; longer ones
// are left as they are.
std::string Padded(const std::string& number);
// The text read as a number (0 when it is none) plus the step, kept within
// 0 to 99, as "%2d".
std::string Stepped(const std::string& text, int step);
// +1 for "+" and "=", -1 for "-" and "_", 0 for any other key.
int StepOfKey(char key);

}  // namespace roster_jersey
