// The team shot charts: 600 both teams of the game on the whole field (the
// home team's half on the left, the visitor's shots mirrored), with the
// visitor's and the home team's shooting blocks; 601 and 602 one team on its
// attacking half, upright, with its block. With all periods both end with
// the score by periods.
#pragma once

#include <string>

#include "soccer/reports/shotchart/PoSc.h"

class CVXSocPoScTeamBoth : public CVXSocPoSc {
 public:
  explicit CVXSocPoScTeamBoth(int reportID);
  ~CVXSocPoScTeamBoth() override;
  // "sc_tmb<p>_<game>.html" in the shot-chart folder: 1 when written.
  int ExportFile(int format, TTmID team) override;
  // Draws and saves "sc_tmb<p>.jpeg"; its name.
  std::string RenderChart();

 protected:
  uint32_t PageOwner() override;
  void PrintBody() override;
};

class CVXSocPoScTeamSingle : public CVXSocPoSc {
 public:
  explicit CVXSocPoScTeamSingle(int reportID);
  ~CVXSocPoScTeamSingle() override;
  // "sc_tm<p>_<team>.html" in the shot-chart folder: 1 when written.
  int ExportFile(int format, TTmID team) override;
  // Draws and saves "sc_tm<p>_<team>.jpeg"; its name.
  std::string RenderChart();

 protected:
  uint32_t PageOwner() override;
  void PrintBody() override;
};
