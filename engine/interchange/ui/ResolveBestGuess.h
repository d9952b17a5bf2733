// The row the Resolve dialog preselects for an item of an imported file.
#pragma once

#include <array>
#include <string>
#include <vector>

// The three cells a Resolve row shows: location, nickname and abbreviation of
// a team, or jersey, first and last name of a player.
using TResolveRowCells = std::array<std::string, 3>;

// The item is the file's three lines joined by line feeds. A row equal to all
// three (case ignored) wins, the first of several; otherwise the only row with
// the item's last two lines, else the only one with its last line, else the
// only one whose last cell starts with the same five characters. Answers the
// row's index, or -1 when nothing is a clear guess or the item holds no line
// feed.
int FindResolveBestGuess(const std::string& item, const std::vector<TResolveRowCells>& rows);
