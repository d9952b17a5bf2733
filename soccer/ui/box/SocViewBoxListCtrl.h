// One team's statistics list of the box-score view: the engine's statistics
// list over the soccer box-score rules (CVXSocBoxScoreGrid), with the period
// rows below the team row, and a shutout cell that takes "1 1/2" as typed.
#pragma once

#include <string>

#include "engine/playbyplay/ui/lists/StatisticsList.h"
#include "soccer/sport/boxscore/SocBoxScoreGrid.h"

class CVXSocViewBoxListCtrl : public CTavrixStatisticsList {
 public:
  explicit CVXSocViewBoxListCtrl(QWidget* parent = nullptr);

  CVXSocBoxScoreGrid& GetBoxGrid() { return *m_pBoxGrid; }
  // The team with its game's overtimes: one period row for each regular
  // period of the season and each overtime.
  void InitializeList(const TTmID& team, int overtimes, const CTavrixColumnArray* columns, int showAll);
  // Refills every row, then no cell is selected.
  void UpdateStatsList();
  // Refills for the newly opened period unless the game is entered by totals.
  void ChangeStatsPeriod();
  int SetEditCell(const std::string& value) override;

 protected:
  // The shutout column also takes the blank and the slash of a fraction.
  int AcceptsCharacter(char character) const override;

 private:
  CVXSocBoxScoreGrid* m_pBoxGrid;
};
