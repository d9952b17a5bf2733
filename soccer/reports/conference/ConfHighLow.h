// The conference highs and lows: per included statistic its best (1004 team,
// 1006 player) or worst (1005, 1007) single-game values in the selected
// games, Top N with the ties at the N-th place, each with the team, the
// opponent and the date, in one table.
#pragma once

#include <string>
#include <vector>

#include "engine/database/conferences/Conference.h"
#include "engine/reports/conference/ConfMainReport.h"
#include "soccer/reports/SocPrintOut.h"

class CVXSocPOConfHighLow : public CVXSocPrintOut {
 public:
  explicit CVXSocPOConfHighLow(int reportID);
  // 1 when written; 0 when the base step fails or the file cannot be made.
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOConfHighLow() override;

 protected:
  bool IsTeamReport() const;
  bool IsHighReport() const;
  void LoadConference();
  void PrintHeaderRow();
  void PrintSubReports();
  void FormatSQLSubReport(CTavrixRecordSet& recordset, int subReport);
  void AddMinAvgCriteria(int subReport, CTavrixRecordSet& recordset);
  void DrawHighLowTable(CTavrixRecordSet& recordset, int subReport);
  // "&nbsp;(Min 2)" for a minimum average of 2.5; "" without minimums.
  std::string GetMinimumsText(int subReport) const;

  CTavrixConference m_Conference;
  // The sub-report being written: its description, then its statistic's field.
  std::vector<std::string> m_aFields;
  std::string m_strTeamIds;
  CTavrixPOConfMainReport m_ConfReport;
  std::string m_strRosterCriteria;
  std::string m_strCompCriteria;
  int m_nValueIndex = -1;
};
