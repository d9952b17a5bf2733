// The statistic expressions the season, game-by-game and highs reports select,
// in Jet SQL over the grouped SEASON rows, each selected under its field name;
// and the runs of columns their tables share.
#pragma once

#include <utility>

#include "engine/reports/POColumnArray.h"

namespace soc_stat {

// The player's name, last name first.
inline constexpr char kNameLastFirst[] = "(FIRST(ROSTERS.LASTNAME) + \", \" + FIRST(ROSTERS.FIRSTNAME))";
// Two points a goal, one an assist.
inline constexpr char kPoints[] = "2*SUM(G) + SUM(A)";
inline constexpr char kTotalShots[] = "SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR)";
// Goals and shots on goal per shot; 0 without shots.
inline constexpr char kShotPct[] =
    "IIf((SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR))=0,0,((SUM(G))/(SUM(SNOG) + SUM(SOG) + SUM(POST) + "
    "SUM(CROSSBAR))))";
inline constexpr char kSogPct[] =
    "IIf((SUM(SNOG) + SUM(SOG) + SUM(POST) + SUM(CROSSBAR))=0,0,((SUM(SOG))/(SUM(SNOG) + SUM(SOG) + SUM(POST) + "
    "SUM(CROSSBAR))))";
// The summed seconds in goal as minutes, ":" and two digits of seconds.
inline constexpr char kMinutesInGoal[] =
    "CStr((Int(SUM(MINUTES)/60)))+\":\"+IIf(SUM(MINUTES) Mod 60<10,\"0\"+CStr(SUM(MINUTES) Mod "
    "60),CStr((SUM(MINUTES) Mod 60)))";
// Goals against per 90 minutes in goal; 0 without minutes.
inline constexpr char kGoalsAgainstAverage[] = "IIf((SUM(MINUTES)/60)=0,0,(((SUM(GA)*90))/(SUM(MINUTES)/60)))";
// Saves per shot faced; 0 without shots faced.
inline constexpr char kSavePct[] = "IIf(((SUM(SV)+SUM(GA)))=0,0,((SUM(SV))/((SUM(SV)+SUM(GA)))))";
// SHO holds sixths of a shutout.
inline constexpr char kShutouts[] = "(SUM(SHO)/6)";

// The cards, game-winning goals, blocks and penalty kicks that close a field
// players table.
inline void AddCardAndKickColumns(CTavrixPOColumnArray& columns) {
  for (const auto& [field, header] : {std::pair{"YC", "YC"}, {"RC", "RC"}, {"GWG", "GW"}, {"B", "Blocks"},
                                      {"PKM", "PKM"}, {"PKA", "PKA"}})
    columns.AddColumn(field, header, SQL_SUM, "");
}

// Minutes to shutouts of a goalkeepers table, the save rate headed `savePct`.
inline void AddGoalkeepingColumns(CTavrixPOColumnArray& columns, const char* savePct) {
  columns.AddColumn("MIN", "Min", SQL_SUM, kMinutesInGoal);
  columns.AddColumn("GA", "GA", SQL_SUM, "");
  columns.AddColumn("GA_AVG", "GAAvg", SQL_SUM, kGoalsAgainstAverage, POJ_RIGHT, 3);
  columns.AddColumn("SV", "SV", SQL_SUM, "");
  columns.AddColumn("SV_PCT", savePct, SQL_SUM, kSavePct, POJ_RIGHT, 3);
  columns.AddColumn("WIN", "W", SQL_SUM, "");
  columns.AddColumn("LOSS", "L", SQL_SUM, "");
  columns.AddColumn("TIE", "T", SQL_SUM, "");
  columns.AddColumn("TOT_SHO", "SHO", SQL_NONE, kShutouts, POJ_RIGHT, 2);
}

}  // namespace soc_stat
