/*
 * Runs a table with its own caret, m_nRow and m_nColumn, moved by mouse and arrow keys. OnChar
 * gathers typed characters in m_strBuffer and shows them, and SetBufferToCell hands the finished
 * text to SetEditCell. Mouse and arrow handling call it before they move the caret, because the
 * write goes to the caret's cell. The view's own selection is off; paintEvent draws a mark chosen
 * by m_eMark instead. A row's data and image sit in its item of column 0, and m_otherPlrIds runs
 * beside the rows by index.
 */
#include "engine/ui/lists/ListCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

#include "engine/ui/lists/ListMessage.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kImageRole = Qt::UserRole + 1;

// 1 is right and 2 is left; 0 and all other values are centred.
Qt::Alignment Alignment(int justify) {
  if (justify == 1) return Qt::AlignRight | Qt::AlignVCenter;
  if (justify == 2) return Qt::AlignLeft | Qt::AlignVCenter;
  return Qt::AlignCenter;
}

// Asks the list for each cell's colours while its colouring is on.
class CColoringDelegate : public QStyledItemDelegate {
 public:
  explicit CColoringDelegate(CTavrixListCtrl* list) : QStyledItemDelegate(list), m_pList(list) {}

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    // The list draws its own cursor, not the view's current item.
    option->state &= ~QStyle::State_HasFocus;
    if (!m_pList->GetEnableColoring()) return;
    QColor text, background;
    // A result of 0 means no colours of its own, so the palette's are used. An override that
    // returns non-zero has to set both colours, as they start out invalid.
    if (!m_pList->SetItemColors(index.row(), index.column(), text, background)) {
      text = m_pList->palette().color(QPalette::Text);
      background = m_pList->palette().color(QPalette::Base);
    }
    option->palette.setColor(QPalette::Text, text);
    option->backgroundBrush = background;
  }

 private:
  CTavrixListCtrl* m_pList;
};

}  // namespace

CTavrixListCtrl::CTavrixListCtrl(int singleCell, QWidget* parent) : QTableWidget(parent), m_bSingleCell(singleCell) {
  setItemDelegate(new CColoringDelegate(this));
  // Selection is switched off because the marks of paintEvent take its place.
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFocusPolicy(Qt::StrongFocus);
  // Tab leaves the list for the next widget instead of moving between cells.
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setSectionsClickable(false);
}

CTavrixListCtrl::~CTavrixListCtrl() = default;

int CTavrixListCtrl::AddListColumn(int column, const std::string& heading, int justify, int width) {
  // An index out of range is moved to the nearest end: with 3 columns, 9 becomes 3 and the column
  // is appended. The return value is the index really used.
  column = std::clamp(column, 0, columnCount());
  insertColumn(column);
  SetColumnHeader(column, heading, justify, width);
  return column;
}

int CTavrixListCtrl::SetColumnHeader(int column, const std::string& heading, int justify, int width) {
  if (column < 0 || column >= columnCount()) return 0;
  const QString text = QString::fromStdString(heading);
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Alignment(justify));
  setHorizontalHeaderItem(column, item);
  // Without a positive width the column fits its heading, plus 15 pixels.
  setColumnWidth(column, width > 0 ? width : horizontalHeader()->fontMetrics().horizontalAdvance(text) + 15);
  return 1;
}

void CTavrixListCtrl::DeleteAllColumns() { setColumnCount(0); }

std::string CTavrixListCtrl::GetColumnHeading(int column) const {
  const QTableWidgetItem* item = column >= 0 ? horizontalHeaderItem(column) : nullptr;
  return item ? item->text().toStdString() : std::string();
}

int CTavrixListCtrl::InsertRow(int row, uint32_t itemData, int image) {
  // As with columns, a row beyond the end is appended, so callers must use the returned index and
  // not the one they passed.
  row = std::clamp(row, 0, rowCount());
  insertRow(row);
  QTableWidgetItem* first = Cell(row, 0);
  if (!first) return -1;
  first->setData(Qt::UserRole, itemData);
  if (image != -1) first->setData(kImageRole, image);
  return row;
}

void CTavrixListCtrl::DeleteRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  removeRow(row);
  // Keeps the ids in step with the rows below the deleted one. InsertRow adds no id itself, so the
  // vector can be shorter than the table.
  if (row < static_cast<int>(m_otherPlrIds.size())) m_otherPlrIds.erase(m_otherPlrIds.begin() + row);
}

std::string CTavrixListCtrl::GetCellText(int row, int column) const {
  const QTableWidgetItem* cell = row >= 0 && column >= 0 ? item(row, column) : nullptr;
  return cell ? cell->text().toStdString() : std::string();
}

void CTavrixListCtrl::SetCellText(int row, int column, const std::string& text) {
  if (QTableWidgetItem* cell = Cell(row, column)) cell->setText(QString::fromStdString(text));
}

uint32_t CTavrixListCtrl::GetRowData(int row) const {
  const QTableWidgetItem* first = row >= 0 ? item(row, 0) : nullptr;
  // 0 is returned both for a missing row and for a row whose data is 0.
  return first ? first->data(Qt::UserRole).toUInt() : 0;
}

void CTavrixListCtrl::SetRowData(int row, uint32_t itemData) {
  if (QTableWidgetItem* first = Cell(row, 0)) first->setData(Qt::UserRole, itemData);
}

int CTavrixListCtrl::GetRowImage(int row) const {
  const QTableWidgetItem* first = row >= 0 ? item(row, 0) : nullptr;
  // -1 means no image, the same value that InsertRow takes for none.
  return first && first->data(kImageRole).isValid() ? first->data(kImageRole).toInt() : -1;
}

void CTavrixListCtrl::SetRowImage(int row, int image) {
  if (QTableWidgetItem* first = Cell(row, 0)) first->setData(kImageRole, image);
}

// Returns the item of a cell and creates it when it is missing, or null when the position is
// outside the table. Column 0 is accepted even in a table without columns, which then gets its
// first one, so that row data always has a place.
QTableWidgetItem* CTavrixListCtrl::Cell(int row, int column) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= std::max(columnCount(), 1)) return nullptr;
  if (columnCount() == 0) setColumnCount(1);
  QTableWidgetItem* cell = item(row, column);
  if (!cell) {
    cell = new QTableWidgetItem;
    const QTableWidgetItem* header = horizontalHeaderItem(column);
    // A new cell copies the alignment its heading has at this moment; a heading set later does not
    // change cells that already exist.
    cell->setTextAlignment(header ? Qt::Alignment(header->textAlignment()) : Qt::AlignLeft | Qt::AlignVCenter);
    setItem(row, column, cell);
  }
  return cell;
}

void CTavrixListCtrl::SetRectangle(const Rect& rectangle) {
  // Right and bottom are exclusive: left 10 and right 110 give a width of 100.
  setGeometry(rectangle.left, rectangle.top, rectangle.right - rectangle.left, rectangle.bottom - rectangle.top);
}

int CTavrixListCtrl::VXShowWindow(int show) {
  const int previous = isVisible() ? 1 : 0;
  setVisible(show != 0);
  return previous;
}

void CTavrixListCtrl::SetFocus() { setFocus(Qt::OtherFocusReason); }

// Column 0 inserts a new row and returns its index, while another column fills a cell of an
// existing row and returns 1, or 0 if there is no such cell. A row is therefore built from column
// 0 on. The first row's index is 0 as well, so 0 is no failure for column 0.
int CTavrixListCtrl::AddListItem(int row, int column, const std::string& text, int image, uint32_t itemData,
                                 uint32_t otherPlayer) {
  int result = 0;
  int recordedRow = row;
  if (column == 0) {
    result = recordedRow = InsertRow(row, itemData, image);
    SetCellText(result, 0, text);
    // Uses the index that InsertRow returned, so that the id is inserted at the same place as the
    // row.
    if (result >= 0) SetOtherPlrIds(otherPlayer, recordedRow, 0);
    return result;
  }
  QTableWidgetItem* cell = Cell(row, column);
  if (!cell) return 0;
  cell->setText(QString::fromStdString(text));
  // Each further column replaces the data of the whole row, so the last call for a row decides its
  // value.
  SetRowData(row, itemData);
  if (image != -1) SetRowImage(row, image);
  SetOtherPlrIds(otherPlayer, recordedRow, 1);
  return 1;
}

QRect CTavrixListCtrl::GetCellRect(int row, int column) const {
  // A negative row or column stands for the caret's own.
  if (row < 0) row = m_nRow;
  if (column < 0) column = m_nColumn;
  return visualRect(model()->index(row, column));
}

void CTavrixListCtrl::SetCellRect(int row, int column) {
  m_nRow = row;
  m_nColumn = column;
  // A caret without a column still scrolls its row into view, by way of column 0.
  const QModelIndex index = model()->index(row, std::max(column, 0));
  if (index.isValid()) scrollTo(index);
  UpdateSelectedPlayer(row);
}

void CTavrixListCtrl::SetEnableColoring(int coloring) {
  m_bColoring = coloring;
  viewport()->update();
}

// The base leaves every cell to the palette, even with colouring switched on.
int CTavrixListCtrl::SetItemColors(int, int, QColor&, QColor&) { return 0; }

void CTavrixListCtrl::SetOtherPlrIds(uint32_t id, int row, int overwrite) {
  if (row < 0) return;
  if (!overwrite) {
    // Inserting moves the later ids down with their rows; a row beyond the end is appended.
    // Overwriting never makes the vector longer.
    m_otherPlrIds.insert(m_otherPlrIds.begin() + std::min<size_t>(row, m_otherPlrIds.size()), id);
  } else if (row < static_cast<int>(m_otherPlrIds.size())) {
    m_otherPlrIds[row] = id;
  }
}

uint32_t CTavrixListCtrl::GetOtherPlrId(int row) const {
  return row >= 0 && row < static_cast<int>(m_otherPlrIds.size()) ? m_otherPlrIds[row] : 0;
}

int CTavrixListCtrl::DeleteAllItems() {
  m_otherPlrIds.clear();
  setRowCount(0);
  return 1;
}

int CTavrixListCtrl::SetItemData(int row, uint32_t itemData) {
  if (row < 0 || row >= rowCount()) return 0;
  SetRowData(row, itemData);
  return 1;
}

int CTavrixListCtrl::SetBufferToCell() {
  if (m_strBuffer.empty()) return 0;
  // The buffer is copied and emptied before the write. If SetEditCell makes the list lose the
  // focus, the nested call from focusOutEvent finds it empty and does not write twice.
  const std::string value = m_strBuffer;
  m_strBuffer.clear();
  m_bEditing = false;
  SetEditCell(value);
  return 1;
}

int CTavrixListCtrl::SetEditCell(const std::string& value) {
  QTableWidgetItem* cell = Cell(m_nRow, m_nColumn);
  if (!cell) return 0;
  cell->setText(QString::fromStdString(value));
  return 1;
}

void CTavrixListCtrl::MoveTo(int row, int column) {
  // At the edge of the table the target equals the caret, so there is no scrolling or player
  // update, just a new mark.
  if (row != m_nRow || column != m_nColumn) SetCellRect(row, column);
  DrawSelectedRect();
}

void CTavrixListCtrl::MoveUp() { MoveTo(m_nRow > 0 ? m_nRow - 1 : m_nRow, m_nColumn); }
// With 3 rows, row 2 stays at row 2. Without a caret, -1 moves to row 0, or stays at -1 in an
// empty table.
void CTavrixListCtrl::MoveDown() { MoveTo(m_nRow + 1 != rowCount() ? m_nRow + 1 : m_nRow, m_nColumn); }
void CTavrixListCtrl::MoveLeft() { MoveTo(m_nRow, m_nColumn > 0 ? m_nColumn - 1 : m_nColumn); }
void CTavrixListCtrl::MoveRight() { MoveTo(m_nRow, m_nColumn + 1 != columnCount() ? m_nColumn + 1 : m_nColumn); }

void CTavrixListCtrl::SetSelectedRow(const QPoint& point) {
  m_nRow = rowAt(point.y());
  if (m_nRow >= 0) UpdateSelectedPlayer(m_nRow);
}

void CTavrixListCtrl::SetSelectedColumn(const QPoint& point) {
  m_nRow = rowAt(point.y());
  // A click to the right of the last column gives -1 from columnAt and is taken as column 0.
  m_nColumn = m_nRow >= 0 ? std::max(columnAt(point.x()), 0) : -1;
  if (m_nRow >= 0) UpdateSelectedPlayer(m_nRow);
}

void CTavrixListCtrl::PostToParent(int message, intptr_t wParam) {
  // The event is posted, not sent, so the parent handles it after the current mouse or focus
  // handler has returned. Qt deletes it after delivery.
  if (QWidget* parent = parentWidget())
    QCoreApplication::postEvent(parent, new CTavrixListMessage(message, wParam, CTavrixListMessage::kListParam));
}

int CTavrixListCtrl::RunCellChange(const std::function<int()>& change) {
  // Starts at 0, so a change that is cut short before it gives a result counts as no change and
  // gets the plain selection mark.
  int result = 0;
  platform::RunGuarded([&] { result = change(); });
  if (result) {
    DrawChangedRect();
  } else {
    DrawSelectedRect();
  }
  return result;
}

int CTavrixListCtrl::CommitTypedValue(const std::function<int()>& write) {
  int result = 0;
  platform::RunGuarded([&] { result = write(); });
  // A refused value is taken off the screen again by putting back the text saved before typing
  // began.
  if (!result) SetCellText(m_nRow, m_nColumn, m_strSaved);
  return result;
}

bool CTavrixListCtrl::StepOnSign(char character) {
  if (character != '+' && character != '-') return false;
  // A half-typed value is stored before the step; left in the buffer, it would later overwrite the
  // stepped one.
  SetBufferToCell();
  character == '+' ? IncrementStat(1) : DecrementStat();
  return true;
}

void CTavrixListCtrl::OnChar(char character) {
  if (!IsEditable()) return;
  if (!m_bEditing) {
    // The old text is saved before the cell shows the first typed character, as Escape and
    // CommitTypedValue need it.
    m_strSaved = GetEditCell();
    m_bEditing = true;
  }
  if (!AcceptsCharacter(character)) return;
  m_strBuffer += character;
  // The cell shows the buffer alone, so typing replaces the old text: on a cell with 12, the keys
  // 4 and 5 show "4" and then "45".
  SetCellText(m_nRow, m_nColumn, m_strBuffer);
  DrawEditRect();
}

void CTavrixListCtrl::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;  // right clicks are swallowed
  // Must come before the caret moves, or the typed text would land in the clicked cell.
  SetBufferToCell();
  SetFocus();
  SetSelectedRow(event->position().toPoint());
  if (m_nRow < 0) {
    // A click below the last row leaves no caret row, so the mark goes and the parent is not told.
    Mark(EMark::kNone);
    return;
  }
  SetSelectedColumn(event->position().toPoint());
  DrawSelectedRect();
  PostToParent(CTavrixListMessage::kCellSelected, m_nRow);
}

void CTavrixListCtrl::mouseReleaseEvent(QMouseEvent*) {}

void CTavrixListCtrl::mouseDoubleClickEvent(QMouseEvent*) {}

void CTavrixListCtrl::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (SetBufferToCell()) {
        DrawChangedRect();
      } else {
        event->ignore();  // a dialog's default button still works
      }
      return;
    case Qt::Key_Escape:
      // The old text is put back only during an edit; otherwise m_strSaved may belong to another
      // cell.
      if (m_bEditing) SetCellText(m_nRow, m_nColumn, m_strSaved);
      DrawSelectedRect();
      m_strBuffer.clear();
      m_bEditing = false;
      return;
    case Qt::Key_Backspace:
      if (!m_strBuffer.empty()) {
        m_strBuffer.pop_back();
        SetCellText(m_nRow, m_nColumn, m_strBuffer);
        DrawEditRect();
      }
      return;
    case Qt::Key_Left:
      SetBufferToCell();
      MoveLeft();
      return;
    case Qt::Key_Up:
      SetBufferToCell();
      MoveUp();
      return;
    case Qt::Key_Right:
      SetBufferToCell();
      MoveRight();
      return;
    case Qt::Key_Down:
      SetBufferToCell();
      MoveDown();
      return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      // Swallowed, because the base view would move its own current item and scroll away from the
      // caret.
      return;
    default:
      break;
  }
  const QString text = event->text();
  // Only printable ASCII, from the space to "~", reaches OnChar, so the cast to char loses
  // nothing. Other keys go to the base class.
  if (text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7F) {
    OnChar(static_cast<char>(text[0].unicode()));
    return;
  }
  QTableWidget::keyPressEvent(event);
}

void CTavrixListCtrl::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  PostToParent(CTavrixListMessage::kListFocused, reinterpret_cast<intptr_t>(this));
  UpdateSelectedPlayer(m_nRow);
}

void CTavrixListCtrl::focusOutEvent(QFocusEvent* event) {
  // Leaving the list stores a half-typed value just as moving the caret does.
  SetBufferToCell();
  Mark(EMark::kFocusLost);
  // -1 reports that no row is selected while the focus is elsewhere; focusInEvent reports the
  // caret's row again.
  UpdateSelectedPlayer(-1);
  QTableWidget::focusOutEvent(event);
}

void CTavrixListCtrl::Mark(EMark mark) {
  m_eMark = mark;
  viewport()->update();
}

QRect CTavrixListCtrl::HighlightRect() const {
  // The caret can be -1 or lie past the end after rows were removed; the empty rectangle then
  // makes paintEvent draw no mark.
  if (m_nRow < 0 || m_nRow >= rowCount()) return {};
  if (m_bSingleCell) return m_nColumn >= 0 ? GetCellRect(m_nRow, m_nColumn) : QRect();
  const QRect first = visualRect(model()->index(m_nRow, 0));
  const QRect last = visualRect(model()->index(m_nRow, columnCount() - 1));
  return first.united(last);
}

void CTavrixListCtrl::paintEvent(QPaintEvent* event) {
  // The cells are painted first, so that the mark lies on top of them.
  QTableWidget::paintEvent(event);
  const QRect mark =
      m_eMark == EMark::kFullRow && m_bSingleCell
          ? visualRect(model()->index(m_nRow, 0)).united(visualRect(model()->index(m_nRow, columnCount() - 1)))
          : HighlightRect();
  if (m_eMark == EMark::kNone || !mark.isValid()) return;
  QPainter painter(viewport());
  // A one-pixel frame drawn on the full rectangle would spill over into the next row and column.
  const QRect frame = mark.adjusted(0, 0, -1, -1);
  switch (m_eMark) {
    case EMark::kEdit:
      // XOR with white inverts the cell's colours, so the typed text stays readable on any
      // background.
      painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
      painter.fillRect(mark, Qt::white);
      break;
    case EMark::kChanged:
      painter.setPen(palette().color(QPalette::Light));
      // A light frame just inside the red one sets it off from the cell's contents.
      painter.drawRect(frame.adjusted(1, 1, -1, -1));
      painter.setPen(QColor(255, 0, 0));
      painter.drawRect(frame);
      break;
    case EMark::kFocusLost:
      painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
      painter.drawRect(frame);
      break;
    default:
      painter.setPen(Qt::black);
      painter.drawLine(frame.topLeft(), frame.topRight());
      painter.drawLine(frame.topLeft(), frame.bottomLeft());
      painter.setPen(QColor(255, 0, 0));
      painter.drawLine(frame.bottomLeft(), frame.bottomRight());
      painter.drawLine(frame.topRight(), frame.bottomRight());
      break;
  }
}
