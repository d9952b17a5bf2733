// Answers pop-up menus for tests: it keeps every menu shown (its items'
// texts, "-" for a separator, " (off)" after a disabled item, " (x)" after a
// checked one) and answers each with the item of the next queued answer, or
// of the standing choice when none is queued: the item of that text, else
// the first that begins with it ("" or an unknown text dismisses the menu).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "soccer/sport/menus/MenuItems.h"

class CVXSocMenuScript {
 public:
  // The command of the answer to the menu; 0 when dismissed.
  int64_t Answer(const VXSocMenuItems& items) {
    std::vector<std::string> shown;
    for (const SVXSocMenuItem& item : items)
      shown.push_back(item.IsSeparator() ? "-"
                                         : item.m_sText + (item.m_bEnabled ? "" : " (off)") +
                                               (item.m_bChecked ? " (x)" : ""));
    m_menus.push_back(shown);
    std::string answer = m_sChoice;
    if (!m_answers.empty()) {
      answer = m_answers.front();
      m_answers.pop_front();
    }
    if (answer.empty()) return 0;
    for (const SVXSocMenuItem& item : items)
      if (!item.IsSeparator() && item.m_sText == answer) return item.m_nCommand;
    for (const SVXSocMenuItem& item : items)
      if (!item.IsSeparator() && item.m_sText.rfind(answer, 0) == 0) return item.m_nCommand;
    return 0;
  }

  // The titles (first items) of the menus shown, in order.
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const auto& menu : m_menus) titles.push_back(menu.empty() ? "" : menu.front());
    return titles;
  }

  // The answers to the next menus, in order.
  std::deque<std::string> m_answers;
  // The answer to every menu once the queue is empty; empty dismisses.
  std::string m_sChoice;
  // The items of each menu shown.
  std::vector<std::vector<std::string>> m_menus;
};
