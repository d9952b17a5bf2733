#include "soccer/reports/conference/ConfHighLow.h"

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
constexpr int kGoalsAgainst = 11;
constexpr int32_t kDateOnly = 2;

// The statistic of each sub-report, in the definitions' order: a computed
// value, or the sum of its column.
struct SStatistic {
  const char* field;
  const char* formula;
};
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
  if (!CVxRegistry().PoGetSelConf(&conference, kWorkingSet)) return;
  m_Conference.Set(conference, m_strSeason);
  m_strTeamIds = m_Conference.GetTeamIdArrayAsString();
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
  AddHorizontalRule(IsTeamReport() ? 6 : 7, 1, 1, 0);
}

void CVXSocPOConfHighLow::PrintSubReports() {
  CTavrixRecordSet recordset(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  for (int i = 0; i < m_ConfReport.GetNumSubReports(); ++i) {
    if (!m_ConfReport.GetIncludeInOverallReport(i)) continue;
    FormatSQLSubReport(recordset, i);
    DrawHighLowTable(recordset, i);
  }
}

void CVXSocPOConfHighLow::FormatSQLSubReport(CTavrixRecordSet& recordset, int subReport) {
  m_aFields.clear();
  m_nValueIndex = -1;
  recordset.Close();
  recordset.ResetAll();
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
    recordset.AddWhereCriteria("NUMBER", " <> '", "TM'");
  }

  const SStatistic& statistic = kStatistics[subReport];
  m_aFields.push_back(m_ConfReport.GetSubReportDescription(subReport));
  if (*statistic.formula)
    recordset.AddField(statistic.field, SQL_NONE, statistic.formula);
  else
    recordset.AddField(statistic.field, SQL_SUM);
  m_aFields.push_back(statistic.field);
  m_nValueIndex = 1;
  if (subReport == kGoalsAgainst) {
    // Only the games kept in goal.
    recordset.AddField("PLAYED_GL", SQL_SUM);
    recordset.AddHavingCriteria("PLAYED_GL", ">", 0u);
  }
  if (m_ConfReport.GetMinAvgValue(subReport) > 0) AddMinAvgCriteria(subReport, recordset);
  recordset.AddOrderByField(statistic.field, IsHighReport() ? 0 : 1);
  recordset.AddOrderByField(IsTeamReport() ? "TEAMSHORT" : "NameLastFirst", 1);
}

void CVXSocPOConfHighLow::AddMinAvgCriteria(int subReport, CTavrixRecordSet& recordset) {
  recordset.AddHavingCriteria(kStatistics[subReport].field, " >= ", m_ConfReport.GetMinAvgValueAsString(subReport));
}

void CVXSocPOConfHighLow::DrawHighLowTable(CTavrixRecordSet& recordset, int subReport) {
  const int recordsToShow = m_ConfReport.GetNumRecordsToShow(subReport);
  recordset.OpenBuildString();
  if (recordset.IsBOF() || recordset.IsEOF()) return;
  const auto cell = [this](const std::string& text, const char* align) {
    AddCell(text, align, 1, 1, kTop, kFontSize, 1, "");
  };
  int place = 1;
  std::string previous;
  for (bool first = true; !recordset.IsEOF(); recordset.MoveNext(), first = false) {
    const std::string value =
        m_nValueIndex < 0 ? std::string()
                          : recordset.GetFieldValueAsString(m_aFields[static_cast<size_t>(m_nValueIndex)], 0, 0);
    bool tie = false;
    if (!first) {
      ++place;
      tie = value == previous;
    }
    previous = value;
    if (!first && place > recordsToShow && !tie) break;
    StartRow("LEFT", "", 0);
    cell(first ? m_aFields.front() + GetMinimumsText(subReport) : "&nbsp;", "LEFT");
    cell(Escape(value), "RIGHT");
    cell("&nbsp;", "CENTER");
    if (!IsTeamReport()) cell("&nbsp;" + Escape(recordset.GetFieldValueAsString("NameLastFirst", 0, 0)), "LEFT");
    AddConfGameCells(TCompID(static_cast<uint32_t>(recordset.GetFieldValueAsInt("SEASON.COMPID"))),
                     static_cast<uint32_t>(recordset.GetFieldValueAsInt("ROSTERS.TMID")));
    cell(recordset.GetFieldValueAsString("DATE", 0, kDateOnly), "RIGHT");
    EndRow();
  }
}

std::string CVXSocPOConfHighLow::GetMinimumsText(int subReport) const {
  std::string average;
  if (m_ConfReport.GetMinAvgValue(subReport) > 0) {
    average = m_ConfReport.GetMinAvgValueAsString(subReport);
    average = average.substr(0, average.find('.'));
  }
  const std::string percent =
      m_ConfReport.GetMinPercent(subReport) > 0 ? m_ConfReport.GetMinPercentAsString(subReport) : std::string();
  if (!average.empty() && !percent.empty()) return "&nbsp;(Min " + percent + " and " + average + ")";
  if (!average.empty() || !percent.empty()) return "&nbsp;(Min " + average + percent + ")";
  return {};
}
