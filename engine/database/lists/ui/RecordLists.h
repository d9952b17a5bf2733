// Fill combo and list boxes with the season's competitions, conferences,
// teams and season databases, each entry keeping its identifier as item data.
#pragma once

#include <cstdint>
#include <string>

class QComboBox;
class QListWidget;

// The open season's competitions (a non-zero team keeps only its games),
// announcing a season without any.
void ListCompetitions(QComboBox* combo, uint32_t teamId);
// The same, the message only when asked; games sharing a league id are
// marked "+" and set *hasDuplicates (when given) to 1.
void ListCompetitions(QListWidget* list, uint32_t teamId, int showNoneMessage, int* hasDuplicates);
void ListCompetitions(QListWidget* list, uint32_t teamId, int* hasDuplicates);
void ListCompetitionsInTourney(QListWidget* list, uint32_t tourneyId);

void ListConferences(QComboBox* combo, const std::string& season);
void ListConferences(QListWidget* list, const std::string& season);

// The open season's teams by location, after "ALL TEAMS" (item data 0) when
// asked; the team to select is selected when it is a valid id, or when "ALL
// TEAMS" was added (so 0 selects it). The two texts have no effect.
void ListTeams(QComboBox* combo, uint32_t selectId, int addAll, int activeOnly, const std::string& = {},
               const std::string& = {});
void ListTeams(QListWidget* list, uint32_t selectId, int addAll, int activeOnly, const std::string& = {},
               const std::string& = {});

// The seasons that have a database; with `selectLast` the last open season
// is selected (compared without regard to case).
void ListSeasonDBs(QComboBox* combo, int selectLast);
void ListSeasonDBs(QListWidget* list, int selectLast);

// Takes the season chosen in the combo into `season` (emptied without a
// choice) and opens a newly chosen one as the program's season database;
// true when the choice changed to another season.
bool OpenChosenSeason(const QComboBox* combo, std::string& season);
