// The goalie decision of the open game: which home and which guest
// goalkeeper played, their season records as free text, and whether the
// home goalie won, lost or tied (the guest goalie taking the opposite). The
// decision is kept in the game's COMPETITIONS row and becomes the goalies'
// WIN, LOSS and TIE of the game in SEASON. The goalie decision dialog only
// shows and moves these values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/types/TmID.h"

class CVXSocGoalieDecision {
 public:
  // The three check-box patterns of the decision.
  enum ePattern { kHomeWin = 0, kGuestWin = 1, kTie = 2 };

  // A goalkeeper as the lists offer him: "NUMBER LASTNAME, FIRSTNAME".
  struct SGoalie {
    uint32_t m_plrid = 0;
    std::string m_sText;
  };

  // One side's stored choice and the goalkeepers it may choose from.
  struct SSide {
    std::vector<SGoalie> m_goalies;  // sorted by text
    uint32_t m_dwStored = 0;         // the stored goalie; 0 when none
    std::string m_sRecord;           // the stored record; "" for the blank
  };

  // Reads the open game: both sides and the pattern to show.
  void Load();

  const SSide& GetHome() const { return m_home; }
  const SSide& GetGuest() const { return m_guest; }
  ePattern GetPattern() const { return m_pattern; }

  // The team's players with goalkeeping statistics in the open game (goals
  // against, saves, a shutout or a game played as goalkeeper), the
  // pseudo-player left out, sorted by text.
  static std::vector<SGoalie> ReadGoalies(const TTmID& team);
  // The pattern of a stored decision ("H", "V", "T"; the blank or nothing:
  // from the score of the periods).
  static ePattern PatternOf(const std::string& decision);
  // The team ahead after the open game's periods; an invalid id when level,
  // without periods or when they cannot be read.
  static TTmID GetWinningTeam();
  // "H", "V" or "T".
  static const char* DecisionOf(ePattern pattern);

  // Writes the decision: the game's goalies (0 when none chosen), records
  // (trimmed) and decision letter, then the goalies' WIN, LOSS and TIE of
  // the game, every player's earlier ones cleared first. A database error
  // of the clearing reaches the caller with no statistic changed.
  static void Save(uint32_t homeGoalie, uint32_t guestGoalie, const std::string& homeRecord,
                   const std::string& guestRecord, ePattern pattern);

 private:
  SSide m_home;
  SSide m_guest;
  ePattern m_pattern = kTie;
};
