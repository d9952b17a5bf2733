/*
 * Drives the live-output dialogs, the grid and both toolbars as real widgets, with mouse and key
 * events. Controls are found by their numbers as object names, and results are checked in the
 * widgets, in saved items and registry values, and in the fixture's records of requests, posted
 * messages and prompts. Menus and modal dialogs block the call that opens them, so the code that
 * answers them is queued beforehand. Screenshots are saved along the way.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "engine/database/records/DBBase.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/liveoutputs/QuickDisplayCtrl.h"
#include "engine/liveoutputs/testing/quickdisplay/QuickDisplayFixture.h"
#include "engine/liveoutputs/ui/DlgMessaging.h"
#include "engine/liveoutputs/ui/DlgQuickDisplay.h"
#include "engine/liveoutputs/ui/DlgQuickDisplayItemCfg.h"
#include "engine/liveoutputs/ui/ListCtrlQuickDisplay.h"
#include "engine/liveoutputs/ui/QuickDisplayToolbar.h"
#include "engine/liveoutputs/ui/RTDFreezeToolbar.h"
#include "engine/ui/dialogs/DialogHeader.h"
#include "platform/ui/qt/testing/QtTestApp.h"
#include "platform/ui/qt/testing/WidgetDriving.h"

namespace {

using testing_support::FindControl;
using Ctrl = CTavrixQuickDisplayCtrl;
using Cfg = CTavrixQdItemCfgCtrl;
using Item = CTavrixQuickDisplayItem;

// Runs `action` on the next popup menu once it shows.
void OnNextPopup(std::function<void(QWidget*)> action) {
  // QMenu::exec blocks its caller but runs an event loop, so a timer can still act. It looks every
  // 10 ms until a popup is visible and belongs to the application in the meantime.
  auto* timer = new QTimer(&testing_support::TestApplication());
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    QWidget* popup = QApplication::activePopupWidget();
    if (!popup || !popup->isVisible()) return;
    // Stopped before the action runs, since the action may open another event loop in which the
    // timer would fire again. Deletion is deferred because this lambda belongs to the timer's own
    // connection.
    timer->stop();
    timer->deleteLater();
    action(popup);
  });
  timer->start(10);
}

class QuickDisplayWindowsTest : public quickdisplay_testing::QuickDisplayTest {
 protected:
  QuickDisplayWindowsTest() { m_prompt->Clear(); }
  // The flag is static and outlives the test, so it is reset here even when a test fails while
  // output is frozen.
  ~QuickDisplayWindowsTest() override { ITavrixDBBase::SetPausedFlag(0); }

  static std::string Shot(const char* name) { return std::string("QuickDisplayWindowsTest.") + name; }
  // Clicks the grid's cell.
  static void ClickCell(CTavrixListCtrlQuickDisplay& grid, int row, int column, Qt::MouseButton button) {
    // The rectangle is in viewport coordinates, so the click must go to the viewport and not to
    // the grid widget. The cell has to be scrolled into view.
    const QRect cell = grid.visualItemRect(grid.item(row, column));
    QTest::mouseClick(grid.viewport(), button, {}, cell.center());
  }

  QApplication& m_app = testing_support::TestApplication();
};

// Stored mode 1 checks "Same Machine"; choosing "Different Machine" and OK stores 0 and tells the
// frame once.
TEST_F(QuickDisplayWindowsTest, MessagingShowsTheStoredModeAndStoresTheChoice) {
  int stored = 1;
  CVxRegistry().SetVXTIMessageMode(&stored);
  CTavrixDlgMessaging dialog;
  EXPECT_EQ(dialog.objectName(), "5074");
  EXPECT_EQ(dialog.windowTitle(), "Tavrix/VXTI Messaging");
  QStringList statics;
  for (QLabel* label : dialog.findChildren<QLabel*>()) statics << label->text();
  // The comparison covers the order of the labels as well as their text.
  EXPECT_EQ(statics, (QStringList{"This dialog will set how the Tavrix program and the \nCorvalen Scoring and Timing "
                                  "Interface (VXTI) program\n will communicate with each other.",
                                  "The default value is 'Same Machine'.  This means the two programs will be running "
                                  "on the same machine concurrently.",
                                  "Otherwise, if the Tavrix and VXTI programs run on DIFFERENT computers, then choose "
                                  "'Different Machine'"}));
  auto* same = FindControl<QRadioButton>(dialog, "6422");
  auto* different = FindControl<QRadioButton>(dialog, "6423");
  EXPECT_EQ(same->text(), "Same Machine (Windows Messages)");
  EXPECT_EQ(different->text(), "Different Machine (IP Network Messages)");
  EXPECT_TRUE(same->isChecked());
  dialog.show();
  ASSERT_TRUE(testing_support::AwaitExposed(&dialog));
  testing_support::SaveScreenshot(dialog, Shot("Messaging"));

  QTest::mouseClick(different, Qt::LeftButton);
  QTest::mouseClick(FindControl<QPushButton>(dialog, "1"), Qt::LeftButton);
  EXPECT_EQ(dialog.result(), platform::IDOK);
  // Starts at a value that is neither mode, so a read that fails to fill it cannot pass for 0.
  int mode = -1;
  CVxRegistry().GetVXTIMessageMode(&mode);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(m_frame.m_modes, std::vector<std::string>{"0 1"});

  // Cancel changes nothing.
  CTavrixDlgMessaging again;
  again.show();
  // Picks the opposite of the stored mode; if Cancel stored it, the value would turn from 0 to 1.
  QTest::mouseClick(FindControl<QRadioButton>(again, "6422"), Qt::LeftButton);
  QTest::mouseClick(FindControl<QPushButton>(again, "2"), Qt::LeftButton);
  CVxRegistry().GetVXTIMessageMode(&mode);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(m_frame.m_modes.size(), 1u);
}

// Toggles twice and checks both the flag and the image number after each step, so the button and
// the flag cannot drift apart unseen.
TEST_F(QuickDisplayWindowsTest, TheFreezeButtonShowsTheStateOfTheFlag) {
  QMainWindow window;
  auto* bar = new CTavrixRTDFreezeToolbar(&window);
  window.addToolBar(bar);
  bar->InitButtons();
  window.show();
  ASSERT_TRUE(testing_support::AwaitExposed(&window));
  QAction* freeze = bar->GetFreezeAction();
  EXPECT_EQ(freeze->objectName(), "46011");
  // The size of the button widget, not of its 125 x 17 image.
  EXPECT_EQ(bar->widgetForAction(freeze)->size(), QSize(132, 23));
  EXPECT_EQ(freeze->property("image").toInt(), 0);
  testing_support::SaveScreenshot(window, Shot("FreezeRunning"));

  bar->ToggleFreeze();
  EXPECT_EQ(ITavrixDBBase::GetPausedFlag(), 1);
  EXPECT_EQ(freeze->property("image").toInt(), 1);
  testing_support::SaveScreenshot(window, Shot("FreezeFrozen"));
  bar->ToggleFreeze();
  EXPECT_EQ(ITavrixDBBase::GetPausedFlag(), 0);
  EXPECT_EQ(freeze->property("image").toInt(), 0);
  // Both toggles together leave these two change messages, in this order.
  EXPECT_EQ(Posted(ITavrixDBBase::kChangeMessage), (std::vector<std::string>{"32 32", "1 1"}));
}

// Item numbers run ten to a grid row: item 12 belongs at row 1, column 2 (1 * 10 + 2), and item 1
// at row 0, column 1. Item 12 takes its parameters from the dialog, while item 1 goes out on the
// click itself.
TEST_F(QuickDisplayWindowsTest, TheQuickDisplayShowsTheTeamsTheItemsAndTheStatus) {
  OpenGame();
  WriteConfiguration();
  SaveItem(1, "Score");
  SaveItem(2, "Clock");
  SaveItem(12, "Lineup", "Player", "A", {Item::kSelect, "12"});
  Answer("");
  CTavrixDlgQuickDisplay dialog;
  EXPECT_EQ(dialog.objectName(), "5119");
  EXPECT_EQ(dialog.windowTitle(), "Quick Display");
  CQLDialogHeader* banner = nullptr;
  // The header is looked for by type among the child widgets, so the test needs no number for it.
  for (QWidget* child : dialog.findChildren<QWidget*>())
    if (auto* header = dynamic_cast<CQLDialogHeader*>(child)) banner = header;
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->GetTitleStr(), "Quick Display Control");
  EXPECT_EQ(banner->GetDescStr(),
            "Control sequences on Corvalen message centers with this dialog.  Configure each cell with the appropriate "
            "sequence information.  Then click the cell to start the sequence.");
  EXPECT_EQ(FindControl<QLabel>(dialog, "6559")->text(), "Empty Interface Configuration File!");
  EXPECT_EQ(FindControl<QListWidget>(dialog, "6533")->item(0)->text(), "12\tJones, Al");
  CTavrixListCtrlQuickDisplay& grid = *dialog.GetGrid();
  EXPECT_EQ(grid.GetItemText(0, 1), "Score");
  EXPECT_EQ(grid.GetItemText(1, 2), "Lineup");
  // Row numbers shown to the user start at 1, so row index 4 reads "5".
  EXPECT_EQ(grid.GetItemText(4, 0), "5");
  EXPECT_EQ(grid.columnWidth(0), 30);
  EXPECT_EQ(grid.columnWidth(3), 113);
  dialog.show();
  ASSERT_TRUE(testing_support::AwaitExposed(&dialog));

  // A player chosen fills the fields; the "%Select" item shows its two.
  ClickCell(grid, 1, 2, Qt::LeftButton);
  EXPECT_TRUE(FindControl<QLineEdit>(dialog, "6525")->isVisible());
  // The field starts with the "12" saved as the item's second parameter.
  EXPECT_EQ(FindControl<QLineEdit>(dialog, "6527")->text(), "12");
  EXPECT_FALSE(FindControl<QLineEdit>(dialog, "6530")->isVisible());
  QListWidget* home = FindControl<QListWidget>(dialog, "6533");
  // Choosing the third player replaces that 12 with 7 in the field.
  QTest::mouseClick(home->viewport(), Qt::LeftButton, {}, home->visualItemRect(home->item(2)).center());
  EXPECT_EQ(FindControl<QLineEdit>(dialog, "6525")->text().toStdString(), FindControl<QLabel>(dialog, "6536")->text().toStdString());
  EXPECT_EQ(FindControl<QLineEdit>(dialog, "6527")->text(), "7");
  testing_support::SaveScreenshot(dialog, Shot("QuickDisplay"));

  // Enter on the grid sends nothing for an empty cell and keeps the dialog.
  grid.setFocus();
  // Moves the current cell away from item 12, which must stay the one that the button sends.
  grid.setCurrentCell(0, 1);
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  // The same dialog object is shown again, so the chosen item and its typed fields must survive
  // closing.
  dialog.show();
  QTest::mouseClick(FindControl<QPushButton>(dialog, "6531"), Qt::LeftButton);
  EXPECT_EQ(Item(12).m_astrLastDynamic[1], "7");
  // One request in total: the earlier click on item 12 only filled the fields and sent nothing.
  ASSERT_EQ(m_frame.m_requests.size(), 1u);
  EXPECT_EQ(dialog.result(), platform::IDOK);

  dialog.show();
  // Emptied so that the next check sees only the request of the click that follows.
  m_frame.m_requests.clear();
  ClickCell(grid, 0, 1, Qt::LeftButton);
  EXPECT_EQ(m_frame.m_requests, std::vector<std::string>{Item(1).GetRequest()});
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(QuickDisplayWindowsTest, EnterKeepsTheDialogOpenAndTheMenuAddsAnItem) {
  WriteConfiguration();
  CTavrixDlgQuickDisplay dialog;
  dialog.show();
  ASSERT_TRUE(testing_support::AwaitExposed(&dialog));
  // Return on this button must not trigger the dialog's usual default action and close it.
  QTest::keyClick(FindControl<QPushButton>(dialog, "6531"), Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());

  // Right button on an empty cell, "Add Item", then the item dialog's OK.
  bool configured = false;
  OnNextPopup([&](QWidget* menu) {
    // Queued before the menu entry is chosen, because choosing it leads straight into the modal
    // item dialog.
    testing_support::OnNextModal([&](QWidget* modal) {
      configured = modal->objectName() == "5120";
      QTest::keyClicks(FindControl<QLineEdit>(*modal, "6546"), "Added");
      FindControl<QComboBox>(*modal, "6556")->setCurrentIndex(0);
      QTest::mouseClick(FindControl<QPushButton>(*modal, "1"), Qt::LeftButton);
    });
    auto* popup = qobject_cast<QMenu*>(menu);
    ASSERT_NE(popup, nullptr);
    // An empty cell's menu has two actions, counting a separator if there is one.
    EXPECT_EQ(popup->actions().size(), 2);
    popup->setActiveAction(popup->findChild<QAction*>("100"));
    QTest::keyClick(popup, Qt::Key_Return);
  });
  // The press opens the menu, so this call returns only after the menu and the item dialog have
  // closed. The lambdas above may therefore capture locals by reference.
  ClickCell(*dialog.GetGrid(), 2, 3, Qt::RightButton);
  EXPECT_TRUE(configured);
  // Row 2, column 3 is item 23: 2 * 10 + 3.
  EXPECT_EQ(Item(23).m_strName, "Added");
  EXPECT_EQ(dialog.GetGrid()->GetItemText(2, 3), "Added");
  EXPECT_EQ(Posted(kReloadQuickDisplayMessage).size(), 1u);
}

// Fills in the item dialog as a user would and checks what the saved item makes of the input, then
// tries to open it with the interface file gone.
TEST_F(QuickDisplayWindowsTest, TheItemDialogOffersTheFormatsFields) {
  OpenGame();
  WriteConfiguration();
  CTavrixDlgQuickDisplayItemCfg dialog;
  bool shot = false;
  testing_support::OnNextModal([&](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "Configure Quick Display Item");
    QTest::keyClicks(FindControl<QLineEdit>(*modal, "6546"), "Goal scorer");
    QTest::keyClicks(FindControl<QLineEdit>(*modal, "6537"), "5x");  // digits only
    QTest::keyClicks(FindControl<QLineEdit>(*modal, "6543"), "c");   // upper case
    QTest::keyClicks(FindControl<QLineEdit>(*modal, "6544"), "LIB");
    // The port is chosen before the request format, and the format before its fields, since each
    // field's state is checked after the choice it depends on.
    testing_support::ChooseComboEntry(FindControl<QComboBox>(*modal, "6556"), "B");
    testing_support::ChooseComboEntry(FindControl<QComboBox>(*modal, "6547"), "Player");
    auto* field1 = FindControl<QComboBox>(*modal, "6549");
    EXPECT_TRUE(field1->isEnabled());
    // The Player item ends up with two parameters, so the third field stays disabled.
    EXPECT_FALSE(FindControl<QComboBox>(*modal, "6553")->isEnabled());
    EXPECT_EQ(FindControl<QLabel>(*modal, "6548")->text(), "Nickname");
    testing_support::ChooseComboEntry(field1, "Home");
    auto* field2 = FindControl<QComboBox>(*modal, "6551");
    // Counted after "Home" is chosen in the first field.
    EXPECT_EQ(field2->count(), 4);
    testing_support::ChooseComboEntry(field2, "07");
    testing_support::SaveScreenshot(*modal, Shot("ItemConfiguration"));
    // Set once the steps above have run, so the check after DoModalNew shows that the dialog
    // really appeared.
    shot = true;
    QTest::mouseClick(FindControl<QPushButton>(*modal, "1"), Qt::LeftButton);
  });
  EXPECT_EQ(dialog.DoModalNew(), platform::IDOK);
  ASSERT_TRUE(shot);
  const Item item = dialog.GetItem();
  EXPECT_EQ(item.m_strName, "Goal scorer");
  EXPECT_EQ(item.m_nSign, 5u);
  EXPECT_EQ(item.m_chDrive, 'C');
  EXPECT_EQ(item.m_strPort, "B");
  // The number picked as "07" is stored without its leading zero.
  EXPECT_EQ(item.m_astrParams, (platform::StringArray{"Home", "7"}));

  // Without "interface.ini" it cannot start.
  std::filesystem::remove(Item::GetQdInterfaceFileName());
  CTavrixDlgQuickDisplayItemCfg missing;
  // No modal handler is queued here: the call must return by itself after the prompt.
  EXPECT_EQ(missing.DoModalNew(), platform::IDCANCEL);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Interface Configuration file not found!  Can't continue!"});
}

// Checks the toolbar first with no items and then with more than it can show.
TEST_F(QuickDisplayWindowsTest, TheToolbarShowsTheFirstTwentyMarkedItems) {
  QMainWindow window;
  auto* bar = new CTavrixQuickDisplayToolbar(&window);
  window.addToolBar(bar);
  bar->LoadQuickDisplayButtons();
  EXPECT_TRUE(bar->GetButtons().empty());
  EXPECT_TRUE(bar->GetFirstAction()->isEnabled());
  EXPECT_EQ(bar->GetFirstAction()->objectName(), "46010");

  // Five more than the limit of 20, so items 21 to 25 must be left out.
  for (uint32_t number = 1; number <= 25; ++number) {
    Item item = SaveItem(number, platform::Format("Button %u", number));
    // SaveItem has already written the item, so the mark needs a second save to reach the
    // configuration that the toolbar reads.
    item.m_bShowOnToolbar = 1;
    item.ItemSave();
  }
  bar->LoadQuickDisplayButtons();
  const std::vector<QAction*>& buttons = bar->GetButtons();
  ASSERT_EQ(buttons.size(), 20u);
  EXPECT_FALSE(bar->GetFirstAction()->isEnabled());
  for (int k = 1; k <= 20; ++k) {
    EXPECT_EQ(buttons[k - 1]->objectName(), QString::number(k));
    EXPECT_EQ(buttons[k - 1]->text(), QString("Button %1").arg(k));
  }
  // Wide enough for 21 images of 60 pixels (1260) plus margins; a button pushed into the toolbar's
  // overflow could not be clicked.
  window.resize(1560, 40);
  window.show();
  ASSERT_TRUE(testing_support::AwaitExposed(&window));
  testing_support::SaveScreenshot(window, Shot("Toolbar"));

  m_prompt->Clear();
  // Index 2 is the third button, command 3, and so item 3.
  QTest::mouseClick(bar->widgetForAction(buttons[2]), Qt::LeftButton);
  EXPECT_EQ(m_frame.m_requests, std::vector<std::string>{Item(3).GetRequest()});
  EXPECT_EQ(Posted(ITavrixDBBase::kChangeMessage),
            (std::vector<std::string>{platform::Format("%u 0", Ctrl::GetMessage802()),
                                      platform::Format("%u 3", Ctrl::GetMessage801())}));
  // One past the last button: the request count must stay at 1.
  bar->SendQuickDisplayMessage(21);
  EXPECT_EQ(m_frame.m_requests.size(), 1u);
}

}  // namespace
