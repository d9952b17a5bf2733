/*
 * Applies the soccer rules when a statistic in a team's list is stepped or typed, stores the
 * result and refreshes the cells that depend on it. IncrementStat and SetEditCell first check the
 * bounds and the entry mode, then branch on the row: a period row goes to the period totals
 * record, a player row to the rule for its statistic or to the base grid. Afterwards they redraw
 * the open period's row and the shutout cells where these are affected. The redraws read stored
 * values again, so storing has to come first.
 */
#include "soccer/sport/boxscore/SocBoxScoreGrid.h"

#include <algorithm>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/types/Time.h"
#include "engine/playbyplay/lists/StatText.h"
#include "soccer/sport/boxscore/SocFraction.h"
#include "soccer/sport/game/PeriodNumbersNum.h"
#include "soccer/sport/tables/SocDBPeriodTotRec.h"
#include "platform/text/Text.h"

namespace {

eEntryMode EntryMode() { return GTavrixActiveCompClient::GetEntryMode(); }

bool IsOnGoalShot(const std::string& stat) { return stat == "SOG" || stat == "POST" || stat == "CROSSBAR"; }

// The statistics whose period totals a period row shows.
bool HasPeriodTotal(const std::string& stat) {
  for (const char* shown : {"SV", "F", "CK", "G", "SNOG", "SOG", "POST", "CROSSBAR", "TOT_SHOTS"})
    if (stat == shown) return true;
  return false;
}

}  // namespace

void CVXSocBoxScoreGrid::Initialize(const TTmID& team, int overtimes, const CTavrixColumnArray* columns,
                                    int showAll) {
  SetTeam(team);
  InitializeColumns(columns, showAll);
  SetPeriods(overtimes);
}

// Records the counts and touches no cells; the rows themselves are inserted by AddPeriodRows at
// the next fill. A negative overtime count is taken as none.
void CVXSocBoxScoreGrid::SetPeriods(int overtimes) {
  m_nRegularPeriods = CVXSocPeriodNumbersNum::RegularPeriods();
  m_nOvertimes = std::max(overtimes, 0);
}

std::string CVXSocBoxScoreGrid::FormatGoalieMinutes(int32_t seconds) {
  std::string text = TTime(seconds).GetFormattedTime(':');
  // Replaces one leading zero with a blank, which keeps the length of the text: "05:30" becomes "
  // 5:30".
  if (!text.empty() && text[0] == '0') text[0] = ' ';
  return text;
}

CVXSocBoxScoreGrid::SShots CVXSocBoxScoreGrid::ReadShots(const TPlrID& player) {
  SShots shots;
  GetStat(player, "SNOG", shots.snog);
  GetStat(player, "SOG", shots.sog);
  GetStat(player, "POST", shots.post);
  GetStat(player, "CROSSBAR", shots.crossbar);
  return shots;
}

// Returns 1 when the step was made and 0 when it was refused. The period-row test comes before the
// player-row test because both kinds of row can be edited, but they are stored in different
// places.
int CVXSocBoxScoreGrid::IncrementStat(int row, int column, int n) {
  if (row < 0 || row >= m_cells.GetRowCount() || column < 0 || column >= m_columns.GetSize()) return 0;
  if (!CheckEntryMode(1, column)) return 0;
  if (IsPeriodRow(row)) return StepPeriodTotal(row, column, n);
  if (GetRowType(row) != kPlayerRow || !m_columns.IsEditable(column, kPlayerRow)) return 0;
  const std::string stat = m_columns.GetStatsField(column);
  if (stat == "MINUTES") {
    if (!StepGoalieMinutes(row, column, n)) return 0;
  } else if (IsOnGoalShot(stat) && EntryMode() == EM_BOX_GAME_TOTALS) {
    // This rule is limited to game-totals entry, where shots not on goal have no column of their
    // own and must follow along. In other modes the step goes to the base grid.
    if (!StepOnGoalShot(row, column, n)) return 0;
  } else if (stat == "TOT_SHOTS" && n <= 0 &&
             ReadShots(RowPlayer(row)).OnGoalPostCrossbar() >= statlists::ParseNumber(m_cells.GetCellText(row, column))) {
    // With 2 shots on goal and 1 on a post, a cell showing 3 refuses a step of -1, while a cell
    // showing 4 goes on to the base grid's step.
    return 0;  // total shots never below on goal, post and crossbar
  } else if (!CTavrixStatisticsGrid::IncrementStat(row, column, n)) {
    return 0;
  }
  ShowOpenPeriodTotal(column);
  // Reads the stored sixths back and writes them over the cell as a fraction, then renews the
  // team's sum.
  if (stat == "SHO") ShowShutouts(row, column);
  return 1;
}

int CVXSocBoxScoreGrid::DecrementStat(int row, int column) {
  // Minutes stop at zero by themselves.
  if (m_columns.GetStatsField(column) == "MINUTES") return IncrementStat(row, column, -1);
  return CTavrixStatisticsGrid::DecrementStat(row, column);
}

int CVXSocBoxScoreGrid::StepGoalieMinutes(int row, int column, int n) {
  const TPlrID player = RowPlayer(row);
  int32_t seconds = 0;
  GetStat(player, "MINUTES", seconds);
  // A step is one minute, the stored unit is the second. A negative stored value counts as 0, and
  // the result stops at 0: 90 seconds stepped by -2 would be -30 and becomes 0.
  seconds = std::max(std::max(seconds, 0) + 60 * n, 0);
  // The team's minutes are summed by a query on the stored rows, so the player's value has to be
  // stored before they are shown. A refused store leaves both cells as they were.
  if (!SetStat(player, "MINUTES", seconds, 0)) return 0;
  m_cells.SetCellText(row, column, FormatGoalieMinutes(seconds));
  ShowTeamGoalieMinutes(column);
  return 1;
}

void CVXSocBoxScoreGrid::SetGoalieMinutes(int row, int column, const std::string& text) {
  const int32_t seconds = std::max(TTime(text, 0).GetTotalSeconds(), 0);
  m_cells.SetCellText(row, column, FormatGoalieMinutes(seconds));
  SetStat(RowPlayer(row), "MINUTES", seconds, 0);
  ShowTeamGoalieMinutes(column);
}

int CVXSocBoxScoreGrid::StepOnGoalShot(int row, int column, int n) {
  const TPlrID player = RowPlayer(row);
  const SShots before = ReadShots(player);
  // With 3 shots not on goal and 1 on goal, a step of +1 gives 2 and 2, so the total stays 4. With
  // none left to convert the count stays at 0, and the total grows by the step.
  const int32_t snog = std::max(before.snog - n, 0);
  SetStat(player, "SNOG", snog, 0);
  // When the base grid refuses the step, the shots not on goal are put back, so that the two
  // counts never change separately.
  if (!CTavrixStatisticsGrid::IncrementStat(row, column, n)) {
    SetStat(player, "SNOG", before.snog, 0);
    return 0;
  }
  const int shotsColumn = m_columns.GetColFromStat("TOT_SHOTS");
  if (shotsColumn >= 0)
    m_cells.SetCellText(row, shotsColumn, platform::Format("%d", before.OnGoalPostCrossbar() + snog + n));
  return 1;
}

// Has to run before the base grid stores the typed value, because the old count is read from
// storage to find the difference.
void CVXSocBoxScoreGrid::SetOnGoalShot(int row, int column, const std::string& text) {
  const TPlrID player = RowPlayer(row);
  const SShots before = ReadShots(player);
  const std::string stat = m_columns.GetStatsField(column);
  const int32_t old = stat == "SOG" ? before.sog : stat == "POST" ? before.post : before.crossbar;
  const int32_t total = before.snog + before.OnGoalPostCrossbar();
  const int32_t newTotal = total + statlists::ParseNumber(text) - old;
  // With 4 shots not on goal and 2 on goal, typing 5 on goal leaves 4 - 3 = 1 not on goal, and the
  // total stays 6.
  int32_t snog = before.snog - (newTotal - total);
  if (snog < 0) {
    snog = 0;
    const int shotsColumn = m_columns.GetColFromStat("TOT_SHOTS");
    if (shotsColumn >= 0) m_cells.SetCellText(row, shotsColumn, platform::Format("%d", newTotal));
  }
  SetStat(player, "SNOG", snog, 0);
}

int CVXSocBoxScoreGrid::SetEditCell(int row, int column, const std::string& text) {
  if (row < 0 || row >= m_cells.GetRowCount() || column < 0 || column >= m_columns.GetSize()) return 0;
  if (!CheckEntryMode(1, column)) return 0;
  if (IsPeriodRow(row)) return SetPeriodTotalCell(row, column, text);
  if (GetRowType(row) != kPlayerRow) return 0;
  const std::string stat = m_columns.GetStatsField(column);
  std::string value = text;
  if (stat == "MINUTES") {
    SetGoalieMinutes(row, column, text);
  } else if (stat == "TOT_SHOTS") {
    const int32_t onGoal = ReadShots(RowPlayer(row)).OnGoalPostCrossbar();
    // A typed total below the shots on goal, post and crossbar is raised to their sum: with 3 of
    // those, typing 2 gives 3.
    if (onGoal >= statlists::ParseNumber(text)) value = platform::Format("%d", onGoal);
  } else if (IsOnGoalShot(stat) && EntryMode() == EM_BOX_GAME_TOTALS) {
    SetOnGoalShot(row, column, text);
  }
  CTavrixStatisticsGrid::SetEditCell(row, column, value);
  ShowOpenPeriodTotal(column);
  if (stat == "SHO") {
    // The base grid has been given the raw text by now; this replaces the stored value with sixths
    // and the cell with the expanded fraction. Typing "1 1/2" stores 9.
    const CVXSocFraction shutouts(text);
    SetStat(RowPlayer(row), "SHO", shutouts.GetSixths(), 0);
    m_cells.SetCellText(row, column, shutouts.GetFractionExpanded());
    UpdateFractionTotal(column);
  }
  return 1;
}

void CVXSocBoxScoreGrid::ShowOpenPeriodTotal(int column) {
  // In game-totals entry the period rows come from their own record, which a player's change does
  // not touch, so there is nothing to redraw.
  if (EntryMode() == EM_BOX_BY_PERIOD && HasPeriodTotal(m_columns.GetStatsField(column))) UpdatePeriodRow(0, column);
}

void CVXSocBoxScoreGrid::ShowShutouts(int row, int column) {
  int32_t sixths = 0;
  GetStat(RowPlayer(row), "SHO", sixths);
  m_cells.SetCellText(row, column, CVXSocFraction(sixths).GetFractionExpanded());
  UpdateFractionTotal(column);
}

// The pointer leads into the caller's record and is valid as long as that record is. Null means
// that the statistic cannot be edited in a period row, and both callers then refuse the edit.
int32_t* CVXSocBoxScoreGrid::PeriodTotalField(CVXSocDBPeriodTotRec& totals, const std::string& stat) {
  if (stat == "SV") return &totals.m_nSV;
  if (stat == "CK") return &totals.m_nCK;
  if (stat == "F") return &totals.m_nF;
  if (stat == "SOG") return &totals.m_nSOG;
  if (stat == "POST") return &totals.m_nPost;
  if (stat == "CROSSBAR") return &totals.m_nCross;
  // Total shots are not stored but calculated, so a change to the total is made in the shots not
  // on goal.
  if (stat == "SNOG" || stat == "TOT_SHOTS") return &totals.m_nSNOG;
  return nullptr;
}

int CVXSocBoxScoreGrid::StorePeriodTotal(CVXSocDBPeriodTotRec& totals, int column) {
  // UpdatePeriodRow reads the record from the database again, so the row is redrawn after a
  // successful store and left alone after a failed one.
  if (!totals.SetRecord()) return 0;
  UpdatePeriodRow(totals.m_nPeriodNum, column);
  return 1;
}

int CVXSocBoxScoreGrid::StepPeriodTotal(int row, int column, int n) {
  if (!CheckEntryMode(1, column) || EntryMode() != EM_BOX_GAME_TOTALS) return 0;
  CVXSocDBPeriodTotRec totals(TCompID(GTavrixActiveCompClient::GetOpenCompIDValue()), PeriodOfRow(row), m_tmid);
  int32_t* field = PeriodTotalField(totals, m_columns.GetStatsField(column));
  // The field pointer was taken before the read, but it points into the record and so sees the
  // loaded value. A step below zero is refused: with 2 shots on goal and none off goal, total
  // shots cannot be stepped down.
  if (!field || !totals.GetRecord() || *field + n < 0) return 0;
  *field += n;
  return StorePeriodTotal(totals, column);
}

// Typing 7 total shots over 2 on goal, 1 post and 1 crossbar stores 3 shots not on goal. Typing 3
// stores 0, and the redrawn row shows 4.
int CVXSocBoxScoreGrid::SetPeriodTotalCell(int row, int column, const std::string& text) {
  if (EntryMode() != EM_BOX_GAME_TOTALS || !CheckEntryMode(1, column)) return 0;
  const int32_t value = statlists::ParseNumber(text);
  const std::string stat = m_columns.GetStatsField(column);
  CVXSocDBPeriodTotRec totals(TCompID(GTavrixActiveCompClient::GetOpenCompIDValue()), PeriodOfRow(row), m_tmid);
  int32_t* field = PeriodTotalField(totals, stat);
  if (!field || !totals.GetRecord()) return 0;
  // Typed total shots leave on goal, post and crossbar as they are.
  *field = stat == "TOT_SHOTS" ? std::max(value - (totals.m_nCross + totals.m_nPost + totals.m_nSOG), 0) : value;
  return StorePeriodTotal(totals, column);
}
