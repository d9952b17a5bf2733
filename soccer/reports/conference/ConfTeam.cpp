/*
 * Supplies the layout, columns and query of the team sub-reports to the base class's page.
 * kStatistics ties a sub-report's description to its count and per-game field; SetSubReportColumns
 * and FormatSQLSubReport both look the statistic up there, so the sort fields are among the
 * columns shown. The base sets the columns first and then asks for the query, whose first sort
 * field also takes the minimum.
 */
#include "soccer/reports/conference/ConfTeam.h"

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "soccer/reports/conference/ConfStatistic.h"
#include "soccer/reports/printouts/SocConfDefinitions.h"

namespace {

// The index of "Team Miscellaneous", behind the sub-reports 0 to 21 of the eleven statistics and
// their partners. It holds only while SubReportsOf keeps that order; SetSubReportColumns finds the
// same sub-report by its description instead.
constexpr int kMiscellaneous = 22;

// A statistic, its count and its per-game field over the team's games.
const conf_statistic::SCountColumns kStatistics[] = {
    {"Goals", "G", "", "avgG"},
    {"Assists", "A", "", "avgA"},
    {"Shots", "TOT_TM_SHOTS", "SNOG + SOG + POST + CROSSBAR", "TM_SHOTS_AVGG"},
    {"Goals Allowed", "GA", "", "avgGA"},
    {"Saves", "SV", "", "avgSV"},
    // SHO holds sixths of a shutout.
    {"Shutouts", "CONF_TM_TOT_SHO", "(SHO/6)", "TM_SHO_AVGG"},
    {"Fouls", "F", "", "avgF"},
    {"Corners", "CK", "", "avgCK"},
    {"Offsides", "OFFSIDE", "", "avgOFFSIDE"},
    {"Yellow Cards", "YC", "", "avgYC"},
    {"Red Cards", "RC", "", "avgRC"},
};

}  // namespace

CVXSocPOConfTeam::CVXSocPOConfTeam(int reportID) : CVXSocPOConfStatsReport(reportID) {
  // The order of these names fixes the index by which the other methods know a sub-report.
  for (const SVXSocConfSubReportName& name : UVXSocConfDefinitions::SubReportsOf(UVXSocConfDefinitions::kTeamStats))
    m_ConfReport.AddSubReport(name.m_sKey, 0, name.m_sDescription);
}

CVXSocPOConfTeam::~CVXSocPOConfTeam() = default;

int CVXSocPOConfTeam::ExportFile(int format, TTmID) {
  return ExportStatsPage(format, "99%", [] {});
}

CVXSocPOConfStatsReport::SLayout CVXSocPOConfTeam::LayoutOf(int subReport) const {
  // A minimum would compare the short name, "Team Miscellaneous"'s first
  // sort field, with a number: it has none.
  if (subReport == kMiscellaneous) return {.colSpan = 2, .width = "75%", .showRank = 0, .showMinimums = 0};
  return {};
}

void CVXSocPOConfTeam::SetSubReportColumns(int subReport) {
  CTavrixPOColumnArray columns;
  columns.AddColumn("TEAMSHORT", "Team", SQL_NONE, "", POJ_LEFT, 0);
  columns.AddColumn("TEAMS.TMID", "not shown", SQL_NONE, "", POJ_RIGHT, 0, 0);
  columns.AddColumn("PLAYED", "G", SQL_NONE, "", POJ_RIGHT, 0);
  const std::string description = m_ConfReport.GetSubReportDescription(subReport);
  if (platform::CompareNoCase(description, "Team Miscellaneous") == 0) {
    columns.AddColumn("TOT_TM_SHOTS", "Shots", SQL_NONE, "SNOG + SOG + POST + CROSSBAR", POJ_RIGHT, 0);
    for (const auto& [field, header] : {std::pair{"F", "Fouls"},
                                        {"OFFSIDE", "Offside"},
                                        {"CK", "CK"},
                                        {"PKM", "PK"},
                                        {"PKA", "PKA"},
                                        {"YC", "YC"},
                                        {"RC", "RC"}})
      columns.AddColumn(field, header, SQL_NONE, "", POJ_RIGHT, 0);
  } else if (const conf_statistic::SCountColumns* statistic = conf_statistic::Find(kStatistics, description)) {
    // "Goals" and "Goals Per Game" get the same two columns; only their ranking differs.
    columns.AddColumn(statistic->countField, "No.", SQL_NONE, statistic->countFormula, POJ_RIGHT, 0);
    // A statistic without a formula divides its field itself: "Goals" becomes IIf((PLAYED)=0, 0,
    // (G)/(PLAYED)), so a team without games shows 0.
    columns.AddColumn(
        statistic->perGameField, "Avg/G", SQL_NONE,
        conf_statistic::PerGame(*statistic->countFormula ? statistic->countFormula : statistic->countField, "(PLAYED)"),
        POJ_RIGHT, 2);
  } else {
    // Reached by a description that is neither "Team Miscellaneous" nor in kStatistics. The team,
    // id and games columns are still stored below.
    platform::ShowMessage("VXSocPOConfTeam -- How did we get here???", {}, platform::MB_OK);
  }
  m_ConfReport.SetPOColumnArray(subReport, columns);
}

void CVXSocPOConfTeam::FormatSQLSubReport(int subReport, CTavrixRecordSet& recordset) {
  FormatSQLBasic(subReport, &recordset);
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string();
  recordset.AddField("TEAMS.TMID");
  recordset.AddTable(database, "TEAMS");
  recordset.AddTable(database, "SUM_TEAM", "TMID", "TEAMS", "TMID");
  if (!m_strTeamCriteria.empty()) recordset.AddWhereCriteria(m_strTeamCriteria);

  const std::string description = m_ConfReport.GetSubReportDescription(subReport);
  if (const conf_statistic::SCountColumns* statistic = conf_statistic::Find(kStatistics, description)) {
    const bool perGame = conf_statistic::IsPerGame(description);
    // Fewest goals allowed rank first.
    const uint8_t ascending = platform::CompareNoCase(statistic->statistic, "Goals Allowed") == 0 ? 1 : 0;
    // The sub-report's own field ranks and its partner breaks ties. "Goals Allowed Per Game" sorts
    // by avgGA ascending, then by GA; the lookup drops " Per Game", so the ascending order holds
    // for both partners.
    recordset.AddOrderByField(perGame ? statistic->perGameField : statistic->countField, ascending);
    recordset.AddOrderByField(perGame ? statistic->countField : statistic->perGameField, 0);
  }
  // For "Team Miscellaneous", which has no entry in kStatistics, the name is the only sort field
  // added here.
  recordset.AddOrderByField("TEAMSHORT", 0);
  // A minimum of 0 sets no limit. This must follow the sort fields, since AddMinAvgCriteria reads
  // the primary one.
  if (subReport != kMiscellaneous && m_ConfReport.GetMinAvgValue(subReport) > 0)
    AddMinAvgCriteria(subReport, recordset);
}

void CVXSocPOConfTeam::AddMinAvgCriteria(int subReport, CTavrixRecordSet& recordset) {
  // The limit applies to whatever the sub-report ranks by: G for "Goals", avgG for "Goals Per
  // Game".
  const std::string expression = recordset.GetAggrFuncAndField(recordset.GetPrimarySortString(), {});
  recordset.AddWhereCriteria("(" + expression + " >= " + m_ConfReport.GetMinAvgValueAsString(subReport) + ")");
}
