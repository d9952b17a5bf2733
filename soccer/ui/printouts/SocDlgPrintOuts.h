// The soccer season print-outs dialog: the engine's print-outs dialog with
// the soccer report lists and conference report definitions, the soccer
// reports written through the soccer catalogue, and the combined team
// statistics of the conference team report.
#pragma once

#include "engine/reports/printouts/ui/DlgPrintOuts.h"

class CVXSocDlgPrintOuts : public CTavrixDlgPrintOuts {
 public:
  // Makes the application's season-reports command open this dialog.
  static void Install();

  explicit CVXSocDlgPrintOuts(QWidget* parent = nullptr);

  void FillInGameReports() override;
  void FillCumulativeReports() override;
  void FillCbyCReports() override;
  void FillSuperlativeReports() override;
  // The conference reports, then their sub-report definitions.
  void FillConferenceReports() override;

  void DoReport(int reportId, TTmID team) override;
  int IsInGameReport(int reportId) override;
  int IsPlayByPlayReport(int reportId) override;
  int NeedsCombinedConfStats(int reportId) override;
  int IsConfStatsReport(int reportId) override;
  void CombineConferenceStats() override;
};
