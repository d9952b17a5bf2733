/*
 * Writes the page that the conference statistics reports share. ExportStatsPage loads the settings
 * and the conference, counts the games, opens the outer table and hands the sub-reports to
 * PrintSubReport in index order. m_nRowState carries the open row from one cell to the next, so
 * the cells must be written in sequence between StartTable and EndTable. The derived report
 * supplies layout, columns and query through its overrides.
 */
#include "soccer/reports/conference/ConfStatsReport.h"

#include "engine/database/query/RecordSet.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/WaitCursor.h"

namespace {

constexpr int kFontSize = 2;
// The outer table's row states.
constexpr int kRowStart = 1;
constexpr int kRowHalfFull = 2;

}  // namespace

CVXSocPOConfStatsReport::CVXSocPOConfStatsReport(int reportID)
    : CVXSocPrintOut(reportID), CTavrixPOConfReport(reportID) {}

CVXSocPOConfStatsReport::~CVXSocPOConfStatsReport() = default;

int CVXSocPOConfStatsReport::IsLowerBetter(int) { return 0; }

std::string CVXSocPOConfStatsReport::GetConfCompIDString() { return GetCompIDString(); }

int CVXSocPOConfStatsReport::ExportStatsPage(int format, const char* width, const std::function<void()>& aboveTable) {
  const platform::CWaitCursor wait;
  if (!CVXSocPrintOut::ExportFile(format, TTmID(0))) return 0;
  m_ConfReport.LoadSettings(kWorkingSet);
  LoadConferenceInfo();
  CountGamesPlayed();
  CTavrixRecordSet recordset(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  return WriteReportPage(0, [&] {
    aboveTable();
    StartTable(width, 0, 0, 10, 0);
    for (int i = 0; i < m_ConfReport.GetNumSubReports(); ++i) PrintSubReport(i, recordset);
    // An odd narrow sub-report at the end leaves its row open, because PrintSubReport closes a row
    // only after the second narrow cell or a wide one.
    if (m_nRowState == kRowHalfFull) Write(m_pGenerator->TableRowEnd());
    EndTable();
  });
}

void CVXSocPOConfStatsReport::PrintSubReport(int subReport, CTavrixRecordSet& recordset) {
  if (!m_ConfReport.GetIncludeInOverallReport(subReport)) return;
  const SLayout layout = LayoutOf(subReport);
  SetSubReportColumns(subReport);
  if (m_nRowState == kRowStart) {
    Write(m_pGenerator->TableRowNew("", "", 0));
  } else if (layout.colSpan == 2) {
    // A wide sub-report cannot join a half-filled row, so that row ends with its single cell.
    // Spans 1, 2, 1 give three rows.
    Write(m_pGenerator->TableRowEnd());
    m_nRowState = kRowStart;
    Write(m_pGenerator->TableRowNew("", "", 0));
  }
  Write(m_pGenerator->TableCellNew("LEFT", "TOP", 1, layout.colSpan, kFontSize, 1, 0, ""));
  Write(m_pGenerator->TextBold(m_ConfReport.GetSubReportDescription(subReport), 0));
  std::string minimums;
  if (layout.showMinimums && PrintSubReportMinimums(subReport, minimums, 1)) Write(minimums);
  // The query is built after the columns are set, and the table is drawn from both.
  FormatSQLSubReport(subReport, recordset);
  CTavrixPOColumnArray columns = m_ConfReport.GetPOColumnArray(subReport);
  DrawTableConference(&columns, &recordset, m_ConfReport.GetNumRecordsToShow(subReport), layout.showRank,
                      layout.minimumField, 0, layout.width, 0, 0);
  Write(m_pGenerator->TableCellEnd());
  if (m_nRowState == kRowStart && layout.colSpan == 1) {
    m_nRowState = kRowHalfFull;
  } else {
    Write(m_pGenerator->TableRowEnd());
    m_nRowState = kRowStart;
  }
}
