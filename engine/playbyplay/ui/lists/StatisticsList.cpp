/*
 * Joins the statistics grid logic to a list control and adds what needs widgets: colours, header
 * tips, and the box and button for adding a player. InitializeList builds the columns and
 * UpdateStatsList then fills the rows, reporting whether players may be added. Keys and clicks
 * move the selected cell, and the editing methods hand that cell to the grid.
 */
#include "engine/playbyplay/ui/lists/StatisticsList.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/ui/lists/StaticPlayer.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

constexpr int kComboWidth = 100;

}  // namespace

// Uses the plain grid; a derived list passes its own factory to the other constructor.
CTavrixStatisticsList::CTavrixStatisticsList(QWidget* parent)
    : CTavrixStatisticsList([](ITavrixListCells& cells) { return std::make_unique<CTavrixStatisticsGrid>(cells); },
                            parent) {}

// The grid is made in the body, once the list base is complete, because the factory receives this
// list as the grid's cells.
CTavrixStatisticsList::CTavrixStatisticsList(const GridFactory& makeGrid, QWidget* parent)
    : CTavrixListCtrl(1, parent) {
  m_pGrid = makeGrid(*this);
  m_toolTips.SetList(this);
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { viewport()->update(); });
}

CTavrixStatisticsList::~CTavrixStatisticsList() { m_pPlayerStatic = nullptr; }

// Both the base list and the grid are told the table, so the two do not differ.
void CTavrixStatisticsList::SetStatsTable(const std::string& table) {
  CTavrixListCtrl::SetStatsTable(table);
  m_pGrid->SetStatsTable(table);
}

void CTavrixStatisticsList::InitializeList(const TTmID& team, int count, const CTavrixColumnArray* columns,
                                           int showAll) {
  m_pGrid->SetTeam(team);
  m_nInitCount = count;
  InitializeList(columns, showAll);
}

// The tips come last because they are set on header items, and a column without a header item gets
// none.
void CTavrixStatisticsList::InitializeList(const CTavrixColumnArray* columns, int showAll) {
  CTavrixListCtrl::DeleteAllItems();
  m_pGrid->InitializeColumns(columns, showAll);
  m_toolTips.InitializeToolTips(m_pGrid->GetColumnArray());
}

void CTavrixStatisticsList::UpdateStatsList() {
  CTavrixListCtrl::DeleteAllItems();
  CTavrixStatisticsGrid::SFill fill = m_pGrid->UpdateStatsList();
  if (fill.m_bOfferAddPlayer) {
    // The box and button are made when first offered and reused afterwards. As children of the
    // viewport they share its coordinates with GetCellRect, and Qt deletes them with it.
    if (!m_pAddPlayerCombo) {
      m_pAddPlayerCombo = new QComboBox(viewport());
      m_pAddPlayerCombo->setObjectName("6020");
      m_pAddPlayerButton = new QPushButton("Add Player", viewport());
      m_pAddPlayerButton->setObjectName("6019");
      platform::ConnectGuarded(m_pAddPlayerButton, &QPushButton::clicked, this, [this] { OnAddPlayer(); });
    }
    // Sorted by text so that the box lists the names in order; the comparison is by character
    // code, so capitals come before small letters.
    std::sort(fill.m_addable.begin(), fill.m_addable.end(),
              [](const SListEntry& a, const SListEntry& b) { return a.m_sText < b.m_sText; });
    FillWithEntries(m_pAddPlayerCombo, fill.m_addable);
    PlaceAddPlayerControls();
  }
  // When nothing is offered the controls are hidden, not deleted, and the box keeps its old
  // entries until the next offer.
  if (m_pAddPlayerCombo) {
    m_pAddPlayerCombo->setVisible(fill.m_bOfferAddPlayer);
    m_pAddPlayerButton->setVisible(fill.m_bOfferAddPlayer);
  }
  viewport()->update();
}

void CTavrixStatisticsList::ChangeStatsPeriod() {
  if (GTavrixActiveCompClient::GetEntryMode() != EM_BOX_GAME_TOTALS) UpdateStatsList();
}

void CTavrixStatisticsList::PlaceAddPlayerControls() {
  if (!m_pAddPlayerCombo) return;
  // With 12 player rows, numbered 0 to 11, the totals are in row 12 and the controls go to row 13.
  const QRect cell = GetCellRect(m_pGrid->GetPlayerRows() + 1, 0);
  const int height = std::max(cell.height(), m_pAddPlayerCombo->sizeHint().height());
  m_pAddPlayerCombo->setGeometry(cell.left(), cell.top(), kComboWidth, height);
  // The button starts 102 pixels right of the cell's left edge and is 100 * 2 / 3 + 10 = 76 wide,
  // by integer division.
  m_pAddPlayerButton->setGeometry(cell.left() + kComboWidth + 2, cell.top(), kComboWidth * 2 / 3 + 10, height);
}

// The cell's rectangle changes with the scroll position, so the controls are placed after the base
// has scrolled.
void CTavrixStatisticsList::scrollContentsBy(int dx, int dy) {
  CTavrixListCtrl::scrollContentsBy(dx, dy);
  PlaceAddPlayerControls();
}

void CTavrixStatisticsList::OnAddPlayer() {
  if (!m_pAddPlayerCombo || m_pAddPlayerCombo->currentIndex() < 0) return;
  const int index = m_pAddPlayerCombo->currentIndex();
  // The id has to be read before the entry is removed, since the index then belongs to another
  // entry or to none.
  const TPlrID player(::GetItemData(m_pAddPlayerCombo, index));
  m_pAddPlayerCombo->removeItem(index);
  // Clears the choice, so a second click without a new one returns at the check above instead of
  // adding the next player.
  m_pAddPlayerCombo->setCurrentIndex(-1);
  m_pGrid->AddPlayer(player);
  PlaceAddPlayerControls();
}

int CTavrixStatisticsList::SetItemColors(int row, int column, QColor& text, QColor& background) {
  using EBackground = CTavrixStatisticsGrid::EBackground;
  switch (m_pGrid->GetBackground(row, column)) {
    case EBackground::kButtonFace:
      background = palette().color(QPalette::Button);
      break;
    case EBackground::kEditableCalculated:
      background = QColor(255, 255, 128);
      break;
    case EBackground::kStripe:
      background = QColor(224, 224, 255);
      break;
    default:
      // The colours are left as they were passed in, and 0 tells the caller that none were set.
      return 0;
  }
  text = palette().color(QPalette::Text);
  return 1;
}

int CTavrixStatisticsList::SetEditCell(const std::string& value) {
  return CommitTypedValue([&] { return m_pGrid->SetEditCell(GetSelectedRow(), GetSelectedColumn(), value); });
}

int CTavrixStatisticsList::IncrementStat(int n) {
  return RunCellChange([&] { return m_pGrid->IncrementStat(GetSelectedRow(), GetSelectedColumn(), n); });
}

int CTavrixStatisticsList::DecrementStat() {
  return RunCellChange([&] { return m_pGrid->DecrementStat(GetSelectedRow(), GetSelectedColumn()); });
}

void CTavrixStatisticsList::UpdateSelectedPlayer(int row) {
  if (!m_pPlayerStatic) return;
  // The row is checked before its type is asked for. Rows that are not players, such as the
  // totals, give the label id 0.
  const bool player = row >= 0 && GetRowCount() > 0 && m_pGrid->GetRowType(row) == CTavrixStatisticsGrid::kPlayerRow;
  m_pPlayerStatic->UpdateSelectedPlr(player ? TPlrID(GetRowData(row)) : TPlrID());
}

// From row 5, Step(-1, 0) passes an unselectable row 4 and stops at row 3. If the walk leaves the
// grid, the selection stays as it was. The two arguments must not both be 0, or an unselectable
// cell would be tested for ever.
void CTavrixStatisticsList::Step(int rows, int columns) {
  int row = GetSelectedRow() + rows;
  int column = GetSelectedColumn() + columns;
  const int columnCount = m_pGrid->GetColumnArray().GetSize();
  while (row >= 0 && row < GetRowCount() && column >= 0 && column < columnCount) {
    if (m_pGrid->IsCellSelectable(row, column)) {
      SetCellRect(row, column);
      break;
    }
    row += rows;
    column += columns;
  }
  DrawSelectedRect();
}

void CTavrixStatisticsList::OnChar(char character) {
  if (!StepOnSign(character)) CTavrixListCtrl::OnChar(character);
}

void CTavrixStatisticsList::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  // Called before the selection moves, while the cell being left is still the selected one.
  SetBufferToCell();
  const QPoint point = event->position().toPoint();
  SetSelectedRow(point);
  if (GetSelectedRow() < 0) return;
  SetSelectedColumn(point);
  // A click on an unselectable cell goes to the nearest selectable one above it in the same
  // column; if there is none, the clicked cell stays selected.
  if (!m_pGrid->IsCellSelectable(GetSelectedRow(), GetSelectedColumn())) Step(-1, 0);
  SetFocus();
  DrawSelectedRect();
}

void CTavrixStatisticsList::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    IncrementStat(1);
  } else if (event->button() == Qt::RightButton) {
    const QPoint point = event->position().toPoint();
    // The right button's press is ignored by mousePressEvent, so the cell has to be selected here;
    // for the left button the first press has done it.
    SetSelectedRow(point);
    if (GetSelectedRow() < 0) return;
    SetSelectedColumn(point);
    DecrementStat();
  }
}
