// Shows a soccer list's pop-up menu and answers the chosen command. The
// program's menu is a QMenu; tests install a scripted one.
#pragma once

#include <QPoint>

#include "soccer/ui/lists/SocMenuLine.h"

class QWidget;

class IVXSocListMenu {
 public:
  virtual ~IVXSocListMenu() = default;
  // The command of the line chosen at the point (global coordinates); 0 when
  // dismissed.
  virtual int64_t Track(QWidget* owner, const QPoint& point, const VXSocMenuLines& lines) = 0;

  // The installed menu; a QMenu until another is installed.
  static IVXSocListMenu& Get();
  // Returns the one it replaces (null: the QMenu).
  static IVXSocListMenu* Install(IVXSocListMenu* menu);
};
