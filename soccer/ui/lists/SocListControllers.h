// The controllers of the soccer play-by-play statistics list: the engine's
// roster controller, and its statistics controller with the "Totals" row.
#pragma once

#include "engine/playbyplay/lists/ListController.h"
#include "engine/playbyplay/lists/StatsController.h"

class CVXSocRosterController : public CTavrixRosterController {};

class CVXSocStatsController : public CTavrixStatsController {
 public:
  CVXSocStatsController() { ShowTeamTotals(1); }
};
