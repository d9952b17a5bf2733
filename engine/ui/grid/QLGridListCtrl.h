// The in-house grid: a table that draws every row itself as a grid of cells
// with colours per cell, moves a cell cursor with the keyboard, and lets a
// subclass edit single cells through in-place editors. Editing goes only
// through the virtual operations: BeginSubItemEdit opens an editor, the
// editor's end reaches EndSubItemEdit, a heading click reaches OnColumnClick.
#pragma once

#include <QDateTime>
#include <QPen>
#include <QTableWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/grid/SubItemData.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QSpinBox;
class CGridEditor;

// What an editor reports besides its text: the combo's selected index (-1 for
// none) and the date editor's chosen value.
struct SSubItemEditEnd {
  int m_nIndex = -1;
  QDateTime m_date;
};

class CQLGridListCtrl : public QTableWidget {
 public:
  enum : uint32_t {
    kRowHeader = 0x001,         // column 0 drawn as a button face, never the cursor's with Left
    kRowMarker = 0x002,         // a triangle marks the focused row in column 0
    kWholeRow = 0x004,          // every cell of a selected row is selected
    kWholeRowOnColumn0 = 0x008, // the whole row is selected when column 0 is
    kEditing = 0x010,           // editors may open
    kCheckBoxes = 0x020,        // "TRUE"/"FALSE" drawn as check boxes
    kNoRowLines = 0x040,        // a horizontal line under the last row only
    kNoColumnLines = 0x080,     // a vertical line right of the last column only
    kTextCallback = 0x100,      // texts come from GetCellText
    kEditOnFirstClick = 0x200,  // any click on a cell edits it
    kEditOnReturn = 0x400,      // Return edits the current cell
  };
  enum EJustify { kLeft, kRight, kCenter };

  explicit CQLGridListCtrl(QWidget* parent = nullptr);
  ~CQLGridListCtrl() override;

  uint32_t GetGridFlags() const { return m_dwGridFlags; }
  void SetGridFlags(uint32_t flags) { m_dwGridFlags = flags; }
  int GetCurrentColumn() const { return m_nCurrentColumn; }
  int GetSelectedColumn() const { return m_nSelectedColumn; }

  // The index of the new column, or -1.
  int InsertColumn(int column, const std::string& heading, EJustify format, int width);
  int GetColumnCount() const { return columnCount(); }
  // A row with the text in column 0; its index, or -1.
  int InsertItem(int row, const std::string& text);
  int SetItemText(int row, int column, const std::string& text);
  void DeleteAllItems() { setRowCount(0); }
  void DeleteAllColumns() { setColumnCount(0); }

  // The column under the point in the row (viewport coordinates), -1 for none.
  int SubItemFromPoint(int row, const QPoint& point) const;
  int GetSelectedRow() const;
  int GetFocusedRow() const { return currentRow(); }
  std::string GetItemText(int row, int column) const;
  uint32_t GetItemData(int row) const;
  int SetItemData(int row, uint32_t value);
  CSubItemData* GetSubItemData(int row, int column);
  const CSubItemData* GetSubItemData(int row, int column) const;

  // Without cell data: the list's defaults.
  QColor GetSubItemTextColor(int row, int column) const;
  QColor GetSubItemBkColor(int row, int column) const;
  QColor GetSubItemSelTextColor(int row, int column) const;
  QColor GetSubItemSelBkColor(int row, int column) const;
  int GetSubItemImage(int row, int column) const;
  int GetSubItemType(int row, int column) const;
  // Set in every cell of the range (-1: all rows or all columns); cells
  // without data are skipped; nothing is redrawn.
  void SetSubItemTextColor(int row, int column, const QColor& color);
  void SetSubItemBkColor(int row, int column, const QColor& color);
  void SetSubItemSelTextColor(int row, int column, const QColor& color);
  void SetSubItemSelBkColor(int row, int column, const QColor& color);
  void SetSubItemType(int row, int column, int type);
  // The defaults, applied to every cell.
  void SetTextColor(const QColor& color);
  void SetBkColor(const QColor& color);
  void SetSelTextColor(const QColor& color);
  void SetSelBkColor(const QColor& color);
  void SetGridPen(const QPen& pen) { m_gridPen = pen; }
  const QPen& GetGridPen() const { return m_gridPen; }

  // The row is selected and the column is drawn selected in it.
  int IsCellSelected(int row, int column) const;
  int IsFocusCell(int row, int column) const;
  EJustify GetColumnJustification(int column) const;
  std::string GetColumnHeading(int column) const;

  // The editors: none without kEditing. Each is a child over the cell, has
  // the focus and ends once, when it loses the focus.
  virtual QComboBox* CreateComboEditor(int row, int column, int width);
  virtual QLineEdit* CreateEditEditor(int row, int column, const std::string& text, int width);
  virtual QSpinBox* CreateSpinEditor(int row, int column, int lower, int upper, const std::string& text,
                                     int width);
  virtual QPushButton* CreateButtonEditor(int row, int column, const std::string& caption, int width);
  virtual QDateTimeEdit* CreateDateEditor(int row, int column, const QDateTime& value, const std::string& format,
                                          int width);

  // The cell's text; the base answers the item's text.
  virtual void GetCellText(int row, int column, std::string& text) const;
  virtual void EnsureSubItemVisible(int row, int column);
  // The base only makes the cell visible; a subclass opens an editor.
  virtual void BeginSubItemEdit(int row, int column);
  // An editor ended: its text, or null after Escape (always for the button).
  // The base gives the grid the focus and redraws the row.
  virtual void EndSubItemEdit(int row, int column, const char* text, const SSubItemEditEnd& end);
  virtual void OnColumnClick(int column);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  friend class CGridEditor;
  friend class CGridDelegate;

  void OnRowsInserted(int first, int last);
  void OnRowsRemoved(int first, int last);
  template <typename Setter>
  void ForEachCell(int row, int column, Setter setter);
  // Moves the cell cursor to the column of the focused row, as a click there
  // would, without opening an editor.
  void MoveCursorTo(int column);
  void HandleLeftPress(QMouseEvent* event);
  void HandleRightPress(QMouseEvent* event);
  // Places a new editor over the cell and gives it the focus.
  void PlaceEditor(QWidget* editor, const QRect& rect);
  void OnEditorEnded(int row, int column, const char* text, const SSubItemEditEnd& end);
  void DrawFocusCell(QPainter& painter) const;

  int m_nCurrentColumn = -1;
  int m_nSelectedColumn = -1;
  uint32_t m_dwGridFlags = 0;
  int m_nRowPadding = 4;
  QPen m_gridPen;
  QColor m_crDefaultSelBk;
  QColor m_crDefaultSelText;
  QColor m_crDefaultText;
  QColor m_crDefaultBk;
  std::vector<std::unique_ptr<CItemData>> m_rows;
};
