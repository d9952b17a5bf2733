// The conference standings, 1002 "conf_stand" and 1003 "conf_standsingle":
// every conference team's record in conference and in all games, ranked by
// the conference winning percentage (ties count half), then the season
// schedule of the selected games, stacked (1002) or one line a game (1003).
// The records are counted into the season's work table CONFSTANDINGS, which
// each run empties and fills in one transaction.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/conferences/Conference.h"
#include "soccer/reports/SocPrintOut.h"

class CVXSocPOConfStandings : public CVXSocPrintOut {
 public:
  explicit CVXSocPOConfStandings(int reportID);
  // The soccer forfeit rule: the team that forfeits (code 1 home, 2 visitor)
  // loses 0-1 unless already behind; 1 when the scores changed.
  int ConfUpdateGameScore(uint32_t forfeit, uint32_t* homeScore, uint32_t* visitorScore) override;
  int ConfUpdateGameScore(int forfeit, int* homeScore, int* visitorScore) override;
  // 1 when written; 0 when the base step fails or the file cannot be made.
  // Database errors reach the caller, the work table as it was.
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOConfStandings() override;

 protected:
  void LoadConference();
  void BuildStandings();
  void FormatSQLSchedule(CTavrixRecordSet& recordset);
  void FormatSQLGames(CTavrixRecordSet& recordset);
  void PopulateWinsTable(platform::CRecordset* workTable, CTavrixRecordSet& games, CTavrixRecordSet& scores);
  // Goals below status 2 (a forfeit without goals counted there), and the
  // win, tie or loss by the adjusted scores.
  void SetStandingsTableStats(platform::CRecordset* workTable, uint32_t team, int goalsFor, int goalsAgainst,
                              int conferenceGame, uint32_t status, int adjustedFor, int adjustedAgainst,
                              uint32_t forfeit);
  void FormatSQLStanding(CTavrixRecordSet& recordset);
  void DrawStandingsTable();

  CTavrixConference m_Conference;
  std::string m_strCompIds;
  std::vector<uint32_t> m_aTeamIds;
  std::string m_strTeamIds;
};
