// What the box-score view does to the open game, without a window: its
// period choices, the open period it selects, whether its game details may
// be edited, and Game Finished.
#pragma once

#include <string>
#include <vector>

#include "engine/foundation/types/EntryMode.h"

class UVXSocBoxScoreGame {
 public:
  // The long names of the season's regular periods and the game's overtimes.
  static std::vector<std::string> PeriodNames(int overtimes);
  // The chosen entry (from 0) becomes the open period; a negative one is no choice.
  static void SelectPeriod(int index);
  // The view may change the game's details: its mode is the game's entry mode.
  static bool IsEntryView(eEntryMode viewMode);
  // Completes an open game, or reopens a finished one; true when it is finished now.
  static bool ToggleFinished();
};
