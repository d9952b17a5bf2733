/*
 * Runs a list's pop-up menu through a replaceable object: Get returns the installed menu, or a
 * QMenu-based one when none is installed.
 */
#include "soccer/ui/lists/SocListMenu.h"

#include <QAction>
#include <QMenu>

namespace {

class CQtListMenu : public IVXSocListMenu {
 public:
  int64_t Track(QWidget* owner, const QPoint& point, const VXSocMenuLines& lines) override {
    QMenu menu(owner);
    for (const SVXSocMenuLine& line : lines) {
      if (line.m_bSeparator) {
        menu.addSeparator();
      } else {
        menu.addAction(QString::fromStdString(line.m_sText))->setData(QVariant::fromValue<qint64>(line.m_nCommand));
      }
    }
    // exec blocks until the menu closes and gives null on dismissal; the action belongs to the
    // local menu, so its command is read before returning.
    const QAction* chosen = menu.exec(point);
    return chosen ? chosen->data().toLongLong() : 0;
  }
};

IVXSocListMenu* g_installed = nullptr;

}  // namespace

IVXSocListMenu& IVXSocListMenu::Get() {
  static CQtListMenu menu;
  return g_installed ? *g_installed : menu;
}

IVXSocListMenu* IVXSocListMenu::Install(IVXSocListMenu* menu) {
  IVXSocListMenu* previous = g_installed;
  // The pointer is not owned, so the menu must outlive its installation; passing null brings back
  // the QMenu.
  g_installed = menu;
  return previous;
}
