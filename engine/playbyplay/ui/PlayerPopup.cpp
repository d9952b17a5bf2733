/*
 * Supplies the jersey menu through a replaceable interface, with a built-in Qt menu as the
 * default.
 */
#include "engine/playbyplay/ui/PlayerPopup.h"

#include <QAction>
#include <QMenu>

namespace {

class CMenuPopup : public ITavrixPlayerPopup {
 public:
  int Track(QWidget* owner, const QPoint& point, int clearChecked) override {
    QMenu menu(owner);
    QAction* clear = menu.addAction("Clear Jersey Number");
    QAction* keep = menu.addAction("Keep Jersey Number");
    clear->setCheckable(true);
    keep->setCheckable(true);
    clear->setChecked(clearChecked);
    keep->setChecked(!clearChecked);
    // exec blocks until the menu closes and returns null when it is dismissed, which gives 0.
    QAction* chosen = menu.exec(point);
    return chosen == clear ? kClear : chosen == keep ? kKeep : 0;
  }
};

ITavrixPlayerPopup* g_installed = nullptr;

}  // namespace

ITavrixPlayerPopup& ITavrixPlayerPopup::Get() {
  static CMenuPopup menu;
  return g_installed ? *g_installed : menu;
}

// Returns the previous popup so that a caller can put it back; null restores the built-in menu.
// The pointer is not owned and must outlive its use.
ITavrixPlayerPopup* ITavrixPlayerPopup::Install(ITavrixPlayerPopup* popup) {
  ITavrixPlayerPopup* previous = g_installed;
  g_installed = popup;
  return previous;
}
