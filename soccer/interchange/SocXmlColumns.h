// The statistics columns of the soccer season and career XML files, in six
// groups: general (attributes of the row's own element), then shots,
// goaltype, cautions, misc and goalie (each a child element of that name).
// Each column has its value in the inner query (per player and game, or per
// player and season) and in the outer query over it.
#pragma once

#include <array>
#include <string>

#include "engine/reports/POColumnArray.h"

inline constexpr int kVXSocXmlGroupCount = 6;
using VXSocXmlGroups = std::array<CTavrixPOColumnArray, kVXSocXmlGroupCount>;
// The element of each group; the general group's is the row's own.
inline constexpr std::array<const char*, kVXSocXmlGroupCount> kVXSocXmlGroupElements = {
    "", "shots", "goaltype", "cautions", "misc", "goalie"};
inline constexpr int kVXSocShotsGroup = 1;
inline constexpr int kVXSocGoalieGroup = 5;

// The season file's inner columns: of the players (player pass), or of the
// team over its games.
void AddSeasonXmlColumns(VXSocXmlGroups& inner, int player);
// The career file's inner columns of one season: of the players (player
// pass) or of the team; `year` is the SQL text constant of the `year` column.
void AddCareerColumns(VXSocXmlGroups& inner, int player, const std::string& year);
// The rates computed over the outer columns of the career file: in the
// season pass as outer SQL formulas over the inner aliases, in the totals
// pass as formulas over the accumulated career values.
void AddCareerComputedColumns(CTavrixPOColumnArray& outerShots, CTavrixPOColumnArray& outerGoalie,
                              const CTavrixPOColumnArray& innerGoalie, int totals);
// The text as an SQL text constant: in apostrophes, each apostrophe doubled.
std::string SqlTextConstant(const std::string& text);
