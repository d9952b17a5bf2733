// The quick-entry menus that a click on the field opens in the play entry
// bar: a list of items, the first of them the menu's title, that answers the
// command of the chosen item. The program's menu is a QMenu; tests install a
// scripted one.
#pragma once

#include <QPoint>
#include <string>
#include <vector>

class QWidget;

struct SVXSocMenuItem {
  std::string m_sText;  // empty: a separator
  int m_nCommand = 0;   // 0: choosing the item counts as choosing nothing
  bool m_bEnabled = true;
  bool m_bChecked = false;

  static SVXSocMenuItem Separator() { return {}; }
  bool IsSeparator() const { return m_sText.empty(); }
};

class IVXSocFieldMenu {
 public:
  virtual ~IVXSocFieldMenu() = default;
  // The command of the item chosen at the point (global coordinates); 0 when
  // the menu is dismissed.
  virtual int Track(QWidget* owner, const QPoint& point, const std::vector<SVXSocMenuItem>& items) = 0;

  // The installed menu; a QMenu until another is installed.
  static IVXSocFieldMenu& Get();
  // Returns the one it replaces (null: the QMenu).
  static IVXSocFieldMenu* Install(IVXSocFieldMenu* menu);
};
