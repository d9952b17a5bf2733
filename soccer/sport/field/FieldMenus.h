// The quick-entry menus that a click on the field opens: who shot (kick,
// header or penalty kick), the result, the blocker or the assistants, or who
// took the corner kick; the bar then enters the complete play at once. The
// flow presses the keypad's buttons and fills the entry cells through the
// bar's side (IVXSocFieldMenuBar), which also shows the menus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/types/TmID.h"
#include "soccer/sport/menus/MenuItems.h"

// Field regions a click reports.
enum eVXSocFieldRegion : int {
  kRegionShot = 2,
  kRegionBlockedShot = 3,
  kRegionCornerKick = 4,
  kRegionGoal = 7,
  kRegionPenaltyKick = 8
};

class IVXSocFieldMenuBar {
 public:
  // The entry cells the menus fill.
  enum eCell { kPossession, kAssist, kAssist2 };

  virtual ~IVXSocFieldMenuBar() = default;
  // The command of the item chosen from the menu at the click's point; 0 when
  // it is dismissed.
  virtual int64_t TrackMenu(const VXSocMenuItems& items) = 0;
  // Presses the keypad button of the control number.
  virtual void ClickButton(int control) = 0;
  // The play type the keypad stands at.
  virtual int32_t GetPlay() const = 0;
  virtual void SetPlayPoint(int32_t x, int32_t y) = 0;
  virtual void FocusCell(eCell cell) = 0;
  // Focuses the cell and shows the player in it.
  virtual void PutPlayer(eCell cell, uint32_t player) = 0;
  virtual uint32_t GetResolvedPlayer(eCell cell) const = 0;
  // The menus are done: the bar checks what the play still needs and, with
  // `enter`, enters it when it is complete (never a play being edited).
  virtual void FinishMenus(bool enter) = 0;
};

class CVXSocFieldMenus {
 public:
  explicit CVXSocFieldMenus(IVXSocFieldMenuBar& bar) : m_bar(bar) {}

  // A click on the field: the play of the region and its field point.
  void SetFieldPoint(int region, int32_t x, int32_t y);
  // The menus of the click's region (0: none).
  void Show(int region);

 private:
  // The menu's title and separator, the leading items, then the team's
  // players (in-game ones first, the goalkeeper between separators, the
  // rest of the active roster by jersey, the team player) but the left-out
  // ones; the chosen player, 0 when none was (the command chosen in
  // `command`).
  uint32_t ChoosePlayer(const std::string& title, VXSocMenuItems leading, const TTmID& team,
                        const std::vector<uint32_t>& leftOut, int64_t* command = nullptr);
  // Shot By: with Kick, Header and Penalty Kick: false when dismissed.
  bool ChooseShooter(bool penaltyKickRegion);
  void ChooseShotResult();
  void ChoosePenaltyKickResult();
  void ChooseAssists();

  IVXSocFieldMenuBar& m_bar;
  bool m_bHeader = false;
};
