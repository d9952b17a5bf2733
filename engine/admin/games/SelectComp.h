// The work of the Open Game dialog without its window: the wording (games,
// or matches for volleyball), the season whose games are listed, the date
// order of the list, and opening the chosen game as the program's open game.
#pragma once

#include <cstdint>
#include <string>

class CTavrixSelectComp {
 public:
  // What OK came to.
  enum EOpenResult { kNoGame, kOpened, kNotOpened };

  // Reads the wording from the sport and the order from "Open Competition Sort".
  CTavrixSelectComp();

  int GetMatchWording() const { return m_bMatchWording; }
  // "Open Game" or "Open Match".
  std::string GetCaption() const;
  // "Select Game:" or "Select Match:".
  std::string GetPrompt() const;

  // Opens the season's database; its games can then be listed.
  void SelectSeason(const std::string& season);
  const std::string& GetSeason() const { return m_sSeason; }

  // 0 oldest first, 1 newest first.
  int GetSortOrder() const { return m_nSortOrder; }
  // Takes and stores a new order; false (nothing written) when it is the
  // order in force, unless `force`.
  bool SetSortOrder(int order, bool force = false);

  // OK on the game (0: none chosen): brings the open game's played statistic
  // up to date, opens the chosen game and records it as the last open one.
  // Says why when no game is chosen (the dialog stays) or it does not open.
  EOpenResult Open(uint32_t compId);
  // Cancel: the open game's season is open again.
  static void Cancel();

 private:
  int m_bMatchWording = 0;
  int m_nSortOrder = 0;
  std::string m_sSeason;
};
