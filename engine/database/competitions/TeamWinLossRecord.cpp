/*
 * Sorts each game of a list into one of six counters, by conference or other and by venue, and
 * adds the team's result there. LoadFromIds reads the games by id and hands them to Load, which
 * does all the counting; the totals in the header are sums of the six.
 */
#include "engine/database/competitions/TeamWinLossRecord.h"

#include "engine/database/competitions/CompRec.h"
#include "platform/text/Text.h"

STeamWinLossRecord::SCount STeamWinLossRecord::SCount::operator+(const SCount& other) const {
  return {m_nWins + other.m_nWins, m_nLosses + other.m_nLosses, m_nTies + other.m_nTies};
}

std::string STeamWinLossRecord::SCount::GetString(int ties) const {
  return ties ? platform::Format("%d-%d-%d", m_nWins, m_nLosses, m_nTies)
              : platform::Format("%d-%d", m_nWins, m_nLosses);
}

int STeamWinLossRecord::Load(uint32_t team, const std::vector<CTavrixDBCompRec>& competitions) {
  // Clearing first means a second Load replaces the counts and does not add to them.
  Reset();
  m_dwTeam = team;
  if (team == 0) return 0;
  for (const CTavrixDBCompRec& competition : competitions) {
    const std::string venue = competition.GetGameLocation(team);
    std::string score;
    const char result = CTavrixDBCompRec(competition).GetScoreWinLoss(team, score);
    const bool conference = competition.GetCompTypeID() == CTavrixDBCompRec::kConferenceCompType;
    // A conference game won at home raises only m_confHome, from 0-0-0 to 1-0-0. A result other
    // than W, L or T leaves the chosen counter unchanged.
    SCount& count = venue == "h"   ? (conference ? m_confHome : m_otherHome)
                    : venue == "a" ? (conference ? m_confAway : m_otherAway)
                                   : (conference ? m_confNeutral : m_otherNeutral);
    if (result == 'W') ++count.m_nWins;
    if (result == 'L') ++count.m_nLosses;
    if (result == 'T') ++count.m_nTies;
  }
  return 1;
}

int STeamWinLossRecord::LoadFromIds(uint32_t team, const std::vector<uint32_t>& compIds) {
  std::vector<CTavrixDBCompRec> competitions;
  CTavrixDBCompRec competition;
  for (const uint32_t id : compIds) {
    // One record serves all ids, so it is cleared before each read to keep the previous game's
    // values out.
    competition.Reset();
    competition.SetAutoNumber(id);
    if (competition.GetRecord()) competitions.push_back(competition);
  }
  return Load(team, competitions);
}
