/*
 * Writes one table of single-game highs or lows for a conference, for teams or for players.
 * ExportFile first loads the report settings and the selected conference, which LoadConference
 * turns into the criteria strings that the query later uses, so that order has to stay.
 * PrintSubReports then goes through the included sub-reports, and each one filters, sorts and
 * prints the same set of game rows. The sub-report number is also the index into the statistics
 * table and into each row's values, which ties the definitions, the query and the printing
 * together.
 */
#include "soccer/reports/conference/ConfHighLow.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/text/Text.h"
#include "platform/ui/WaitCursor.h"
#include "soccer/reports/SocStatExpressions.h"
#include "soccer/reports/printouts/SocConfDefinitions.h"

using platform::Format;

namespace {

constexpr char kTop[] = "TOP";
constexpr int kFontSize = 2;
// The zero-based position of GA in kStatistics, to be changed when the rows there move.
constexpr int kGoalsAgainst = 11;
constexpr int32_t kDateOnly = 2;

// The statistic of each sub-report, in the definitions' order: a computed
// value, or the sum of its column.
struct SStatistic {
  const char* field;
  // Empty when the column itself is to be summed.
  const char* formula;
};
// Adding, removing or moving a row here needs the same change in the definitions, because a
// sub-report finds its statistic by position alone.
constexpr SStatistic kStatistics[] = {
    {"POINTS", soc_stat::kPoints},
    {"G", ""},
    {"A", ""},
    {"TOT_SHOTS", soc_stat::kTotalShots},
    {"SOG", ""},
    {"CK", ""},
    {"F", ""},
    {"YC", ""},
    {"RC", ""},
    {"B", ""},
    {"SV", ""},
    {"GA", ""},
};

}  // namespace

// The conference starts as an empty placeholder that LoadConference fills. The sub-reports are
// added in the definitions' order, which gives them the numbers that index kStatistics.
CVXSocPOConfHighLow::CVXSocPOConfHighLow(int reportID)
    : CVXSocPrintOut(reportID), m_Conference(0, {}), m_ConfReport(reportID) {
  for (const SVXSocConfSubReportName& name : UVXSocConfDefinitions::SubReportsOf(reportID))
    m_ConfReport.AddSubReport(name.m_sKey, 0, name.m_sDescription);
}

CVXSocPOConfHighLow::~CVXSocPOConfHighLow() = default;

bool CVXSocPOConfHighLow::IsTeamReport() const {
  return m_nReportID == UVXSocConfDefinitions::kTeamHigh || m_nReportID == UVXSocConfDefinitions::kTeamLow;
}

bool CVXSocPOConfHighLow::IsHighReport() const {
  return m_nReportID == UVXSocConfDefinitions::kTeamHigh || m_nReportID == UVXSocConfDefinitions::kIndividualHigh;
}

// The team argument is ignored and the base step gets team 0, since the report covers a whole
// conference.
int CVXSocPOConfHighLow::ExportFile(int format, TTmID) {
  const platform::CWaitCursor wait;
  if (!CVXSocPrintOut::ExportFile(format, TTmID(0))) return 0;
  m_ConfReport.LoadSettings(kWorkingSet);
  LoadConference();
  return WriteReportPage(0, [this] {
    StartTable("95%", 0, 0, 0, 0);
    PrintHeaderRow();
    PrintSubReports();
    EndTable();
    Write(m_pGenerator->NewLine());
  });
}

void CVXSocPOConfHighLow::LoadConference() {
  uint32_t conference = 0;
  // Without a selected conference both criteria stay empty, and FormatSQLGameValues then leaves
  // out those two conditions.
  if (!CVxRegistry().PoGetSelConf(&conference, kWorkingSet)) return;
  m_Conference.Set(conference, m_strSeason);
  m_strTeamIds = m_Conference.GetTeamIdArrayAsString();
  // For game ids 3,5 this gives the condition SEASON.COMPID in (3,5), set in parentheses so that
  // it can be joined to others.
  m_strCompCriteria = Format(" (%s.%s in (%s)) ", "SEASON", "COMPID", GetCompIDString().c_str());
  m_strRosterCriteria = Format(" (%s.%s in (%s)) ", "ROSTERS", "TMID", m_strTeamIds.c_str());
}

void CVXSocPOConfHighLow::PrintHeaderRow() {
  StartRow("LEFT", "", 0);
  AddTableHeading("Description", "LEFT", 1, kFontSize);
  AddTableHeading("Number", "RIGHT", 1, kFontSize);
  AddTableHeading("&nbsp;", "CENTER", 1, kFontSize);
  if (!IsTeamReport()) AddTableHeading("Player(s)", "LEFT", 1, kFontSize);
  for (const char* heading : {"Team", "vs Opponent"}) AddTableHeading(heading, "LEFT", 1, kFontSize);
  AddTableHeading("Date", "RIGHT", 1, kFontSize);
  EndRow();
  // The rule has to span all headings: six in the team reports, seven when the player column is
  // there.
  AddHorizontalRule(IsTeamReport() ? 6 : 7, 1, 1, 0);
}

void CVXSocPOConfHighLow::PrintSubReports() {
  std::vector<SGameValues> games;
  bool read = false;
  for (int i = 0; i < m_ConfReport.GetNumSubReports(); ++i) {
    if (!m_ConfReport.GetIncludeInOverallReport(i)) continue;
    // The query runs at the first included sub-report, and not at all when none is included. A
    // separate flag is needed because an empty result would otherwise be read again for each
    // sub-report.
    if (!read) games = ReadGameValues(), read = true;
    DrawHighLowTable(games, i);
  }
}

// Groups the SEASON rows by game and team, and in the player reports by player too, so that each
// result row is one single-game performance.
void CVXSocPOConfHighLow::FormatSQLGameValues(CTavrixRecordSet& recordset) const {
  for (const char* field : {"DATE", "V_TMID", "H_TMID"}) recordset.AddField(field, SQL_FIRST);
  recordset.AddField("SEASON.COMPID");
  if (!IsTeamReport()) recordset.AddField("NameLastFirst", SQL_NONE, soc_stat::kNameLastFirst);
  const std::string database = GTavrixNameGenerator::GetSeasonDBPath(m_strSeason).string();
  recordset.AddTable(database, "ROSTERS");
  recordset.AddTable(database, "SEASON", "PLRID", "ROSTERS", "PLRID");
  recordset.AddTableComp();
  recordset.AddGroupByField("COMPID", "SEASON");
  if (!m_strCompCriteria.empty()) recordset.AddWhereCriteria(m_strCompCriteria);
  recordset.AddField("ROSTERS.TMID");
  if (!m_strRosterCriteria.empty()) recordset.AddWhereCriteria(m_strRosterCriteria);
  recordset.AddGroupByField("TMID", "ROSTERS");
  if (IsTeamReport()) {
    // A team's game adds every roster entry, its pseudo-player's included.
    recordset.AddTable(database, "TEAMS", "TMID", "ROSTERS", "TMID");
    recordset.AddField("TEAMSHORT", SQL_FIRST);
  } else {
    recordset.AddGroupByField("PLRID", "SEASON");
    // The quotes are split between operator and value and join up to NUMBER <> 'TM', which keeps
    // the team's pseudo-player out of the player lists.
    recordset.AddWhereCriteria("NUMBER", " <> '", "TM'");
  }
  for (const SStatistic& statistic : kStatistics) {
    if (*statistic.formula)
      recordset.AddField(statistic.field, SQL_NONE, statistic.formula);
    else
      recordset.AddField(statistic.field, SQL_SUM);
  }
  // "Goals Against" counts only the games kept in goal.
  recordset.AddField("PLAYED_GL", SQL_SUM);
}

std::vector<CVXSocPOConfHighLow::SGameValues> CVXSocPOConfHighLow::ReadGameValues() {
  CTavrixRecordSet recordset(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  FormatSQLGameValues(recordset);
  recordset.OpenBuildString();
  std::vector<SGameValues> games;
  // An empty result is at both ends at once, so the loop body is skipped and the list comes back
  // empty.
  for (; !recordset.IsBOF() && !recordset.IsEOF(); recordset.MoveNext()) {
    SGameValues game;
    game.compId = static_cast<uint32_t>(recordset.GetFieldValueAsInt("SEASON.COMPID"));
    game.teamId = static_cast<uint32_t>(recordset.GetFieldValueAsInt("ROSTERS.TMID"));
    game.date = recordset.GetFieldValueAsString("DATE", 0, kDateOnly);
    game.name = recordset.GetFieldValueAsString(IsTeamReport() ? "TEAMSHORT" : "NameLastFirst", 0, 0);
    for (const SStatistic& statistic : kStatistics) {
      // The text serves for printing and for finding ties, the number for ranking and for the
      // minimum. Both are added in the same pass so that one index fits both lists.
      game.texts.push_back(recordset.GetFieldValueAsString(statistic.field, 0, 0));
      game.values.push_back(recordset.GetFieldValueAsDouble(statistic.field));
    }
    game.playedInGoal = recordset.GetFieldValueAsDouble("PLAYED_GL");
    games.push_back(std::move(game));
  }
  return games;
}

// The result points into games, so that list must outlive it and must not change meanwhile.
std::vector<const CVXSocPOConfHighLow::SGameValues*> CVXSocPOConfHighLow::RankedRows(
    const std::vector<SGameValues>& games, int subReport) const {
  const size_t stat = static_cast<size_t>(subReport);
  const bool minimum = m_ConfReport.GetMinAvgValue(subReport) > 0;
  const double least = std::atof(m_ConfReport.GetMinAvgValueAsString(subReport).c_str());
  std::vector<const SGameValues*> rows;
  for (const SGameValues& game : games) {
    // Without this a field player's 0 goals against would lead the lows.
    if (subReport == kGoalsAgainst && !(game.playedInGoal > 0)) continue;
    // The minimum is a lower bound in the low reports too. With 2.5, a game of 2 is dropped and a
    // game of 3 stays.
    if (minimum && !(game.values[stat] >= least)) continue;
    rows.push_back(&game);
  }
  const bool high = IsHighReport();
  // Equal values by name; equal names (one team's, or player's, games) by the earlier game.
  std::sort(rows.begin(), rows.end(), [stat, high](const SGameValues* a, const SGameValues* b) {
    if (a->values[stat] != b->values[stat]) return high ? a->values[stat] > b->values[stat] : a->values[stat] < b->values[stat];
    // std::sort does not keep the order of equal elements, so the ids settle what the names leave
    // open.
    return std::tie(a->name, a->compId, a->teamId) < std::tie(b->name, b->compId, b->teamId);
  });
  return rows;
}

// Prints rows up to the wanted number and goes on while the value repeats. With 3 to show and
// values 5, 4, 4, 4, 2, the fourth row is past the limit but ties with the third and is printed;
// the 2 ends the table. The first row is printed whatever the limit, and without rows nothing
// appears, not even the description.
void CVXSocPOConfHighLow::DrawHighLowTable(const std::vector<SGameValues>& games, int subReport) {
  const int recordsToShow = m_ConfReport.GetNumRecordsToShow(subReport);
  const std::vector<const SGameValues*> rows = RankedRows(games, subReport);
  const auto cell = [this](const std::string& text, const char* align) {
    AddCell(text, align, 1, 1, kTop, kFontSize, 1, "");
  };
  int place = 1;
  std::string previous;
  for (size_t i = 0; i < rows.size(); ++i) {
    const SGameValues& row = *rows[i];
    const bool first = i == 0;
    const std::string& value = row.texts[static_cast<size_t>(subReport)];
    bool tie = false;
    if (!first) {
      ++place;
      // Compared as text, so rows tie when they would print the same value.
      tie = value == previous;
    }
    previous = value;
    if (!first && place > recordsToShow && !tie) break;
    StartRow("LEFT", "", 0);
    cell(first ? m_ConfReport.GetSubReportDescription(subReport) + GetMinimumsText(subReport) : "&nbsp;", "LEFT");
    cell(Escape(value), "RIGHT");
    cell("&nbsp;", "CENTER");
    if (!IsTeamReport()) cell("&nbsp;" + Escape(row.name), "LEFT");
    // Fills the columns between the name and the date, which are headed Team and vs Opponent.
    AddConfGameCells(TCompID(row.compId), row.teamId);
    cell(row.date, "RIGHT");
    EndRow();
  }
}

// Builds the note on minimums that follows the description. A percentage of 50 with an average of
// 2.5 reads Min 50 and 2, as the average is cut at its decimal point and not rounded.
std::string CVXSocPOConfHighLow::GetMinimumsText(int subReport) const {
  std::string average;
  if (m_ConfReport.GetMinAvgValue(subReport) > 0) {
    average = m_ConfReport.GetMinAvgValueAsString(subReport);
    average = average.substr(0, average.find('.'));
  }
  const std::string percent =
      m_ConfReport.GetMinPercent(subReport) > 0 ? m_ConfReport.GetMinPercentAsString(subReport) : std::string();
  if (!average.empty() && !percent.empty()) return "&nbsp;(Min " + percent + " and " + average + ")";
  // Exactly one of the two is filled here, so joining them prints just that one.
  if (!average.empty() || !percent.empty()) return "&nbsp;(Min " + average + percent + ")";
  return {};
}
