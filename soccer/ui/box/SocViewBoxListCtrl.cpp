/*
 * Adapts the engine's statistics list to the soccer box score. The base builds its grid through
 * the factory passed to its constructor, and the list keeps a typed pointer to it for period rows,
 * soccer rows and fraction cells.
 */
#include "soccer/ui/box/SocViewBoxListCtrl.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "platform/ui/qt/SlotGuard.h"

// The static_cast relies on the base having built its grid with this factory; another grid type
// would make m_pBoxGrid invalid.
CVXSocViewBoxListCtrl::CVXSocViewBoxListCtrl(QWidget* parent)
    : CTavrixStatisticsList([](ITavrixListCells& cells) { return std::make_unique<CVXSocBoxScoreGrid>(cells); },
                            parent),
      m_pBoxGrid(static_cast<CVXSocBoxScoreGrid*>(&GetGrid())) {
  SetEnableColoring(1);
}

void CVXSocViewBoxListCtrl::InitializeList(const TTmID& team, int overtimes, const CTavrixColumnArray* columns,
                                           int showAll) {
  CTavrixStatisticsList::InitializeList(team, overtimes, columns, showAll);
  platform::RunGuarded([&] { m_pBoxGrid->SetPeriods(overtimes); });
}

void CVXSocViewBoxListCtrl::UpdateStatsList() {
  CTavrixStatisticsList::UpdateStatsList();
  platform::RunGuarded([this] { m_pBoxGrid->FillSoccerRows(); });
  SetCellRect(-1, -1);
  DrawSelectedRect();
}

void CVXSocViewBoxListCtrl::ChangeStatsPeriod() {
  if (GTavrixActiveCompClient::GetEntryMode() != EM_BOX_GAME_TOTALS) UpdateStatsList();
}

int CVXSocViewBoxListCtrl::SetEditCell(const std::string& value) {
  return CommitTypedValue([&] { return m_pBoxGrid->SetEditCell(GetSelectedRow(), GetSelectedColumn(), value); });
}

// "1 1/2" needs its blank and slash admitted here, before SetEditCell gets the whole text.
int CVXSocViewBoxListCtrl::AcceptsCharacter(char character) const {
  if ((character == ' ' || character == '/') && m_pBoxGrid->IsFractionColumn(GetSelectedColumn())) return 1;
  return CTavrixStatisticsList::AcceptsCharacter(character);
}
