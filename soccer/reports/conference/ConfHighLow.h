// The conference highs and lows: per included statistic its best (1004 team,
// 1006 player) or worst (1005, 1007) single-game values in the selected
// games, Top N with the ties at the N-th place, each with the team, the
// opponent and the date, in one table. One query reads every statistic of
// each team's (or player's) game; each sub-report ranks those rows.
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

  // A team's game (a player's, in the individual reports) in the selected games.
  struct SGameValues {
    uint32_t compId = 0;
    uint32_t teamId = 0;
    std::string date;
    std::string name;  // the team's short name, or the player's "Last, First"
    std::vector<std::string> texts;  // per statistic, as the database gives it
    std::vector<double> values;
    double playedInGoal = 0;
  };
  // Every statistic of every game of the conference's teams (players).
  std::vector<SGameValues> ReadGameValues();
  void FormatSQLGameValues(CTavrixRecordSet& recordset) const;
  // The sub-report's rows: those that qualify, best (or worst) first, then by name.
  std::vector<const SGameValues*> RankedRows(const std::vector<SGameValues>& games, int subReport) const;
  void DrawHighLowTable(const std::vector<SGameValues>& games, int subReport);
  // "&nbsp;(Min 2)" for a minimum average of 2.5; "" without minimums.
  std::string GetMinimumsText(int subReport) const;

  CTavrixConference m_Conference;
  std::string m_strTeamIds;
  CTavrixPOConfMainReport m_ConfReport;
  std::string m_strRosterCriteria;
  std::string m_strCompCriteria;
};
