/*
 * Supplies the player-specific parts of a conference statistics page: the note on the minimum
 * share, the layout, the columns and the query of each sub-report. The description text of a
 * sub-report decides everything, either through its row in kStatistics or, for the goals against
 * average, through branches of its own. SetSubReportColumns and FormatSQLSubReport have to agree,
 * because the query sorts by field names that the columns define. A new statistic therefore needs
 * a table row and a matching description in the definitions.
 */
#include "soccer/reports/conference/ConfIndividual.h"

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "soccer/reports/SocStatExpressions.h"
#include "soccer/reports/conference/ConfStatistic.h"
#include "soccer/reports/printouts/SocConfDefinitions.h"

namespace {

// The divisor of the per-game averages, except for shutouts. It is a sum because a player's games
// are grouped into one row.
constexpr char kGamesPlayed[] = "(SUM(COMPPLAYED))";
// Compared with the sub-report's description, so the wording has to match the definitions apart
// from upper and lower case.
constexpr char kGoalsAgainstAverage[] = "Goals Against Average";

// A statistic, its count and its per-game field over the player's games.
const conf_statistic::SCountColumns kStatistics[] = {
    {"Points", "POINTS", soc_stat::kPoints, "POINTS_AVGG"},
    {"Goals", "G", "", "avgG"},
    {"Assists", "A", "", "avgA"},
    {"Shots", "TOT_SHOTS", soc_stat::kTotalShots, "SHOTS_AVGG"},
    {"Game Winning Goals", "GWG", "", "avgGWG"},
    {"Saves", "SV", "", "avgSV"},
    {"Shutouts", "TOT_SHO", soc_stat::kShutouts, "SHO_AVGG"},
};

// Ignores case and is false when no name fits.
bool IsOneOf(const std::string& description, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (platform::CompareNoCase(description, name) == 0) return true;
  }
  return false;
}

}  // namespace

CVXSocPOConfIndividual::CVXSocPOConfIndividual(int reportID) : CVXSocPOConfStatsReport(reportID) {
  // The list is taken for the individual statistics id, whatever id the constructor received.
  for (const SVXSocConfSubReportName& name :
       UVXSocConfDefinitions::SubReportsOf(UVXSocConfDefinitions::kIndividualStats))
    m_ConfReport.AddSubReport(name.m_sKey, 0, name.m_sDescription);
}

CVXSocPOConfIndividual::~CVXSocPOConfIndividual() = default;

// Hands the shared page routine a callback that writes the note on the minimum share.
int CVXSocPOConfIndividual::ExportFile(int format, TTmID) {
  return ExportStatsPage(format, "97%", [this] {
    const float share = m_ConfReport.GetMinPercentPlayed();
    // The share is a fraction: 0.5 prints as 50.0 %, and at 0 or below there is no note.
    if (share <= 0) return;
    Write(m_pGenerator->CenterStart());
    // The percent sign is passed as a character argument, so the format text needs no escaped one.
    Write(
        platform::Format("(Players listed below meet or exceed the minimum and have played in at least %.1f %c of "
                         "their team's games.)",
                         share * 100.0, '%'));
    Write(m_pGenerator->CenterEnd());
  });
}

int CVXSocPOConfIndividual::ConfRepGetGamesPlayed(uint32_t team) { return GetGamesPlayed(team); }

void CVXSocPOConfIndividual::CountGamesPlayed() { GetTotalGamesRecordSet(m_strSeason); }

// Points and the goals against average show more columns than the rest: seven and eight against
// five. They therefore take a span of two.
CVXSocPOConfStatsReport::SLayout CVXSocPOConfIndividual::LayoutOf(int subReport) const {
  const bool wide =
      IsOneOf(m_ConfReport.GetSubReportDescription(subReport), {"Points", "Points Per Game", kGoalsAgainstAverage});
  return {.colSpan = wide ? 2 : 1, .width = wide ? "75%" : "95%", .showRank = 1, .minimumField = "COMPPLAYED"};
}

void CVXSocPOConfIndividual::SetSubReportColumns(int subReport) {
  CTavrixPOColumnArray columns;
  // The columns headed "not shown" are there for their data. LASTNAME, for one, is the last sort
  // field of the query.
  columns.AddColumn("LASTNAME", "not shown", SQL_FIRST, "", POJ_RIGHT, 0, 0);
  columns.AddColumn("NameLastFirst", "Player", SQL_NONE, soc_stat::kNameLastFirst, POJ_LEFT, 0);
  columns.AddColumn("TEAMS.TMID", "not shown", SQL_FIRST, "", POJ_RIGHT, 0, 0);
  columns.AddColumn("ABBREV", "Team", SQL_FIRST, "", POJ_LEFT, 0);
  columns.AddColumn("COMPPLAYED", "G", SQL_SUM, "", POJ_RIGHT, 0);
  const std::string description = m_ConfReport.GetSubReportDescription(subReport);
  // Null for the goals against average, which has no row in the table and is handled by the first
  // branch below.
  const conf_statistic::SCountColumns* statistic = conf_statistic::Find(kStatistics, description);
  if (platform::CompareNoCase(description, kGoalsAgainstAverage) == 0) {
    columns.AddColumn("MIN", "Minutes", SQL_NONE, soc_stat::kMinutesInGoal, POJ_RIGHT, 0);
    columns.AddColumn("GA", "GA", SQL_SUM, "", POJ_RIGHT, 0);
    columns.AddColumn("GA_AVG", "GA Avg", SQL_NONE, soc_stat::kGoalsAgainstAverage, POJ_RIGHT, 2);
    columns.AddColumn("SV", "Saves", SQL_SUM, "", POJ_RIGHT, 0);
    columns.AddColumn("TOT_SHO", "SHO", SQL_NONE, soc_stat::kShutouts, POJ_RIGHT, 1);
  } else if (statistic) {
    // Made into a std::string so that the characters are compared and not the addresses of two
    // literals.
    const bool points = statistic->countField == std::string("POINTS");
    const bool shutouts = statistic->countField == std::string("TOT_SHO");
    if (points) {
      columns.AddColumn("G", "Goals", SQL_SUM, "", POJ_RIGHT, 0);
      columns.AddColumn("A", "Assists", SQL_SUM, "", POJ_RIGHT, 0);
    }
    // A filled formula is used as it stands, while an empty one means a plain sum. Goals thus give
    // SUM(G) as the count to be divided for the average.
    const bool computed = *statistic->countFormula != '\0';
    columns.AddColumn(statistic->countField,
                      points     ? "Points"
                      : shutouts ? "NO"
                                 : "No.",
                      computed ? SQL_NONE : SQL_SUM, statistic->countFormula, POJ_RIGHT, shutouts ? 1 : 0);
    // Shutouts per game count the games he played in goal or out.
    const std::string count = computed ? statistic->countFormula : "SUM(" + std::string(statistic->countField) + ")";
    columns.AddColumn(statistic->perGameField, "Avg/G", SQL_NONE,
                      conf_statistic::PerGame(count, shutouts ? "(SUM(PLAYED))" : kGamesPlayed), POJ_RIGHT, 2);
  } else {
    // Reached when the description fits neither the table nor the goals against average. The array
    // then holds just the common columns and is stored all the same.
    platform::ShowMessage("VXSocPOConfIndividual -- How did we get here???", {}, platform::MB_OK);
  }
  m_ConfReport.SetPOColumnArray(subReport, columns);
}

void CVXSocPOConfIndividual::FormatSQLSubReport(int subReport, CTavrixRecordSet& recordset) {
  FormatSQLBasic(subReport, &recordset);
  recordset.AddField("TEAMS.TMID", SQL_FIRST);
  recordset.AddField("ABBREV", SQL_FIRST);
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string();
  recordset.AddTable(database, "ROSTERS");
  recordset.AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
  recordset.AddTable(database, "TEAMS", "TMID", "ROSTERS", "TMID");
  recordset.AddTableSeasonPlayed();
  // One result row per player, which is why the team's fields above are taken as the first value
  // of the group.
  recordset.AddGroupByField("PLRID", "SEASON");
  if (!m_strCompCriteria.empty()) recordset.AddWhereCriteria(m_strCompCriteria);
  if (!m_strTeamCriteria.empty()) recordset.AddWhereCriteria(m_strTeamCriteria);
  // The team's pseudo-player carries the team's statistics.
  recordset.AddWhereCriteria("NUMBER", " <> '", "TM'");

  const std::string description = m_ConfReport.GetSubReportDescription(subReport);
  if (IsOneOf(description, {"Saves", "Saves Per Game", "Shutouts", "Shutouts Per Game"})) {
    recordset.AddWhereCriteria("PLAYED_GL", ">", 0u);
  } else if (platform::CompareNoCase(description, kGoalsAgainstAverage) == 0) {
    recordset.AddWhereCriteria("GA", ">", 0u, 1, -1);
    recordset.AddWhereCriteria("SV", ">", 0u, 0);
    recordset.AddWhereCriteria("PLAYED_GL", ">", 0u, 0);
    recordset.AddWhereCriteria("SHO", ">", 0u, 0, 1);
  }

  if (const conf_statistic::SCountColumns* statistic = conf_statistic::Find(kStatistics, description)) {
    // The statistic the sub-report is named for ranks first and its counterpart breaks ties: Goals
    // sorts by G and then avgG, Goals Per Game by avgG and then G.
    const bool perGame = conf_statistic::IsPerGame(description);
    recordset.AddOrderByField(perGame ? statistic->perGameField : statistic->countField, 0);
    recordset.AddOrderByField(perGame ? statistic->countField : statistic->perGameField, 0);
  } else {
    // The lowest average first.
    recordset.AddOrderByField("GA_AVG", 1);
    recordset.AddOrderByField("GA", 1);
  }
  // Players level on both figures follow by name.
  recordset.AddOrderByField("NameLastFirst", 1);
  // Has to come after the sort fields are added, because the condition is built on the primary
  // one.
  if (m_ConfReport.GetMinAvgValue(subReport) > 0) AddMinAvgCriteria(subReport, recordset);
  recordset.AddOrderByField("LASTNAME", 1);
}

void CVXSocPOConfIndividual::AddMinAvgCriteria(int subReport, CTavrixRecordSet& recordset) {
  // A HAVING condition, since the ranked figure is computed over a player's grouped rows and does
  // not exist for a single row.
  recordset.AddHavingCriteria(recordset.GetPrimarySortString(), " >= ", m_ConfReport.GetMinAvgValueAsString(subReport));
}
