/*
 * Brings jerseys into their stored form: "7" padded becomes " 7", and " 9" stepped by 1 becomes
 * "10".
 */
#include "engine/admin/teams/RosterJersey.h"

#include <algorithm>

#include "platform/text/Text.h"

namespace roster_jersey {

std::string Padded(const std::string& number) { return number.size() < kMaxLength ? " " + number : number; }

std::string Stepped(const std::string& text, int step) {
  // Clamped after stepping, so 99 plus 1 stays 99.
  const int value = std::clamp(platform::AtoI(text) + step, 0, kHighest);
  return platform::Format("%2d", value);
}

int StepOfKey(char key) {
  if (key == '+' || key == '=') return 1;
  if (key == '-' || key == '_') return -1;
  return 0;
}

}  // namespace roster_jersey
