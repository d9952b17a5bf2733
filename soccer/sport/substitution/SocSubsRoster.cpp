/*
 * Reads players from the season's database into rows of id, trimmed jersey and name, and finds a
 * row by its jersey.
 */
#include "soccer/sport/substitution/SocSubsRoster.h"

#include "engine/database/teams/PlayerRec.h"
#include "platform/text/Text.h"

std::string CVXSocSubsRoster::NameOf(const CTavrixDBPlayerRec& player) {
  return player.m_sFirstName + " " + player.m_sLastName;
}

// An invalid player is not looked up; the row then shows the number and name of an unread record.
CVXSocSubsRoster::SPlayer CVXSocSubsRoster::Read(const TPlrID& player) {
  CTavrixDBPlayerRec record(player.GetValue());
  record.SetStraightDb(1);
  if (player.IsValid()) record.GetRecord();
  return {player, platform::Trim(record.m_sNumber), NameOf(record)};
}

void CVXSocSubsRoster::Load(const TTmID& team) {
  m_players.clear();
  std::vector<CTavrixDBPlayerRec> roster;
  const platform::StringArray order{"LASTNAME", "FIRSTNAME"};
  CTavrixDBPlayerRec::GetArray(roster, team, 1, &order, 0);
  for (const CTavrixDBPlayerRec& player : roster) {
    if (player.IsTeamPlayer()) continue;
    m_players.push_back({TPlrID(player.GetAutoNumber()), platform::Trim(player.m_sNumber), NameOf(player)});
  }
}

// The search runs to the end so that the last match wins. Texts are compared, so "07" does not
// find "7". The pointer holds until the next Load.
const CVXSocSubsRoster::SPlayer* CVXSocSubsRoster::FindJersey(const std::string& jersey) const {
  const SPlayer* found = nullptr;
  if (jersey.empty()) return found;
  for (const SPlayer& player : m_players)
    if (player.m_sJersey == jersey) found = &player;
  return found;
}

std::string CVXSocSubsRoster::AppendDigit(const std::string& jersey, char digit) {
  return jersey.size() < kJerseyDigits ? jersey + digit : jersey;
}
