// What "Print Shot Chart" does without its window: the open game's periods,
// its teams' captions and players, and "&View": the chosen chart of the
// chosen periods with the typed titles, written into the shot-chart folder
// and opened through the index writer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "soccer/reports/selection/InGameReportSelection.h"

// The chart a choice of the dialog makes.
enum class eVXSocShotChart {
  kBothTeams,
  kHomeOnly,
  kVisitorOnly,
  kHomeSinglePlayer,
  kVisitorSinglePlayer,
  kHomeAllPlayers,
  kVisitorAllPlayers
};

struct SVXSocShotChartChoice {
  eVXSocShotChart chart = eVXSocShotChart::kBothTeams;
  // The periods selected in the list; "&All Periods" stores "0" for them.
  std::vector<uint32_t> periods;
  int allPeriods = 0;
  // The player chosen for a single-player chart (0: none).
  uint32_t player = 0;
  std::array<std::string, 3> titles;
};

class CVXSocShotChartSelection {
 public:
  // The open game's teams and their active players.
  CVXSocShotChartSelection();

  // "Period n" for the season's regulation periods, then "OT n" (data n + 2)
  // for the overtimes the game has.
  static std::vector<SVXSocListItem> Periods();
  // The side's abbreviation and the caption's rest (" Only"), or the
  // template caption when the team has no abbreviation.
  std::string Caption(bool home, const std::string& rest, const std::string& templateCaption) const;
  // The side's players but "TM", as "jersey last, first", id as data.
  std::vector<SVXSocListItem> Players(bool home) const;

  // Report id and team of the chart.
  static uint32_t ReportID(eVXSocShotChart chart);
  uint32_t TeamOf(eVXSocShotChart chart) const;
  static bool IsSinglePlayer(eVXSocShotChart chart);

  // "&View": refuses with its message (0) when no period is chosen, or no
  // player for a single-player chart (the periods then stored); else stores
  // the periods, the report id and the titles, writes the chart and gives 1.
  int View(const SVXSocShotChartChoice& choice) const;

  uint32_t GetHome() const { return m_home; }
  uint32_t GetVisitor() const { return m_visitor; }

 private:
  uint32_t m_home = 0;
  uint32_t m_visitor = 0;
  std::vector<CTavrixDBPlayerRec> m_homePlayers;
  std::vector<CTavrixDBPlayerRec> m_visitorPlayers;
};
