/*
 * Turns candidate records into display rows, keeping the caller's order and pairing each row's
 * three cells with the id that a selection will answer.
 */
#include "engine/interchange/ui/DlgResolveImportRows.h"

#include "platform/text/Text.h"

std::vector<STavrixResolveRow> ResolveTeamRows(const std::vector<CTavrixDBTeamRec>& teams, bool showDisabled) {
  std::vector<STavrixResolveRow> rows;
  for (const CTavrixDBTeamRec& team : teams) {
    if (!team.m_bTmActive && !showDisabled) continue;
    rows.push_back({{team.m_sLocation, team.m_sNickname, team.m_sAbbrev}, team.m_ulTmID});
  }
  return rows;
}

std::vector<STavrixResolveRow> ResolvePlayerRows(const std::vector<CTavrixDBPlayerRec>& players, bool showDisabled,
                                                 bool reportMode) {
  std::vector<STavrixResolveRow> rows;
  for (const CTavrixDBPlayerRec& player : players) {
    if (!player.m_bPlrActive && !showDisabled) continue;
    // Both cells must match, ignoring case and outer spaces: " tm " with "Team" is the
    // pseudo-player, but "TM" with "Smith" is listed as a real one.
    const bool teamPlayer = platform::EqualsNoCase(platform::Trim(player.m_sNumber), "TM") &&
                            platform::EqualsNoCase(platform::Trim(player.m_sLastName), "TEAM");
    if (teamPlayer && !reportMode) continue;
    rows.push_back({{player.m_sNumber, player.m_sFirstName, player.m_sLastName}, player.GetAutoNumber()});
  }
  return rows;
}
