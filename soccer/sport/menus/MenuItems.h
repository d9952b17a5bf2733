// The items of a pop-up menu: a text and the command that choosing it
// answers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SVXSocMenuItem {
  std::string m_sText;     // empty: a separator
  int64_t m_nCommand = 0;  // 0: choosing the item counts as choosing nothing
  bool m_bEnabled = true;
  bool m_bChecked = false;

  static SVXSocMenuItem Separator() { return {}; }
  bool IsSeparator() const { return m_sText.empty(); }
};

using VXSocMenuItems = std::vector<SVXSocMenuItem>;
