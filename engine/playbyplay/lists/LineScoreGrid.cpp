/*
 * Shows the open game's score by period and writes single scores back to the database.
 * InitializeList builds the columns and must run first, because the number of periods is
 * afterwards derived from the column count. A change passes IsEditable, goes to the database and
 * ends in UpdateStatsList, which rewrites both rows and the totals, so no cell is adjusted on its
 * own.
 */
#include "engine/playbyplay/lists/LineScoreGrid.h"

#include <vector>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/competitions/PeriodRec.h"
#include "engine/database/competitions/PeriodScoreRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/playbyplay/lists/StatText.h"
#include "engine/playbyplay/lists/StatisticsGrid.h"
#include "engine/playbyplay/search/TavrixEntryMode.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr int kCentred = 4;

std::string Caption(const std::string& text) { return " " + text + " "; }

}  // namespace

// The game record is copied here, so the team ids behind the two rows stay those of the game that
// was open at construction.
CTavrixLineScoreGrid::CTavrixLineScoreGrid(ITavrixListCells& cells) : m_cells(cells) {
  m_compRec = GTavrixActiveCompClient::GetActiveComp()->GetActiveComp();
}

std::string CTavrixLineScoreGrid::GetPeriodString(int period) const { return platform::Format("%d", period); }

int CTavrixLineScoreGrid::GetPeriodCount() const {
  // The "Team" and total columns are not periods: 6 columns mean 4 periods, and fewer than 2
  // columns mean none.
  return m_cells.GetColumnCount() < 2 ? 0 : m_cells.GetColumnCount() - 2;
}

void CTavrixLineScoreGrid::InitializeList(int editable, int sumScores) {
  m_bScoresEditable = editable;
  m_bSumScores = sumScores;
  m_cells.DeleteAllRows();
  m_cells.DeleteAllColumns();
  m_cells.AddListColumn(0, "Team", 2, 0);
  for (int period = 1; period <= GetPeriodColumnCount(); ++period)
    m_cells.AddListColumn(period, Caption(GetPeriodString(period)), kCentred, 0);
  // The total column goes in last and has to stay last, since UpdateStatsList and
  // InsertExtraColumns both find it as the final column.
  m_cells.AddListColumn(m_cells.GetColumnCount(), Caption(GetTotalColumnText()), kCentred, 0);
  UpdateStatsList();
}

int CTavrixLineScoreGrid::NeedsColumn() const { return GTavrixActiveCompClient::GetOpenPeriod() > GetPeriodCount(); }

void CTavrixLineScoreGrid::InsertExtraColumns() {
  // Each new column goes in just before the total. With 4 periods shown and period 6 open, periods
  // 5 and 6 land in columns 5 and 6 and the total moves from column 5 to 7.
  for (int period = GetPeriodCount() + 1; period <= GTavrixActiveCompClient::GetOpenPeriod(); ++period)
    m_cells.AddListColumn(m_cells.GetColumnCount() - 1, Caption(GetPeriodString(period)), kCentred, 0);
}

void CTavrixLineScoreGrid::UpdateStatsList() {
  GTavrixActiveCompClient::SynchronizeOpenSeasonDatabases();
  m_cells.DeleteAllRows();
  const TTmID visitor(m_compRec.GetVisitorTMID()), home(m_compRec.GetHomeTMID());
  m_cells.SetCellText(m_cells.InsertRow(0, 0), 0, visitor.GetAbbr());
  m_cells.SetCellText(m_cells.InsertRow(1, 0), 0, home.GetAbbr());
  // The columns grow before the scores are read, so the open period gets its zeros and its scores
  // in this same pass.
  if (NeedsColumn()) InsertExtraColumns();

  std::vector<CTavrixDBPeriodScoreRec> scores;
  CTavrixDBPeriodScoreRec::GetArray(scores, TCompID(m_compRec.GetAutoNumber()));
  int homeTotal = 0, visitorTotal = 0;
  for (int column = 1; column <= GetPeriodCount(); ++column) {
    m_cells.SetCellText(0, column, "0");
    m_cells.SetCellText(1, column, "0");
  }
  // Each period's scores in its own column, so a period without rows shows 0.
  for (const CTavrixDBPeriodScoreRec& score : scores) {
    const int column = PeriodToColumn(score.GetPeriodNum());
    if (column >= 1 && column <= GetPeriodCount()) {
      m_cells.SetCellText(1, column, platform::Format("%d", score.GetHomeScore()));
      m_cells.SetCellText(0, column, platform::Format("%d", score.GetVisitorScore()));
    }
    // The total is either the sum of the scores or the number of periods won: 25-20, 20-25 and
    // 25-18 give 70 to 63 when summed and 2 to 1 when counted. A period won by neither team adds
    // to no count. This stands outside the column check, so a period without a column still
    // counts.
    if (m_bSumScores) {
      homeTotal += score.GetHomeScore();
      visitorTotal += score.GetVisitorScore();
    } else if (score.GetWinTeam() == home) {
      ++homeTotal;
    } else if (score.GetWinTeam() == visitor) {
      ++visitorTotal;
    }
  }
  const int total = m_cells.GetColumnCount() - 1;
  m_cells.SetCellText(1, total, platform::Format("%d", homeTotal));
  m_cells.SetCellText(0, total, platform::Format("%d", visitorTotal));
}

TTmID CTavrixLineScoreGrid::RowTeam(int row) const {
  return TTmID(row == 1 ? m_compRec.GetHomeTMID() : m_compRec.GetVisitorTMID());
}

int CTavrixLineScoreGrid::IsOpenPeriodColumn(int column) const {
  return column == PeriodToColumn(GTavrixActiveCompClient::GetOpenPeriod());
}

int CTavrixLineScoreGrid::IsEditable(int row, int column) const {
  return m_pView && m_pView->IsEditable() && m_bScoresEditable && column >= 1 && column <= GetPeriodCount() &&
         (row == 0 || row == 1) &&
         (IsOpenPeriodColumn(column) || UTavrixEntryMode::GetViewMode() == EM_BOX_GAME_TOTALS);
}

int CTavrixLineScoreGrid::IncrementStat(int row, int column, int n) {
  // The game is marked as started only once the score has been changed, so a refused step leaves
  // its status alone.
  if (!IsEditable(row, column) || !IncrementTeamScore(RowTeam(row), column, n)) return 0;
  CTavrixStatisticsGrid::MarkGameStarted();
  return 1;
}

int CTavrixLineScoreGrid::DecrementStat(int row, int column) {
  return IsEditable(row, column) ? DecrementTeamScore(RowTeam(row), column) : 0;
}

int CTavrixLineScoreGrid::PeriodScore(const TTmID& team, int period) const {
  CTavrixDBPeriodRec record(m_compRec.GetAutoNumber(), team.GetValue(), period, 0);
  record.GetRecord();
  return record.GetScore();
}

int CTavrixLineScoreGrid::DecrementTeamScore(const TTmID& team, int period) {
  // A score of 0 is refused here, so a step down does not go below zero.
  if (PeriodScore(team, period) < 1) return 0;
  return IncrementTeamScore(team, period, -1);
}

int CTavrixLineScoreGrid::IncrementTeamScore(const TTmID& team, int period, int delta) {
  if (period < 0) period = GTavrixActiveCompClient::GetOpenPeriod();
  if (period <= 0 || period > GetPeriodCount()) return 0;
  // For sport code "WL", period 3 is stored as 5 and period 4 as 6, while 1 and 2 keep their
  // numbers. The range check above works on the unshifted number.
  const int stored =
      platform::CompareNoCase(GTavrixNameGenerator::GetSportCode(), "WL") == 0 && period >= 3 ? period + 2 : period;
  if (!GTavrixActiveCompClient::GetActiveComp()->IncrementPeriodScore(team, delta, stored)) {
    platform::ShowMessage("Could not change score in database", {}, platform::MB_OK);
    return 0;
  }
  UpdateStatsList();
  return 1;
}

int CTavrixLineScoreGrid::SetEditCell(int row, int column, const std::string& text) {
  const int value = statlists::ParseNumber(text);
  // The range check has to precede the cast to uint8_t, which would turn 256 into 0. A text
  // without digits parses as 0 and is accepted as that score.
  if (!IsEditable(row, column) || value < 0 || value > kMaxScore) return 0;
  CTavrixDBPeriodRec record(m_compRec.GetAutoNumber(), RowTeam(row).GetValue(), column, 0);
  record.GetRecord();
  record.SetScore(static_cast<uint8_t>(value));
  if (!record.SetRecord()) return 0;
  // The record was written directly and not through the active game, so its record sets are
  // requeried before the grid is filled again.
  GTavrixActiveCompClient::RequeryActiveRecordsets();
  UpdateStatsList();
  return 1;
}
