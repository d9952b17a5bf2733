// A team's wins, losses and ties over a list of games, counted apart for
// conference games and other games and, within each, by venue: at home, away,
// and at a neutral site (or in a game the team does not play in).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CTavrixDBCompRec;

struct STeamWinLossRecord {
  // Wins, losses and ties of one group, or of a sum of groups.
  struct SCount {
    int32_t m_nWins = 0;
    int32_t m_nLosses = 0;
    int32_t m_nTies = 0;

    int32_t GetWins() const { return m_nWins; }
    int32_t GetLosses() const { return m_nLosses; }
    int32_t GetTies() const { return m_nTies; }
    SCount operator+(const SCount& other) const;
    // "W-L-T" with the ties flag, else "W-L".
    std::string GetString(int ties) const;
  };

  // Team id and every counter 0.
  void Reset() { *this = STeamWinLossRecord(); }
  // Counts the team's result in each game; 0 for team 0.
  int Load(uint32_t team, const std::vector<CTavrixDBCompRec>& competitions);
  // The same over the games of the ids; an id without a row is no game.
  int LoadFromIds(uint32_t team, const std::vector<uint32_t>& compIds);

  SCount GetConferenceHome() const { return m_confHome; }
  SCount GetConferenceAway() const { return m_confAway; }
  SCount GetConferenceNeutral() const { return m_confNeutral; }
  SCount GetOtherHome() const { return m_otherHome; }
  SCount GetOtherAway() const { return m_otherAway; }
  SCount GetOtherNeutral() const { return m_otherNeutral; }
  SCount GetConference() const { return m_confHome + m_confAway + m_confNeutral; }
  SCount GetOther() const { return m_otherHome + m_otherAway + m_otherNeutral; }
  SCount GetHome() const { return m_confHome + m_otherHome; }
  SCount GetAway() const { return m_confAway + m_otherAway; }
  SCount GetNeutral() const { return m_confNeutral + m_otherNeutral; }
  SCount GetOverall() const { return GetConference() + GetOther(); }

  std::string GetOverallString(int ties) const { return GetOverall().GetString(ties); }
  std::string GetConferenceString(int ties) const { return GetConference().GetString(ties); }
  std::string GetHomeString(int ties) const { return GetHome().GetString(ties); }
  std::string GetAwayString(int ties) const { return GetAway().GetString(ties); }
  std::string GetNeutralString(int ties) const { return GetNeutral().GetString(ties); }
  std::string GetConferenceHomeString(int ties) const { return m_confHome.GetString(ties); }
  std::string GetConferenceAwayString(int ties) const { return m_confAway.GetString(ties); }
  std::string GetConferenceNeutralString(int ties) const { return m_confNeutral.GetString(ties); }
  std::string GetOtherHomeString(int ties) const { return m_otherHome.GetString(ties); }
  std::string GetOtherAwayString(int ties) const { return m_otherAway.GetString(ties); }
  std::string GetOtherNeutralString(int ties) const { return m_otherNeutral.GetString(ties); }
  std::string GetOtherString(int ties) const { return GetOther().GetString(ties); }

  uint32_t m_dwTeam = 0;
  SCount m_confHome;
  SCount m_confAway;
  SCount m_confNeutral;
  SCount m_otherHome;
  SCount m_otherAway;
  SCount m_otherNeutral;
};
