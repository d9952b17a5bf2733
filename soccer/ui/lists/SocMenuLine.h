// One line of a soccer list's pop-up menu: a command, a label (command 0) or
// a separator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SVXSocMenuLine {
  std::string m_sText;
  // A player id or one of the list's own commands; 0 does nothing.
  int64_t m_nCommand = 0;
  bool m_bSeparator = false;

  static SVXSocMenuLine Separator() { return {{}, 0, true}; }
};

using VXSocMenuLines = std::vector<SVXSocMenuLine>;
