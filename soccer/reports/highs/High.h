// The single-game highs: for each statistic the best value of one game over
// the selected games, with opponent and date, and the games (or players'
// games) that tie it, at most a given number of rows. `CVXSocPOHigh` holds the
// statistic, its query and the row writer; the report classes choose the
// statistics and whose games count:
//   500 the team's and then its opponents' totals   "highteam_<team>.html"
//   501 one player the user chooses                  "highindividual_<player>.html"
//   502 every player of the team, with names         "highplayer_<team>.html"
#pragma once

#include <functional>
#include <string>

#include "engine/database/query/SQLAggregate.h"
#include "engine/database/teams/TeamRec.h"
#include "soccer/reports/SocPrintOut.h"

class CTavrixRecordSet;

class CVXSocPOHigh : public CVXSocPrintOut {
 public:
  explicit CVXSocPOHigh(int reportID);
  // The base step alone; writes no file. 1 with a generator, else 0.
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOHigh() override;

  void SetStat(const std::string& field, eSQLAggregate aggregate, const std::string& formula,
               const std::string& label);
  const std::string& GetStatField() const { return m_strStatField; }
  eSQLAggregate GetStatAggregate() const { return m_nStatAggregate; }
  const std::string& GetStatFormula() const { return m_strStatFormula; }
  const std::string& GetStatLabel() const { return m_strStatLabel; }
  void SetStatField(const std::string& field) { m_strStatField = field; }
  void SetStatAggregate(eSQLAggregate aggregate) { m_nStatAggregate = aggregate; }
  void SetStatFormula(const std::string& formula) { m_strStatFormula = formula; }
  void SetStatLabel(const std::string& label) { m_strStatLabel = label; }

 protected:
  // The current statistic per game: of the player when one is given, else of
  // the team's players (`ownTeam`) or of every other team's; with names per
  // player and game. Best first, ties by last name.
  virtual void AddHighQuery(CTavrixRecordSet* query, TTmID team, int ownTeam, TPlrID player, int withNames);
  // Opens the query, puts its statement on the clipboard and writes the high
  // and its ties; with names the team's pseudo-player is passed over.
  virtual void PrintHighRows(CTavrixRecordSet* query, int maxRows, int withNames);

  // One of a report's statistics.
  struct SStat {
    const char* label;
    const char* field;
    eSQLAggregate aggregate;
    const char* formula;
  };
  // Points, goals, assists, shots, shots on goal, saves, corner kicks, fouls.
  static const SStat kStats[8];

 private:
  // Moves past the pseudo-player's rows; back to the last row past the end.
  static void SkipTeamPlayer(CTavrixRecordSet* query);
  void WriteHighRow(CTavrixRecordSet* query, double high, bool first, int withNames);

  std::string m_strStatField;
  eSQLAggregate m_nStatAggregate = SQL_NONE;
  std::string m_strStatFormula;
  std::string m_strStatLabel;
  int m_nMaxRows = 0;
};

// What reports 500 and 502 share: the highs of a team's players per game
// (500) or per player and game (502, with names), under a heading row.
class CVXSocPOHighOfTeam : public CVXSocPOHigh {
 protected:
  CVXSocPOHighOfTeam(int reportID, int withNames);
  ~CVXSocPOHighOfTeam() override;

  // The page of the team: the base step, the team's record, then the body
  // between header and footer. 1 when written; 0 when the base step fails or
  // the file cannot be made.
  int ExportTeamPage(int format, TTmID team, const std::function<void()>& body);
  void PrintHigh(int maxRows);
  // The heading row between two rules, under the section's name.
  void PrintHeading(const std::string& name);
  // Each of the report's statistics with its ties, five rows at most.
  void PrintStatistics();
  int RuleSpan() const { return m_bWithNames ? 6 : 5; }

  TTmID m_tmidHighTeam;
  // 1 for the team's own players, 0 for its opponents.
  int m_bOwnTeam = 1;
  CTavrixDBTeamRec m_TeamRec{0};

 private:
  int m_bWithNames;
};

class CVXSocPOHighTeam : public CVXSocPOHighOfTeam {
 public:
  explicit CVXSocPOHighTeam(int reportID);
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOHighTeam() override;
};

class CVXSocPOHighPlayer : public CVXSocPOHighOfTeam {
 public:
  explicit CVXSocPOHighPlayer(int reportID);
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOHighPlayer() override;
};

// Report 501: the player set with SetPlayerForReport, or else the user's
// choice; 0, with no file, when the user cancels.
class CVXSocPOHighIndividual : public CVXSocPOHigh {
 public:
  explicit CVXSocPOHighIndividual(int reportID);
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOHighIndividual() override;

 protected:
  void PrintHigh();
  void PrintHighsTable();
};
