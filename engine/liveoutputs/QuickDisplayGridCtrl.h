// The logic of the Quick Display grid: 9 rows of 5 cells, the cell of row r
// and column c (1 to 5) holding item 10 r + c; reading the interface
// program's configuration answer; sending an item by a click; the cell
// commands of its menu and keys (add, edit, delete, cut, copy, paste).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/liveoutputs/QuickDisplayItem.h"

class CTavrixQuickDisplayCtrl;

// The grid's cells as the logic shows them.
class ITavrixQuickDisplayGridView {
 public:
  virtual ~ITavrixQuickDisplayGridView() = default;
  // Removes every row, then adds `rows` rows captioned 1 to `rows` with blank
  // cells, the first row selected.
  virtual void ResetRows(int rows) = 0;
  virtual void SetCellText(int row, int column, const std::string& text) = 0;
};

// Runs the item configuration dialog: true on OK, with the item edited.
class ITavrixQdItemEditor {
 public:
  virtual ~ITavrixQdItemEditor() = default;
  virtual bool EditNewItem(CTavrixQuickDisplayItem& item) = 0;
  virtual bool EditItem(CTavrixQuickDisplayItem& item) = 0;
};

class CTavrixQuickDisplayGridCtrl {
 public:
  static constexpr int kRows = 9;
  static constexpr int kColumns = 5;
  enum ECommand : uint32_t { kAdd = 100, kDelete = 101, kEdit = 102, kCut = 103, kCopy = 104, kPaste = 105 };
  enum EKey { kKeyEnter, kKeyInsert, kKeyDelete, kKeyC, kKeyV, kKeyX };
  struct SMenuEntry {
    uint32_t m_nId;  // 0: a separator
    const char* m_szText;
  };

  CTavrixQuickDisplayGridCtrl(ITavrixQuickDisplayGridView& view, ITavrixQdItemEditor& editor);

  void SetDialog(CTavrixQuickDisplayCtrl* dialog) { m_pDialog = dialog; }
  // Reads the configuration, then fills the rows.
  void Initialize();
  // Reads the answer from the block TAVRIX_802: up to four tries 500 ms
  // apart (the user interface is kept alive meanwhile); gives the status.
  std::string ReadInterfaceConfig();
  // Stores the ports and "interface.ini" from an "<802>" answer.
  void ParseInterfaceConfig(const std::string& text);
  void FillRows();
  const std::string& GetStatusText() const { return m_strStatus; }

  // The first item of the cell's number in the list; -1.
  int FindItem(int row, int column) const;
  // A click on a cell with an item sends it through the dialog.
  void OnClick(int row, int column);
  // The popup menu of a cell; none on the row-number column.
  std::vector<SMenuEntry> GetMenu(int row, int column) const;
  // The chosen command (0: none); then the main window rebuilds the
  // quick-display toolbar, whatever was chosen.
  void OnMenuCommand(uint32_t command, int row, int column);
  // A key with or without Ctrl on the cell; false when the key is not the grid's.
  bool OnKey(EKey key, bool ctrl, int row, int column);

  void AddItem(int row, int column);
  void EditItem(int row, int column);
  void DeleteItem(int row, int column);
  void CutItem(int row, int column);
  void CopyItem(int row, int column);
  void PasteItem(int row, int column);
  const CTavrixQuickDisplayItem& GetHeldItem() const { return m_held; }
  const std::vector<CTavrixQuickDisplayItem>& GetItems() const { return m_items; }

  static uint32_t CellNumber(int row, int column) { return static_cast<uint32_t>(10 * row + column); }

 private:
  // Removes the cell's item from the list and blanks the cell.
  void RemoveItem(int index, int row, int column);
  void SendCellItem(int row, int column);

  ITavrixQuickDisplayGridView& m_view;
  ITavrixQdItemEditor& m_editor;
  std::vector<CTavrixQuickDisplayItem> m_items;
  CTavrixQuickDisplayItem m_held;
  std::string m_strStatus = "Not Initialized";
  CTavrixQuickDisplayCtrl* m_pDialog = nullptr;
};
