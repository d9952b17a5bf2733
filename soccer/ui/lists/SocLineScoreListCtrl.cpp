/*
 * Adds soccer's period columns to the engine's line score, and for play-by-play a mark on the
 * active team's row. The active team is kept in m_activeTeam, and ShowTeams applies it again after
 * each setup or refill. Changing the team therefore goes through SetActiveTeam, which updates the
 * field, both row images and the base class.
 */
#include "soccer/ui/lists/SocLineScoreListCtrl.h"

#include <QFontMetrics>
#include <algorithm>

#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "soccer/sport/game/PeriodNumbersNum.h"
#include "soccer/ui/lists/SocListImages.h"

int CVXSocLineScoreListCtrl::GetPeriodColumnCount() const {
  const int regular = CVXSocPeriodNumbersNum::RegularPeriods();
  // Every column but the team and the total is a period's.
  const int shown = std::max(GetColumnCount() - 2, 0);
  // The result is the larger of the two counts. With 2 regular periods, 5 columns leave 3 shown
  // and give 3, one of them overtime; before the columns exist, the answer is still 2.
  return regular + std::max(shown - regular, 0);
}

std::string CVXSocLineScoreListCtrl::GetPeriodString(int period) const {
  return CVXSocPeriodNumbersNum(period).GetColumnLabel();
}

CVXSocPbpLineScoreListCtrl::CVXSocPbpLineScoreListCtrl(QWidget* parent)
    : CVXSocLineScoreListCtrl(parent), m_activeTeam(GActiveTeam::GetHomeTMID()) {
  SetHighlightCurrentPeriod(1);
  setIconSize(QSize(16, 16));
}

void CVXSocPbpLineScoreListCtrl::InitializeList(int) {
  CVXSocLineScoreListCtrl::InitializeList(0, 1);
  ShowTeams();
}

void CVXSocPbpLineScoreListCtrl::SetActiveTeam(const TTmID& team) {
  m_activeTeam = team;
  const CTavrixLineScoreGrid& logic = GetLineScore();
  // Rows are matched by team rather than by a fixed home or visitor order; a team in neither row
  // leaves both without the ball.
  SetRowImage(0, logic.RowTeam(0) == team ? 0 : 1);
  SetRowImage(1, logic.RowTeam(1) == team ? 0 : 1);
  CVXSocLineScoreListCtrl::SetActiveTeam(team);
}

void CVXSocPbpLineScoreListCtrl::UpdateStatsList() {
  CVXSocLineScoreListCtrl::UpdateStatsList();
  ShowTeams();
}

void CVXSocPbpLineScoreListCtrl::ShowTeams() {
  const QFontMetrics metrics(font());
  int width = 0;
  for (int row = 0; row < GetRowCount(); ++row)
    width = std::max(width, metrics.horizontalAdvance(QString::fromStdString(GetCellText(row, 0))));
  // The extra 30 pixels leave room for the 16-pixel icon beside the text. Without columns there is
  // nothing to size.
  if (GetColumnCount() > 0) setColumnWidth(0, width + 30);
  SetActiveTeam(m_activeTeam);
}

void CVXSocPbpLineScoreListCtrl::SetRowImage(int row, int image) {
  CVXSocLineScoreListCtrl::SetRowImage(row, image);
  // The base class gets the image first; the picture is drawn only when the row exists and its
  // first cell has been created.
  if (QTableWidgetItem* first = row >= 0 && row < rowCount() ? item(row, 0) : nullptr)
    CVXSocListImages::LineScore().Show(*first, image);
}

void CVXSocPbpLineScoreListCtrl::focusInEvent(QFocusEvent* event) {
  CVXSocLineScoreListCtrl::focusInEvent(event);
  // The base class handles the event before the focus moves on; without an entry bar the list
  // keeps it.
  if (ITavrixPlayEntryBar* bar = GTavrixPlayDialogClient::GetDialog()) bar->SetFocus();
}
