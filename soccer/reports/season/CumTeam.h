// A team against its opponents over the selected games, "sTeam_<team>.html"
// (report 304): shots and their rates, goals and shots a game, assists,
// corner and penalty kicks, fouls and cards, attendance by site; then the
// statistics by period and the record block.
#pragma once

#include <string>

#include "soccer/reports/SocPrintOut.h"

class CTavrixRecordSet;

class CVXSocPOCumTeam : public CVXSocPrintOut {
 public:
  explicit CVXSocPOCumTeam(int reportID);
  CVXSocPOCumTeam(int reportID, FILE* stream);
  // 1 when the page was written; 0, with no message, when the base step fails
  // or the file cannot be made.
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOCumTeam() override;

 private:
  // One side's statistics as the page shows them; "0" until loaded.
  struct STotals {
    std::string goals = "0";
    std::string shots = "0";
    std::string shotPct = "0";
    std::string shotsOnGoal = "0";
    std::string sogPct = "0";
    std::string goalsPerGame = "0";
    std::string shotsPerGame = "0";
    std::string assists = "0";
    std::string cornerKicks = "0";
    std::string penaltiesMade = "0";
    std::string penaltiesAttempted = "0";
    std::string fouls = "0";
    std::string yellowCards = "0";
    std::string redCards = "0";
  };

  void ResetTotals();
  void PrintBody();
  void PrintTeamStatisticsTable();
  void LoadTeamTotals();
  void PrintAttendance();
  // The sums of the query's one row into the side's texts; none leaves them.
  static void ReadTotals(CTavrixRecordSet& query, STotals& totals);
  void AddValueRow(const std::string& label, const std::string& team, const std::string& opponents);

  STotals m_strTeamTotals;
  STotals m_strOppTotals;
};
