// The program's pop-up menu: a QMenu of the items that answers the command
// of the chosen one.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "platform/ui/qt/testing/QtTestApp.h"
#include "soccer/ui/menu/PopupMenu.h"

namespace {

TEST(PopupMenuTest, TheQMenuShowsTheItemsAndAnswersTheChosenCommand) {
  testing_support::TestApplication();
  QWidget owner;
  owner.show();
  const std::vector<SVXSocMenuItem> items = {{"Shot By:", 0},
                                             SVXSocMenuItem::Separator(),
                                             {"Kick", 1, true, true},
                                             {"Penalty Kick", 3, false, false},
                                             SVXSocMenuItem::Separator(),
                                             {"7 Al Adams", 1000}};
  std::vector<std::string> shown;
  // Track holds the test in the menu's own event loop until the menu closes, so the zero timer
  // must be queued before the call. It fires once the popup is up, while the locals it captures by
  // reference are still alive.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* player = nullptr;
    for (QAction* action : menu->actions()) {
      // Each action becomes one string, so a single comparison covers text, order, enabled state
      // and check mark.
      shown.push_back(action->isSeparator() ? "-"
                                            : action->text().toStdString() + (action->isEnabled() ? "" : " (off)") +
                                                  (action->isChecked() ? " (x)" : ""));
      if (action->text() == "7 Al Adams") player = action;
    }
    ASSERT_NE(player, nullptr);
    menu->setActiveAction(player);
    // The picture has to come before the Return key, which chooses the active action and closes
    // the menu.
    EXPECT_FALSE(
        testing_support::SaveScreenshot(*menu, "PopupMenuTest.TheQMenuShowsTheItemsAndAnswersTheChosenCommand").empty());
    QTest::keyClick(menu, Qt::Key_Return);
  });
  EXPECT_EQ(IVXSocPopupMenu::Get().Track(&owner, owner.mapToGlobal(QPoint(10, 10)), items), 1000);
  EXPECT_EQ(shown, (std::vector<std::string>{"Shot By:", "-", "Kick (x)", "Penalty Kick (off)", "-", "7 Al Adams"}));

  // Dismissed: no command.
  QTimer::singleShot(0, [] {
    // Closing without a choice must give 0. Had no one closed the menu, Track would not return and
    // the test would hang.
    if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
  });
  EXPECT_EQ(IVXSocPopupMenu::Get().Track(&owner, owner.mapToGlobal(QPoint(10, 10)), items), 0);
}

}  // namespace
