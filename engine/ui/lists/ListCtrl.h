// The list control of every statistics list: a report-style table with a
// cell cursor of its own drawn over the view (one current row and column,
// moved by clicks and arrow keys), an edit buffer that typed digits fill
// while the list is editable, optional per-cell colours, and the table of
// other-player ids that lists of other sports keep per row.
#pragma once

#include <QTableWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/foundation/tree/Window.h"
#include "engine/playbyplay/lists/ListCells.h"

class CTavrixListCtrl : public QTableWidget, public ITavrixWindow, public ITavrixListCells {
 public:
  // With `singleCell` the cursor is one cell, else the whole row.
  explicit CTavrixListCtrl(int singleCell = 1, QWidget* parent = nullptr);
  ~CTavrixListCtrl() override;

  // ITavrixListCells.
  int GetRowCount() const override { return rowCount(); }
  int GetColumnCount() const override { return columnCount(); }
  int AddListColumn(int column, const std::string& heading, int justify, int width) override;
  void DeleteAllColumns() override;
  std::string GetColumnHeading(int column) const override;
  int InsertRow(int row, uint32_t itemData, int image = -1) override;
  void DeleteRow(int row) override;
  void DeleteAllRows() override { DeleteAllItems(); }
  std::string GetCellText(int row, int column) const override;
  void SetCellText(int row, int column, const std::string& text) override;
  uint32_t GetRowData(int row) const override;
  void SetRowData(int row, uint32_t itemData) override;
  int GetRowImage(int row) const override;
  void SetRowImage(int row, int image) override;

  // ITavrixWindow.
  void SetRectangle(const Rect& rectangle) override;
  // 0 hides; the previous visibility.
  int VXShowWindow(int show) override;
  void SetFocus() override;

  // Column 0 inserts a row at `row` (its index, or -1); another column sets
  // that cell of an existing row (1, or 0 for no such cell). The other-player
  // id is recorded for the row.
  int AddListItem(int row, int column, const std::string& text, int image, uint32_t itemData, uint32_t otherPlayer = 0);
  int SetColumnHeader(int column, const std::string& heading, int justify, int width);
  // Bounds of the cell in the view; a negative index is the current one.
  QRect GetCellRect(int row, int column) const;
  // Makes the cell current and scrolls it into view.
  void SetCellRect(int row, int column);
  std::string GetEditCell() const { return GetCellText(m_nRow, m_nColumn); }
  std::string GetSelectRowText(int column) const { return GetCellText(m_nRow, column); }
  int GetSelectedRow() const { return m_nRow; }
  int GetSelectedColumn() const { return m_nColumn; }
  void SetSelectSingleCell(int singleCell) { m_bSingleCell = singleCell; }
  int GetEnableColoring() const { return m_bColoring; }
  void SetEnableColoring(int coloring);
  // The marks drawn over the cursor: a changed cell, a cell being typed into
  // (inverted), the whole row.
  void DrawChangedRect() { Mark(EMark::kChanged); }
  void DrawEditRect() { Mark(EMark::kEdit); }
  void DrawFullSelectionRect() { Mark(EMark::kFullRow); }
  // The edit in progress, as typed so far, and the cell's text before it.
  const std::string& GetEditBuffer() const { return m_strBuffer; }
  const std::string& GetSavedText() const { return m_strSaved; }

  // The colours of one cell while colouring is on; false for the defaults.
  virtual int SetItemColors(int row, int column, QColor& text, QColor& background);
  virtual void SetStatsTable(const std::string& table) { m_strStatsTable = table; }
  virtual std::string GetStatsTable() const { return m_strStatsTable; }
  // Inserts (overwrite 0) or replaces (inside the table) the row's id.
  virtual void SetOtherPlrIds(uint32_t id, int row, int overwrite);
  uint32_t GetOtherPlrId(int row) const;
  // Empties the other-player ids and the rows.
  virtual int DeleteAllItems();
  virtual uint32_t GetItemData(int row) const { return GetRowData(row); }
  virtual int SetItemData(int row, uint32_t itemData);
  virtual void ClearRows() { DeleteAllItems(); }
  // The black and red frame around the cursor.
  virtual void DrawSelectedRect() { Mark(EMark::kSelected); }
  // Whether typed characters edit cells.
  virtual int IsEditable() { return 0; }
  // Commits the edit buffer through SetEditCell: 0 with nothing typed.
  virtual int SetBufferToCell();
  // Stores a committed value; here it becomes the current cell's text.
  virtual int SetEditCell(const std::string& value);
  // Told when the current row changes; -1 for none.
  virtual void UpdateSelectedPlayer(int /*row*/) {}
  virtual void MoveUp();
  virtual void MoveDown();
  virtual void MoveLeft();
  virtual void MoveRight();

 protected:
  // Hit tests: the row under the point, then its cell (-1 when none).
  void SetSelectedRow(const QPoint& point);
  void SetSelectedColumn(const QPoint& point);
  // A typed character: starts an edit and takes the character when accepted.
  virtual void OnChar(char character);
  virtual int AcceptsCharacter(char character) const { return character >= '0' && character <= '9'; }
  // Moves to the cell, redrawing the cursor whether it moved or not.
  void MoveTo(int row, int column);
  void PostToParent(int message, intptr_t wParam);
  // Runs a change of the current cell through the engine's guard and draws
  // the cell changed when it was made; the change's result.
  int RunCellChange(const std::function<int()>& change);
  // Runs the write of a typed value through the guard; a refused value
  // leaves the cell as it was. The write's result.
  int CommitTypedValue(const std::function<int()>& write);
  // Steps of the current cell, for the lists that step by '+' and '-'.
  virtual int IncrementStat(int /*n*/) { return 0; }
  virtual int DecrementStat() { return 0; }
  // '+' and '-' commit the buffer and step the cell; false for any other character.
  bool StepOnSign(char character);

  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  enum class EMark { kNone, kSelected, kEdit, kChanged, kFullRow, kFocusLost };
  void Mark(EMark mark);
  QRect HighlightRect() const;
  QTableWidgetItem* Cell(int row, int column);

  int m_bSingleCell;
  int m_nRow = -1;
  int m_nColumn = -1;
  int m_bColoring = 0;
  bool m_bEditing = false;
  std::string m_strBuffer;
  std::string m_strSaved;
  std::string m_strStatsTable = "SEASON";
  std::vector<uint32_t> m_otherPlrIds;
  EMark m_eMark = EMark::kNone;
};

// A list whose editing is switched on and off at run time; it also takes the
// decimal point.
class CTavrixListCtrlEditable : public CTavrixListCtrl {
 public:
  explicit CTavrixListCtrlEditable(int editable, QWidget* parent = nullptr)
      : CTavrixListCtrl(1, parent), m_bEditable(editable) {}
  int IsEditable() override { return m_bEditable; }
  virtual void SetEditable(int editable) { m_bEditable = editable; }

 protected:
  int AcceptsCharacter(char character) const override {
    return character == '.' || CTavrixListCtrl::AcceptsCharacter(character);
  }

 private:
  int m_bEditable;
};
