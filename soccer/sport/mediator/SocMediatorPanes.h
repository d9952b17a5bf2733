// What the soccer mediator needs of the soccer panes beyond the engine's:
// the game-in-progress bar's counters and period, the in-game lists'
// goalkeeper marks, the play-by-play statistics lists and the view's field.
// The panes implement these; every one may be missing.
#pragma once

#include <vector>

#include "engine/foundation/types/TmID.h"
#include "engine/playbyplay/mediator/GameInProgressBar.h"
#include "engine/playbyplay/mediator/InGameList.h"
#include "engine/playbyplay/mediator/PbpView.h"

class CTavrixDBPlayerRec;
class CVXSocPeriodNumbersNum;
class CVXSocSegment;
class CVXSocShot;
class GIPRec;

class IVXSocGameInProgressBar : public ITavrixGameInProgressBar {
 public:
  // The six counters of the record (goals are not shown).
  virtual void ShowGIP(const GIPRec& gip) = 0;
  virtual void ShowPeriod(const CVXSocPeriodNumbersNum& period) = 0;
};

class IVXSocInGameList : public ITavrixInGameList {
 public:
  // Marks the goalkeeper the play puts in goal (null: as the list stands).
  virtual void MarkGoalie(const CVXSocSegment* play) = 0;
};

class IVXSocPbpStatList {
 public:
  virtual ~IVXSocPbpStatList() = default;
  // Refreshes the rows of the play's players and of the team's goalkeeper in goal at it.
  virtual void UpdateStatsForPlay(const CVXSocSegment& play) = 0;
  // Refreshes every row.
  virtual void Refresh() = 0;
};

class IVXSocPbpView : public ITavrixPbpView {
 public:
  virtual void DrawShot(const CVXSocShot& shot) = 0;
  // The team drawn at the top of the field.
  virtual TTmID GetTopTeam() const = 0;
  virtual void RefreshField() = 0;
  // Fills the array with the players of the team's in-game list, the
  // goalkeeper last, and returns their count.
  virtual int GetInGamePlayers(const TTmID& team, std::vector<CTavrixDBPlayerRec>& players) = 0;
  // Makes the team active when play entry is idle.
  virtual void SelectTeam(const TTmID& team) = 0;
};
