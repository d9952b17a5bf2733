// The soccer side of the open game: what soccer plays, events and periods ask
// of it (open period, status, in-game marks, period scores, NUMPERIODS) and
// the GOALS and CARDS rows of its plays, answered from the engine's open game
// and the soccer tables of the open season.
#pragma once

#include <cstdint>

#include "engine/foundation/opengame/OpenGameRoles.h"
#include "soccer/sport/game/GameTables.h"
#include "soccer/sport/play/PlayGameData.h"

class CVXSocOpenGame : public IVXSocPlayGameData, public IVXSocGameTables {
 public:
  // The roles of the process's open game: the engine's open game in all its
  // roles, and the one soccer instance as the open game of soccer plays,
  // events and periods.
  static CTavrixOpenGameRoles GetRoles();

  int GetOpenPeriod() const override;
  int AddCardRow(const SVXSocCardRow& row, uint32_t& cardId) override;
  int DeleteCardRow(uint32_t cardId) override;
  int AddGoalRow(const SVXSocGoalRow& row, uint32_t& goalId) override;
  int DeleteGoalRow(uint32_t goalId) override;
  int AddToPeriodScore(const TTmID& team, int period, int n) override;
  // The main window's soccer tweets propose the situation's text with the
  // game's score, the play's period and clock; nothing without them.
  void RequestTweet(CVXSocSegment& play, int32_t situation) override;

  int SetStatusAndSaveRecord(int32_t status) override;
  void ClearInGame() override;
  void SetOpenPeriod(int period) override;
  bool HasPeriodScore(int period) override;
  void AddPeriodScore(int period) override;
  void DeletePeriodScore(int period) override;
  int32_t GetNumPeriods() override;
  void SetNumPeriods(int32_t overtimes) override;
};
