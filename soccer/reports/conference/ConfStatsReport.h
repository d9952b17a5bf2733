// What the conference team (1000) and individual (1001) statistics share:
// the soccer report writer with the engine's conference report as its second
// base, and the page of ranked sub-reports in an outer table, two to a row,
// a wide one on a row of its own.
#pragma once

#include <functional>
#include <string>

#include "engine/reports/conference/ConfReport.h"
#include "soccer/reports/SocPrintOut.h"

class CVXSocPOConfStatsReport : public CVXSocPrintOut, public CTavrixPOConfReport {
 public:
  ~CVXSocPOConfStatsReport() override;

 protected:
  explicit CVXSocPOConfStatsReport(int reportID);

  // Every threshold is a minimum.
  int IsLowerBetter(int subReport) override;
  std::string GetConfCompIDString() override;

  // How one sub-report is placed and drawn.
  struct SLayout {
    int colSpan = 1;
    const char* width = "95%";
    int showRank = 1;
    // The field whose share of the team's games must reach the minimum; "" for none.
    const char* minimumField = "";
    int showMinimums = 1;
  };
  virtual SLayout LayoutOf(int subReport) const = 0;
  virtual void SetSubReportColumns(int subReport) = 0;
  virtual void FormatSQLSubReport(int subReport, CTavrixRecordSet& recordset) = 0;
  // Runs before the page is written, after the conference is loaded.
  virtual void CountGamesPlayed() {}

  // The page for team 0: the definition and conference loaded, then above
  // the outer table what `aboveTable` writes, then every included
  // sub-report. 1 when written; 0 when the base step fails or the file
  // cannot be made.
  int ExportStatsPage(int format, const char* width, const std::function<void()>& aboveTable);
  // The sub-report's cell of the outer table: its title and minimums, then
  // its ranked table. Nothing for a sub-report that is not included.
  void PrintSubReport(int subReport, CTavrixRecordSet& recordset);
};
