// The right-click menu of a player cell: "Clear Jersey Number" (100) and
// "Keep Jersey Number" (101), one of them checked. The program's menu is a
// QMenu; tests install a scripted one.
#pragma once

#include <QPoint>

class QWidget;

class ITavrixPlayerPopup {
 public:
  enum : int { kClear = 100, kKeep = 101 };

  virtual ~ITavrixPlayerPopup() = default;
  // The command chosen at the point (global coordinates), 0 when dismissed.
  virtual int Track(QWidget* owner, const QPoint& point, int clearChecked) = 0;

  // The installed menu; a QMenu until another is installed.
  static ITavrixPlayerPopup& Get();
  // Returns the one it replaces (null: the QMenu).
  static ITavrixPlayerPopup* Install(ITavrixPlayerPopup* popup);
};
