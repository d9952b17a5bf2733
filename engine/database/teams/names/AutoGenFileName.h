// The generated webcast file name of a competition already read, for callers
// that name many games: the season's games are read once, not once per name.
#pragma once

#include <string>
#include <vector>

class CTavrixDBCompRec;

namespace record_names {

// The file name of the game; `seasonGames` are the season's competitions in
// DATE and STARTTIME order, among which the game is numbered within its day.
std::string AutoGenFileName(const CTavrixDBCompRec& game, const std::vector<CTavrixDBCompRec>& seasonGames);

}  // namespace record_names
