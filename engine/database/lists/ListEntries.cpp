/*
 * Builds the text and id pairs for selection lists from the open season's records, and finds the
 * season folders that can be opened. The competition lists share one reader, which fixes their
 * date order and announces an empty season; the callers then only drop or mark rows, so that order
 * survives. Team, roster and conference lists take the order their records are delivered in. The
 * season names are sorted here, after folders left by an interrupted restore have been recovered.
 */
#include "engine/database/lists/ListEntries.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/conferences/Conference.h"
#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/files/FolderSwap.h"
#include "platform/db/DatabaseMaintenance.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/ui/Prompt.h"

namespace {

// Every competition in the preferred date order; announces an empty season
// when asked.
std::vector<CTavrixDBCompRec> ReadCompetitions(int showNoneMessage) {
  int newestFirst = 0;
  CVxRegistry().GetOpenCompSort(&newestFirst);
  std::vector<CTavrixDBCompRec> competitions;
  // The setting is read on each call, so a changed sort order shows in the next list built.
  CTavrixDBCompRec::GetArray(competitions, newestFirst ? "DATE DESC" : "DATE ASC");
  if (competitions.empty() && showNoneMessage) platform::ShowMessage("There are no competitions in this season.");
  return competitions;
}

}  // namespace

SListEntry GetCompetitionEntry(const CTavrixDBCompRec& competition) {
  return {competition.GetString(1, 1), competition.GetAutoNumber()};
}

ListEntries GetCompetitionEntries(uint32_t teamId, int showNoneMessage, int markDuplicates, int* hasDuplicates) {
  // Stays empty without markDuplicates, so the search below matches nothing and no text gets a
  // mark.
  std::vector<uint32_t> duplicates;
  // The league ids are collected without regard to the team, so a game of the chosen team is
  // marked even when the game sharing its id is dropped by the filter.
  if (markDuplicates) CTavrixDBCompRec::CheckDups(duplicates);
  ListEntries entries;
  for (const CTavrixDBCompRec& competition : ReadCompetitions(showNoneMessage)) {
    if (teamId != 0 && competition.GetHomeTMID() != teamId && competition.GetVisitorTMID() != teamId) continue;
    SListEntry entry = GetCompetitionEntry(competition);
    if (std::find(duplicates.begin(), duplicates.end(), competition.GetLeagueID()) != duplicates.end()) {
      entry.m_sText += "+";
      // Set to 1 but not reset when there are no duplicates, so the caller has to start it at 0. A
      // duplicate dropped by the team filter does not set it.
      if (hasDuplicates) *hasDuplicates = 1;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

int GetTourneyCompetitionEntries(uint32_t tourneyId, ListEntries& entries) {
  if (tourneyId == 0) {
    platform::ShowMessage("Illegal Tournament Id.  Must be non-zero.");
    return 0;
  }
  // Emptied only after the id check, because a refused id must leave the caller's list as it was.
  entries.clear();
  // An empty season is announced here without the caller asking, and the result is still 1 with an
  // empty list.
  for (const CTavrixDBCompRec& competition : ReadCompetitions(1)) {
    // The engine's rows carry no tournament: only the sport's record reads it.
    std::unique_ptr<CTavrixDBCompRec> record(GTavrixDBRecordFactoryClient::NewCompetitionRecord());
    if (!record) continue;
    // The number has to be set before GetRecord, which uses it to find the row to load.
    record->SetAutoNumber(competition.GetAutoNumber());
    // The tournament id is read only once the row has loaded; a competition that fails to load is
    // left out without a message. The text still comes from the row read first, not from the
    // sport's record.
    if (record->GetRecord() && record->GetTourneyId() == tourneyId) entries.push_back(GetCompetitionEntry(competition));
  }
  return 1;
}

ListEntries GetConferenceEntries(const std::string& season) {
  std::vector<CTavrixConference> conferences;
  CTavrixConference::GetArray(conferences, season);
  ListEntries entries;
  for (const CTavrixConference& conference : conferences) {
    entries.push_back({conference.GetConfName(), conference.GetConfID()});
  }
  return entries;
}

void SortByText(ListEntries& entries) {
  // The comparison has to be strictly less: "abc" and "ABC" then count as equal, and the stable
  // sort keeps them in the order they came.
  std::stable_sort(entries.begin(), entries.end(), [](const SListEntry& a, const SListEntry& b) {
    return platform::CompareNoCase(a.m_sText, b.m_sText) < 0;
  });
}

ListEntries GetTeamEntries(int addAll, int activeOnly) {
  ListEntries entries;
  // Put in before the teams so that it heads the list; SortByText would move it to its
  // alphabetical place.
  if (addAll) entries.push_back({"ALL TEAMS", kAllTeamsItemData});
  std::vector<CTavrixDBTeamRec> teams;
  CTavrixDBTeamRec::GetArray(teams, activeOnly, nullptr, -1);
  for (const CTavrixDBTeamRec& team : teams) entries.push_back({team.m_sLocation, team.m_ulTmID});
  return entries;
}

ListEntries GetRosterEntries(uint32_t teamId, int activeOnly, int nameOrder) {
  std::vector<CTavrixDBPlayerRec> players;
  CTavrixDBPlayerRec::GetArray(players, TTmID(teamId), activeOnly, nullptr, 1);
  ListEntries entries;
  for (const CTavrixDBPlayerRec& player : players) {
    if (player.m_sNumber == TJerseyNumber::kTeamJersey) continue;
    const std::string name = player.m_sLastName + ", " + player.m_sFirstName;
    // For number " 7" and the name Smith, Ann, name order gives "Smith, Ann", a tab and "7";
    // number order gives " 7" with its blank, a tab and "Smith, Ann".
    std::string text = nameOrder ? name + "\t" + platform::TrimLeft(player.m_sNumber) : player.m_sNumber + "\t" + name;
    entries.push_back({std::move(text), player.GetAutoNumber()});
  }
  return entries;
}

platform::StringArray GetSeasonDBNames() {
  platform::StringArray seasons;
  // A season folder that an interrupted restore left aside is listed again,
  // and the copies beside a whole one go.
  CTavrixFolderSwap::RecoverInterruptedIn(GTavrixNameGenerator::GetCommonTavrixAppPath(),
                                          &platform::DatabaseMaintenance::HoldsWholeDatabases);
  std::error_code error;
  // With the error code, a data folder that cannot be opened gives an empty loop and so an empty
  // list, not an exception.
  for (const auto& folder : std::filesystem::directory_iterator(GTavrixNameGenerator::GetCommonTavrixAppPath(), error)) {
    if (!folder.is_directory(error)) continue;
    const std::string name = folder.path().filename().string();
    if (std::filesystem::exists(GTavrixNameGenerator::GetSeasonDBPath(name), error)) seasons.push_back(name);
  }
  // Directory iteration promises no order, so the names have to be sorted before they are
  // returned.
  std::sort(seasons.begin(), seasons.end(),
            [](const std::string& a, const std::string& b) { return platform::CompareNoCase(a, b) < 0; });
  return seasons;
}

int ListSeasonDBs(platform::StringArray& seasons) {
  seasons.clear();
  // Trimmed after sorting and only in this copy; GetSeasonDBNames gives the folder names exactly
  // as they are on disk.
  for (const std::string& name : GetSeasonDBNames()) seasons.push_back(platform::Trim(name));
  return 1;
}
