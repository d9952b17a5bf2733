/*
 * Shows a soccer menu as a modal QMenu, or through whichever replacement is installed.
 */
#include "soccer/ui/menu/PopupMenu.h"

#include <QAction>
#include <QMenu>

namespace {

class CQtPopupMenu : public IVXSocPopupMenu {
 public:
  int64_t Track(QWidget* owner, const QPoint& point, const VXSocMenuItems& items) override {
    QMenu menu(owner);
    for (const SVXSocMenuItem& item : items) {
      if (item.IsSeparator()) {
        menu.addSeparator();
        continue;
      }
      QAction* action = menu.addAction(QString::fromStdString(item.m_sText));
      // The command travels with the action, so the chosen action alone gives the answer.
      action->setData(QVariant::fromValue<qint64>(item.m_nCommand));
      action->setEnabled(item.m_bEnabled);
      action->setCheckable(item.m_bChecked);
      action->setChecked(item.m_bChecked);
    }
    const QAction* chosen = menu.exec(point);
    // A dismissed menu and an item with command 0 give the same answer.
    return chosen ? chosen->data().toLongLong() : 0;
  }
};

IVXSocPopupMenu* g_installed = nullptr;

}  // namespace

IVXSocPopupMenu& IVXSocPopupMenu::Get() {
  static CQtPopupMenu menu;
  return g_installed ? *g_installed : menu;
}

// Takes no ownership; the caller keeps the menu alive and reinstalls the returned one.
IVXSocPopupMenu* IVXSocPopupMenu::Install(IVXSocPopupMenu* menu) {
  IVXSocPopupMenu* previous = g_installed;
  g_installed = menu;
  return previous;
}
