/*
 * Writes a players table and a goalkeepers table, then the period block and the team's records.
 * Each table method works in two modes: with both flags 0 it prints the headings and the player
 * rows, then calls itself once for the Total row and once for the Opponents row while the HTML
 * table is still open. Every such call refills the shared m_Columns and builds a query from it, so
 * the columns must be set before AddSeasonPlayerQuery, and the player rows printed before the
 * nested calls.
 */
#include "soccer/reports/season/CumIndividual.h"

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"
#include "platform/ui/WaitCursor.h"
#include "soccer/reports/SocStatExpressions.h"

namespace {

using namespace soc_stat;

// The Minutes column shifts everything after it by one, so the group headings and the rule in
// PrintPlayersTable widen by one with it.
void AddPlayersColumns(CTavrixPOColumnArray& columns, bool withMinutes) {
  columns.AddColumn("NUMBER", "No", SQL_FIRST, "", POJ_LEFT);
  columns.AddColumn("NameLastFirst", "Player", SQL_NONE, kNameLastFirst, POJ_LEFT);
  columns.AddColumn("COMPPLAYED", "GP", SQL_SUM, "");
  columns.AddColumn("COMPSTARTED", "GS", SQL_SUM, "");
  if (withMinutes) columns.AddColumn("MINUTES_NGL", "Minutes", SQL_SUM, "", POJ_CENTER);
  columns.AddColumn("G", "G", SQL_SUM, "");
  columns.AddColumn("A", "A", SQL_SUM, "");
  columns.AddColumn("POINTS", "Pts", SQL_SUM, kPoints);
  columns.AddColumn("SHOT_PCT", "G/SH", SQL_SUM, kShotPct, POJ_RIGHT, 3);
  columns.AddColumn("TOT_SHOTS", "SH", SQL_SUM, kTotalShots);
  columns.AddColumn("SOG", "SOG", SQL_SUM, "");
  columns.AddColumn("SOG_PCT", "SOG/SH", SQL_SUM, kSogPct, POJ_RIGHT, 3);
  AddCardAndKickColumns(columns);
}

// The summary rows count the games of the team's field players.
void AddGoalkeepersColumns(CTavrixPOColumnArray& columns, bool summaryRow) {
  columns.AddColumn("NUMBER", "No", SQL_FIRST, "", POJ_LEFT);
  columns.AddColumn("NameLastFirst", "Player", SQL_NONE, kNameLastFirst, POJ_LEFT);
  // In a summary row COMPGOALIEPLAYED is therefore not among the columns, and
  // PrintGoalkeepersTable adds no criterion on it.
  columns.AddColumn(summaryRow ? "COMPPLAYED" : "COMPGOALIEPLAYED", "GP", SQL_SUM, "");
  columns.AddColumn(summaryRow ? "COMPSTARTED" : "COMPGOALIESTARTED", "GS", SQL_SUM, "");
  AddGoalkeepingColumns(columns, "Pct");
}

}  // namespace

CVXSocPOCumIndividual::CVXSocPOCumIndividual(int reportID) : CVXSocPrintOut(reportID) {}

CVXSocPOCumIndividual::~CVXSocPOCumIndividual() = default;

bool CVXSocPOCumIndividual::WithMinutes() const {
  return m_nReportID == CVXSocReportFactory::kSeasonIndividualMinutes;
}

int CVXSocPOCumIndividual::ExportFile(int format, TTmID team) {
  const platform::CWaitCursor wait;
  if (!CTavrixPrint::ExportFile(format, team)) return 0;
  // Set before the page is written, because the queries and the records block run by PrintBody
  // read the team from here.
  m_tmidTeam = team;
  return WriteReportPage(team.GetValue(), [this] { PrintBody(); });
}

void CVXSocPOCumIndividual::PrintBody() {
  StartStandardTable();
  StartStandardRow();
  AddTextCell("Individual Statistics", "LEFT");
  EndRow();
  EndTable();
  PrintPlayersTable(0, 0);
  Write("<BR><BR>");
  PrintGoalkeepersTable(0, 0);
  Write("<BR><BR>");
  PrintSeasonPeriodBlock();
  PrintSeasonRecords(m_tmidTeam);
}

// Takes its select fields from m_Columns as it stands, so the caller must have filled the columns
// for this table and this mode.
void CVXSocPOCumIndividual::AddSeasonPlayerQuery(CTavrixRecordSet* query, int totalsRow, int opponentsRow) {
  m_Columns.FormatSQLBasic(*query, 1);
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string();
  query->AddTable(database, "ROSTERS");
  query->AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
  query->AddTableSeasonPlayed();
  query->AddWhereCriteria(platform::Format("%s.%s in (%s)", "SEASON", "COMPID", GetCompIDString().c_str()));
  // Without a grouping the players of all other teams fall into one row. Returning here also keeps
  // the team's own criterion out, which would contradict this one and match nothing.
  if (opponentsRow) {
    query->AddWhereCriteria("TMID", "<>", m_tmidTeam.GetValue());
    return;
  }
  query->AddWhereCriteria("TMID", "=", m_tmidTeam.GetValue());
  if (totalsRow) {
    // The criterion leaves a single team, so grouping by team gives one Total row, while grouping
    // by player below gives one row each.
    query->AddGroupByField("TMID", "ROSTERS");
  } else {
    query->AddGroupByField("PLRID", "SEASON");
  }
}

// The query is opened in either mode. False tells the caller that it holds player rows still to be
// printed, together with the headings around them.
bool CVXSocPOCumIndividual::OpenAndPrintSummaryRow(CTavrixRecordSet& query, int totalsRow, int opponentsRow) {
  query.OpenBuildString(4, 8);
  if (!totalsRow && !opponentsRow) return false;
  PrintColumnTable(m_Columns, query, totalsRow, opponentsRow, 2, 0);
  return true;
}

void CVXSocPOCumIndividual::PrintPlayersTable(int totalsRow, int opponentsRow) {
  CTavrixRecordSet query(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  m_Columns.RemoveAll();
  AddPlayersColumns(m_Columns, WithMinutes());
  AddSeasonPlayerQuery(&query, totalsRow, opponentsRow);
  query.AddOrderByField("NUMBER");
  // This return ends the recursion: a call for a summary row never reaches the nested calls below.
  if (OpenAndPrintSummaryRow(query, totalsRow, opponentsRow)) return;
  StartStandardTable();
  StartStandardRow();
  // The empty cell covers No, Player, GP and GS, and Minutes when shown. The three cells after it
  // span 2, 3 and 2 columns, from G to SOG/SH.
  AddTextCell("", "LEFT", WithMinutes() ? 5 : 4);
  AddTextCell("|-----", "LEFT", 2);
  AddTextCell("SHOTS", "CENTER", 3);
  AddTextCell("-----|", "RIGHT", 2);
  EndRow();
  PrintColumnTable(m_Columns, query, 0, 0, 0, 0);
  AddHorizontalRule(WithMinutes() ? 18 : 17, 1, 1, 0);
  // The nested calls replace m_Columns, so they have to follow the printing of the player rows.
  // Their rows land in this table, which is closed only afterwards.
  PrintPlayersTable(1, 0);
  PrintPlayersTable(0, 1);
  EndTable();
}

void CVXSocPOCumIndividual::PrintGoalkeepersTable(int totalsRow, int opponentsRow) {
  CTavrixRecordSet query(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  m_Columns.RemoveAll();
  AddGoalkeepersColumns(m_Columns, totalsRow || opponentsRow);
  AddSeasonPlayerQuery(&query, totalsRow, opponentsRow);
  // A goalkeeper is listed when any of his goalkeeping figures is above 0; a
  // criterion on a column the table does not select is left out.
  for (const char* field : {"GA", "SV", "WIN", "LOSS", "TIE", "TOT_SHO", "COMPGOALIEPLAYED"}) {
    // The lookup answers below 0 for a column that is not in the table.
    if (m_Columns.GetColumnIndexFromString(field, 0) >= 0) query.AddHavingCriteria(field, ">", 0u, 0);
  }
  if (OpenAndPrintSummaryRow(query, totalsRow, opponentsRow)) return;
  StartStandardTable();
  StartStandardRow();
  // The empty cell stands over No, Player, GP and GS; the goalkeeping columns begin after it.
  AddTextCell("", "LEFT", 4);
  AddTextCell("|-----", "RIGHT");
  AddTextCell("GOALS", "CENTER");
  AddTextCell("-----|", "RIGHT");
  AddTextCell("SAVES", "CENTER", 2);
  EndRow();
  PrintColumnTable(m_Columns, query, 0, 0, 0, 0);
  AddHorizontalRule(16, 1, 1, 0);
  PrintGoalkeepersTable(1, 0);
  PrintGoalkeepersTable(0, 1);
  EndTable();
}
