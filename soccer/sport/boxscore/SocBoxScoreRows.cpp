// The fill of the soccer rows and cells of a box-score list: goalkeeper
// minutes, the period rows with their totals, and the shutout fractions.
#include <map>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/playbyplay/search/TavrixEntryMode.h"
#include "platform/text/Text.h"
#include "soccer/sport/boxscore/SocBoxScoreGrid.h"
#include "soccer/sport/boxscore/SocFraction.h"
#include "soccer/sport/tables/SocDBPeriodTotRec.h"

namespace {

eEntryMode EntryMode() { return GTavrixActiveCompClient::GetEntryMode(); }

// Opens "SELECT <items>" over the open game's SEASON rows of the team's
// players, of one period when `period` is above 0, grouped by `groupBy`.
void OpenTeamQuery(CTavrixRecordSet& query, const std::string& items, uint32_t team, int period,
                   const std::string& groupBy) {
  std::string sql = platform::Format(
      "SELECT %s FROM ROSTERS INNER JOIN SEASON ON ROSTERS.PLRID = SEASON.PLRID WHERE SEASON.COMPID = %u AND "
      "ROSTERS.TMID = %u",
      items.c_str(), GTavrixActiveCompClient::GetOpenCompIDValue(), team);
  // Without this condition the sums run over every period row of the game.
  if (period > 0) sql += platform::Format(" AND SEASON.PERIODNUM = %d", period);
  // Since the query is grouped, a selection without rows gives no record at all instead of one
  // with null sums; that is why callers test IsEOF before they read a sum.
  sql += " GROUP BY " + groupBy;
  query.Open(platform::dbOpenSnapshot, sql);
}

CTavrixRecordSet OpenSeasonQuery() {
  return CTavrixRecordSet(GTavrixActiveCompClient::GetOpenSeason(), GTavrixNameGenerator::GetCommonTavrixAppPath());
}

// One period's team totals.
struct SPeriodValues {
  // UpdatePeriodRow fills this struct by position, so the order of the members has to match both
  // of its value lists.
  int32_t snog = 0, sog = 0, post = 0, crossbar = 0, ck = 0, f = 0, sv = 0;
  int32_t Shots() const { return snog + sog + post + crossbar; }
};

}  // namespace

CTavrixStatisticsGrid::SFill CVXSocBoxScoreGrid::UpdateStatsList() {
  // The base fill comes first because the soccer steps find their places by the player rows and
  // the team row. Its result is returned unchanged and does not count the period rows.
  SFill fill = CTavrixStatisticsGrid::UpdateStatsList();
  FillSoccerRows();
  return fill;
}

// Expects a fresh base fill: AddPeriodRows always inserts, so a second call on the same rows would
// add the period rows again. They go in below the team row, so the player rows that FillShutouts
// visits afterwards keep their numbers.
void CVXSocBoxScoreGrid::FillSoccerRows() {
  FillGoalieMinutes();
  AddPeriodRows();
  FillShutouts();
}

void CVXSocBoxScoreGrid::FillGoalieMinutes() {
  const int column = m_columns.GetColFromStat("MINUTES");
  if (column < 0) return;
  // One grouped query collects the seconds of the whole team by player, which spares a query for
  // each row.
  std::map<uint32_t, int32_t> seconds;
  CTavrixRecordSet query(OpenSeasonQuery());
  // Period 0 asks for the whole game. Outside the game-totals view the minutes are those of the
  // open period.
  const int period = UTavrixEntryMode::GetViewMode() != EM_BOX_GAME_TOTALS ? GTavrixActiveCompClient::GetOpenPeriod() : 0;
  OpenTeamQuery(query, "SEASON.PLRID AS PLAYER, SUM(SEASON.MINUTES) AS SECONDS", m_tmid.GetValue(), period,
                "SEASON.PLRID");
  for (; query.IsOpen() && !query.IsEOF(); query.MoveNext())
    seconds[static_cast<uint32_t>(query.GetFieldValueAsInt("PLAYER"))] = query.GetFieldValueAsInt("SECONDS");
  int32_t team = 0;
  for (int row = 0; row < TeamRow(); ++row) {
    // The row data holds the player's ID, the key of the map. A player without a SEASON row in the
    // selection is shown with 0 and adds nothing to the team.
    const auto found = seconds.find(m_cells.GetRowData(row));
    const int32_t player = found != seconds.end() ? found->second : 0;
    m_cells.SetCellText(row, column, FormatGoalieMinutes(player));
    team += player;
  }
  if (GetRowType(TeamRow()) == kTeamRow) m_cells.SetCellText(TeamRow(), column, FormatGoalieMinutes(team));
}

// Sums the stored rows instead of the cells, so the player's change must be stored before this is
// called. The query is limited to one game and grouped by it, so it gives at most one record;
// without one, 0 is shown.
void CVXSocBoxScoreGrid::ShowTeamGoalieMinutes(int column) {
  CTavrixRecordSet query(OpenSeasonQuery());
  const int period = EntryMode() == EM_BOX_BY_PERIOD ? GTavrixActiveCompClient::GetOpenPeriod() : 0;
  OpenTeamQuery(query, "SUM(SEASON.MINUTES) AS SECONDS", m_tmid.GetValue(), period, "SEASON.COMPID");
  const int32_t seconds = query.IsOpen() && !query.IsEOF() ? query.GetFieldValueAsInt("SECONDS") : 0;
  m_cells.SetCellText(TeamRow(), column, FormatGoalieMinutes(seconds));
}

void CVXSocBoxScoreGrid::AddPeriodRows() {
  const int numberColumn = m_columns.GetColFromStat("NUMBER");
  const int nameColumn = m_columns.GetColFromStat("LASTNAME");
  for (int period = 1; period <= GetPeriodRowCount(); ++period) {
    // Period 1 lands directly below the team row. PeriodOfRow and UpdatePeriodRow depend on this
    // placement, as they convert between period and row by the distance from the team row.
    const int row = m_cells.InsertRow(TeamRow() + period, ITavrixListCells::kPeriodRowData);
    if (numberColumn >= 0) m_cells.SetCellText(row, numberColumn, "+");
    // Overtimes are numbered from 1 again: with 2 regular periods, period 3 is "Overtime 1".
    if (nameColumn >= 0)
      m_cells.SetCellText(row, nameColumn,
                          period <= m_nRegularPeriods ? platform::Format("Period %d", period)
                                                      : platform::Format("Overtime %d", period - m_nRegularPeriods));
    // Has to follow the insertion, because UpdatePeriodRow does nothing for a row that is not
    // there yet.
    UpdatePeriodRow(period, -1);
  }
}

void CVXSocBoxScoreGrid::UpdatePeriodRow(int period, int column) {
  if (period < 1) period = GTavrixActiveCompClient::GetOpenPeriod();
  const int row = TeamRow() + period;
  // An open period beyond the period rows, or a list that has not been filled with them, is passed
  // over quietly.
  if (period < 1 || row >= m_cells.GetRowCount() || !IsPeriodRow(row)) return;
  SPeriodValues values;
  // In game-totals entry the figures come from the period's own record, the one that edits in a
  // period row write to. In other modes they are summed from the players' SEASON rows of that
  // period. When neither source has a record, the row shows zeros.
  if (EntryMode() != EM_BOX_GAME_TOTALS) {
    CTavrixRecordSet query(OpenSeasonQuery());
    OpenTeamQuery(query,
                  "SUM(SEASON.SNOG) AS T_SNOG, SUM(SEASON.SOG) AS T_SOG, SUM(SEASON.POST) AS T_POST, "
                  "SUM(SEASON.CROSSBAR) AS T_CROSS, SUM(SEASON.CK) AS T_CK, SUM(SEASON.F) AS T_F, "
                  "SUM(SEASON.SV) AS T_SV",
                  m_tmid.GetValue(), period, "ROSTERS.TMID");
    if (query.IsOpen() && !query.IsEOF()) {
      values = {query.GetFieldValueAsInt("T_SNOG"), query.GetFieldValueAsInt("T_SOG"),
                query.GetFieldValueAsInt("T_POST"), query.GetFieldValueAsInt("T_CROSS"),
                query.GetFieldValueAsInt("T_CK"),   query.GetFieldValueAsInt("T_F"),
                query.GetFieldValueAsInt("T_SV")};
    }
  } else {
    CVXSocDBPeriodTotRec totals(TCompID(GTavrixActiveCompClient::GetOpenCompIDValue()), period, m_tmid);
    if (totals.GetRecord())
      values = {totals.m_nSNOG, totals.m_nSOG, totals.m_nPost, totals.m_nCross,
                totals.m_nCK,   totals.m_nF,   totals.m_nSV};
  }
  const std::pair<const char*, int32_t> shown[] = {
      {"TOT_SHOTS", values.Shots()}, {"SNOG", values.snog}, {"SOG", values.sog}, {"POST", values.post},
      {"CROSSBAR", values.crossbar}, {"CK", values.ck},     {"F", values.f},     {"SV", values.sv}};
  // A changed shot changes the period's total shots too.
  const std::string changed = m_columns.GetStatsField(column);
  const bool shot = changed == "SNOG" || changed == "SOG" || changed == "POST" || changed == "CROSSBAR";
  // A change in the SOG column redraws the SOG and TOT_SHOTS cells of the row, while one in the CK
  // column redraws CK alone. Statistics without a column in the current view are skipped.
  for (const auto& [stat, value] : shown) {
    const int statColumn = m_columns.GetColFromStat(stat);
    if (statColumn < 0) continue;
    if (column == -1 || column == statColumn || (shot && statColumn == m_columns.GetColFromStat("TOT_SHOTS")))
      m_cells.SetCellText(row, statColumn, platform::Format("%d", value));
  }
}

int32_t CVXSocBoxScoreGrid::FilledShutouts(const TPlrID& player) {
  const eEntryMode entryMode = EntryMode();
  int32_t sixths = 0;
  // One read is enough when view and entry mode agree, or when the game is not entered by game
  // totals.
  if (UTavrixEntryMode::GetViewMode() == entryMode || entryMode != EM_BOX_GAME_TOTALS) {
    GetStat(player, "SHO", sixths);
    return sixths;
  }
  // Game totals shown by period: every period's row of the player.
  const int periods = m_nRegularPeriods != m_nOvertimes ? m_nRegularPeriods + m_nOvertimes : m_nRegularPeriods;
  // GetStat takes no period; the loop moves the client's open period to choose which one is read.
  // That setting is shared, so it has to be put back before this method returns.
  const int openPeriod = GTavrixActiveCompClient::GetOpenPeriod();
  for (int period = 1; period <= periods; ++period) {
    GTavrixActiveCompClient::SetOpenPeriod(period);
    // A value still at -1 after the read marks a period without shutouts and is left out of the
    // sum.
    int32_t value = -1;
    GetStat(player, "SHO", value);
    if (value != -1) sixths += value;
  }
  GTavrixActiveCompClient::SetOpenPeriod(openPeriod);
  return sixths;
}

void CVXSocBoxScoreGrid::FillShutouts() {
  const int column = m_columns.GetColFromStat("SHO");
  if (column < 0 || GetRowType(TeamRow()) != kTeamRow) return;
  // Adding up in sixths keeps the sum exact: three goalkeepers with a third each give 2 + 2 + 2 =
  // 6, one whole shutout.
  int32_t team = 0;
  for (int row = 0; row < TeamRow(); ++row) {
    const int32_t sixths = FilledShutouts(RowPlayer(row));
    m_cells.SetCellText(row, column, CVXSocFraction(sixths).GetFractionExpanded());
    team += sixths;
  }
  m_cells.SetCellText(TeamRow(), column, CVXSocFraction(team).GetFractionExpanded());
}

// Sums the values stored for the players, so a changed one must be stored first. Other columns are
// ignored, as is a list without a team row.
void CVXSocBoxScoreGrid::UpdateFractionTotal(int column) {
  if (!IsFractionColumn(column) || GetRowType(TeamRow()) != kTeamRow) return;
  int32_t team = 0;
  for (int row = 0; row < TeamRow(); ++row) {
    int32_t sixths = 0;
    if (GetStat(RowPlayer(row), "SHO", sixths)) team += sixths;
  }
  m_cells.SetCellText(TeamRow(), column, CVXSocFraction(team).GetFractionExpanded());
}
