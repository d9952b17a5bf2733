// The conference individual statistics, 1001 "conf_indv": the players of
// the conference's teams over the selected games, ranked in 15 sub-reports
// from their SEASON rows; a player must reach the sub-report's minimum and
// have played the working set's minimum share of his team's games.
#pragma once

#include "soccer/reports/conference/ConfStatsReport.h"

class CVXSocPOConfIndividual : public CVXSocPOConfStatsReport {
 public:
  explicit CVXSocPOConfIndividual(int reportID);
  // 1 when written; 0 when the base step fails or the file cannot be made.
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOConfIndividual() override;

 protected:
  // The team's games played as counted for this run.
  int ConfRepGetGamesPlayed(uint32_t team) override;
  SLayout LayoutOf(int subReport) const override;
  void SetSubReportColumns(int subReport) override;
  void FormatSQLSubReport(int subReport, CTavrixRecordSet& recordset) override;
  void CountGamesPlayed() override;
  void AddMinAvgCriteria(int subReport, CTavrixRecordSet& recordset);
};
