// The game-by-game reports: for one player, a row per selected game with the
// opponent, closed by a Total row and for field players the averages a game.
// `CVXSocPOGameByGame` holds the queries and the two tables; the report
// classes choose the players:
//   400 every active player of the team by jersey   "gplr_<team>.html"
//   401 one player the user chooses                 "gind_<player>.html"
//   402 the same as a goalkeeper                    "gindgoal_<player>.html"
//   403 the team's players who ever kept goal       "gplrgoal_<team>.html"
#pragma once

#include <cstdint>
#include <vector>

#include "soccer/reports/SocPrintOut.h"

class CTavrixRecordSet;

class CVXSocPOGameByGame : public CVXSocPrintOut {
 public:
  explicit CVXSocPOGameByGame(int reportID);
  // The base step alone; writes no file. 1 whatever the step gave.
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOGameByGame() override;

 protected:
  // One row per game of `m_plridPlayer`, or with `totalsRow` his sums.
  void AddGameByGameQuery(CTavrixRecordSet* query, int totalsRow);
  static CTavrixPOColumnArray BuildGoalkeeperColumns(int withOpponent);
  static CTavrixPOColumnArray BuildPlayerColumns(int withOpponent);
  // With 0 the player's whole table, with 1 only its Total row (and for a
  // field player the averages row). `m_plridPlayer` must be valid.
  void PrintGoalkeeperTable(int totalsRow);
  void PrintPlayerTable(int totalsRow);
  // "AVG/GM": goals, assists, points and shots a game; nothing without games.
  void PrintAveragesRow(CTavrixRecordSet* totals);

  // The page of the team's active players by jersey, the pseudo-player last;
  // for goalkeepers only those who kept goal anywhere in the season.
  int ExportTeamPlayers(int format, TTmID team, bool goalkeepers);
  // The page of the player set for the report, or else chosen by the user; 0,
  // with no file, when the user cancels.
  int ExportChosenPlayer(int format, TTmID team, bool goalkeeper);

 private:
  // The players with goals against, shutouts, games in goal or saves in any game.
  std::vector<uint32_t> KeptGoalInSeason();
  void PrintTable(int totalsRow, bool goalkeeper);
};

class CVXSocPOGbgPlayer : public CVXSocPOGameByGame {
 public:
  explicit CVXSocPOGbgPlayer(int reportID);
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOGbgPlayer() override;
};

class CVXSocPOGbgGoalie : public CVXSocPOGameByGame {
 public:
  explicit CVXSocPOGbgGoalie(int reportID);
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOGbgGoalie() override;
};

// Reports 401 and 402 write the player set with SetPlayerForReport, or else
// ask the user for one; 0, with no file, when the user cancels.
class CVXSocPOGbgIndividual : public CVXSocPOGameByGame {
 public:
  explicit CVXSocPOGbgIndividual(int reportID);
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOGbgIndividual() override;
};

class CVXSocPOGbgIndGoalie : public CVXSocPOGameByGame {
 public:
  explicit CVXSocPOGbgIndGoalie(int reportID);
  int ExportFile(int format, TTmID team) override;
  ~CVXSocPOGbgIndGoalie() override;
};
