// The competition record with the operations on the game's statistics rows
// (PERIODS, the season statistics table SEASON): create, inspect, delete,
// move and fold them. They are virtual so that a sport's record, derived
// from this one, extends them for its own tables. TCompID's writes use them
// on the record the record factory makes; a factory record that does not
// derive from this class gets the engine's operations.
//
// Operations that delete and write several rows run in one transaction: a
// failure half-way leaves the game as it was.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/database/competitions/CompRec.h"

class CTavrixDBCompStatsRec : public CTavrixDBCompRec {
 public:
  explicit CTavrixDBCompStatsRec(uint32_t key = 0) : CTavrixDBCompRec(key) {}
  explicit CTavrixDBCompStatsRec(const CTavrixDBCompRec& record) : CTavrixDBCompRec(record) {}
  CTavrixDBCompStatsRec(const CTavrixDBCompStatsRec&) = default;
  CTavrixDBCompStatsRec& operator=(const CTavrixDBCompStatsRec&) = default;
  ~CTavrixDBCompStatsRec() override = default;

  // The record factory's competition record with this id, as a statistics
  // record; null when the factory makes none.
  static std::unique_ptr<CTavrixDBCompStatsRec> NewFromFactory(uint32_t key);

  // Adds the missing PERIODS rows of both teams for periods 1 to NUMPERIODS;
  // the logical and of the additions.
  virtual int AddPeriodRecs();
  // Deletes the game's PERIODS and SEASON rows and its play-by-play digest
  // and marks it incomplete.
  virtual int DeleteStats();
  // SEASON rows of the competition whose player belongs to the team.
  virtual int32_t GetNumStatRecords(uint32_t team, uint32_t competition);
  virtual int OneTeamsStatsDelete(uint32_t team);
  // Gives the team's SEASON rows of this game to the target competition.
  virtual int OneTeamsStatsMove(uint32_t team, uint32_t target);
  // The merged game's visiting-team statistics replace those of the kept
  // game, and the merged game is deleted.
  virtual void MergeStats(CTavrixDBCompStatsRec* kept, CTavrixDBCompStatsRec* merged);
  // Deletes the PERIODS and SEASON rows after the period (all for 0).
  virtual int DeleteStatsBeyond(uint32_t period);
  virtual int CheckCompHasStatsBeyond(uint32_t period);
  // Folds every player's SEASON rows into one row of period 1.
  virtual int MoveStatsToFirstPeriod();
  // Sets INGAME of the game's SEASON rows to 0.
  virtual void ClearInGameFlag();
  // Whether the game has a statistics row.
  virtual int HasRecord() const;

  // Rows of the table with this game's key and a period above the given one.
  int CheckTableHasStatsBeyond(const std::string& table, uint32_t period);

 protected:
  // Marks the game's rows of the table that hold a statistic as played and
  // deletes the rows that hold none.
  virtual int UpdatePlayedStat2(const std::string& table, const std::string& playedColumn);
  // The aggregate that folds a column over periods: MAX for the longest-play
  // columns (names ending in "LONG"), SUM for the others.
  virtual std::string GetAggregateForField(const std::string& column);
};
