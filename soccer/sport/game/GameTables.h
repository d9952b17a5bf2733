// What the soccer events, periods and the document parser need of the open
// game beyond the play's game data: its status, its in-game marks, its open
// period, the PERIODS rows of a period and the NUMPERIODS column of its
// COMPETITIONS row. One of the open game's roles (engine/foundation/opengame);
// while none is installed no game is open: nothing is read (0, false) and
// every write fails.
#pragma once

#include <cstdint>

class IVXSocGameTables {
 public:
  virtual ~IVXSocGameTables() = default;

  // The bodies below answer while no game is open: this base is the stand-in
  // for "no open game".

  // Sets the game's status (0 complete, 1 in progress) and saves its record.
  virtual int SetStatusAndSaveRecord(int32_t) { return 0; }
  // Clears "INGAME" of every player of the game.
  virtual void ClearInGame() {}
  // The period the per-period statistics writes go to.
  virtual void SetOpenPeriod(int) {}

  // The two teams' PERIODS rows of the period.
  virtual bool HasPeriodScore(int) { return false; }
  // Adds both rows and requeries the game's period scores.
  virtual void AddPeriodScore(int) {}
  virtual void DeletePeriodScore(int) {}

  // NUMPERIODS of the game's COMPETITIONS row, read and written each time.
  virtual int32_t GetNumPeriods() { return 0; }
  virtual void SetNumPeriods(int32_t) {}

  // The installed open game, or the stand-in for "no open game".
  static IVXSocGameTables& Get();
};
