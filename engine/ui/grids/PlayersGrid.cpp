/*
 * Shows the links that m_links holds between current and previous players and passes each choice
 * from the drop-down list back to it. Row n of the grid is row n of GetRows, which MarkRow and
 * StoreEdit rely on.
 */
#include "engine/ui/grids/PlayersGrid.h"

#include <QComboBox>

#include "engine/database/lists/ui/ItemSelection.h"

namespace {

const QColor kMismatch(255, 255, 0);
const QColor kMatch(255, 255, 255);

}  // namespace

void CTavrixListControlWSPlayers::Initialize(const std::vector<CTavrixDBPlayerRec>* current,
                                             const std::vector<CTavrixDBPlayerRec>* previous) {
  // Leaves before StartGrid, so a refused list adds no columns.
  if (!m_links.Initialize(current, previous)) return;
  platform::CWaitCursor wait;
  StartGrid(kRowHeader | kRowMarker | kEditing | kEditOnFirstClick);
  InsertColumn(1, "Current Roster", kLeft, 160);
  InsertColumn(2, "Previous Years Roster  (Click to Edit)", kLeft, 195);
  for (const SReconcileRow& row : m_links.GetRows()) {
    const int line = AddNumberedRow({row.m_sCurrent, row.m_sPrevious}, row.m_dwLeagueId);
    if (row.m_bMismatch) MarkRow(line);
  }
}

void CTavrixListControlWSPlayers::MarkRow(int row) {
  const bool mismatch = m_links.GetRows()[static_cast<size_t>(row)].m_bMismatch;
  SetSubItemBkColor(row, 2, mismatch ? kMismatch : kMatch);
}

void CTavrixListControlWSPlayers::OpenEditor(int row, int column, const std::string& text) {
  m_pCombo = CreateComboEditor(row, column, 0);
  if (!m_pCombo) return;
  m_pCombo->setMaxVisibleItems(40);
  FillWithEntries(m_pCombo, m_links.GetChoices());
  // The match ignores case; if no entry matches, findText gives -1 and nothing is preselected.
  m_pCombo->setCurrentIndex(m_pCombo->findText(QString::fromStdString(text), Qt::MatchFixedString));
}

void CTavrixListControlWSPlayers::StoreEdit(int row, int column, const std::string& text, const SSubItemEditEnd& end) {
  const uint32_t chosen = m_pCombo ? ::GetItemData(m_pCombo, end.m_nIndex) : 0;
  m_pCombo = nullptr;
  // A negative index means that no entry was picked and is passed on as id 0.
  m_links.Choose(static_cast<size_t>(row), end.m_nIndex < 0 ? 0 : chosen, text);
  SetItemText(row, column, text);
  // MarkRow reads the mismatch flag from m_links, so it has to follow Choose.
  MarkRow(row);
}
