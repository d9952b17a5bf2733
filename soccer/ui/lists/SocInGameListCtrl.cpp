/*
 * Turns the engine's row-based player list on its side, so that list row r is table column r and
 * the text sits in table row 0. A cell keeps the row data in Qt::UserRole, the image index in
 * kImageRole and the picture in the decoration, and the Position overloads are the way to reach
 * it. Mouse presses move the cursor or open the menu, whose command becomes a play for the
 * mediator. A left release first selects the list's team, then passes the selected player to the
 * controller.
 */
#include "soccer/ui/lists/SocInGameListCtrl.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>

#include "engine/foundation/types/PlrIDArray.h"
#include "platform/ui/qt/SlotGuard.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/ui/lists/SocInGameMenu.h"
#include "soccer/ui/lists/SocListImages.h"
#include "soccer/ui/menu/PopupMenu.h"
#include "soccer/ui/lists/SocLiveEntry.h"

namespace {

// The image index needs its own role: Qt::UserRole holds the row data, and the decoration holds a
// pixmap, from which no index can be read back.
constexpr int kImageRole = Qt::UserRole + 1;

// Each position shows its mark above the jersey, so the jersey has the
// whole width; the list draws its own cursor.
class CPositionDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  // The base call comes first because it fills the option from the model; the changes below would
  // otherwise be overwritten.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->state &= ~QStyle::State_HasFocus;
    option->decorationPosition = QStyleOptionViewItem::Top;
    option->decorationAlignment = Qt::AlignHCenter | Qt::AlignTop;
    option->displayAlignment = Qt::AlignHCenter | Qt::AlignBottom;
  }
};

}  // namespace

CVXSocInGameListCtrl::CVXSocInGameListCtrl(QWidget* parent)
    : CTavrixInGameList(CVXSocInGameController::kPositions, parent) {
  SetInGameController(&m_controller);
  SetSelectSingleCell(1);
  horizontalHeader()->hide();
  // Stretched columns share the width of the strip, so the positions fit without the scroll bars
  // turned off below.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setIconSize(QSize(15, 16));
  setTextElideMode(Qt::ElideNone);
  // The view does not take ownership of a delegate; the parent given here is what frees it.
  setItemDelegate(new CPositionDelegate(this));
}

void CVXSocInGameListCtrl::InitializeList(const TTmID& team) {
  CTavrixInGameList::InitializeList(team);
  KeepOneRowHigh();
}

void CVXSocInGameListCtrl::KeepOneRowHigh() {
  // The mark above the jersey in the list's large font.
  const int row = iconSize().height() + fontMetrics().height() + 6;
  // With icons 16 high and a font 20 high, the row is 16 + 20 + 6 = 42, and a frame of 1 makes the
  // widget 44. The default size also serves a row that is created later.
  verticalHeader()->setDefaultSectionSize(row);
  if (rowCount() > 0) setRowHeight(0, row);
  setFixedHeight(row + 2 * frameWidth());
}

// Fewer players than rows is already not full; after that, row data 0 marks an empty position.
int CVXSocInGameListCtrl::IsFull() const {
  if (NumberOfPlayers() < GetRows()) return 0;
  for (int position = 0; position < NumberOfPlayers(); ++position)
    if (GetRowData(position) == 0) return 0;
  return 1;
}

void CVXSocInGameListCtrl::GetPlayersInGame(std::vector<CTavrixDBPlayerRec>& players) const {
  players.clear();
  std::vector<CTavrixDBPlayerRec> goalkeeper;
  for (int position = 0; position < NumberOfPlayers(); ++position) {
    const TPlrID player = GetPlayer(position);
    CTavrixDBPlayerRec record(player.GetValue());
    // Empty positions and players without a readable record are passed over, so the result can be
    // shorter than the strip.
    if (!player.IsValid() || !record.GetRecord()) continue;
    if (UVXSocLiveEntry::IsGoalkeeper(player)) {
      goalkeeper.assign(1, record);
    } else {
      players.push_back(record);
    }
  }
  players.insert(players.end(), goalkeeper.begin(), goalkeeper.end());
}

void CVXSocInGameListCtrl::ReshowPlayers() {
  TPlrIDArray players;
  // The ids are copied out before ShowPlayers runs, so it never reads from the cells it is
  // filling.
  for (int position = 0; position < NumberOfPlayers(); ++position) players.Add(GetPlayer(position));
  ShowPlayers(players);
}

TPlrID CVXSocInGameListCtrl::GetSelectedPlayer() const {
  // The selected table column is the position; with nothing selected the answer is a default id.
  return GetSelectedColumn() >= 0 ? GetPlayer(GetSelectedColumn()) : TPlrID();
}

void CVXSocInGameListCtrl::MarkGoalie(const CVXSocSegment* play) {
  platform::RunGuarded([&] { m_controller.MarkGoalie(play); });
}

int CVXSocInGameListCtrl::AddListColumn(int, const std::string& heading, int, int) {
  m_sHeading = heading;
  if (rowCount() == 0) setRowCount(1);
  return 0;
}

// Read access creates nothing: a missing row or cell gives null, which the getters turn into an
// empty text, 0 or -1.
const QTableWidgetItem* CVXSocInGameListCtrl::Position(int position) const {
  return position >= 0 && rowCount() > 0 ? item(0, position) : nullptr;
}

// Write access creates the table row and the cell on demand, but never a column, so a position
// must already exist through InsertRow or the column count.
QTableWidgetItem* CVXSocInGameListCtrl::Position(int position) {
  if (position < 0 || position >= columnCount()) return nullptr;
  if (rowCount() == 0) setRowCount(1);
  QTableWidgetItem* cell = item(0, position);
  if (!cell) {
    cell = new QTableWidgetItem;
    cell->setTextAlignment(Qt::AlignCenter);
    setItem(0, position, cell);
  }
  return cell;
}

int CVXSocInGameListCtrl::InsertRow(int row, uint32_t itemData, int image) {
  // An index out of range is pulled to the nearest end: with 11 columns, 20 becomes 11 and
  // appends, and -3 becomes 0. The column must be inserted before Position is called, which
  // refuses an index at or past the column count.
  row = std::clamp(row, 0, columnCount());
  insertColumn(row);
  Position(row)->setData(Qt::UserRole, itemData);
  SetRowImage(row, image);
  return row;
}

void CVXSocInGameListCtrl::DeleteRow(int row) {
  if (row >= 0 && row < columnCount()) removeColumn(row);
}

int CVXSocInGameListCtrl::DeleteAllItems() {
  // Columns are the list's rows, so this empties the list; the table row stays until
  // DeleteAllColumns.
  setColumnCount(0);
  return 1;
}

std::string CVXSocInGameListCtrl::GetCellText(int row, int column) const {
  const QTableWidgetItem* cell = column == 0 ? Position(row) : nullptr;
  return cell ? cell->text().toStdString() : std::string();
}

void CVXSocInGameListCtrl::SetCellText(int row, int column, const std::string& text) {
  if (QTableWidgetItem* cell = column == 0 ? Position(row) : nullptr) cell->setText(QString::fromStdString(text));
}

uint32_t CVXSocInGameListCtrl::GetRowData(int row) const {
  const QTableWidgetItem* cell = Position(row);
  return cell ? cell->data(Qt::UserRole).toUInt() : 0;
}

void CVXSocInGameListCtrl::SetRowData(int row, uint32_t itemData) {
  if (QTableWidgetItem* cell = Position(row)) cell->setData(Qt::UserRole, itemData);
}

int CVXSocInGameListCtrl::GetRowImage(int row) const {
  const QTableWidgetItem* cell = Position(row);
  // A cell whose image was never set has no value in this role, and toInt would report it as 0, a
  // real image; hence the check and -1.
  return cell && cell->data(kImageRole).isValid() ? cell->data(kImageRole).toInt() : -1;
}

void CVXSocInGameListCtrl::SetRowImage(int row, int image) {
  QTableWidgetItem* cell = Position(row);
  if (!cell) return;
  // The index is stored even when it has no picture, so GetRowImage returns what was set; Show
  // then clears the decoration.
  cell->setData(kImageRole, image);
  CVXSocListImages::InGame().Show(*cell, image);
}

void CVXSocInGameListCtrl::mousePressEvent(QMouseEvent* event) {
  // columnAt gives -1 beside the columns; a left press there keeps the old cell but still takes
  // the focus and redraws the cursor.
  const int position = columnAt(event->position().toPoint().x());
  if (event->button() == Qt::LeftButton) {
    SetFocus();
    if (position >= 0) SetCellRect(0, position);
    DrawSelectedRect();
  } else if (event->button() == Qt::RightButton && position >= 0) {
    const QPoint global = event->globalPosition().toPoint();
    platform::RunGuarded([&] { OnRightButtonDown(position, global); });
  }
}

void CVXSocInGameListCtrl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  platform::RunGuarded([this] {
    UVXSocLiveEntry::SelectTeam(GetTeam());
    m_controller.LeftButtonUp(GetSelectedPlayer());
  });
}

void CVXSocInGameListCtrl::OnRightButtonDown(int position, const QPoint& global) {
  const TPlrID player = GetPlayer(position);
  CVXSocPlaybyPlayMediator* mediator = UVXSocLiveEntry::Mediator();
  // No menu opens for an empty position, without a soccer mediator, or while an entry is being
  // edited or the game is finished.
  if (!player.IsValid() || !mediator || !UVXSocLiveEntry::EntryIdle()) return;
  std::vector<TPlrID> listed;
  // The players on the strip are collected so that BuildLines can leave them out of the
  // substitutes.
  for (int row = 0; row < NumberOfPlayers(); ++row) listed.push_back(GetPlayer(row));
  const int64_t command = IVXSocPopupMenu::Get().Track(this, global, CVXSocInGameMenu::BuildLines(GetTeam(), listed));
  // The clock and the player's position are read after the menu has closed, so the play carries
  // the time at the moment of choice. A null play adds nothing.
  if (CVXSocSegment* play = CVXSocInGameMenu::MakePlay(command, GetTeam(), player, UVXSocLiveEntry::EntryClock(),
                                                       mediator->GetPlayerPosition(player)))
    mediator->AddSegment(play);
}
