/*
 * Keeps comma-separated lists in a season's configuration file that note what changed since a
 * synchronisation. The two player marks first ask whether the team is synchronised at all and then
 * append to a list of that team. The mark for a cleared league id skips that question and goes to
 * a list chosen by gender. All of them end in one helper that reads the list, extends it and
 * writes it back.
 */
#include "engine/admin/teams/ZovazSyncMarks.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/centralsync/VentoraProfile.h"
#include "engine/database/lists/IdLists.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/IniFile.h"
#include "platform/text/Text.h"

namespace {

constexpr const char kSection[] = "ZovazSync";

platform::IniFile SeasonConfig(const std::string& season) {
  return platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(season));
}

// Appends the item to the comma-separated list of the key, unless one of the
// listed numbers equals `unless` (when given).
void AppendToList(const std::string& season, const std::string& key, const std::string& item,
                  std::optional<uint32_t> unless = std::nullopt) {
  // A season without a configuration path gets no mark, and the caller is not told.
  platform::IniFile ini = SeasonConfig(season);
  if (ini.Path().empty()) return;
  std::string value = platform::Trim(ini.GetString(kSection, key));
  // Without `unless` the item is appended even if it is already there.
  if (unless) {
    std::vector<uint32_t> listed;
    LoadDWordIdArrayFromString(listed, value, ",");
    if (std::find(listed.begin(), listed.end(), *unless) != listed.end()) return;
  }
  // The comma is added only between items: "5" and "9" give "5,9", while an empty list becomes
  // just "9".
  if (!value.empty()) value += ",";
  value += item;
  ini.WriteString(kSection, key, value);
}

}  // namespace

bool CTavrixZovazSyncMarks::IsTeamSynchronised(const std::string& season, TTmID team) {
  const platform::IniFile ini = SeasonConfig(season);
  // The flag is read first, so the profiles are loaded only for a team that has it set.
  if (ini.Path().empty() || ini.GetInt(kSection, "HasSynced_" + team.GetString(), 0) == 0) return false;
  std::vector<CTavrixVentoraProfile> profiles;
  CTavrixVentoraProfile::GetArray(profiles);
  return std::any_of(profiles.begin(), profiles.end(), [&](const CTavrixVentoraProfile& profile) {
    return platform::CompareNoCase(profile.GetSeason(), season) == 0 && profile.GetTeamId() == team.GetValue() &&
           profile.GetType() == CTavrixVentoraProfile::TYPE_FULL;
  });
}

// Saving player 12 twice leaves one "12", because the id is both the item and the number looked
// for.
void CTavrixZovazSyncMarks::SetVentoraDirtyFlag(const std::string& season, TTmID team, TPlrID player) {
  if (!IsTeamSynchronised(season, team)) return;
  AppendToList(season, "HasSyncedDirtyFlag_" + team.GetString(), player.GetString(), player.GetValue());
}

void CTavrixZovazSyncMarks::SetVentoraDeleteFlag(const std::string& season, TTmID team, TPlrID player,
                                                 uint32_t leagueId) {
  // League id 0 means there is nothing to report, so the file is not even read.
  if (leagueId == 0 || !IsTeamSynchronised(season, team)) return;
  // Player 12 with league id 55 adds "12,55", two numbers for one deletion.
  AppendToList(season, "HasSyncedDelPlayers_" + team.GetString(),
                 platform::Format("%u,%u", player.GetValue(), leagueId), leagueId);
}

// The caller passes the old id, since the record may no longer hold it. Team 3 of gender 0 that
// lost id 77 adds "3,77" to "TeamsClearedMens", and each further clearing adds another pair.
void CTavrixZovazSyncMarks::TeamsLeagueIdCleared(const CTavrixDBTeamRec& team, uint32_t oldLeagueId,
                                                 const std::string& season) {
  if (team.m_ulTmID == 0 || oldLeagueId == 0) return;
  AppendToList(season, team.m_bGender == 0 ? "TeamsClearedMens" : "TeamsClearedWomens",
               platform::Format("%u,%u", team.m_ulTmID, oldLeagueId));
}
