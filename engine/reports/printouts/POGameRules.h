// The games of the print-outs' Competitions tab: which games of the season
// the chosen team or conference lists, and which of them each selection
// rule picks.
#pragma once

#include <cstdint>
#include <vector>

class CTavrixDBCompRec;

class UTavrixPOGameRules {
 public:
  enum ERule : int { kAll = 0, kHome = 1, kAway = 2, kNeutral = 3, kConference = 4, kNonConference = 5, kOther = 6 };

  // The chooser of the games: one team, or the teams of a conference.
  struct SChooser {
    bool m_bConference = false;
    uint32_t m_nTeam = 0;
    std::vector<uint32_t> m_conferenceTeams;
  };

  // In conference mode Home and Away act as All; -1 (nothing chosen yet) is All.
  static int EffectiveRule(int rule, bool conferenceMode);
  // Whether the chooser is complete: a team, or a conference.
  static bool IsValid(const SChooser& chooser, uint32_t conferenceId);
  // Whether the game is listed: the team plays in it, or a team of the conference does.
  static bool IsListed(const SChooser& chooser, const CTavrixDBCompRec& game);
  // Whether the rule (not Other) selects the listed game.
  static bool Selects(int rule, const SChooser& chooser, const CTavrixDBCompRec& game);
};
