// The soccer competition record: a COMPETITIONS row with the soccer columns
// (arena, referees, tournament, goalkeepers and their records, goalkeeper
// decision), which also keeps the soccer tables of the game (PERIODTOTALS,
// CARDS, GOALS, SHOOTOUT) consistent when its statistics are deleted, moved,
// folded or rebuilt. NUMPERIODS holds the overtime periods played.
//
// Each statistics operation runs the engine's part (PERIODS and SEASON rows)
// first; where the engine's part fails, the soccer tables are left alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/compstats/CompStatsRec.h"
#include "platform/variant/Variant.h"

class CVXSocCompRec : public CTavrixDBCompStatsRec {
 public:
  explicit CVXSocCompRec(uint32_t key = 0) : CTavrixDBCompStatsRec(key) {}
  CVXSocCompRec(const CVXSocCompRec&) = default;
  CVXSocCompRec& operator=(const CVXSocCompRec&) = default;
  ~CVXSocCompRec() override = default;

  // The engine's columns, then the soccer ones. A column missing from an old
  // season updates the season's schema and asks the user to restart.
  int GetFields(CTavrixDBRecordset& recordset) override;
  int SetFields(CTavrixDBRecordset& recordset) const override;
  // Marks the game's SEASON rows as played.
  int UpdatePlayedStat() override;
  // The PERIODS rows of both teams for every regular and overtime period,
  // added where missing.
  int AddPeriodRecs() override;
  // The same for PERIODTOTALS; the logical and of the additions.
  int AddPeriodTotalRecs() override;
  int DeletePeriodTotalRecs() override;
  // Then resets NUMPERIODS and deletes the game's PERIODTOTALS, CARDS and
  // GOALS rows, and its SHOOTOUT rows unless the game is being rebuilt (a
  // rebuild from the play-by-play cannot make them again).
  int DeleteStats() override;
  // Then the team's PERIODTOTALS rows and its players' CARDS and GOALS rows of the game.
  int OneTeamsStatsDelete(uint32_t team) override;
  // Then those rows given to the target competition.
  int OneTeamsStatsMove(uint32_t team, uint32_t target) override;
  int DeleteStatsBeyond(uint32_t period) override;
  int CheckCompHasStatsBeyond(uint32_t period) override;
  uint32_t GetTourneyId() override { return m_dwTournID; }
  void SetTourneyId(uint32_t tournament) override { m_dwTournID = tournament; }
  // Then the goalkeepers, their records and the goalkeeper decision.
  void SwapSides() override;
  // Then the goalkeeper columns, which the game dialog does not edit.
  void KeepUneditedValues(const CTavrixDBCompRec& stored) override;
  // Then writes each period's team totals into PERIODTOTALS from the sums of
  // the players' SEASON rows; periods without player rows stay as they were.
  int MoveStatsToFirstPeriod() override;
  // The expression that folds a SEASON column over a game's periods: a
  // player started the game only when he started period 1, and the in-game
  // and user columns are not summed.
  std::string GetAggregateForField(const std::string& column) override;

  std::string m_sArena;
  std::string m_sReferee1;
  std::string m_sReferee2;
  std::string m_sReferee3;
  uint32_t m_dwTournID = 0;
  uint32_t m_dwHomeGoalieID = 0;
  uint32_t m_dwGuestGoalieID = 0;
  std::string m_sHomeGoalieRecord;
  std::string m_sGuestGoalieRecord;
  // "H", "V" or "T": the home team won, the visitor won, a tie.
  std::string m_sGoalieDecision;

 private:
  // Regular periods (the rule "NumberOfPeriods") plus the overtimes played;
  // the open season's rules file is read afresh when `seasonRules` is set.
  int32_t PeriodCount(int seasonRules) const;
  // Runs an action statement on the season; its error shown and 0.
  static int Execute(const std::string& sql, const std::vector<platform::COleVariant>& parameters);
  // Writes one team's summed player statistics into PERIODTOTALS by period.
  int WriteTeamTotals(uint32_t team, int32_t periods);
};
