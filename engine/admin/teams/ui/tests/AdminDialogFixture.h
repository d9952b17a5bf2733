// Window tests of the team and conference dialogs: the offscreen
// application, an open season with teams, and helpers that drive controls
// as a user would.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "engine/database/teams/testing/TeamsFixture.h"
#include "platform/ui/qt/testing/WidgetDriving.h"
#include "platform/ui/qt/testing/QtTestApp.h"

namespace admin_ui_testing {

template <typename Control>
Control* Find(QWidget& dialog, int id) {
  auto* control = dialog.findChild<Control*>(QString::number(id));
  EXPECT_NE(control, nullptr) << id;
  return control;
}

// Clicks the row of a list, with Ctrl to add it to a selection.
inline void ClickRow(QListWidget* list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QListWidgetItem* item = list->item(row);
  ASSERT_NE(item, nullptr) << row;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(item).center());
}

inline int RowOf(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
  return items.isEmpty() ? -1 : list->row(items.front());
}

// Opens the row's context menu and, once it shows, runs `choose` on it.
inline void ContextMenuOnRow(QListWidget* list, int row, std::function<void(QMenu*)> choose) {
  QTimer::singleShot(50, [choose] {
    testing_support::ProcessEventsUntil([] { return QApplication::activePopupWidget() != nullptr; });
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu) return;
    choose(menu);
    if (menu->isVisible()) menu->close();
  });
  const QPoint point = list->visualItemRect(list->item(row)).center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, list->viewport()->mapToGlobal(point));
  QApplication::sendEvent(list->viewport(), &event);
}

// Activates the menu's action of that text with the keyboard.
inline void ChooseMenuEntry(QMenu* menu, const QString& text) {
  const QList<QAction*> actions = menu->actions();
  for (QAction* action : actions) {
    if (action->isSeparator()) continue;
    QTest::keyClick(menu, Qt::Key_Down);
    if (menu->activeAction() && menu->activeAction()->text() == text) {
      QTest::keyClick(menu, Qt::Key_Return);
      return;
    }
  }
  ADD_FAILURE() << "no menu entry " << text.toStdString();
}

class AdminDialogTest : public teams_testing::TeamsTest {
 protected:
  AdminDialogTest() { testing_support::TestApplication(); }
};

}  // namespace admin_ui_testing
