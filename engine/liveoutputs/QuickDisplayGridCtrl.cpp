/*
 * Keeps three views of the quick display items in step: the list in memory, the cells on screen
 * and the sections of the item file. The cell number joins them, being at once the item's id and
 * the source of its section name. Initialize reads the interface configuration and then loads the
 * items; after that each editing command finds the item by its cell and changes list, cell and
 * file together. Clicks pass the item to the dialog, which decides whether to ask for parameters
 * or send it.
 */
#include "engine/liveoutputs/QuickDisplayGridCtrl.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/liveoutputs/LiveOutputFrame.h"
#include "engine/liveoutputs/LiveOutputPorts.h"
#include "engine/liveoutputs/MappedFile.h"
#include "engine/liveoutputs/QuickDisplayConfig.h"
#include "engine/liveoutputs/QuickDisplayCtrl.h"
#include "platform/sys/MessagePump.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/WaitCursor.h"

namespace {

constexpr const char* kInvalid = "Invalid Interface Config File!!!";

// Waits 500 ms, handling the user interface's events meanwhile, so the
// request for the configuration goes out and its answer may come.
void WaitForAnswer() {
  using namespace std::chrono;
  // A steady clock is used so that a change of the system time can't lengthen or shorten the wait.
  const steady_clock::time_point end = steady_clock::now() + milliseconds(500);
  while (steady_clock::now() < end) {
    // The request for the configuration was posted to the main window, so it isn't handled unless
    // messages are processed here.
    platform::RunMessagePump();
    std::this_thread::sleep_for(milliseconds(10));
  }
}

}  // namespace

CTavrixQuickDisplayGridCtrl::CTavrixQuickDisplayGridCtrl(ITavrixQuickDisplayGridView& view, ITavrixQdItemEditor& editor)
    : m_view(view), m_editor(editor) {}

void CTavrixQuickDisplayGridCtrl::Initialize() {
  ReadInterfaceConfig();
  FillRows();
}

std::string CTavrixQuickDisplayGridCtrl::ReadInterfaceConfig() {
  platform::CWaitCursor wait;
  m_strStatus = kInvalid;
  CQLMappedFileT<char, CTavrixMainPortEx::kBlockSize> block(CTavrixMainPortEx::Block802Name(), FILE_MAP_READ);
  // A wait follows each failed try, the last one included, so a missing answer costs about 4 x 500
  // ms = 2 seconds.
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (block.IsMapped()) {
      const std::string content = block.Read();
      // The text ends at the first zero byte of the block; without one, the whole content is
      // taken.
      const std::string text = content.substr(0, content.find('\0'));
      if (!text.empty()) {
        // Any text ends the tries, even text the parser refuses, in which case the invalid status
        // stays.
        ParseInterfaceConfig(text);
        break;
      }
      m_strStatus = "Empty Interface Configuration File!";
    } else {
      m_strStatus = "Could Not Receive Interface Configuration File!";
    }
    WaitForAnswer();
  }
  return m_strStatus;
}

void CTavrixQuickDisplayGridCtrl::ParseInterfaceConfig(const std::string& text) {
  // The status starts as invalid and is cleared only at the end, so an early return reports the
  // failure. An empty status means success.
  m_strStatus = kInvalid;
  if (text.find("<802>") == std::string::npos) return;
  UpdateQdDisplayPorts(text);
  const size_t open = text.find("<INI>");
  const size_t close = text.find("</INI>");
  // The 5 is the length of "<INI>", and the last test keeps the length from wrapping below zero
  // when the closing tag comes first. In "<802><INI>abc</INI>" the tags are at 5 and 13, so 13 - 5
  // - 5 = 3 characters are taken from position 10. Without the pair the ports are still updated.
  if (open != std::string::npos && close != std::string::npos && close >= open + 5)
    WriteQdInterfaceFile(text.substr(open + 5, close - open - 5));
  m_strStatus.clear();
}

void CTavrixQuickDisplayGridCtrl::FillRows() {
  CTavrixQuickDisplayItem::GetArray(m_items);
  m_view.ResetRows(kRows);
  // GetArray gives the items in rising order and the loops visit the cells in rising order too (1
  // to 5, 11 to 15, up to 85), so one walk through the list fills the grid. This relies on each id
  // being the number of one cell and occurring once.
  size_t next = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      if (next < m_items.size() && m_items[next].GetId() == CellNumber(row, column)) {
        m_view.SetCellText(row, column, m_items[next].GetName());
        ++next;
      } else {
        m_view.SetCellText(row, column, " ");
      }
    }
  }
}

int CTavrixQuickDisplayGridCtrl::FindItem(int row, int column) const {
  const uint32_t number = CellNumber(row, column);
  // The search is linear because added and pasted items go to the end, so the list doesn't stay
  // sorted. An id of 0 is excluded since row 0, column 0 also gives 0.
  for (size_t i = 0; i < m_items.size(); ++i)
    if (m_items[i].GetId() != 0 && m_items[i].GetId() == number) return static_cast<int>(i);
  return -1;
}

void CTavrixQuickDisplayGridCtrl::SendCellItem(int row, int column) {
  const int index = FindItem(row, column);
  if (m_pDialog && index >= 0) m_pDialog->SendItem(m_items[static_cast<size_t>(index)], 0);
}

void CTavrixQuickDisplayGridCtrl::OnClick(int row, int column) {
  // Column 0 holds the row captions and has no items.
  if (column >= 1 && column <= kColumns) SendCellItem(row, column);
}

std::vector<CTavrixQuickDisplayGridCtrl::SMenuEntry> CTavrixQuickDisplayGridCtrl::GetMenu(int row, int column) const {
  std::vector<SMenuEntry> menu;
  if (column < 1 || column > kColumns) return menu;
  if (FindItem(row, column) >= 0)
    menu = {{kEdit, "Edit Item"}, {kDelete, "Delete Item"}, {0, nullptr}, {kCut, "Cut"}, {kCopy, "Copy"}};
  else
    menu = {{kAdd, "Add Item"}, {0, nullptr}};
  if (m_held.IsValid()) menu.push_back({kPaste, "Paste"});
  return menu;
}

void CTavrixQuickDisplayGridCtrl::OnMenuCommand(uint32_t command, int row, int column) {
  switch (command) {
    case kAdd: AddItem(row, column); break;
    case kDelete: DeleteItem(row, column); break;
    case kEdit: EditItem(row, column); break;
    case kCut: CutItem(row, column); break;
    case kCopy: CopyItem(row, column); break;
    case kPaste: PasteItem(row, column); break;
    default: break;
  }
  platform::PostToMainWindow(kReloadQuickDisplayMessage, 0, 0);
}

bool CTavrixQuickDisplayGridCtrl::OnKey(EKey key, bool ctrl, int row, int column) {
  // On the caption column a key acts on the first cell of the row.
  column = std::max(column, 1);
  const bool hasItem = FindItem(row, column) >= 0;
  switch (key) {
    case kKeyEnter:
    case kKeyInsert:
      // Enter and Insert add to an empty cell; on an item they send it, or edit it with Ctrl.
      if (!hasItem) AddItem(row, column);
      else if (ctrl) EditItem(row, column);
      else SendCellItem(row, column);
      return true;
    case kKeyDelete:
      if (hasItem) DeleteItem(row, column);
      return true;
    case kKeyC:
      if (hasItem && ctrl) CopyItem(row, column);
      // Without Ctrl the letter isn't consumed; with Ctrl it is, even on an empty cell where
      // nothing is copied.
      return ctrl;
    case kKeyV:
      if (ctrl) PasteItem(row, column);
      return ctrl;
    case kKeyX:
      if (hasItem && ctrl) CutItem(row, column);
      return ctrl;
  }
  return false;
}

void CTavrixQuickDisplayGridCtrl::AddItem(int row, int column) {
  CTavrixQuickDisplayItem item;
  if (!m_editor.EditNewItem(item)) return;
  // The id must be set before the save, which names the section by it: row 2, column 3 gives 23
  // and "Qd00023".
  item.SetId(CellNumber(row, column));
  m_items.push_back(item);
  m_view.SetCellText(row, column, item.GetName());
  item.ItemSave();
}

void CTavrixQuickDisplayGridCtrl::EditItem(int row, int column) {
  const int index = FindItem(row, column);
  if (index < 0) return;
  // The editor works on a copy, so cancelling leaves the list unchanged.
  CTavrixQuickDisplayItem item = m_items[static_cast<size_t>(index)];
  if (!m_editor.EditItem(item)) return;
  item.SetId(CellNumber(row, column));
  m_items[static_cast<size_t>(index)] = item;
  m_view.SetCellText(row, column, item.GetName());
  item.ItemSave();
}

void CTavrixQuickDisplayGridCtrl::RemoveItem(int index, int row, int column) {
  // Only list and screen are changed here; callers delete the file section first, while the index
  // still points at the item.
  m_items.erase(m_items.begin() + index);
  m_view.SetCellText(row, column, " ");
}

void CTavrixQuickDisplayGridCtrl::DeleteItem(int row, int column) {
  const int index = FindItem(row, column);
  if (index < 0) return;
  // The second button is the default, so a hasty Enter answers No.
  if (platform::ShowMessage("Please verify that you want to delete the current item.  This can not be undone.\n\n"
                            "Do you wish to Delete the current item?",
                            {}, platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_DEFBUTTON2) !=
      platform::IDYES)
    return;
  m_items[static_cast<size_t>(index)].ItemDelete();
  RemoveItem(index, row, column);
}

void CTavrixQuickDisplayGridCtrl::CutItem(int row, int column) {
  const int index = FindItem(row, column);
  if (index < 0) return;
  // The copy is taken before the list entry goes. It still has the old id, so deleting through it
  // removes the right section.
  m_held = m_items[static_cast<size_t>(index)];
  m_held.ItemDelete();
  RemoveItem(index, row, column);
}

void CTavrixQuickDisplayGridCtrl::CopyItem(int row, int column) {
  const int index = FindItem(row, column);
  if (index >= 0) m_held = m_items[static_cast<size_t>(index)];
}

void CTavrixQuickDisplayGridCtrl::PasteItem(int row, int column) {
  if (!m_held.IsValid()) return;
  // The held item itself is renumbered and stays held, so it can be pasted again. Cut from cell
  // 12, it can go to 31 and then to 32, each paste saving a section of its own.
  m_held.SetId(CellNumber(row, column));
  // Pasted onto an item, the copy takes that item's place in the list too,
  // so a click sends what the cell and the file now hold.
  if (const int index = FindItem(row, column); index >= 0) m_items[static_cast<size_t>(index)] = m_held;
  else m_items.push_back(m_held);
  m_view.SetCellText(row, column, m_held.GetName());
  m_held.ItemSave();
}
