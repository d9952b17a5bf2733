// The conference team statistics, 1000 "conf_team": the conference's teams
// ranked in 22 sub-reports (a statistic and its per-game partner, two to a
// row) and "Team Miscellaneous" on a row of its own, from the combined team
// totals of the selected games in SUM_TEAM.
#pragma once

#include "soccer/reports/conference/ConfStatsReport.h"

class CVXSocPOConfTeam : public CVXSocPOConfStatsReport {
 public:
  explicit CVXSocPOConfTeam(int reportID);
  // 1 when written; 0 when the base step fails or the file cannot be made.
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOConfTeam() override;

 protected:
  SLayout LayoutOf(int subReport) const override;
  void SetSubReportColumns(int subReport) override;
  void FormatSQLSubReport(int subReport, CTavrixRecordSet& recordset) override;
  void AddMinAvgCriteria(int subReport, CTavrixRecordSet& recordset);
};
