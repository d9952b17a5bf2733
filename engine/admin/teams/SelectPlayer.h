// The work of the player selection by jersey without its window. Choose
// mode offers the players wearing a typed jersey; add mode, for a jersey
// nobody wears, offers the team's whole roster and adds a new player with
// that jersey on request.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/teams/PlayerRec.h"
#include "engine/foundation/types/ListEntry.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/PlrIDArray.h"

class CTavrixSelectPlayer {
 public:
  static constexpr const char* kDefaultCaption = "Select Appropriate Player";

  // Choose mode among the ids; empty texts become the defaults.
  void SetChooseMode(const TPlrIDArray& ids, const std::string& caption, const std::string& message);
  // Add mode for the record's team and jersey; false, with nothing to show,
  // when the jersey is empty after trimming.
  bool SetAddMode(const CTavrixDBPlayerRec& player, const std::string& caption);
  // Trimmed; one character gets a blank in front, a longer one is cut to two.
  static std::string TrimJersey(const std::string& jersey);

  int IsChooseMode() const { return m_bChooseMode; }
  const std::string& GetCaption() const { return m_sCaption; }
  const std::string& GetMessage() const { return m_sMessage; }
  // Choose mode: "NUMBER  LAST, FIRST" of each id with a ROSTERS row; add
  // mode: "NUMBER   LAST, FIRST" of the team's active players and its
  // pseudo-player. Sorted by text, each with its PLRID.
  ListEntries GetEntries() const;
  // The entry selected at first: the first in choose mode, none (-1) in add mode.
  int GetFirstSelection(const ListEntries& entries) const;

  // "&Select": false, after saying so, without a player chosen (0).
  bool Select(uint32_t plrid);
  // "&Add New": stores the prepared player as "Unknown" and lets the open
  // game reload the team's roster. false when it was not stored.
  bool AddNew();
  // The chosen or added player after the dialog ended with OK, else 0 in
  // choose mode and -1 in add mode.
  TPlrID GetResult(bool accepted) const;
  const CTavrixDBPlayerRec& GetPlayer() const { return m_player; }

 private:
  CTavrixDBPlayerRec m_player;
  TPlrIDArray m_ids;
  int m_bChooseMode = 1;
  std::string m_sCaption;
  std::string m_sMessage;
};
