/*
 * Each list function collects entries from a query, then hands them to FillWithEntries, which
 * replaces what the control held. Teams and seasons go through templates shared by the combo and
 * list box versions, with the SelectIndex overloads hiding the one call that differs between the
 * two Qt classes. Selection comes after filling, because a freshly filled combo box has none.
 * OpenChosenSeason goes the other way: it reads the combo box and opens the season found there.
 */
#include "engine/database/lists/ui/RecordLists.h"

#include <QComboBox>
#include <QListWidget>

#include "engine/database/lists/ListEntries.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/text/Text.h"
#include "platform/ui/WaitCursor.h"

namespace {

constexpr uint32_t kInvalidId = 0xFFFFFFFF;

void SelectIndex(QComboBox* combo, int index) { combo->setCurrentIndex(index); }
void SelectIndex(QListWidget* list, int index) { list->setCurrentRow(index); }

template <typename Control>
void FillWithTeams(Control* control, uint32_t selectId, int addAll, int activeOnly) {
  FillWithEntries(control, GetTeamEntries(addAll, activeOnly));
  // Item data 0 belongs to "ALL TEAMS", so a selectId of 0 is looked up only when that entry was
  // added. With addAll set, even kInvalidId is looked up.
  if ((selectId != 0 && selectId != kInvalidId) || addAll) SetCurSelByItemData(control, selectId);
}

template <typename Control>
void FillWithSeasons(Control* control, int selectLast) {
  const platform::StringArray seasons = GetSeasonDBNames();
  ListEntries entries;
  // Seasons are identified by their text, so the item data is 0 for all of them and cannot be used
  // to find one.
  for (const std::string& season : seasons) entries.push_back({season, 0});
  FillWithEntries(control, entries);
  if (!selectLast || seasons.empty()) return;
  std::string last;
  CVxRegistry().GetLastOpenSeason(last);
  int selected = -1;
  for (size_t i = 0; i < seasons.size(); ++i) {
    // The position in seasons doubles as the row in the control, since entries were built in the
    // same order. An unmatched name leaves selected at -1 and the control unselected.
    if (platform::EqualsNoCase(seasons[i], last)) selected = static_cast<int>(i);
  }
  if (selected >= 0) SelectIndex(control, selected);
}

}  // namespace

void ListCompetitions(QComboBox* combo, uint32_t teamId) {
  platform::CWaitCursor wait;  // while the season is read
  FillWithEntries(combo, GetCompetitionEntries(teamId, 1, 0, nullptr));
}

void ListCompetitions(QListWidget* list, uint32_t teamId, int showNoneMessage, int* hasDuplicates) {
  platform::CWaitCursor wait;  // while the season is read
  FillWithEntries(list, GetCompetitionEntries(teamId, showNoneMessage, 1, hasDuplicates));
}

void ListCompetitions(QListWidget* list, uint32_t teamId, int* hasDuplicates) {
  ListCompetitions(list, teamId, 1, hasDuplicates);
}

void ListCompetitionsInTourney(QListWidget* list, uint32_t tourneyId) {
  platform::CWaitCursor wait;  // while the season is read
  ListEntries entries;
  // On a false result, as for a tournament id of 0, the list keeps its previous entries instead of
  // being emptied.
  if (GetTourneyCompetitionEntries(tourneyId, entries)) FillWithEntries(list, entries);
}

void ListConferences(QComboBox* combo, const std::string& season) {
  FillWithEntries(combo, GetConferenceEntries(season));
}

void ListConferences(QListWidget* list, const std::string& season) {
  FillWithEntries(list, GetConferenceEntries(season));
}

void ListTeams(QComboBox* combo, uint32_t selectId, int addAll, int activeOnly, const std::string&,
               const std::string&) {
  FillWithTeams(combo, selectId, addAll, activeOnly);
}

void ListTeams(QListWidget* list, uint32_t selectId, int addAll, int activeOnly, const std::string&,
               const std::string&) {
  FillWithTeams(list, selectId, addAll, activeOnly);
}

void ListSeasonDBs(QComboBox* combo, int selectLast) { FillWithSeasons(combo, selectLast); }

void ListSeasonDBs(QListWidget* list, int selectLast) { FillWithSeasons(list, selectLast); }

bool OpenChosenSeason(const QComboBox* combo, std::string& season) {
  if (combo->currentIndex() < 0) {
    // Forgetting the season makes a later choice of the same one count as a change, so it is
    // opened again.
    season.clear();
    return false;
  }
  const std::string chosen = combo->currentText().toStdString();
  // This comparison is exact, so names differing only in case count as two seasons.
  if (chosen == season) return false;
  season = chosen;
  // An empty text is still taken over and reported as a change, but there is no season to open.
  if (!season.empty()) GTavrixSeasonDBClient::OpenSeason(season, GTavrixNameGenerator::GetCommonTavrixAppPath());
  return true;
}
