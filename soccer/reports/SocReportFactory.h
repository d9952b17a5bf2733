// The soccer report catalogue: names, file names, index groups and kinds of
// the soccer reports by id, the box-score link cells of a team's games table
// and the report objects. Ids it does not know (the engine's roster) go to the
// engine's catalogue.
#pragma once

#include <cstdint>
#include <string>

#include "engine/reports/print/ReportFactory.h"

class CVXSocReportFactory : public CTavrixPOReportFactory {
 public:
  // The in-game reports.
  static constexpr int kBoxScore = 100;
  static constexpr int kShortBox = 101;
  static constexpr int kOfficialBox = 102;
  static constexpr int kPlayByPlay = 200;
  // The season individual statistics, whose tables track the games played.
  static constexpr int kSeasonIndividual = 300;
  static constexpr int kSeasonIndividualMinutes = 301;

  CVXSocReportFactory() = default;
  ~CVXSocReportFactory() override = default;

  // The file key, the index unless -1, "_" and the owner when above 0,
  // ".html"; the suffix is not used.
  std::string GetReportFileName(int reportID, int owner, int index, const std::string& suffix) override;
  std::string GetReportTitleName(int reportID) override;
  std::string GetReportShortName(int reportID) override;
  // A new report of the id's class that the caller owns; null for an id whose
  // class the program does not have.
  CTavrixPrint* CreateNewReport(int reportID) override;
  int IsInGameReport(uint32_t reportID) override;
  int IsPlayByPlayReport(uint32_t reportID) override;
  int IsConfReport(uint32_t reportID) override;
  int GetReportFilterMin(int group) override;
  int GetReportFilterMax(int group) override;
  std::string GetReportFilterName(int group) override;
  int GetFirstBoxReport() override;
  int GetBoxReportCount() override;
  // A "Stats" heading two rows high and an empty heading nine columns wide.
  std::string GetBoxHeader(std::string teamAbbreviation) override;
  // "<td>", a link per box report written for the game, "</td>".
  std::string GetBoxCells(CTavrixDBCompRec* game, BOXINFO* box, uint32_t team) override;

  static int IsShotChartReport(uint32_t reportID);
  // The image file of a shot chart: its page name with ".jpeg" for ".html";
  // "" for any other report.
  std::string GetShotChartImageName(int reportID, int owner, uint32_t number, int index);
  // The conference team and individual statistics.
  static int IsConfStatsReport(int reportID);
  // The conference team statistics, which need the combined team totals.
  static int NeedsCombinedConfStats(int reportID);
};
