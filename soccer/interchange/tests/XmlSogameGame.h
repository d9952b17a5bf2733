// The soccer XML game file the tests import, written for them: both teams'
// rosters and statistics, goals, cards, shootout kicks and the venue.
#pragma once

#include <string>

namespace sogame_testing {

// The game with `source` as the root's source and `extra` placed inside the
// root after everything else.
std::string SogameGame(const std::string& source = "TAS For Soccer", const std::string& extra = "");

// The native text of SogameGame() as the conversion gives it.
std::string SogameNativeText();

}  // namespace sogame_testing
