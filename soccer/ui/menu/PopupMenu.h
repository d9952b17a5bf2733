// The soccer windows' pop-up menus (the field's quick-entry menus, the lists'
// play and statistics menus): a list of items that answers the command of
// the chosen one. The program's menu is a QMenu; tests install a scripted one.
#pragma once

#include <QPoint>
#include <cstdint>

#include "soccer/sport/menus/MenuItems.h"

class QWidget;

class IVXSocPopupMenu {
 public:
  virtual ~IVXSocPopupMenu() = default;
  // The command of the item chosen at the point (global coordinates); 0 when
  // the menu is dismissed.
  virtual int64_t Track(QWidget* owner, const QPoint& point, const VXSocMenuItems& items) = 0;

  // The installed menu; a QMenu until another is installed.
  static IVXSocPopupMenu& Get();
  // Returns the one it replaces (null: the QMenu).
  static IVXSocPopupMenu* Install(IVXSocPopupMenu* menu);
};
