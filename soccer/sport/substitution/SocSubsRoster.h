// One team's roster as a grid of the substitution dialog offers it: the
// active players by last and first name without the team player, a jersey
// typed into a row resolved to a player, and the jersey texts a row takes.
#pragma once

#include <string>
#include <vector>

#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/TmID.h"

class CTavrixDBPlayerRec;

class CVXSocSubsRoster {
 public:
  struct SPlayer {
    TPlrID m_id;
    std::string m_sJersey;  // trimmed
    std::string m_sName;    // first name, space, last name
  };

  // The text of a row without a player.
  static constexpr const char* kNoPlayer = "  -- None --  ";
  // A jersey cell holds at most this many digits.
  static constexpr size_t kJerseyDigits = 2;

  // First name, space, last name, as the season holds them.
  static std::string NameOf(const CTavrixDBPlayerRec& player);
  // The player's row as a grid shows it.
  static SPlayer Read(const TPlrID& player);

  // Reads the team's roster from the season.
  void Load(const TTmID& team);
  const std::vector<SPlayer>& GetPlayers() const { return m_players; }
  // The player whose jersey equals the text exactly (the last such in
  // roster order); null for none or an empty text.
  const SPlayer* FindJersey(const std::string& jersey) const;
  // The jersey after a typed digit: appended while it has fewer than two
  // characters, else unchanged.
  static std::string AppendDigit(const std::string& jersey, char digit);

 private:
  std::vector<SPlayer> m_players;
};
