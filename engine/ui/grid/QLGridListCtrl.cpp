/*
 * Runs a grid list on a table widget: the table holds the texts and the row selection, while
 * m_rows holds one record per row with its value and the colours, image and type of its cells.
 * Model signals keep m_rows in step with the table. Mouse and keys set m_nCurrentColumn and
 * m_nSelectedColumn, which narrow the table's whole-row selection to a cell; the delegate reads
 * the result through IsCellSelected. An edit starts in BeginSubItemEdit, runs in an editor from
 * one of the Create functions and returns through OnEditorEnded to EndSubItemEdit.
 */
#include "engine/ui/grid/QLGridListCtrl.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QToolTip>
#include <cstdlib>

#include "engine/ui/grid/FlatHdrCtrl.h"
#include "engine/ui/grid/GridDelegate.h"
#include "engine/ui/grid/GridEditors.h"

CQLGridListCtrl::CQLGridListCtrl(QWidget* parent)
    : QTableWidget(parent),
      m_gridPen(palette().color(QPalette::Dark), 1, Qt::SolidLine),
      m_crDefaultSelBk(palette().color(QPalette::Highlight)),
      m_crDefaultSelText(palette().color(QPalette::HighlightedText)),
      m_crDefaultText(palette().color(QPalette::ButtonText)),
      m_crDefaultBk(palette().color(QPalette::Base)) {
  setItemDelegate(new CGridDelegate(this));
  // The delegate draws the lines, BeginSubItemEdit starts the edits and event() handles Tab, so
  // the table's own versions of all three are switched off here.
  setShowGrid(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setWordWrap(false);
  setTabKeyNavigation(false);
  verticalHeader()->hide();
  const QFontMetrics metrics(font());
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The row height is taken from the font the grid has at this moment; a font set later does not
  // change it here.
  verticalHeader()->setDefaultSectionSize(metrics.height() + m_nRowPadding + metrics.leading() + 1);
  // The flat header reports a heading's click and shows the tip of a cut heading.
  auto* header = new CFlatHdrCtrl(this);
  setHorizontalHeader(header);
  header->setSectionsClickable(true);
  header->setHighlightSections(false);
  header->setSortIndicatorShown(false);
  header->SetColumnClickHandler([this](int column) { OnColumnClick(column); });
  // Scrolling first takes the focus, which ends an open editor.
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    connect(bar, &QScrollBar::actionTriggered, this, [this] { setFocus(Qt::OtherFocusReason); });
  }
  // These connections keep index r in m_rows on row r of the table. Code that changes m_rows
  // anywhere else would give rows the colours and values of their neighbours.
  connect(model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) { OnRowsInserted(first, last); });
  connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex&, int first, int last) { OnRowsRemoved(first, last); });
  connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { m_rows.clear(); });
}

// The table clears its rows after the row data is gone: stop following it.
CQLGridListCtrl::~CQLGridListCtrl() { model()->disconnect(this); }

// Gives each new row a record with a cell for each column that exists now, in the current default
// colours. A column inserted later has no cell in the older rows: the getters then use their
// fallbacks and the setters pass it over. So insert the columns before the rows.
void CQLGridListCtrl::OnRowsInserted(int first, int last) {
  for (int row = first; row <= last; ++row) {
    auto data = std::make_unique<CItemData>();
    for (int column = 0; column < columnCount(); ++column) {
      CSubItemData& cell = data->m_cells[column];
      cell.m_crText = m_crDefaultText;
      cell.m_crBk = m_crDefaultBk;
      cell.m_crSelText = m_crDefaultSelText;
      cell.m_crSelBk = m_crDefaultSelBk;
    }
    // Going upwards puts each record at its final index: for first = 2 and last = 3 the new
    // records land at 2 and 3, and the old record 2 ends up at 4.
    m_rows.insert(m_rows.begin() + row, std::move(data));
  }
}

// Runs while the table still has the rows. A range that reaches past the records is ignored as a
// whole.
void CQLGridListCtrl::OnRowsRemoved(int first, int last) {
  if (first < 0 || last >= static_cast<int>(m_rows.size())) return;
  m_rows.erase(m_rows.begin() + first, m_rows.begin() + last + 1);
}

// A column out of range is appended at the end, so callers should go on with the returned index
// and not with the one they passed.
int CQLGridListCtrl::InsertColumn(int column, const std::string& heading, EJustify format, int width) {
  if (column < 0 || column > columnCount()) column = columnCount();
  insertColumn(column);
  auto* item = new QTableWidgetItem(QString::fromStdString(heading));
  const Qt::Alignment alignment = format == kRight ? Qt::AlignRight : format == kCenter ? Qt::AlignHCenter : Qt::AlignLeft;
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  // The format is kept beside the heading's own alignment, because GetColumnJustification reads it
  // back from here to align the cells of the column.
  item->setData(Qt::UserRole, static_cast<int>(format));
  setHorizontalHeaderItem(column, item);
  setColumnWidth(column, width);
  return column;
}

// A row out of range is appended, and the row used is returned. insertRow signals OnRowsInserted
// before it returns, so the row's record exists by the time the text is set. In a grid without
// columns the row is still inserted, but the text is dropped.
int CQLGridListCtrl::InsertItem(int row, const std::string& text) {
  if (row < 0 || row > rowCount()) row = rowCount();
  insertRow(row);
  SetItemText(row, 0, text);
  return row;
}

// Returns 1 when the text was set and 0 for a cell outside the grid. Table items are made on the
// first text only; the table owns them from then on.
int CQLGridListCtrl::SetItemText(int row, int column, const std::string& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return 0;
  QTableWidgetItem* cell = item(row, column);
  if (!cell) {
    setItem(row, column, new QTableWidgetItem(QString::fromStdString(text)));
  } else {
    cell->setText(QString::fromStdString(text));
  }
  return 1;
}

// Finds the column under a point given in viewport coordinates, or -1 when the point is outside
// the row, left of column 0 or right of the last column. The sum starts at the viewport position
// of column 0, which turns negative when the grid is scrolled, so scrolling needs no further
// correction.
int CQLGridListCtrl::SubItemFromPoint(int row, const QPoint& point) const {
  if (row < 0 || row >= rowCount()) return -1;
  const int top = rowViewportPosition(row);
  if (point.y() < top || point.y() >= top + rowHeight(row)) return -1;
  int left = columnViewportPosition(0);
  if (point.x() < left) return -1;
  for (int column = 0; column < columnCount(); ++column) {
    left += columnWidth(column);
    if (point.x() <= left) return column;
  }
  return -1;
}

// selectedRows() promises no order, so the smallest row is searched for; -1 means that nothing is
// selected.
int CQLGridListCtrl::GetSelectedRow() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  int first = -1;
  for (const QModelIndex& index : rows) {
    if (first < 0 || index.row() < first) first = index.row();
  }
  return first;
}

std::string CQLGridListCtrl::GetItemText(int row, int column) const {
  std::string text;
  GetCellText(row, column, text);
  return text;
}

// Overwrites text in every case: a cell that never got an item, or lies outside the table, gives
// an empty string.
void CQLGridListCtrl::GetCellText(int row, int column, std::string& text) const {
  const QTableWidgetItem* cell = item(row, column);
  text = cell ? cell->text().toStdString() : std::string();
}

// A row without a record gives 0, which looks the same as a stored 0; SetItemData tells the two
// apart by its return value.
uint32_t CQLGridListCtrl::GetItemData(int row) const {
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return 0;
  return m_rows[row]->m_dwData;
}

int CQLGridListCtrl::SetItemData(int row, uint32_t value) {
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return 0;
  m_rows[row]->m_dwData = value;
  return 1;
}

// Shares the lookup of the const version; casting the const away is allowed because this object is
// not const here. The pointer leads into the row's record, so don't keep it beyond the removal of
// the row or a reset of the table.
CSubItemData* CQLGridListCtrl::GetSubItemData(int row, int column) {
  return const_cast<CSubItemData*>(static_cast<const CQLGridListCtrl*>(this)->GetSubItemData(row, column));
}

const CSubItemData* CQLGridListCtrl::GetSubItemData(int row, int column) const {
  if (row < 0 || row >= static_cast<int>(m_rows.size())) return nullptr;
  const auto found = m_rows[row]->m_cells.find(column);
  return found == m_rows[row]->m_cells.end() ? nullptr : &found->second;
}

// This getter and those below never fail: a cell without data answers with a fallback colour, with
// image -1 or with type 0, so the delegate can ask about any cell.
QColor CQLGridListCtrl::GetSubItemTextColor(int row, int column) const {
  const CSubItemData* cell = GetSubItemData(row, column);
  return cell ? cell->m_crText : m_crDefaultText;
}
QColor CQLGridListCtrl::GetSubItemBkColor(int row, int column) const {
  const CSubItemData* cell = GetSubItemData(row, column);
  return cell ? cell->m_crBk : m_crDefaultBk;
}
QColor CQLGridListCtrl::GetSubItemSelTextColor(int row, int column) const {
  const CSubItemData* cell = GetSubItemData(row, column);
  return cell ? cell->m_crSelText : palette().color(QPalette::HighlightedText);
}
QColor CQLGridListCtrl::GetSubItemSelBkColor(int row, int column) const {
  const CSubItemData* cell = GetSubItemData(row, column);
  return cell ? cell->m_crSelBk : palette().color(QPalette::Highlight);
}
int CQLGridListCtrl::GetSubItemImage(int row, int column) const {
  const CSubItemData* cell = GetSubItemData(row, column);
  return cell ? cell->m_nImage : -1;
}
int CQLGridListCtrl::GetSubItemType(int row, int column) const {
  const CSubItemData* cell = GetSubItemData(row, column);
  return cell ? cell->m_nType : 0;
}

// Applies the setter to a range of cells, where a negative row or column stands for all: (-1, 2)
// reaches column 2 of each row, (3, -1) the whole of row 3 and (-1, -1) the entire grid. A row
// past the end reaches nothing. Only the data changes; no repaint is asked for here, so the caller
// has to update the view.
template <typename Setter>
void CQLGridListCtrl::ForEachCell(int row, int column, Setter setter) {
  const int firstRow = row < 0 ? 0 : row;
  const int lastRow = row < 0 ? static_cast<int>(m_rows.size()) - 1 : row;
  for (int r = firstRow; r <= lastRow && r < static_cast<int>(m_rows.size()); ++r) {
    for (auto& [cellColumn, cell] : m_rows[r]->m_cells) {
      if (column < 0 || cellColumn == column) setter(cell);
    }
  }
}

void CQLGridListCtrl::SetSubItemTextColor(int row, int column, const QColor& color) {
  ForEachCell(row, column, [&](CSubItemData& cell) { cell.m_crText = color; });
}
void CQLGridListCtrl::SetSubItemBkColor(int row, int column, const QColor& color) {
  ForEachCell(row, column, [&](CSubItemData& cell) { cell.m_crBk = color; });
}
void CQLGridListCtrl::SetSubItemSelTextColor(int row, int column, const QColor& color) {
  ForEachCell(row, column, [&](CSubItemData& cell) { cell.m_crSelText = color; });
}
void CQLGridListCtrl::SetSubItemSelBkColor(int row, int column, const QColor& color) {
  ForEachCell(row, column, [&](CSubItemData& cell) { cell.m_crSelBk = color; });
}
void CQLGridListCtrl::SetSubItemType(int row, int column, int type) {
  ForEachCell(row, column, [&](CSubItemData& cell) { cell.m_nType = type; });
}

// Sets the default for rows still to come and then overwrites the cells that exist, so colours
// given to single cells before this call are lost. Set the grid-wide colours first. The three
// setters below work alike.
void CQLGridListCtrl::SetTextColor(const QColor& color) {
  m_crDefaultText = color;
  SetSubItemTextColor(-1, -1, color);
}
void CQLGridListCtrl::SetBkColor(const QColor& color) {
  m_crDefaultBk = color;
  SetSubItemBkColor(-1, -1, color);
}
void CQLGridListCtrl::SetSelTextColor(const QColor& color) {
  m_crDefaultSelText = color;
  SetSubItemSelTextColor(-1, -1, color);
}
void CQLGridListCtrl::SetSelBkColor(const QColor& color) {
  m_crDefaultSelBk = color;
  SetSubItemSelBkColor(-1, -1, color);
}

// The table selects whole rows, so the row test alone is not enough. Example: after a click on
// column 2 without the whole-row flags, the entire row is selected in the table but only column 2
// counts here. When the row changes and m_nSelectedColumn stays, the marked cell moves along in
// the same column.
int CQLGridListCtrl::IsCellSelected(int row, int column) const {
  if (row < 0 || row >= rowCount() || !selectionModel()->isRowSelected(row, QModelIndex())) return 0;
  return (m_dwGridFlags & kWholeRow) || ((m_dwGridFlags & kWholeRowOnColumn0) && m_nSelectedColumn == 0) ||
         column == m_nSelectedColumn;
}

int CQLGridListCtrl::IsFocusCell(int row, int column) const {
  return row >= 0 && row == GetFocusedRow() && column == m_nCurrentColumn;
}

// Reads the format InsertColumn stored with the heading; a column without a heading item counts as
// left-justified.
CQLGridListCtrl::EJustify CQLGridListCtrl::GetColumnJustification(int column) const {
  const QTableWidgetItem* heading = horizontalHeaderItem(column);
  return heading ? static_cast<EJustify>(heading->data(Qt::UserRole).toInt()) : kLeft;
}

std::string CQLGridListCtrl::GetColumnHeading(int column) const {
  const QTableWidgetItem* heading = horizontalHeaderItem(column);
  // The cut counts characters before the conversion to UTF-8, so the result can be longer than 256
  // bytes: 256 letters of two bytes each give 512.
  return heading ? heading->text().left(256).toStdString() : std::string();
}

// Mouse ----------------------------------------------------------------------

void CQLGridListCtrl::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    HandleLeftPress(event);
  } else if (event->button() == Qt::RightButton) {
    HandleRightPress(event);
  } else {
    QTableWidget::mousePressEvent(event);
  }
}

// The second press of a double click came as a press already; the double
// click itself does nothing more.
void CQLGridListCtrl::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

// Moves the cell cursor to the pressed cell and may start an edit. A press outside the cells drops
// the selected column and is otherwise left to the table.
void CQLGridListCtrl::HandleLeftPress(QMouseEvent* event) {
  const QPoint point = event->position().toPoint();
  const int row = rowAt(point.y());
  const int column = SubItemFromPoint(row, point);
  if (row < 0 || column < 0) {
    m_nSelectedColumn = -1;
    QTableWidget::mousePressEvent(event);
    return;
  }
  // Must be read before the selection and the columns change: it tells a press on a cell already
  // selected, which starts the edit, from the one that first selects it. Read later, it would be
  // true on the first press too.
  const bool wasSelected = IsCellSelected(row, column) != 0;
  if (!(m_dwGridFlags & kWholeRow) && column != m_nSelectedColumn) clearSelection();
  // Both columns are set before the table handles the press, so that code called by its selection
  // signals already finds the new cell. With kWholeRow no single column is selected, hence -1.
  m_nCurrentColumn = column;
  m_nSelectedColumn = (m_dwGridFlags & kWholeRow) ? -1 : column;
  QTableWidget::mousePressEvent(event);
  viewport()->update();
  if ((m_dwGridFlags & kEditing) && ((m_dwGridFlags & kEditOnFirstClick) || wasSelected)) {
    BeginSubItemEdit(row, column);
  }
}

void CQLGridListCtrl::HandleRightPress(QMouseEvent* event) {
  // The table goes first here, so the test below judges the selection this press leaves behind. A
  // press inside the marked cells then keeps the current column as it was.
  QTableWidget::mousePressEvent(event);
  const QPoint point = event->position().toPoint();
  const int row = rowAt(point.y());
  const int column = SubItemFromPoint(row, point);
  if (row >= 0 && column >= 0 && !IsCellSelected(row, column)) {
    m_nCurrentColumn = column;
    m_nSelectedColumn = column;
  }
  viewport()->update();
}

void CQLGridListCtrl::wheelEvent(QWheelEvent* event) {
  // Taking the focus first ends an open editor before the cells move under it.
  setFocus(Qt::OtherFocusReason);
  QTableWidget::wheelEvent(event);
}

// Keyboard -------------------------------------------------------------------

bool CQLGridListCtrl::event(QEvent* event) {
  // Tab moves the cursor instead of the focus.
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The base class would use Tab to move the focus before keyPressEvent sees it. Returning true
    // even at the first or last column keeps Tab from leaving the grid.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  return QTableWidget::event(event);
}

void CQLGridListCtrl::keyPressEvent(QKeyEvent* event) {
  const bool back = event->key() == Qt::Key_Backtab ||
                    (event->key() == Qt::Key_Tab && (event->modifiers() & Qt::ShiftModifier));
  switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Right:
    case Qt::Key_Left: {
      const bool left = event->key() == Qt::Key_Left || back;
      // With a row header column 0 is no stop for the cursor, so moving left ends at column 1. At
      // either end the key is used up without effect.
      const int lowest = (m_dwGridFlags & kRowHeader) ? 1 : 0;
      if (m_nCurrentColumn < 0 || GetFocusedRow() < 0) return;
      if (left && m_nCurrentColumn > lowest) MoveCursorTo(m_nCurrentColumn - 1);
      if (!left && m_nCurrentColumn < columnCount() - 1) MoveCursorTo(m_nCurrentColumn + 1);
      return;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Without this flag Return goes on to the table's own handling.
      if (!(m_dwGridFlags & kEditOnReturn)) break;
      if (GetFocusedRow() >= 0 && m_nCurrentColumn >= 0) BeginSubItemEdit(GetFocusedRow(), m_nCurrentColumn);
      return;
    case Qt::Key_Escape:
      clearSelection();
      viewport()->update();
      // Processing goes on: the dialog sees Escape too.
      event->ignore();
      return;
    default:
      break;
  }
  QTableWidget::keyPressEvent(event);
}

// Moves the cursor within the focused row; the callers have checked that there is such a row and
// that the column exists. The selection model gets the whole row, and m_nSelectedColumn narrows it
// to the cell.
void CQLGridListCtrl::MoveCursorTo(int column) {
  const int row = GetFocusedRow();
  clearSelection();
  EnsureSubItemVisible(row, column);
  m_nCurrentColumn = column;
  m_nSelectedColumn = (m_dwGridFlags & kWholeRow) ? -1 : column;
  selectionModel()->setCurrentIndex(model()->index(row, column),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  viewport()->update();
}

// Scrolls sideways only, by as little as shows the cell. Example: in a viewport 300 wide a cell
// from 250 to 349 gives a shift of 349 - 299 = 50. These pixels can be added to the scroll bar
// value because the grid scrolls per pixel.
void CQLGridListCtrl::EnsureSubItemVisible(int row, int column) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  const QRect cell = visualRect(model()->index(row, column));
  const QRect client = viewport()->rect();
  int shift = 0;
  if (cell.right() > client.right()) {
    // A cell wider than the viewport cannot fit, so its left edge is brought to the front and the
    // start of its text shows.
    shift = cell.width() > client.width() ? cell.left() - client.left() : cell.right() - client.right();
  } else if (cell.left() < client.left()) {
    shift = cell.left() - client.left();
    // The cursor never goes to the header column by key, so reaching column 1 scrolls back far
    // enough to show column 0 as well. With column 0 at 30 wide, a cell at -40 gives -80; the
    // scroll bar stops at its minimum.
    if ((m_dwGridFlags & kRowHeader) && column == 1) shift -= columnWidth(0) + 10;
  }
  if (shift == 0) return;
  // setValue does not raise actionTriggered, so this scrolling leaves the focus where it is,
  // unlike scrolling by the user.
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() + shift);
  viewport()->repaint();
}

// Editing --------------------------------------------------------------------

void CQLGridListCtrl::BeginSubItemEdit(int row, int column) { EnsureSubItemVisible(row, column); }

// Returns the focus to the grid and repaints. The text and the end data are ignored: nothing is
// written to the cell here.
void CQLGridListCtrl::EndSubItemEdit(int row, int, const char*, const SSubItemEditEnd&) {
  setFocus(Qt::OtherFocusReason);
  if (row >= 0 && row < rowCount()) viewport()->repaint();
}

void CQLGridListCtrl::OnColumnClick(int) {}

// Called once by each editor as it ends. text is null after a cancel and for a button; otherwise
// it points to a string local to the editor's focus-out handler, so copy it if it is needed after
// this call.
void CQLGridListCtrl::OnEditorEnded(int row, int column, const char* text, const SSubItemEditEnd& end) {
  EndSubItemEdit(row, column, text, end);
}

void CQLGridListCtrl::PlaceEditor(QWidget* editor, const QRect& rect) {
  editor->setFont(font());
  editor->setGeometry(rect);
  editor->show();
  // The focus comes last, once the editor is visible. An editor ends by losing the focus, so one
  // that never had it would stay open.
  editor->setFocus(Qt::OtherFocusReason);
}

namespace {

// The cell moved one pixel left and up, `width` wide when given.
QRect EditorRect(QRect cell, int width) {
  cell.translate(-1, -1);
  if (width > 0) cell.setRight(cell.left() + width);
  return cell;
}

}  // namespace

// Like the other Create functions, gives null unless the grid has kEditing. The editor is a child
// of the viewport, so visualRect gives its position directly. It deletes itself when the edit
// ends: don't delete it or keep the pointer past that.
QLineEdit* CQLGridListCtrl::CreateEditEditor(int row, int column, const std::string& text, int width) {
  if (!(m_dwGridFlags & kEditing)) return nullptr;
  auto* editor = new CEditIPE(this, row, column);
  editor->setText(QString::fromStdString(text));
  editor->selectAll();
  PlaceEditor(editor, EditorRect(visualRect(model()->index(row, column)), width));
  return editor;
}

QSpinBox* CQLGridListCtrl::CreateSpinEditor(int row, int column, int lower, int upper, const std::string& text,
                                            int width) {
  if (!(m_dwGridFlags & kEditing)) return nullptr;
  auto* editor = new CSpinnerIPE(this, row, column);
  // The range must come before the value, since setValue clamps to the range in force, by default
  // 0 to 99: with 1 to 500 and the text 250, the other order would give 99. A text that doesn't
  // start with a number reads as 0 and is then clamped too, here to 1.
  editor->setRange(lower, upper);
  editor->setValue(std::atoi(text.c_str()));
  editor->selectAll();
  PlaceEditor(editor, EditorRect(visualRect(model()->index(row, column)), width));
  return editor;
}

// The list comes back empty but already shown and focused; the caller adds the items and picks the
// current one.
QComboBox* CQLGridListCtrl::CreateComboEditor(int row, int column, int width) {
  if (!(m_dwGridFlags & kEditing)) return nullptr;
  auto* editor = new CComboBoxIPE(this, row, column);
  PlaceEditor(editor, EditorRect(visualRect(model()->index(row, column)), width));
  return editor;
}

QPushButton* CQLGridListCtrl::CreateButtonEditor(int row, int column, const std::string& caption, int width) {
  if (!(m_dwGridFlags & kEditing)) return nullptr;
  auto* editor = new CButtonIPE(this, row, column, QString::fromStdString(caption));
  QRect rect = visualRect(model()->index(row, column));
  // Puts the button at the right end of the cell, leaving the text visible. Example: a cell with
  // right = 199, top = 40 and bottom = 59 and no width given yields 180 to 197 across and 41 to 57
  // down.
  rect.setLeft(rect.right() - (width >= 1 ? width : 17));
  rect.translate(-2, 1);
  rect.setBottom(rect.bottom() - 3);
  PlaceEditor(editor, rect);
  return editor;
}

QDateTimeEdit* CQLGridListCtrl::CreateDateEditor(int row, int column, const QDateTime& value,
                                                 const std::string& format, int width) {
  if (!(m_dwGridFlags & kEditing)) return nullptr;
  auto* editor = new CDateTimeIPE(this, row, column);
  // The format also shapes the text reported at the end of the edit; the full date and time travel
  // beside it in m_date.
  editor->setDisplayFormat(QString::fromStdString(format));
  editor->setDateTime(value);
  QRect rect = visualRect(model()->index(row, column)).adjusted(-2, -2, 1, 1);
  if (width > 0) rect.setRight(rect.left() + width);
  PlaceEditor(editor, rect);
  return editor;
}

// Drawing and tips -----------------------------------------------------------

void CQLGridListCtrl::paintEvent(QPaintEvent* event) {
  QTableWidget::paintEvent(event);
  // A second painter, opened after the table has drawn its cells, puts the focus frame on top of
  // them.
  QPainter painter(viewport());
  DrawFocusCell(painter);
}

void CQLGridListCtrl::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  // The focus frame depends on hasFocus(), so gaining or losing the focus needs a repaint although
  // no cell has changed.
  viewport()->update();
}

void CQLGridListCtrl::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  viewport()->update();
}

// Draws the frame around the cursor cell, or around the row where the flags mark whole rows. While
// an editor is open it holds the focus, so no frame is drawn.
void CQLGridListCtrl::DrawFocusCell(QPainter& painter) const {
  const int row = GetFocusedRow();
  if (!hasFocus() || row < 0 || columnCount() == 0) return;
  QRect rect;
  if ((m_dwGridFlags & kWholeRow) || ((m_dwGridFlags & kWholeRowOnColumn0) && m_nCurrentColumn == 0)) {
    // Joining the first and last cells spans the row, and the row header is then left out: with
    // columns of 30, 100 and 80 the frame runs from 30 to 209, before the inset of 2 pixels.
    rect = visualRect(model()->index(row, 0)).united(visualRect(model()->index(row, columnCount() - 1)));
    if (m_dwGridFlags & kRowHeader) rect.setLeft(rect.left() + columnWidth(0));
  } else {
    if (m_nCurrentColumn < 0 || (m_nCurrentColumn == 0 && (m_dwGridFlags & kRowHeader))) return;
    rect = visualRect(model()->index(row, m_nCurrentColumn));
  }
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.rect = rect.adjusted(2, 2, -2, -2);
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

bool CQLGridListCtrl::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QTableWidget::viewportEvent(event);
  // Only a cut text has a tip: the whole text.
  const auto* help = static_cast<QHelpEvent*>(event);
  const int row = rowAt(help->pos().y());
  const int column = SubItemFromPoint(row, help->pos());
  // Outside the cells the text stays empty, which also keeps columnWidth below from being asked
  // about column -1.
  const QString text = column < 0 ? QString() : QString::fromStdString(GetItemText(row, column));
  if (!text.isEmpty() && viewport()->fontMetrics().horizontalAdvance(text) >= columnWidth(column)) {
    QToolTip::showText(help->globalPos(), CFlatHdrCtrl::TipOf(text), viewport());
  } else {
    QToolTip::hideText();
  }
  // The tip event counts as handled even when nothing is shown, so the table does not bring up a
  // tip of its own.
  return true;
}

