// The entries that the selection lists show, built from the season's records:
// each a text and the 32-bit identifier the list keeps as its item data. The
// user-interface helpers put them into combo and list boxes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/types/ListEntry.h"
#include "platform/text/Text.h"

// The item data of "ALL TEAMS".
constexpr uint32_t kAllTeamsItemData = 0;

class CTavrixDBCompRec;

// A competition's entry: its one-line text with time and details, its id.
SListEntry GetCompetitionEntry(const CTavrixDBCompRec& competition);
// The open season's competitions by date (newest first when the setting
// "Open Competition Sort" is on), each as its one-line text with time and
// details; a non-zero team keeps only that team's games. With
// `markDuplicates`, a game whose league id another game shares ends in "+"
// and sets *hasDuplicates (when given) to 1. A season without competitions
// is announced when `showNoneMessage` is set.
ListEntries GetCompetitionEntries(uint32_t teamId, int showNoneMessage, int markDuplicates, int* hasDuplicates);
// The competitions of one tournament, each read again through the record
// factory for its tournament id. A tournament id of 0 is refused with a
// message: 0, and the entries are left alone.
int GetTourneyCompetitionEntries(uint32_t tourneyId, ListEntries& entries);
// One entry per conference of the season, by its name.
ListEntries GetConferenceEntries(const std::string& season);
// Sorts the entries by their texts without regard to case, entries of equal
// texts keeping their order, as a sorted list or combo box shows them.
void SortByText(ListEntries& entries);
// The open season's teams by LOCATION, after "ALL TEAMS" when asked.
ListEntries GetTeamEntries(int addAll, int activeOnly);
// The team's players, active ones only with the flag, without the team's
// pseudo-player (NUMBER "TM"), each with its PLRID: "NUMBER\tLAST, FIRST",
// or in name order "LAST, FIRST\tNUMBER" without the number's leading blanks.
ListEntries GetRosterEntries(uint32_t teamId, int activeOnly, int nameOrder);

// The names of the folders of the common data folder that hold their season
// database, in case-insensitive order.
platform::StringArray GetSeasonDBNames();
// Replaces the array with those names, trimmed of blanks; 1 on success.
int ListSeasonDBs(platform::StringArray& seasons);
