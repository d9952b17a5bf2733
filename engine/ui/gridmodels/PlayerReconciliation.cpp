/*
 * Builds one row per current player and keeps, beside the rows, a map from each current league id
 * to the previous one it is linked to. Initialize links equal ids and remembers those it could not
 * match; Choose then edits the map. CheckForDuplicates and GetPlayerArrayForUpdates read the rows
 * and the map together, so Initialize has to come first.
 */
#include "engine/ui/gridmodels/PlayerReconciliation.h"

#include <algorithm>

#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

std::string CTavrixPlayerReconciliation::NameOf(const CTavrixDBPlayerRec& player) {
  return player.m_sLastName + ", " + player.m_sFirstName;
}

int CTavrixPlayerReconciliation::Initialize(const std::vector<CTavrixDBPlayerRec>* current,
                                            const std::vector<CTavrixDBPlayerRec>* previous) {
  // Cleared before the lists are checked, so a failed call leaves no rows from an earlier one.
  m_rows.clear();
  m_links.clear();
  m_unmatched.clear();
  if (!current || !previous) {
    platform::ShowMessage("Invalid player list.  Can NOT continue!");
    return 0;
  }
  m_pCurrent = current;
  // Only the pointer is kept and GetChoices reads through it later, so the previous list must
  // outlive its use here.
  m_pPrevious = previous;
  for (const CTavrixDBPlayerRec& player : *current) {
    const auto leagueId = static_cast<uint32_t>(player.m_lLeagueID);
    // Starts as new (0) and is replaced below only when a previous player has the same league id.
    m_links[leagueId] = 0;
    SReconcileRow row{NameOf(player), kNewPlayer, leagueId, false};
    // League id 0 means no id, so it must not match a previous player that also has 0.
    if (leagueId != 0) {
      const auto match = std::find_if(previous->begin(), previous->end(), [&](const CTavrixDBPlayerRec& old) {
        return static_cast<uint32_t>(old.m_lLeagueID) == leagueId;
      });
      if (match != previous->end()) {
        row.m_sPrevious = NameOf(*match);
        m_links[leagueId] = leagueId;
      } else {
        m_unmatched.push_back(leagueId);
      }
    }
    // The new-player text differs from a real name, so new players are marked too.
    row.m_bMismatch = !platform::EqualsNoCase(row.m_sCurrent, row.m_sPrevious);
    m_rows.push_back(row);
  }
  return 1;
}

ListEntries CTavrixPlayerReconciliation::GetChoices() const {
  ListEntries choices;
  if (m_pPrevious) {
    for (const CTavrixDBPlayerRec& old : *m_pPrevious) {
      choices.push_back({NameOf(old), static_cast<uint32_t>(old.m_lLeagueID)});
    }
  }
  choices.push_back({kNewPlayer, 0});
  // Case is ignored, and previous players with equal names keep the order of their list.
  std::stable_sort(choices.begin(), choices.end(), [](const SListEntry& a, const SListEntry& b) {
    return platform::CompareNoCase(a.m_sText, b.m_sText) < 0;
  });
  return choices;
}

void CTavrixPlayerReconciliation::Choose(size_t row, uint32_t chosenLeagueId, const std::string& text) {
  if (row >= m_rows.size()) return;
  SReconcileRow& line = m_rows[row];
  line.m_sPrevious = text;
  // Without a league id there is no key of its own to link under, so only the shown text changes.
  if (line.m_dwLeagueId == 0) return;
  m_links[line.m_dwLeagueId] = chosenLeagueId;
  line.m_bMismatch = !platform::EqualsNoCase(line.m_sCurrent, line.m_sPrevious);
}

int CTavrixPlayerReconciliation::CheckForDuplicates() const {
  if (m_rows.empty()) return 0;
  std::vector<uint32_t> seen;
  for (size_t row = 0; row < m_rows.size(); ++row) {
    const auto link = m_links.find(m_rows[row].m_dwLeagueId);
    // Several rows may be new at once, so links of 0 are not duplicates.
    if (link == m_links.end() || link->second == 0) continue;
    if (std::find(seen.begin(), seen.end(), link->second) != seen.end()) {
      platform::ShowMessage(platform::Format("Row %d for %s contains a duplicate player from the previous years "
                                             "roster.  Please, select a player from the previous year only once.",
                                             static_cast<int>(row + 1), m_rows[row].m_sCurrent.c_str()));
      return 1;
    }
    seen.push_back(link->second);
  }
  return 0;
}

int CTavrixPlayerReconciliation::GetPlayerArrayForUpdates(const TTmID& team, std::vector<CTavrixDBPlayerRec>& players,
                                                          std::vector<uint32_t>& leagueIds) const {
  players.clear();
  leagueIds.clear();
  if (!team.IsValid()) return 0;
  std::vector<CTavrixDBPlayerRec> roster;
  // The records handed back come from the team's stored roster; the rows supply only the league
  // ids to look up.
  CTavrixDBPlayerRec::GetArray(roster, team, 0, nullptr, 0);
  for (const SReconcileRow& row : m_rows) {
    if (row.m_dwLeagueId == 0) continue;
    const auto player = std::find_if(roster.begin(), roster.end(), [&](const CTavrixDBPlayerRec& p) {
      return static_cast<uint32_t>(p.m_lLeagueID) == row.m_dwLeagueId;
    });
    const auto link = m_links.find(row.m_dwLeagueId);
    if (player == roster.end() || link == m_links.end()) continue;
    // Initialize links a matched player to its own id, so equality means nothing was changed, or
    // was changed back.
    if (link->second == row.m_dwLeagueId) continue;  // unchanged
    // A link of 0 is a change only for a player who had a match: 11 turned from 11 to 0 is
    // reported, while 14, which never matched and is still 0, is not.
    const bool stillNew = link->second == 0 &&
                          std::find(m_unmatched.begin(), m_unmatched.end(), row.m_dwLeagueId) != m_unmatched.end();
    if (stillNew) continue;
    players.push_back(*player);
    leagueIds.push_back(link->second);
  }
  return 1;
}
