// An entry mode, with the check made before a statistic edit changes the
// open game's entry mode: the user is asked, since the change is for good.
#pragma once

#include <cstdint>

#include "engine/foundation/types/EntryMode.h"

class UTavrixEntryMode {
 public:
  // What an edit of a finished game says, and the question before an edit
  // changes the open game's entry mode.
  static constexpr const char* kFinishedMessage =
      "This competition has been finished!\nTo edit stats, select the Finished option under the Game Control menu.";
  static constexpr const char* kChangeQuestion =
      "WARNING!!!\nBy editing this stat, the entry mode for this competition will be changed.  You cannot switch "
      "back to the original entry mode.\nAre you sure you wish to continue?";

  // The mode is left unset (0).
  UTavrixEntryMode() = default;
  explicit UTavrixEntryMode(eEntryMode mode) : m_eEntryMode(mode) {}
  UTavrixEntryMode(const UTavrixEntryMode&) = default;
  UTavrixEntryMode& operator=(const UTavrixEntryMode&) = default;

  eEntryMode GetEntryMode() const { return m_eEntryMode; }
  void SetEntryMode(eEntryMode mode) { m_eEntryMode = mode; }
  // 1 when the mode is the stored one.
  int CheckEntryMode(eEntryMode mode) const { return mode == m_eEntryMode; }
  // 1 when the mode is the one of the main window's active view.
  static int CheckViewMode(eEntryMode mode);
  // The entry mode of the main window's active view; -1 without one.
  static int GetViewMode();
  // Asks the change question; true for Yes.
  static bool AskChangeEntryMode();
  // With the mode already in view: 0, after saying so when the open game is
  // finished. Otherwise asks whether to change the open game's entry mode
  // for good: 1 when declined or changed, 0 when the change failed. The
  // competition argument is not consulted: the open game's is changed.
  static int ChangeEntryMode(eEntryMode mode, uint32_t competition);

 private:
  eEntryMode m_eEntryMode{};
};
