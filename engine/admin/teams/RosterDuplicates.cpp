/*
 * Finds players of one team whose names and jersey match, and builds the text that warns of them.
 * FindRosterDuplicates reads the roster, groups row indexes by a key and writes out the groups
 * with two or more members; CheckForDuplicates adds the optional message box.
 */
#include "engine/admin/teams/RosterDuplicates.h"

#include <unordered_map>
#include <vector>

#include "engine/database/teams/PlayerRec.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

// Equal for the players that IsSimilar, names and number compared, finds alike.
std::string SimilarityKey(const CTavrixDBPlayerRec& player) {
  // The line breaks keep the parts separate: without them "Lee" + "Ann" and "Leea" + "nn" would
  // give the same key.
  return platform::ToLower(player.m_sLastName) + '\n' + platform::ToLower(player.m_sFirstName) + '\n' +
         platform::ToLower(player.m_sNumber);
}

}  // namespace

// Players alike form groups; the pairs in roster order list each group when
// its first player comes, its players in roster order.
SRosterDuplicates FindRosterDuplicates(const TTmID& team) {
  SRosterDuplicates found;
  if (!team.IsValid()) {
    // CheckForDuplicates returns this -1 as it is, and its test for a count above 0 keeps the
    // warning from showing.
    found.m_nCount = -1;
    return found;
  }
  std::vector<CTavrixDBPlayerRec> players;
  CTavrixDBPlayerRec::GetArray(players, team, 1, nullptr, 1);
  std::unordered_map<std::string, std::vector<size_t>> groups;
  std::vector<std::string> keys;
  for (size_t i = 0; i < players.size(); ++i) {
    keys.push_back(SimilarityKey(players[i]));
    groups[keys.back()].push_back(i);
  }
  for (size_t i = 0; i < players.size(); ++i) {
    const std::vector<size_t>& group = groups[keys[i]];
    // Indexes enter a group in rising order, so front() is its first player. With players 0, 2 and
    // 3 alike, the group is written at 0, skipped at 2 and 3, and counts 3.
    if (group.size() < 2 || group.front() != i) continue;
    for (size_t member : group) {
      const CTavrixDBPlayerRec& player = players[member];
      found.m_sText += platform::Format("%2s   %s, %s\n", player.m_sNumber.c_str(), player.m_sLastName.c_str(),
                                        player.m_sFirstName.c_str());
      ++found.m_nCount;
    }
  }
  return found;
}

int CheckForDuplicates(const TTmID& team, int showMessage) {
  const SRosterDuplicates found = FindRosterDuplicates(team);
  if (found.m_nCount > 0 && showMessage) {
    platform::ShowMessage(found.m_sText, "Warning!  Possible Duplicate Jerseys or Player Names",
                          platform::MB_OK | platform::MB_ICONWARNING);
  }
  return found.m_nCount;
}
