// Names read from the season records: the generated webcast file name of a
// competition and the text of one game on the webcast links page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CTavrixDBCompRec;

namespace record_names {

// The file name of the game; `seasonGames` are the season's competitions in
// DATE and STARTTIME order, among which the game is numbered within its day.
// For callers that name many games: the season's games are read once.
std::string AutoGenFileName(const CTavrixDBCompRec& game, const std::vector<CTavrixDBCompRec>& seasonGames);
// The file name of a competition ("" for an invalid id or a missing record).
std::string AutoGenFileName(uint32_t compId);
// The file name of the open game ("" when none is open).
std::string OpenGameAutoGenFileName();
// One game of the webcast links page: the competition, a carriage return,
// and the start time or the score.
std::string GameString(const CTavrixDBCompRec& compRec);

}  // namespace record_names
