// The full box score of one game, "box_<COMPID>.html" (report 100), and the
// official box score "boxoff_<COMPID>.html" (report 102), which adds the
// referee's signature rows. The visiting team is on the left: each team's
// players (starters first) and goalkeepers, shots, saves, corner kicks and
// fouls by period, then the scoring summary, cards, shootout, referees and
// offsides, and the notes.
#pragma once

#include <string>

#include "soccer/reports/box/BoxBase.h"

class CTavrixRecordSet;

class CVXSocPOBox : public CVXSocPOBoxBase {
 public:
  explicit CVXSocPOBox(int reportID);
  ~CVXSocPOBox() override;

 protected:
  // Also reads the working set's season, which the tables then query.
  void LoadCompetition() override;
  void WriteBody() override;

 private:
  void PrintGameAndScore();
  // The two teams' sections side by side.
  void PrintTeamSections();
  void PrintRefereesAndOffsides();
  // The players of the side m_bHomeSide names, or with `teamTotals` that
  // side's totals row, which also keeps the side's offsides text.
  void PrintPlayersTable(int teamTotals);
  // The players' rows of the side that played in the game, one per player
  // (the side's own row only with `keepTeamRow`) or one of totals.
  void AddPlayerQuery(CTavrixRecordSet& recordset, int teamTotals, int keepTeamRow);
  void PrintGoalkeepersTable();
  // Two layout cells of a row: the visitor's part, then the home side's,
  // with m_bHomeSide set for each.
  template <class Writer>
  void WriteBothSides(Writer write);

  int m_bHomeSide = 1;
  std::string m_strHomeOffsides;
  std::string m_strVisitorOffsides;
};
