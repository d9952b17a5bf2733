/*
 * Shows a list of items as a QMenu at a given point and answers the chosen command, or hands the
 * job to an installed replacement.
 */
#include "soccer/ui/entry/FieldMenu.h"

#include <QAction>
#include <QMenu>

namespace {

class CQtFieldMenu : public IVXSocFieldMenu {
 public:
  int Track(QWidget* owner, const QPoint& point, const std::vector<SVXSocMenuItem>& items) override {
    QMenu menu(owner);
    for (const SVXSocMenuItem& item : items) {
      if (item.IsSeparator()) {
        menu.addSeparator();
        continue;
      }
      QAction* action = menu.addAction(QString::fromStdString(item.m_sText));
      action->setData(item.m_nCommand);
      action->setEnabled(item.m_bEnabled);
      // Only a checked item is made checkable, so the others show no empty check mark.
      action->setCheckable(item.m_bChecked);
      action->setChecked(item.m_bChecked);
    }
    const QAction* chosen = menu.exec(point);
    return chosen ? chosen->data().toInt() : 0;
  }
};

// Not owned: whoever installs a menu must keep it alive until it is replaced.
IVXSocFieldMenu* g_installed = nullptr;

}  // namespace

IVXSocFieldMenu& IVXSocFieldMenu::Get() {
  static CQtFieldMenu menu;
  return g_installed ? *g_installed : menu;
}

IVXSocFieldMenu* IVXSocFieldMenu::Install(IVXSocFieldMenu* menu) {
  IVXSocFieldMenu* previous = g_installed;
  g_installed = menu;
  return previous;
}
