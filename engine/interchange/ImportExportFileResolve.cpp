// Resolving the teams and players of a native file to those of the open
// season: matched automatically where names agree, else asked through the
// import chooser; added or overwritten from the file as the user chooses.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/interchange/ImportChooser.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr const char* kTeams = "TEAMS";
constexpr const char* kRosters = "ROSTERS";

bool SameText(const std::string& a, const std::string& b) { return platform::CompareNoCase(a, b) == 0; }

// All three must agree, ignoring case. Numbers are compared as text, so "4" and "04" differ.
bool SameNames(const CTavrixDBPlayerRec& a, const CTavrixDBPlayerRec& b) {
  return SameText(a.m_sNumber, b.m_sNumber) && SameText(a.m_sFirstName, b.m_sFirstName) &&
         SameText(a.m_sLastName, b.m_sLastName);
}

// Every team of the season, active or not, of both genders, by LOCATION.
std::vector<CTavrixDBTeamRec> TeamCandidates() {
  std::vector<CTavrixDBTeamRec> teams;
  const platform::StringArray order{"LOCATION"};
  CTavrixDBTeamRec::GetArray(teams, 0, &order, -1);
  return teams;
}

// Every player of the team by NUMBER, its team player last; none for no team.
std::vector<CTavrixDBPlayerRec> PlayerCandidates(uint32_t team) {
  std::vector<CTavrixDBPlayerRec> players;
  if (team == 0) return players;
  const platform::StringArray order{"NUMBER"};
  CTavrixDBPlayerRec::GetArray(players, TTmID(team), 0, &order, 1);
  return players;
}

// The row a Resolve answer names, and whether the file's record overwrites it.
struct SChosenRow {
  uint32_t m_ulId = 0;  // 0: cancelled
  bool m_bUpdate = false;
};

// Add New makes the row with `addNew` (its id, 0 when it failed); Select takes
// the chosen row; Select and Update also overwrites it; anything else cancels.
SChosenRow ChosenRow(const STavrixResolveAnswer& answer, const std::function<uint32_t()>& addNew) {
  // Any result but OK cancels, whatever choice the answer carries.
  if (answer.m_nModalResult != platform::IDOK) return {};
  switch (answer.m_eChoice) {
    case eResolveImportAddNew:
      // addNew runs only in this case, so a cancelled question creates no row. The new row holds
      // just a placeholder name, hence the update flag. A failed add gives id 0 with the flag
      // still set, so callers must test the id first.
      return {addNew(), true};
    case eResolveImportSelect:
      return {answer.m_ulSelected, false};
    case eResolveImportSelectAndUpdate:
      return {answer.m_ulSelected, true};
    default:
      return {};
  }
}

}  // namespace

// Builds a record in memory for comparing and asking; nothing is saved.
CTavrixDBPlayerRec CTavrixImportExportFile::FilePlayer(int record) const {
  CTavrixDBPlayerRec player;
  player.m_sNumber = m_sections.GetSectionData(kRosters, "NUMBER", record);
  player.m_sFirstName = m_sections.GetSectionData(kRosters, "FIRSTNAME", record);
  player.m_sLastName = m_sections.GetSectionData(kRosters, "LASTNAME", record);
  // This is the file's own team id, to be compared with m_nImportId and not with a season id.
  player.m_lTmID = static_cast<int32_t>(std::atol(m_sections.GetSectionData(kRosters, "TMID", record).c_str()));
  return player;
}

// Resolves one of the file's two teams, by names or through the chooser. The entry at index must
// already exist, and index 0 has to be resolved before index 1, which leaves out the team taken by
// the first. Returns 0 when the user cancels, declines the gender or the new row can't be added.
int CTavrixImportExportFile::ResolveRosterTeam(int index) {
  const int section = m_sections.GetSectionNumFromString(kTeams);
  if (section < 0) return 0;
  const std::string location = m_sections.GetSectionData(section, "LOCATION", index);
  const std::string nickname = m_sections.GetSectionData(section, "NICKNAME", index);
  const std::string abbrev = m_sections.GetSectionData(section, "ABBREV", index);
  const int gender = std::atoi(m_sections.GetSectionData(section, "GENDER", index).c_str()) != 0 ? 1 : 0;
  // Shares its flag with the league import, so a second team with the same mismatch doesn't bring
  // the question up again.
  if (gender != GetDefaultGender(GTavrixSeasonDBClient::GetOpenSeasonName()) && !m_bGenderAsked) {
    m_bGenderAsked = 1;
    if (ConfirmIncorrectGender() != platform::IDYES) return 0;
  }
  CTavrixImportTeam& entry = *m_aImportTeams[index];
  entry.m_nImportId = static_cast<uint32_t>(std::atol(m_sections.GetSectionData(section, "TMID", index).c_str()));

  std::vector<CTavrixDBTeamRec> candidates = TeamCandidates();
  if (index == 1) {
    // Both teams of the file must not become the same season team. If the first was resolved to
    // 12, team 12 is gone for the second, from the automatic match and from the chooser's list
    // alike.
    const uint32_t taken = m_aImportTeams[0]->m_nDatabaseId;
    std::erase_if(candidates, [taken](const CTavrixDBTeamRec& team) { return team.m_ulTmID == taken; });
  }
  // Location, nickname and abbreviation must all agree, ignoring case. Such a match is taken
  // without asking, and the season's team fields are left as they are.
  for (const CTavrixDBTeamRec& team : candidates) {
    if (SameText(team.m_sLocation, location) && SameText(team.m_sNickname, nickname) &&
        SameText(team.m_sAbbrev, abbrev)) {
      entry.m_nDatabaseId = team.m_ulTmID;
      m_sections.SetMasterValue(section, index, team.m_ulTmID);
      return 1;
    }
  }

  const SChosenRow chosen =
      ChosenRow(ITavrixImportChooser::AskResolveTeam(candidates, JoinResolveItem(location, nickname, abbrev), 0), [&] {
        CTavrixDBTeamRec added;
        added.m_sLocation = " new imported team ";
        if (!added.AddRecord()) return uint32_t{0};
        // Set only once the row exists. ResolveRosterPlayers reads it to save the whole roster of
        // a new team without asking.
        entry.m_bAdded = 1;
        return added.m_ulTmID;
      });
  // Stored even when cancelled, so an unresolved entry holds 0, for which PlayerCandidates returns
  // an empty list.
  entry.m_nDatabaseId = chosen.m_ulId;
  if (chosen.m_ulId == 0) return 0;
  // Recorded ahead of the update, which passes on only the id and not the index.
  m_sections.SetMasterValue(section, index, chosen.m_ulId);
  if (chosen.m_bUpdate) UpdateTeamFields(TTmID(chosen.m_ulId));
  return 1;
}

// Works in two passes so that sure matches leave the lists before anyone is asked. If record 0 is
// unknown and record 1 agrees with a season player, that player is already gone from the choices
// offered for record 0. Both team entries must be resolved first.
int CTavrixImportExportFile::ResolveRosterPlayers() {
  const int section = m_sections.GetSectionNumFromString(kRosters);
  if (section < 0) return 0;
  // The lists stay in step with entries 0 and 1 and shrink as players are taken, across both
  // passes.
  std::vector<CTavrixDBPlayerRec> lists[2] = {PlayerCandidates(m_aImportTeams[0]->m_nDatabaseId),
                                              PlayerCandidates(m_aImportTeams[1]->m_nDatabaseId)};
  const int records = m_sections.GetNumDataRecords(section);

  // First pass: the players of matched teams whose names agree.
  for (int record = 0; record < records; ++record) {
    const CTavrixDBPlayerRec player = FilePlayer(record);
    if (player.IsTeamPlayer()) continue;
    for (int team = 0; team < 2; ++team) {
      const CTavrixImportTeam& entry = *m_aImportTeams[team];
      // A new team's players are skipped because the second pass saves them all as new.
      if (static_cast<uint32_t>(player.m_lTmID) != entry.m_nImportId || entry.m_bAdded) continue;
      // The result isn't needed: an unmatched record simply keeps master value 0, which the second
      // pass looks for.
      AutoResolvePlayers(lists[team], player, record);
      break;
    }
  }

  // Second pass: what is left is added, matched, or asked about.
  for (int record = 0; record < records; ++record) {
    // A nonzero master value means the first pass settled this record.
    if (m_sections.GetMasterValue(section, record) != 0) continue;
    const CTavrixDBPlayerRec player = FilePlayer(record);
    // With import ids 10 and 20, a row of team 10 uses list 0; a row with another id uses list 1.
    const int team = static_cast<uint32_t>(player.m_lTmID) == m_aImportTeams[0]->m_nImportId ? 0 : 1;
    const CTavrixImportTeam& entry = *m_aImportTeams[team];
    std::vector<CTavrixDBPlayerRec>& list = lists[team];
    // A team player doesn't go this way even for a new team; it is looked up below rather than
    // saved as a further player.
    if (entry.m_bAdded && !player.IsTeamPlayer()) {
      SaveNewPlayer(section, record);
      continue;
    }
    uint32_t found = 0;
    // An ordinary player is compared with every remaining candidate until one agrees. A team
    // player is settled at the first candidate, which either agrees by name or gives way to the id
    // of the team's own team player.
    for (auto candidate = list.begin(); candidate != list.end(); ++candidate) {
      if (SameNames(*candidate, player)) {
        found = candidate->GetAutoNumber();
        // The id is read before this and the loop left right after it, since erase invalidates the
        // iterator.
        list.erase(candidate);
        break;
      }
      if (player.IsTeamPlayer()) {
        found = TTmID(entry.m_nDatabaseId).GetTeamPlayer().GetValue();
        break;
      }
    }
    if (found) {
      m_sections.SetMasterValue(section, record, found);
    } else if (!ResolveRosterPlayersDialog(player, list, section, record)) {
      return 0;
    }
  }
  return 1;
}

// Takes the first player with the same number and names out of the caller's list, so two equal
// file records can't share one season player. Returns 0 and changes nothing when none agrees.
int CTavrixImportExportFile::AutoResolvePlayers(std::vector<CTavrixDBPlayerRec>& players,
                                                const CTavrixDBPlayerRec& filePlayer, int record) {
  const auto match = std::find_if(players.begin(), players.end(),
                                  [&](const CTavrixDBPlayerRec& candidate) { return SameNames(candidate, filePlayer); });
  if (match == players.end()) return 0;
  m_sections.SetMasterValue(m_sections.GetSectionNumFromString(kRosters), record, match->GetAutoNumber());
  players.erase(match);
  return 1;
}

// Offers the players still in the list. Returns 0 on cancel or when a new row can't be added, and
// then neither the record nor the list has changed.
int CTavrixImportExportFile::ResolveRosterPlayersDialog(const CTavrixDBPlayerRec& filePlayer,
                                                        std::vector<CTavrixDBPlayerRec>& players, int section,
                                                        int record) {
  const SChosenRow chosen = ChosenRow(
      ITavrixImportChooser::AskResolvePlayer(
          players, JoinResolveItem(filePlayer.m_sNumber, filePlayer.m_sFirstName, filePlayer.m_sLastName)),
      [&] { return AddNewImportPlayer().GetValue(); });
  if (chosen.m_ulId == 0) return 0;
  m_sections.SetMasterValue(section, record, chosen.m_ulId);
  // A plain Select links the record to the player without touching the season's data; Add New and
  // Select and Update write the file's fields.
  if (chosen.m_bUpdate) UpdatePlayerFields(TPlrID(chosen.m_ulId));
  // Keeps the chosen player from being offered for a later record. A newly added one was never in
  // the list, so nothing is removed for it.
  std::erase_if(players, [&](const CTavrixDBPlayerRec& player) { return player.GetAutoNumber() == chosen.m_ulId; });
  return 1;
}

// Creates a row with only a placeholder last name, which the caller then updates from the file.
// The number is read after AddRecord, and a failed add returns a default TPlrID.
TPlrID CTavrixImportExportFile::AddNewImportPlayer() {
  CTavrixDBPlayerRec player;
  player.m_sLastName = " new imported player ";
  if (!player.AddRecord()) return TPlrID();
  return TPlrID(player.GetAutoNumber());
}

// The file's record isn't passed, only the player's id, so callers set the record's master value
// first.
int CTavrixImportExportFile::UpdatePlayerFields(const TPlrID& player) {
  return UpdateSingleDBRecord(kRosters, "PLRID", player.GetValue());
}

int CTavrixImportExportFile::UpdateTeamFields(const TTmID& team) {
  return UpdateSingleDBRecord(kTeams, "TMID", team.GetValue());
}

// Goes through the team entries in order and returns the first one's season id. The result is 0
// when no entry has the import id, and also when the entry found is unresolved.
uint32_t CTavrixImportExportFile::GetMasterTMIDFromImportTMID(uint32_t importId) const {
  for (const auto& entry : m_aImportTeams) {
    if (entry->m_nImportId == importId) return entry->m_nDatabaseId;
  }
  return 0;
}

// Text that doesn't begin with a number is looked up as id 0.
uint32_t CTavrixImportExportFile::GetMasterTMIDFromImportTMID(const std::string& importId) const {
  return GetMasterTMIDFromImportTMID(static_cast<uint32_t>(std::atol(importId.c_str())));
}

// Asks the sections rather than m_aImportTeams, so it serves other sections and columns too and
// depends on the master values set while resolving.
uint32_t CTavrixImportExportFile::GetMasterValueFromImportValue(const std::string& section, const std::string& column,
                                                                uint32_t importValue) const {
  return m_sections.GetMasterValueFromImportValue(section, column, importValue);
}

// For ids as they stand in a record, such as the TMID of a ROSTERS row; converted with atol before
// the lookup.
uint32_t CTavrixImportExportFile::GetMasterValueFromImportValue(const std::string& section, const std::string& column,
                                                                const std::string& importValue) const {
  return GetMasterValueFromImportValue(section, column, static_cast<uint32_t>(std::atol(importValue.c_str())));
}
