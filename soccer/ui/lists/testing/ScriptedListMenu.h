// A pop-up menu of the soccer lists that keeps the lines of every menu
// shown and chooses the line whose text the test names (none: dismissed).
// It is installed while it lives.
#pragma once

#include <string>
#include <vector>

#include "soccer/ui/menu/PopupMenu.h"

class CScriptedListMenu : public IVXSocPopupMenu {
 public:
  CScriptedListMenu() : m_pPrevious(Install(this)) {}
  ~CScriptedListMenu() override { Install(m_pPrevious); }
  CScriptedListMenu(const CScriptedListMenu&) = delete;
  CScriptedListMenu& operator=(const CScriptedListMenu&) = delete;

  int64_t Track(QWidget*, const QPoint&, const VXSocMenuItems& lines) override {
    std::vector<std::string> texts;
    int64_t chosen = 0;
    for (const SVXSocMenuItem& line : lines) {
      texts.push_back(line.IsSeparator() ? "-" : line.m_sText);
      if (!line.IsSeparator() && !m_sChoice.empty() && line.m_sText == m_sChoice) chosen = line.m_nCommand;
    }
    m_shown.push_back(texts);
    return chosen;
  }

  // The text of the line to choose; empty dismisses the menu.
  std::string m_sChoice;
  // The lines of each menu shown, separators as "-".
  std::vector<std::vector<std::string>> m_shown;

 private:
  IVXSocPopupMenu* m_pPrevious;
};
