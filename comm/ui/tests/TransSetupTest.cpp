/*
 * Works the transaction property sheet as a user would, with clicks, keys, menus, the clipboard
 * and drops, and then checks the transaction behind it. DoModal blocks until the sheet closes, so
 * a test first hands OnNextModal a callback that finds controls by their numeric ids and ends by
 * clicking OK or Cancel. Edits show in the sheet's lists at once but reach the transaction on OK;
 * after Cancel it must serialise to the same bytes as before.
 */
#include "comm/ui/TransSetup.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "comm/trans/ObjectArray.h"
#include "comm/ui/TransListPages.h"
#include "comm/ui/tests/CommDialogTest.h"
#include "platform/archive/Archive.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/testing/WidgetDriving.h"

namespace {

// Comparing serialised bytes covers everything Serialize writes, so a test for "nothing changed"
// needs no list of fields.
std::vector<uint8_t> Bytes(CVxCommRxTrans& trans) {
  platform::CArchive out;
  trans.Serialize(out);
  return out.GetBytes();
}

// A fatal assertion in a void helper leaves just the helper; the calling test carries on after a
// failed tab change.
void ShowTab(QWidget* sheet, int index) {
  auto* tabs = sheet->findChild<QTabWidget*>();
  QTabBar* bar = tabs->tabBar();
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
  ASSERT_EQ(tabs->currentIndex(), index);
}

// Works for both list and tree widgets, since each offers viewport, visualItemRect and
// selectedItems. The item's rectangle is in viewport coordinates, which is why the click goes to
// the viewport. With a modifier key the selection may grow, so the check for a single selected row
// applies to plain clicks alone.
template <class List, class Item>
void ClickRow(List* list, Item* item, Qt::KeyboardModifiers keys = {}) {
  testing_support::DrainEvents();  // the rows laid out
  QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, QPoint(10, list->visualItemRect(item).center().y()));
  if (!keys) {
    ASSERT_EQ(list->selectedItems().size(), 1);
  }
}

// Runs the page's context-menu entry of that number; false when it is disabled.
bool Choose(QMenu* menu, int id) {
  // A missing entry counts as disabled. The action is looked up among the menu's children, so it
  // is triggered before the menu is deleted. Choose takes over the menu, and callers make a fresh
  // one for each call, so its enabled entries match the selection of that moment.
  QAction* action = menu->findChild<QAction*>(QString::number(id));
  const bool enabled = action != nullptr && action->isEnabled();
  if (enabled) action->trigger();
  delete menu;
  return enabled;
}

class TransSetupTest : public CommDialogTest {};

TEST_F(TransSetupTest, ThePagesFollowTheProtocol) {
  struct Case {
    int protocol;
    const char* capture;
  };
  // Protocols 0 and 1 have capture titles of their own; the others tried, up to 9, share the
  // general one.
  for (const Case c : {Case{0, "Standard RTD Capture"}, Case{1, "Enhanced RTD Capture"}, Case{2, "Capture Configuration"},
                       Case{3, "Capture Configuration"}, Case{4, "Capture Configuration"},
                       Case{5, "Capture Configuration"}, Case{9, "Capture Configuration"}}) {
    CVxCommRxTrans trans;
    CVxCommPSTransSetup sheet(&trans, c.protocol, "Transaction");
    ASSERT_EQ(sheet.GetPageCount(), 3);
    auto* tabs = sheet.findChild<QTabWidget*>();
    EXPECT_EQ(tabs->tabText(0), "General");
    EXPECT_EQ(tabs->tabText(1), c.capture) << c.protocol;
    EXPECT_EQ(tabs->tabText(2), "Output Commands");
  }
}

TEST_F(TransSetupTest, TheEnhancedPageMapsItsMessageTypes) {
  struct Case {
    int command;
    int chosen;  // the entry chosen, or -1 to leave it
    const char* sign;
    bool openPage;
    int storedCommand;
    int storedSign;
  };
  // Command 50 has no entry in the list: once the page has been opened, OK stores -1, but with the
  // page left unopened 50 survives. Entry 12 stores command 101, so the stored command is not
  // simply the entry's index. The sign is kept for entry 3 alone; the other choices store 0
  // although "7" was typed.
  const Case cases[] = {
      {101, -1, nullptr, true, 101, 0}, {50, -1, nullptr, true, -1, 0}, {50, -1, nullptr, false, 50, 0},
      {0, 4, "7", true, 4, 0},          {0, 8, "7", true, 8, 0},         {0, 12, "7", true, 101, 0},
      {0, 3, "7", true, 3, 7},
  };
  for (const Case& c : cases) {
    CVxCommRxTrans trans;
    trans.SetErtdCommand(c.command);
    CVxCommPSTransSetup sheet(&trans, 1, "Transaction");
    testing_support::OnNextModal([&](QWidget* shown) {
      if (c.openPage) {
        ShowTab(shown, 1);
        auto* list = testing_support::FindControl<QComboBox>(*shown, "5063");
        if (c.command == 101) {
          EXPECT_EQ(list->currentText(), "101 - Tab Separated Data");
        }
        if (c.command == 50) {
          EXPECT_EQ(list->currentIndex(), -1);
        }
        if (c.chosen >= 0) {
          // Entry 3 enables the sign field so that "7" can be typed. Moving on to the case's own
          // entry then shows whether the typed sign is dropped or kept.
          testing_support::ChooseComboIndex(list, 3);  // a type with a sign first
          auto* sign = testing_support::FindControl<QLineEdit>(*shown, "5076");
          sign->selectAll();
          QTest::keyClicks(sign, c.sign);
          testing_support::ChooseComboIndex(list, c.chosen);
          EXPECT_EQ(sign->isEnabled(), c.chosen == 3) << c.chosen;
          EXPECT_EQ(testing_support::FindControl<QWidget>(*shown, "5077")->isEnabled(), c.chosen == 3);
        }
        if (c.command == 101) {
          testing_support::SaveScreenshot(*shown, "TransSetupTest.TheEnhancedPageMapsItsMessageTypes");
        }
      }
      Click(shown, platform::IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), platform::IDOK);
    EXPECT_EQ(trans.GetErtdCommand(), c.storedCommand) << c.command << " " << c.chosen;
    EXPECT_EQ(trans.GetErtdSign(), c.storedSign) << c.command << " " << c.chosen;
  }
}

TEST_F(TransSetupTest, SyncsAndCommandsChangeTheCopyAndCancelDropsIt) {
  CVxCommRxTrans trans;
  CVxCommRxSync start;
  start.SetType(CVxCommRxSync::kStartChar);
  start.SetRangeFirst(1);
  start.SetRangeLast(31);
  trans.AddSync(-1, &start);
  CVxCommCmd go;
  go.AddParam("GO", -1);
  trans.AddCmd(-1, &go);
  // Taken before the sheet is built, so the comparison at the end covers its construction as well
  // as the edits.
  const std::vector<uint8_t> before = Bytes(trans);
  CVxCommPSTransSetup sheet(&trans, 2, "Transaction");  // custom RTD
  testing_support::OnNextModal([&](QWidget* shown) {
    ShowTab(shown, 1);
    auto* syncs = testing_support::FindControl<QTreeWidget>(*shown, "5009");
    ASSERT_EQ(syncs->topLevelItemCount(), 1);
    EXPECT_EQ(syncs->topLevelItem(0)->text(1), "  1 (SOH)  to   31 (US )");
    // No row is selected yet, so the edit and remove buttons only prompt. Both texts are compared
    // together, in the order of the clicks.
    Click(shown, 5006);
    Click(shown, 5004);
    EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Select sync item to edit", "Select sync item to be removed"}));
    // Add: a start sync exists, so the new one may not be one.
    testing_support::OnNextModal([&](QWidget* options) {
      EXPECT_FALSE(testing_support::FindControl<QWidget>(*options, "5033")->isEnabled());
      auto* offset = testing_support::FindControl<QLineEdit>(*options, "5037");
      offset->selectAll();
      QTest::keyClicks(offset, "5");
      Click(options, platform::IDOK);
    });
    Click(shown, 5003);
    ASSERT_EQ(syncs->topLevelItemCount(), 2);
    EXPECT_EQ(syncs->topLevelItem(1)->text(0), "Sync Offset 5");
    testing_support::SaveScreenshot(*shown, "TransSetupTest.SyncsAndCommandsChangeTheCopyAndCancelDropsIt");
    ClickRow(syncs, syncs->topLevelItem(1));
    // The answer is set before the click because the prompt is asked during it. It serves one
    // question: the next removal is answered OK without another call.
    m_prompt->Answer(platform::IDCANCEL);
    Click(shown, 5004);
    // The message counts rows from 1, so the row at index 1 is named as sync object 2.
    EXPECT_EQ(m_prompt->Texts().back(), "Delete sync object 2: Sync Offset 5");
    EXPECT_EQ(syncs->topLevelItemCount(), 2);
    ClickRow(syncs, syncs->topLevelItem(0));
    Click(shown, 5004);  // answered OK
    ASSERT_EQ(syncs->topLevelItemCount(), 1);

    ShowTab(shown, 2);
    auto* cmds = testing_support::FindControl<QListWidget>(*shown, "5011");
    // Drops the texts gathered on the capture page, so the next comparison sees the command page's
    // prompts alone.
    m_prompt->Clear();
    // Inserting a command needs a selected row to mark the place, unlike adding a sync, which
    // worked above with nothing selected.
    Click(shown, 5005);
    Click(shown, 5010);
    Click(shown, 5008);
    EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Select location to insert command.",
                                                           "Select command item to edit", "Select command to remove."}));
    ClickRow(cmds, cmds->item(0));
    testing_support::OnNextModal([&](QWidget* command) {
      auto* name = testing_support::FindControl<QLineEdit>(*command, "5068");
      name->setFocus();
      QTest::keyClicks(name, "SET");
      auto* first = testing_support::FindControl<QLineEdit>(*command, "5069");
      first->setFocus();
      QTest::keyClicks(first, "a");
      Click(command, platform::IDOK);
    });
    Click(shown, 5005);  // before "GO"
    ASSERT_EQ(cmds->count(), 2);
    EXPECT_EQ(cmds->item(0)->text(), "SET a");
    ClickRow(cmds, cmds->item(0));
    m_prompt->Answer(platform::IDCANCEL);
    Click(shown, 5008);
    EXPECT_EQ(m_prompt->Texts().back(), "Delete command 1: SET a");
    Click(shown, platform::IDCANCEL);
  });
  // By now a sync has been added and another removed, and a command inserted, all on the sheet's
  // copy. The unchanged bytes show that none of it reached the transaction.
  EXPECT_EQ(sheet.DoModal(), platform::IDCANCEL);
  EXPECT_EQ(Bytes(trans), before);
}

TEST_F(TransSetupTest, SyncsAndCommandsTravelOnTheClipboard) {
  CVxCommRxTrans source;
  // One sync of each type: the start and end syncs are the ones a paste will refuse, and the
  // offset sync is the one it will accept.
  for (const int type : {CVxCommRxSync::kStartChar, CVxCommRxSync::kEndChar, CVxCommRxSync::kSyncOffset}) {
    CVxCommRxSync sync;
    sync.SetType(type);
    sync.SetOffset(3);
    source.AddSync(-1, &sync);
  }
  for (const char* name : {"SET", "GO", "X"}) {
    CVxCommCmd cmd;
    cmd.AddParam(name, -1);
    source.AddCmd(-1, &cmd);
  }
  CVxCommPSTransSetup copying(&source, 2, "Transaction");
  testing_support::OnNextModal([&](QWidget* shown) {
    ShowTab(shown, 1);
    auto* page = static_cast<CVxCommPPTransCapture*>(copying.GetPage(1));
    EXPECT_FALSE(Choose(page->MakeContextMenu(), 45002)) << "Copy needs a selection";
    auto* syncs = testing_support::FindControl<QTreeWidget>(*shown, "5009");
    // The plain click on row 0 starts a new selection and the Ctrl clicks add rows 1 and 2, so
    // Copy takes all three syncs.
    for (int row = 0; row < 3; ++row) ClickRow(syncs, syncs->topLevelItem(row), row ? Qt::ControlModifier : Qt::NoModifier);
    EXPECT_TRUE(Choose(page->MakeContextMenu(), 45002));
    // The copied syncs stay on the clipboard after this sheet is cancelled, ready for the second
    // sheet to paste.
    Click(shown, platform::IDCANCEL);
  });
  copying.DoModal();

  CVxCommRxTrans target;
  CVxCommPSTransSetup pasting(&target, 2, "Transaction");
  testing_support::OnNextModal([&](QWidget* shown) {
    ShowTab(shown, 1);
    auto* page = static_cast<CVxCommPPTransCapture*>(pasting.GetPage(1));
    EXPECT_TRUE(Choose(page->MakeContextMenu(), 45003));
    // Three syncs are pasted into an empty list; the start and the end sync are each refused with
    // a message of their own, hence the same text twice. The offset sync is the single row counted
    // further down.
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>(2, "Cannot duplicate start or end sync objects.\nNot pasted"));
    // Data that is no block of syncs pastes nothing.
    const QString type = ClipboardMimeType(CVxCommRxSync::RegisterClipboardFormatA());
    const std::vector<QByteArray> bad = {QByteArray("\x01\x00\x00\x00\x01", 5),
                                         QByteArray("\x40\x42\x0f\x00" + QByteArray(16, '\x01'))};
    // These blocks carry the right format name, so it is their content that must be turned down.
    // The plain text after them lacks the format altogether.
    for (const QByteArray& bytes : bad) {
      QMimeData data;
      data.setData(type, bytes);
      EXPECT_EQ(page->DoPasteSync(&data), 0);
    }
    QMimeData text;
    text.setText("plain");
    EXPECT_EQ(page->DoPasteSync(&text), 0);
    EXPECT_EQ(testing_support::FindControl<QTreeWidget>(*shown, "5009")->topLevelItemCount(), 1);

    // Commands: two pasted with row 2 selected land before it, in order.
    ShowTab(shown, 2);
    auto* cmds = static_cast<CVxCommPPTransCmds*>(pasting.GetPage(2));
    auto* list = testing_support::FindControl<QListWidget>(*shown, "5011");
    std::vector<CVxCommCmd> three(3);
    for (int i = 0; i < 3; ++i) three[static_cast<size_t>(i)] = *source.GetCmdPtr(i);
    const std::vector<uint8_t> bytes = comm_trans::ToClipboardBytes<CVxCommCmd>({&three[0], &three[1]});
    // Allocated with new because the clipboard takes ownership of its data. The objects handed
    // straight to DoPasteSync stay on the stack.
    QMimeData* data = new QMimeData;
    data->setData(ClipboardMimeType(CVxCommCmd::RegisterClipboardFormatA()),
                  QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    QApplication::clipboard()->setMimeData(data);
    EXPECT_FALSE(Choose(cmds->MakeContextMenu(), 45004)) << "no selection: Paste alone";
    EXPECT_TRUE(Choose(cmds->MakeContextMenu(), 45007));  // appended
    EXPECT_TRUE(Choose(cmds->MakeContextMenu(), 45007));
    // The two appended pastes leave SET, GO, SET, GO. With the GO at index 1 selected, the third
    // block goes in front of it and gives SET, SET, GO, GO, SET, GO.
    ClickRow(list, list->item(1));
    EXPECT_TRUE(Choose(cmds->MakeContextMenu(), 45007));
    std::vector<std::string> rows;
    for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
    EXPECT_EQ(rows, (std::vector<std::string>{"SET", "SET", "GO", "GO", "SET", "GO"}));
    testing_support::SaveScreenshot(*shown, "TransSetupTest.SyncsAndCommandsTravelOnTheClipboard");
    Click(shown, platform::IDOK);
  });
  EXPECT_EQ(pasting.DoModal(), platform::IDOK);
  // OK stores the sheet's lists: the one accepted sync, and three pastes of two commands each.
  ASSERT_EQ(target.GetSyncCount(), 1);
  EXPECT_EQ(target.GetSyncPtr(0)->GetType(), CVxCommRxSync::kSyncOffset);
  EXPECT_EQ(target.GetCmdCount(), 6);
}

TEST_F(TransSetupTest, DroppedCommandsLandBeforeTheRowUnderThePoint) {
  CVxCommRxTrans trans;
  for (const char* name : {"A", "B"}) {
    CVxCommCmd cmd;
    cmd.AddParam(name, -1);
    trans.AddCmd(-1, &cmd);
  }
  CVxCommCmd dropped;
  dropped.AddParam("D", -1);
  // A drop carries the same bytes and format name as the clipboard, so this block is built just as
  // for a paste.
  const std::vector<uint8_t> bytes = comm_trans::ToClipboardBytes<CVxCommCmd>({&dropped});
  QMimeData data;
  data.setData(ClipboardMimeType(CVxCommCmd::RegisterClipboardFormatA()),
               QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
  CVxCommPSTransSetup sheet(&trans, 0, "Transaction");
  testing_support::OnNextModal([&](QWidget* shown) {
    ShowTab(shown, 2);
    QWidget* page = sheet.GetPage(2);
    auto* list = testing_support::FindControl<QListWidget>(*shown, "5011");
    // The rows must be laid out before visualItemRect can give the points to drop on.
    testing_support::DrainEvents();
    const auto drop = [&](QPoint inList) {
      // The event goes to the page, so the point is converted from the list's viewport to the
      // page's coordinates.
      QDropEvent event(list->viewport()->mapTo(page, inList), Qt::CopyAction, &data, Qt::LeftButton, {});
      // Straight to the page: without a drag in progress the application drops drop events.
      static_cast<QObject*>(page)->event(&event);
      EXPECT_TRUE(event.isAccepted());
    };
    // The first drop falls on "B" and turns A, B into A, D, B. The second lands 5 pixels above the
    // viewport's bottom edge, where no row lies, and is appended, so the list must be taller than
    // its three rows.
    drop(QPoint(10, list->visualItemRect(list->item(1)).center().y()));  // on the second row
    drop(QPoint(10, list->viewport()->height() - 5));                       // below the last row
    std::vector<std::string> rows;
    for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
    EXPECT_EQ(rows, (std::vector<std::string>{"A", "D", "B", "D"}));
    Click(shown, platform::IDOK);
  });
  EXPECT_EQ(sheet.DoModal(), platform::IDOK);
  EXPECT_EQ(trans.GetCmdCount(), 4);
}

}  // namespace
