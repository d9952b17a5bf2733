// The player shot charts: 603 and 604 one player's shots on the attacking
// half with the player's shooting block; 605 and 606 a grid of panels, three
// to a row, one per player of the team with a shot on or off goal (most
// shots first, then by jersey), each with the player's small chart and
// totals.
#pragma once

#include <cstdint>
#include <string>

#include "soccer/reports/shotchart/PoSc.h"

class CVXSocPoScIndividual : public CVXSocPoSc {
 public:
  explicit CVXSocPoScIndividual(int reportID);
  ~CVXSocPoScIndividual() override;
  // "sc_ind<p>_<player>.html" in the shot-chart folder: 1 when written.
  int ExportFile(int format, TTmID team) override;
  // Draws and saves "sc_ind<p>_<player>.jpeg"; its name.
  std::string RenderChart();

 protected:
  uint32_t PageOwner() override;
  void PrintBody() override;
  // "ROSTERS.PLRID = <player>".
  std::string BuildPlayerQuery() const;
};

class CVXSocPoScIndividualAll : public CVXSocPoSc {
 public:
  explicit CVXSocPoScIndividualAll(int reportID);
  ~CVXSocPoScIndividualAll() override;
  // "sc_indall<p>_<team>.html" in the shot-chart folder: 1 when written.
  int ExportFile(int format, TTmID team) override;
  // Draws and saves "sc_indall<p>_<player>.jpeg" from the team's shots,
  // read once a report; its name.
  std::string RenderPlayerChart(uint32_t player);

 protected:
  uint32_t PageOwner() override;
  void PrintBody() override;
  void PrintPlayerGrid();
  // The team's players with a shot on or off goal and their totals.
  void BuildPlayersQuery(CTavrixRecordSet& query);

  int32_t m_bTeamShotsLoaded = 0;
};
