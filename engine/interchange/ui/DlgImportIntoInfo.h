// The particulars of an imported game that the Import Into dialog shows.
#pragma once

#include <string>

#include "engine/database/competitions/CompRec.h"

// Three lines, each ended by a line feed: the start time ("%I:%M %p"), the
// score (or "No Score.  Competition not started." from STATUS 2 on) and the
// local and league ids, as the season holds the game.
std::string FormatCompInfoString(const CTavrixDBCompRec& competition);
