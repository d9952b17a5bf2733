/*
 * Passes mouse and key input on the quick-display grid to m_ctrl and does what that logic asks of
 * its view: rebuilding rows, writing cell text and running the item dialog. A left click acts on
 * release, the right button on press, and both find their cell through CellAt. The base grid
 * handles a mouse event first, but gets a key only when the logic has not taken it. Menu commands,
 * clicks and keys reach the logic inside platform::RunGuarded.
 */
#include "engine/liveoutputs/ui/ListCtrlQuickDisplay.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>

#include "engine/liveoutputs/ui/DlgQuickDisplayItemCfg.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

using Grid = CTavrixQuickDisplayGridCtrl;

constexpr uint32_t kGridOptions = 0x401;

}  // namespace

// Column 0 holds the row number, so item cells are columns 1 to Grid::kColumns inclusive.
CTavrixListCtrlQuickDisplay::CTavrixListCtrlQuickDisplay(QWidget* parent) : CQLGridListCtrl(parent) {
  InsertColumn(0, " ", kCenter, kRowNumberWidth);
  for (int column = 1; column <= Grid::kColumns; ++column) InsertColumn(column, " ", kCenter, kCellWidth);
  SetGridFlags(kGridOptions);
}

// Drops the old rows and numbers the new ones from 1, leaving the item cells for SetCellText to
// fill. Row 0 counts as even and takes the Button colours, row 1 the Base colours.
void CTavrixListCtrlQuickDisplay::ResetRows(int rows) {
  DeleteAllItems();
  const QPalette colours = QApplication::palette();
  for (int row = 0; row < rows; ++row) {
    InsertItem(row, std::to_string(row + 1));
    const bool even = row % 2 == 0;
    for (int column = 0; column <= Grid::kColumns; ++column) {
      SetSubItemTextColor(row, column, colours.color(even ? QPalette::ButtonText : QPalette::WindowText));
      SetSubItemBkColor(row, column, colours.color(even ? QPalette::Button : QPalette::Base));
    }
  }
  if (rows > 0) {
    selectRow(0);
    // Column 1 is the first item cell; column 0 would leave the keys on the row number.
    setCurrentCell(0, 1);
  }
  setFocus();
}

void CTavrixListCtrlQuickDisplay::SetCellText(int row, int column, const std::string& text) {
  SetItemText(row, column, text);
}

// The caller's item is written only after OK, so a cancelled dialog leaves it as it was.
bool CTavrixListCtrlQuickDisplay::EditNewItem(CTavrixQuickDisplayItem& item) {
  CTavrixDlgQuickDisplayItemCfg dialog(window());
  if (dialog.DoModalNew() != platform::IDOK) return false;
  item = dialog.GetItem();
  return true;
}

bool CTavrixListCtrlQuickDisplay::EditItem(CTavrixQuickDisplayItem& item) {
  CTavrixDlgQuickDisplayItemCfg dialog(window());
  if (dialog.DoModalEdit(item) != platform::IDOK) return false;
  item = dialog.GetItem();
  return true;
}

std::pair<int, int> CTavrixListCtrlQuickDisplay::CellAt(const QPoint& point) const {
  const int row = rowAt(point.y());
  // The column is looked up only for a real row, so a point below the last row gives {-1, -1}.
  return {row, row < 0 ? -1 : SubItemFromPoint(row, point)};
}

void CTavrixListCtrlQuickDisplay::mousePressEvent(QMouseEvent* event) {
  CQLGridListCtrl::mousePressEvent(event);
  if (event->button() != Qt::RightButton) return;
  const auto [row, column] = CellAt(event->position().toPoint());
  // The row-number column has no menu.
  if (row < 0 || column < 1) return;
  const std::vector<Grid::SMenuEntry> entries = m_ctrl.GetMenu(row, column);
  QMenu menu(this);
  menu.setObjectName("QuickDisplayMenu");
  for (const Grid::SMenuEntry& entry : entries) {
    if (!entry.m_nId) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(entry.m_szText);
    action->setObjectName(QString::number(entry.m_nId));
    action->setData(entry.m_nId);
  }
  QAction* chosen = menu.exec(event->globalPosition().toPoint());
  // Closing the menu without a choice still reaches the logic, as command 0.
  const uint32_t command = chosen ? chosen->data().toUInt() : 0;
  platform::RunGuarded([&] { m_ctrl.OnMenuCommand(command, row, column); });
}

void CTavrixListCtrlQuickDisplay::mouseReleaseEvent(QMouseEvent* event) {
  CQLGridListCtrl::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton) return;
  const auto [row, column] = CellAt(event->position().toPoint());
  // Only the row is checked here, so a click on the row number is passed on with column 0.
  if (row >= 0) platform::RunGuarded([&, row = row, column = column] { m_ctrl.OnClick(row, column); });
}

void CTavrixListCtrlQuickDisplay::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  Grid::EKey key;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: key = Grid::kKeyEnter; break;
    case Qt::Key_Insert: key = Grid::kKeyInsert; break;
    case Qt::Key_Delete: key = Grid::kKeyDelete; break;
    case Qt::Key_C: key = Grid::kKeyC; break;
    case Qt::Key_V: key = Grid::kKeyV; break;
    case Qt::Key_X: key = Grid::kKeyX; break;
    default:
      CQLGridListCtrl::keyPressEvent(event);
      return;
  }
  const int row = GetFocusedRow();
  bool handled = false;
  // With no focused row, handled stays false and the key goes to the base grid.
  if (row >= 0) platform::RunGuarded([&] { handled = m_ctrl.OnKey(key, ctrl, row, GetCurrentColumn()); });
  if (!handled) CQLGridListCtrl::keyPressEvent(event);
}
