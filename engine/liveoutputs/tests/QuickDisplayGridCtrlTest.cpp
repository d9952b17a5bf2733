/*
 * Drives the quick display grid against in-memory parts: one records the cell texts, one answers
 * the item dialog, and the fixture supplies the prompt, the main frame and the posted messages.
 * Most tests write items with SaveItem, load them with FillRows, run a command and then compare
 * the cells, the grid's list and the stored numbers. A cell's item number is row * 10 + column, so
 * row 2, column 3 is item 23; the expected numbers rest on this throughout. The last two tests
 * work on the sending dialog itself, without the grid.
 */
#include "engine/liveoutputs/QuickDisplayGridCtrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "engine/database/teams/TeamRec.h"
#include "engine/liveoutputs/QuickDisplayCtrl.h"
#include "engine/liveoutputs/testing/quickdisplay/MemoryDialogControls.h"
#include "engine/liveoutputs/testing/quickdisplay/QuickDisplayFixture.h"
#include "platform/settings/IniFile.h"

namespace {

using Grid = CTavrixQuickDisplayGridCtrl;
using Dialog = CTavrixQuickDisplayCtrl;
using Item = CTavrixQuickDisplayItem;

class MemoryGrid : public ITavrixQuickDisplayGridView {
 public:
  void ResetRows(int rows) override {
    // Old texts go with the reset, so a cell skipped by the next fill cannot pass on stale text.
    m_cells.clear();
    m_nRows = rows;
  }
  void SetCellText(int row, int column, const std::string& text) override { m_cells[{row, column}] = text; }
  std::string Cell(int row, int column) const {
    const auto found = m_cells.find({row, column});
    return found == m_cells.end() ? "<none>" : found->second;
  }
  int m_nRows = 0;
  std::map<std::pair<int, int>, std::string> m_cells;
};

// Answers the configuration dialog with the item it holds, or Cancel.
class ScriptedEditor : public ITavrixQdItemEditor {
 public:
  bool EditNewItem(Item& item) override { return Edit(item); }
  bool EditItem(Item& item) override { return Edit(item); }
  // Add and edit both end here, so m_nRuns counts every dialog opened, cancelled ones included. On
  // Cancel the caller's item is left as it was; on OK it is replaced whole, its number included,
  // so the grid has to put the cell's number back itself.
  bool Edit(Item& item) {
    ++m_nRuns;
    if (!m_bOk) return false;
    item = m_result;
    return true;
  }
  Item m_result;
  bool m_bOk = true;
  int m_nRuns = 0;
};

class QuickDisplayGridTest : public quickdisplay_testing::QuickDisplayTest {
 protected:
  // The grid sends through the dialog it is given here, so this must happen before a click or a
  // send key. Clearing the prompt leaves each test with just the texts its own steps raise.
  QuickDisplayGridTest() {
    m_grid.SetDialog(&m_dialog);
    m_prompt->Clear();
  }

  size_t Reloads() const { return Posted(kReloadQuickDisplayMessage).size(); }
  // Asks the item class for the numbers instead of reading the grid's list, so a change that
  // reached only the grid would show up.
  static std::vector<uint32_t> StoredNumbers() {
    std::vector<uint32_t> numbers;
    Item::ItemGetAllIDs(numbers);
    return numbers;
  }

  CMemoryDialogControls m_controls;
  // The dialog takes the address of m_controls, and the grid takes m_view and m_editor, so those
  // must stay declared before their users: members are constructed in declaration order and
  // destroyed in reverse.
  Dialog m_dialog{&m_controls};
  MemoryGrid m_view;
  ScriptedEditor m_editor;
  Grid m_grid{m_view, m_editor};
};

TEST_F(QuickDisplayGridTest, TheAnswerBlockGivesTheStatusAndTheFiles) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(m_grid.ReadInterfaceConfig(), "Could Not Receive Interface Configuration File!");
  // With no answer given, the read waits before it gives up. The bound is a little under two
  // seconds to leave room for timer tolerance, and the steady clock keeps a change of system time
  // out of the measurement.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));

  Answer("");
  EXPECT_EQ(m_grid.ReadInterfaceConfig(), "Empty Interface Configuration File!");

  Answer("no answer here");
  EXPECT_EQ(m_grid.ReadInterfaceConfig(), "Invalid Interface Config File!!!");
  // A refused answer must leave both files unwritten.
  EXPECT_FALSE(std::filesystem::exists(Item::GetQdItemFileName()));
  EXPECT_FALSE(std::filesystem::exists(Item::GetQdInterfaceFileName()));

  // One answer feeds two files: the ports go to the item file's DispPorts section, the INI part to
  // the interface file, where each lone \n becomes \r\n.
  Answer("<802><Port>A</Port><Port>B</Port><INI>[Formats]\nCount=1\nFormat1=Plain\n</INI></802>");
  EXPECT_EQ(m_grid.ReadInterfaceConfig(), "");
  EXPECT_EQ(m_grid.GetStatusText(), "");
  EXPECT_EQ(testing_support::ReadFile(Item::GetQdInterfaceFileName()), "[Formats]\r\nCount=1\r\nFormat1=Plain\r\n");
  EXPECT_EQ(platform::IniFile(Item::GetQdItemFileName()).GetString("DispPorts", "Port2"), "B");
}

TEST_F(QuickDisplayGridTest, CellsShowTheItemsOfTheirNumbersUntilOneNamesNoCell) {
  SaveItem(1, "One");
  SaveItem(2, "Two");
  SaveItem(12, "Twelve");
  m_grid.FillRows();
  EXPECT_EQ(m_view.m_nRows, 9);
  EXPECT_EQ(m_view.Cell(0, 1), "One");
  EXPECT_EQ(m_view.Cell(0, 2), "Two");
  EXPECT_EQ(m_view.Cell(0, 3), " ");
  // Item 12 is 1 * 10 + 2, hence row 1, column 2.
  EXPECT_EQ(m_view.Cell(1, 2), "Twelve");
  EXPECT_EQ(m_view.Cell(8, 5), " ");
  // FindItem gives an index into the grid's list, not an item number: 12 is third among 1, 2 and
  // 12, hence 2. A cell without an item gives -1.
  EXPECT_EQ(m_grid.FindItem(1, 2), 2);
  EXPECT_EQ(m_grid.FindItem(1, 3), -1);

  SaveItem(7, "Seven");  // no cell has number 7
  m_grid.FillRows();
  EXPECT_EQ(m_view.Cell(0, 2), "Two");
  // The items run 1, 2, 7, 12 and the fill ends at 7, so 12 does not reach its cell although it is
  // still stored.
  EXPECT_EQ(m_view.Cell(1, 2), " ");
}

TEST_F(QuickDisplayGridTest, TheMenusOfACellAndTheirCommands) {
  SaveItem(1, "One");
  m_grid.FillRows();
  // Flattens a menu for comparison, writing an entry with id 0, the separator, as "-".
  auto texts = [](const std::vector<Grid::SMenuEntry>& menu) {
    std::vector<std::string> entries;
    for (const auto& entry : menu)
      entries.push_back(entry.m_nId ? platform::Format("%u %s", entry.m_nId, entry.m_szText) : "-");
    return entries;
  };
  EXPECT_EQ(texts(m_grid.GetMenu(0, 1)),
            (std::vector<std::string>{"102 Edit Item", "101 Delete Item", "-", "103 Cut", "104 Copy"}));
  // The separator is there even while nothing is held; Paste joins after it once Copy has run.
  EXPECT_EQ(texts(m_grid.GetMenu(0, 2)), (std::vector<std::string>{"100 Add Item", "-"}));
  EXPECT_TRUE(m_grid.GetMenu(0, 0).empty());
  m_grid.OnMenuCommand(Grid::kCopy, 0, 1);
  EXPECT_EQ(texts(m_grid.GetMenu(0, 2)), (std::vector<std::string>{"100 Add Item", "-", "105 Paste"}));
  // Every menu, a cancelled one too, rebuilds the toolbar.
  m_grid.OnMenuCommand(0, 0, 2);
  // One message comes from Copy and one from command 0, the menu closed without a choice.
  EXPECT_EQ(Reloads(), 2u);

  // Add: the dialog's item takes the cell's number.
  m_editor.m_result = SaveItem(99, "Added");
  // SaveItem served just to build a complete item. Its record goes again at once, or 99 would turn
  // up in the stored numbers compared at the end.
  Item(99).ItemDelete();
  m_grid.OnMenuCommand(Grid::kAdd, 2, 3);
  EXPECT_EQ(m_view.Cell(2, 3), "Added");
  // The dialog's item still says 99; the grid stores it as 2 * 10 + 3 = 23.
  EXPECT_EQ(Item(23).m_strName, "Added");
  // Edit keeps the number; a cancelled dialog changes nothing.
  m_editor.m_result.m_strName = "Edited";
  m_grid.OnMenuCommand(Grid::kEdit, 2, 3);
  EXPECT_EQ(Item(23).m_strName, "Edited");
  // The editor still holds "Edited", so a grid that ignored Cancel would be caught writing that
  // name into item 1.
  m_editor.m_bOk = false;
  m_grid.OnMenuCommand(Grid::kEdit, 0, 1);
  EXPECT_EQ(Item(1).m_strName, "One");
  EXPECT_EQ(StoredNumbers(), (std::vector<uint32_t>{1, 23}));
}

TEST_F(QuickDisplayGridTest, DeleteAsksCutDoesNotAndPasteStoresACopyPerCell) {
  SaveItem(1, "One");
  SaveItem(2, "Two");
  m_grid.FillRows();
  m_prompt->Answer(platform::IDNO);
  m_grid.DeleteItem(0, 1);
  ASSERT_EQ(m_prompt->Texts(), (std::vector<std::string>{
                                   "Please verify that you want to delete the current item.  This can not be undone."
                                   "\n\nDo you wish to Delete the current item?"}));
  // The second button, No, is the default, so pressing Enter without reading deletes nothing.
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_DEFBUTTON2);
  EXPECT_EQ(m_view.Cell(0, 1), "One");
  m_prompt->Answer(platform::IDYES);
  m_grid.DeleteItem(0, 1);
  EXPECT_EQ(m_view.Cell(0, 1), " ");
  EXPECT_EQ(StoredNumbers(), std::vector<uint32_t>{2});

  m_grid.PasteItem(0, 3);  // nothing held
  EXPECT_EQ(StoredNumbers(), std::vector<uint32_t>{2});

  // Emptied so that the check after the cut proves that Cut itself asked nothing.
  m_prompt->Clear();
  m_grid.CutItem(0, 2);
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_TRUE(StoredNumbers().empty());
  // The held copy outlives the deleted record, which is why one cut can be pasted twice below, as
  // 11 and 12.
  EXPECT_EQ(m_grid.GetHeldItem().m_strName, "Two");
  m_grid.PasteItem(1, 1);
  m_grid.PasteItem(1, 2);
  EXPECT_EQ(StoredNumbers(), (std::vector<uint32_t>{11, 12}));
  EXPECT_EQ(m_view.Cell(1, 2), "Two");

  // Onto an item: the cell, the file and the list all hold the pasted item.
  SaveItem(13, "Thirteen");
  // SaveItem bypasses the grid, so the list must be reloaded before the paste can meet an occupied
  // cell.
  m_grid.FillRows();
  m_grid.PasteItem(1, 3);
  EXPECT_EQ(m_view.Cell(1, 3), "Two");
  EXPECT_EQ(Item(13).m_strName, "Two");
  EXPECT_EQ(m_grid.GetItems()[static_cast<size_t>(m_grid.FindItem(1, 3))].m_strName, "Two");
  // Items 11, 12 and 13: pasting over 13 replaces its list entry instead of adding a second one.
  EXPECT_EQ(m_grid.GetItems().size(), 3u);
  // These commands were called directly; the rebuild message belongs to OnMenuCommand.
  EXPECT_EQ(Reloads(), 0u);
}

TEST_F(QuickDisplayGridTest, TheKeysRunTheCellCommandsWithoutRebuildingTheToolbar) {
  SaveItem(1, "One", "Plain", "  ");  // a blank port: sending it tells so
  m_grid.FillRows();
  // The message marks a send and the editor count marks an opened dialog. Enter and Insert send
  // the item of a filled cell, while Ctrl+Enter edits it. On an empty cell Insert and Ctrl+Enter
  // open the dialog for a new item, and Delete asks nothing.
  const struct {
    Grid::EKey key;
    bool ctrl;
    int row, column;
    int editorRuns;
    const char* message;
  } cases[] = {{Grid::kKeyEnter, false, 0, 1, 0, "Request Failed!!!\nNo Port Configured."},
               {Grid::kKeyInsert, false, 0, 0, 0, "Request Failed!!!\nNo Port Configured."},  // column 0 counts as 1
               {Grid::kKeyEnter, true, 0, 1, 1, nullptr},
               {Grid::kKeyInsert, false, 0, 2, 1, nullptr},
               {Grid::kKeyEnter, true, 0, 3, 1, nullptr},
               {Grid::kKeyC, false, 0, 1, 0, nullptr},
               {Grid::kKeyDelete, false, 0, 4, 0, nullptr}};
  // Cancelling each dialog stores nothing, so every case starts from the same cells.
  m_editor.m_bOk = false;
  for (const auto& c : cases) {
    m_prompt->Clear();
    m_editor.m_nRuns = 0;
    m_grid.OnKey(c.key, c.ctrl, c.row, c.column);
    EXPECT_EQ(m_editor.m_nRuns, c.editorRuns) << c.key << " " << c.column;
    EXPECT_EQ(m_prompt->Texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
  }
  EXPECT_FALSE(m_grid.GetHeldItem().IsValid());  // C without Ctrl is not Copy
  SaveItem(2, "Two");
  m_grid.FillRows();
  m_grid.OnKey(Grid::kKeyC, true, 0, 2);
  m_grid.OnKey(Grid::kKeyV, true, 0, 3);
  m_grid.OnKey(Grid::kKeyX, true, 0, 2);
  // Item 2 is copied to cell 3 and then cut, leaving 1 and 3.
  EXPECT_EQ(StoredNumbers(), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(Reloads(), 0u);
}

TEST_F(QuickDisplayGridTest, AClickSendsTheItemsRequestThroughTheMainFrame) {
  const Item score = SaveItem(1, "Score");
  m_grid.FillRows();
  // Neither column 0 nor an empty cell sends anything; for a key, by contrast, column 0 counts as
  // column 1.
  m_grid.OnClick(0, 0);
  m_grid.OnClick(0, 2);
  EXPECT_TRUE(m_frame.m_requests.empty());
  m_grid.OnClick(0, 1);
  EXPECT_EQ(m_frame.m_requests, std::vector<std::string>{score.GetRequest()});
  // The posted text is the message number followed by the item's number, here 1.
  EXPECT_EQ(Posted(ITavrixDBBase::kChangeMessage).back(), platform::Format("%u 1", Dialog::GetMessage801()));
  EXPECT_EQ(m_controls.m_nResult, platform::IDOK);

  // Without a main frame the user is told.
  m_frameInstalled.Reset();
  m_controls.m_nResult = 0;
  m_grid.OnClick(0, 1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Request Failed!  Couldn't pass request on to main frame."});
}

TEST_F(QuickDisplayGridTest, AChoiceAtSendingTimeShowsTheFormatsFields) {
  WriteConfiguration();
  Dialog dialog(&m_controls);
  dialog.OnInitDialog();
  for (int field : {Dialog::kTeamEdit, Dialog::kNumberEdit, Dialog::kLastNameEdit, Dialog::kMessageEdit})
    EXPECT_FALSE(m_controls.IsShown(field));
  EXPECT_FALSE(m_controls.IsEnabled(Dialog::kAccept));

  // The item's first value is %Select, so the dialog opens its fields and waits. Format Player has
  // two parameters, so just the first two fields appear: the chosen one empty, the fixed one
  // filled with "12".
  dialog.SendItem(SaveItem(1, "Pick", "Player", "A", {Item::kSelect, "12"}), 0);
  EXPECT_TRUE(m_frame.m_requests.empty());
  EXPECT_TRUE(m_controls.IsShown(Dialog::kTeamEdit));
  EXPECT_TRUE(m_controls.IsShown(Dialog::kNumberEdit));
  EXPECT_FALSE(m_controls.IsShown(Dialog::kLastNameEdit));
  EXPECT_EQ(m_controls.GetText(Dialog::kTeamLabel), "Nickname");
  EXPECT_EQ(m_controls.GetText(Dialog::kTeamEdit), "");
  EXPECT_EQ(m_controls.GetText(Dialog::kNumberEdit), "12");
  EXPECT_TRUE(m_controls.IsEnabled(Dialog::kAccept));

  // Accept keeps the four fields as the values chosen and sends them.
  m_controls.SetText(Dialog::kTeamEdit, "XYZ");
  dialog.OnAccept();
  // All four fields are kept although the format uses two, and the request joins them with tabs,
  // which gives the two trailing tabs.
  EXPECT_EQ(Item(1).m_astrLastDynamic, (platform::StringArray{"XYZ", "12", "", ""}));
  ASSERT_EQ(m_frame.m_requests.size(), 1u);
  EXPECT_NE(m_frame.m_requests[0].find("\x02XYZ\t12\t\t</ERTD>"), std::string::npos);
  EXPECT_EQ(m_controls.m_nResult, platform::IDOK);

  // Format Three takes three parameters but the item brings two, so it is refused and no request
  // goes out.
  dialog.SendItem(SaveItem(2, "Three", "Three", "A", {Item::kSelect, "12"}), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Request Failed!  Invalid number of request parameters."});
  // From the toolbar the values chosen last go out at once, the dialog stays.
  m_controls.m_nResult = 0;
  // Item 1 is read back from the file and so brings the stored "XYZ" and "12"; nothing has to be
  // asked.
  dialog.SendItem(Item(1), 1);
  EXPECT_EQ(m_frame.m_requests.size(), 2u);
  EXPECT_EQ(m_controls.m_nResult, 0);
}

TEST_F(QuickDisplayGridTest, TheTeamListsPutThePlayersInTheGameFirst) {
  OpenGame();
  Dialog dialog(&m_controls);
  dialog.OnInitDialog();
  // GetRecord has to load the record before the string can be built from it.
  const auto team = [](uint32_t id) {
    CTavrixDBTeamRec record(id);
    record.GetRecord();
    return record.BuildTeamConfigString();
  };
  EXPECT_EQ(m_controls.GetText(Dialog::kHomeLabel), team(m_home));
  EXPECT_EQ(m_controls.GetText(Dialog::kVisitorLabel), team(m_visitor));
  // Jones leads because he is in the game; by number alone his 12 would come last.
  EXPECT_EQ(m_controls.EntryTexts(Dialog::kHomeList),
            (std::vector<std::string>{"12\tJones, Al", "1\tKeeper, Ann", "7\tSmith, John"}));
  EXPECT_EQ(m_controls.EntryTexts(Dialog::kVisitorList), std::vector<std::string>{"1\tGoalie, Bea"});

  // A visitor is selected first so that choosing a home player has something to clear.
  m_controls.SetSelection(Dialog::kVisitorList, 0);
  m_controls.SetSelection(Dialog::kHomeList, 2);
  dialog.OnSelectPlayer(Dialog::kHomeList);
  EXPECT_EQ(m_controls.GetSelection(Dialog::kVisitorList), -1);
  EXPECT_EQ(m_controls.GetText(Dialog::kTeamEdit), team(m_home));
  EXPECT_EQ(m_controls.GetText(Dialog::kNumberEdit), "7");
  EXPECT_EQ(m_controls.GetText(Dialog::kLastNameEdit), "Smith");
  EXPECT_EQ(m_controls.m_nFocus, Dialog::kAccept);
}

}  // namespace
