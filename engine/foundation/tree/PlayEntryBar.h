// What the field regions, the live-entry mediator, the play-by-play editor
// and the main frame need of the play entry bar. The play entry bar implements it and
// registers itself in GTavrixPlayDialogClient.
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/types/PlayTuple.h"
#include "engine/foundation/types/PlrID.h"
#include "engine/foundation/types/Time.h"

class CTavrixSegment;

class ITavrixPlayEntryBar {
 public:
  virtual ~ITavrixPlayEntryBar() = default;
  // Switches to the (play, sub-play) pair of the tuple.
  virtual void SwitchState(const TPlayTuple& tuple) = 0;
  // Switches to the plays of an event kind (1 plays, 2 substitutions, ...).
  virtual int SwitchState(int kind) = 0;
  // The abbreviations of the two teams, home first.
  virtual void SetTeamNames(const std::string& home, const std::string& visitor) = 0;
  // Prepares the entry of the play after `last` (null: the first play).
  virtual void StartNextPlay(const CTavrixSegment* last) = 0;
  virtual void EnablePlayEntry(int enable) = 0;
  // Reloads the player lists after the active team changed.
  virtual void RefreshPlayers() = 0;
  virtual void SetFocus() = 0;
  // Fills the bar with a stored play for editing: 1 when shown.
  virtual int ShowObject(CTavrixSegment* play) = 0;
  virtual void ShowPlayer(const TPlrID& player) = 0;
  virtual void CheckPlayFinished() = 0;
  // The point picked on the field for the play.
  virtual void SetCoordinates(const TPlayTuple& point) = 0;
  // 1 while a stored play is being edited.
  virtual int GetEditMode() const = 0;
  virtual void SetEditMode(int edit, int restore) = 0;
  // The game clock as the game-in-progress bar's clock text gives it.
  virtual void SetGIPTime(const std::string& text) = 0;
  // The time of the bar's main clock cell, as shown.
  virtual TTime GetMainPEDTimeClock() const = 0;
  // Shows a text in the main clock cell.
  virtual void SetMainClockText(const std::string& text) = 0;

  // The interface program's side of the game clock, which the main frame
  // hands on: the clock's seconds, and its start, stop or toggle.
  virtual int OnTimerMessagePseudo(uint32_t seconds) = 0;
  virtual void TimeStartStop(uint32_t code) = 0;
  // Re-reads the timing mode (manual or automatic) from the settings.
  virtual void UpdateInterfaceMode() = 0;
  // Shows whether the webcast runs.
  virtual void UpdateWebCastStatus() = 0;
  // Gives the play buttons the stored colours and style again.
  virtual void SetUpPlayEntryButtons() = 0;
};
