// The engine's share of a sport's conference statistics reports: the report
// definition, the conference the working set selects, the criteria that keep
// a query to its teams and to the selected competitions, each conference
// team's games played, the select fields of a sub-report and the text that
// names a sub-report's minimums. A sport's report derives from its report
// writer and, second, from this class; it writes the HTML itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/conferences/Conference.h"
#include "engine/reports/conference/ConfMainReport.h"

class CTavrixRecordSet;

class CTavrixPOConfReport {
 public:
  explicit CTavrixPOConfReport(int32_t reportId);
  CTavrixPOConfReport(const CTavrixPOConfReport&) = delete;
  CTavrixPOConfReport& operator=(const CTavrixPOConfReport&) = delete;
  virtual ~CTavrixPOConfReport();

 protected:
  // Non-zero when the sub-report's thresholds are upper limits ("Max. ").
  virtual int IsLowerBetter(int subReport) = 0;
  // The comma-separated ids of the competitions the report covers.
  virtual std::string GetConfCompIDString() = 0;

  // The working set's conference for the open season, and both criteria;
  // without a selected conference nothing changes.
  void LoadConferenceInfo();
  // "ROSTERS.TMID IN (<the conference's teams>)".
  std::string GetWhereTeamidString() const;
  // Counts each conference team's games played in the selected competitions,
  // by its pseudo-player's rows. Database errors reach the caller.
  void GetTotalGamesRecordSet(const std::string& season);
  // The team's counted games; -1 for a team not counted.
  int GetGamesPlayed(uint32_t team) const;
  // Resets the record set and adds the sub-report's columns as select fields.
  void FormatSQLBasic(int subReport, CTavrixRecordSet* recordset) const;
  // Sets the text to the sub-report's minimums ("&nbsp;..." "(Min. 1.5/game)")
  // when it has any; returns the text's length.
  int PrintSubReportMinimums(int subReport, std::string& text, int perGame);

  CTavrixPOConfMainReport m_ConfReport;
  CTavrixConference m_Conference;
  // "TEAMS.TMID IN (...)" and "SEASON.COMPID IN (...)" once a conference is loaded.
  std::string m_strTeamCriteria;
  std::string m_strCompCriteria;
  // The outer table's row: 1 at a row start, 2 while a row holds one sub-report.
  int m_nRowState = 1;
  std::vector<uint32_t> m_aGamesPlayed;
  std::vector<uint32_t> m_aTeamIds;
};
