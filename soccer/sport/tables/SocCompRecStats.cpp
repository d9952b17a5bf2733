// The soccer tables' part of the competition record's statistics operations.
#include "engine/database/competitions/PeriodRec.h"
#include "engine/database/records/DBBase.h"
#include "engine/database/rules/Rules.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "soccer/sport/tables/SocCompRec.h"
#include "soccer/sport/tables/SocDBPeriodTotRec.h"

using record_fields::LongValue;

namespace {

constexpr char kNumberOfPeriods[] = "NumberOfPeriods";
constexpr int kDefaultPeriods = 2;

// The tables whose rows of a game belong to one team's players.
constexpr const char* kPlayerTables[] = {"CARDS", "GOALS"};
// CARDS and GOALS rows are matched to a team through the roster of their players. The condition
// adds one more placeholder, so the team id has to follow the competition id in the parameters.
constexpr char kTeamPlayers[] = " AND PLRID IN (SELECT PLRID FROM ROSTERS WHERE TMID = ?)";

// The logical and of row(period, team) for the home and then the visitor
// team of every period from 1 to `periods`.
template <class Row>
int EachPeriodOfBothTeams(int32_t periods, uint32_t home, uint32_t visitor, Row row) {
  int result = 1;
  // The row is run before the and with result, so one failure does not stop the rest: with two
  // periods and a failure on the first row, the other three still run and the answer is 0.
  for (int32_t period = 1; period <= periods; ++period)
    for (const uint32_t team : {home, visitor}) result = row(period, team) && result;
  return result;
}

}  // namespace

// With two regular periods and one overtime played the count is 3. With no season open, the rules
// client answers even when seasonRules is set.
int32_t CVXSocCompRec::PeriodCount(int seasonRules) const {
  int32_t regular;
  if (seasonRules && GTavrixSeasonDBClient::IsSeasonOpen()) {
    CTavrixRules rules;
    rules.LoadRules(GTavrixSeasonDBClient::GetOpenSeasonName());
    regular = rules.GetIntRule(kNumberOfPeriods, kDefaultPeriods);
  } else {
    regular = GTavrixRulesClient::GetIntRule(kNumberOfPeriods, kDefaultPeriods);
  }
  return regular + m_nNumPeriods;
}

int CVXSocCompRec::Execute(const std::string& sql, const std::vector<platform::COleVariant>& parameters) {
  try {
    GTavrixSeasonDBClient::GetSeasonDB()->Execute(sql, parameters);
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CVXSocCompRec::UpdatePlayedStat() { return UpdatePlayedStat2("SEASON", "PLAYED"); }

// Reports 1 whatever the additions return, unlike AddPeriodTotalRecs. A row is added only when
// GetRecord does not find it, so a second run adds no duplicates.
int CVXSocCompRec::AddPeriodRecs() {
  EachPeriodOfBothTeams(PeriodCount(1), m_dwH_TMID, m_dwV_TMID, [this](int32_t period, uint32_t team) {
    CTavrixDBPeriodRec row(m_dwCompID, team, period, 0);
    return row.GetRecord() || row.AddRecord();
  });
  return 1;
}

int CVXSocCompRec::AddPeriodTotalRecs() {
  return EachPeriodOfBothTeams(PeriodCount(1), m_dwH_TMID, m_dwV_TMID, [this](int32_t period, uint32_t team) {
    // The period comes before the team here, while CTavrixDBPeriodRec takes the team first; both
    // are integers, so a swapped pair would still compile.
    CVXSocDBPeriodTotRec row(m_dwCompID, period, team);
    return row.GetRecord() || row.AddRecord();
  });
}

// Goes by the period count, so it relies on m_nNumPeriods still holding the game's overtimes.
// DeleteStats, which resets that number, deletes by competition id instead.
int CVXSocCompRec::DeletePeriodTotalRecs() {
  return EachPeriodOfBothTeams(PeriodCount(0), m_dwH_TMID, m_dwV_TMID, [this](int32_t period, uint32_t team) {
    return CVXSocDBPeriodTotRec(m_dwCompID, period, team).DeleteRecord();
  });
}

int CVXSocCompRec::DeleteStats() {
  if (!CTavrixDBCompStatsRec::DeleteStats()) return 0;
  // The row is read again after the engine's part, so that SetRecord stores the current columns
  // with the overtime count reset. When the read fails nothing is written back, but the deletes
  // below still run and the result is 0.
  int result = GetRecord();
  if (result) {
    m_nNumPeriods = 0;
    result = SetRecord();
  }
  const platform::COleVariant game = LongValue(m_dwCompID);
  for (const char* table : {"PERIODTOTALS", "CARDS", "GOALS"})
    result = Execute(std::string("DELETE FROM ") + table + " WHERE COMPID = ?", {game}) && result;
  if (!ITavrixDBBase::GetRebuildFlag()) result = Execute("DELETE FROM SHOOTOUT WHERE COMPID = ?", {game}) && result;
  return result;
}

int CVXSocCompRec::OneTeamsStatsDelete(uint32_t team) {
  const platform::COleVariant game = LongValue(m_dwCompID);
  const platform::COleVariant tmid = LongValue(team);
  int result = CTavrixDBCompStatsRec::OneTeamsStatsDelete(team);
  result = Execute("DELETE FROM PERIODTOTALS WHERE COMPID = ? AND TMID = ?", {game, tmid}) && result;
  for (const char* table : kPlayerTables)
    result = Execute(std::string("DELETE FROM ") + table + " WHERE COMPID = ?" + kTeamPlayers, {game, tmid}) && result;
  return result;
}

int CVXSocCompRec::OneTeamsStatsMove(uint32_t team, uint32_t target) {
  const platform::COleVariant game = LongValue(m_dwCompID);
  const platform::COleVariant tmid = LongValue(team);
  const platform::COleVariant other = LongValue(target);
  int result = CTavrixDBCompStatsRec::OneTeamsStatsMove(team, target);
  result = Execute("UPDATE PERIODTOTALS SET COMPID = ? WHERE COMPID = ? AND TMID = ?", {other, game, tmid}) && result;
  for (const char* table : kPlayerTables) {
    // Placeholders are filled by position: moving team 7 from game 5 to game 9 passes 9, 5, 7, the
    // new id before the old one.
    result = Execute(std::string("UPDATE ") + table + " SET COMPID = ? WHERE COMPID = ?" + kTeamPlayers,
                     {other, game, tmid}) &&
             result;
  }
  return result;
}

// The given period itself stays: for 2, the rows of period 3 onward go.
int CVXSocCompRec::DeleteStatsBeyond(uint32_t period) {
  if (!CTavrixDBCompStatsRec::DeleteStatsBeyond(period)) return 0;
  return Execute("DELETE FROM PERIODTOTALS WHERE COMPID = ? AND PERIODNUM > ?",
                 {LongValue(m_dwCompID), LongValue(period)});
}

// PERIODTOTALS is asked only when the engine finds nothing beyond the period. An error is shown
// and gives 0, the same answer as when no rows are found.
int CVXSocCompRec::CheckCompHasStatsBeyond(uint32_t period) {
  if (CTavrixDBCompStatsRec::CheckCompHasStatsBeyond(period)) return 1;
  try {
    CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
    recordset.Open(platform::dbOpenSnapshot,
                   "SELECT COUNT(*) AS ROWSBEYOND FROM PERIODTOTALS WHERE COMPID = ? AND PERIODNUM > ?", 0,
                   {LongValue(m_dwCompID), LongValue(period)});
    return !recordset.IsEOF() && record_fields::GetLong(recordset, "ROWSBEYOND") > 0;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CVXSocCompRec::MoveStatsToFirstPeriod() {
  if (!CTavrixDBCompStatsRec::MoveStatsToFirstPeriod()) return 0;
  const int32_t periods = PeriodCount(0);
  WriteTeamTotals(m_dwH_TMID, periods);
  WriteTeamTotals(m_dwV_TMID, periods);
  return 1;
}

// The join with ROSTERS picks out the team's players, and the grouping gives one row of sums per
// period. A further statistic needs its SUM with an alias in the query and a line in the loop that
// reads that alias.
int CVXSocCompRec::WriteTeamTotals(uint32_t team, int32_t periods) {
  try {
    CTavrixDBRecordset sums(GTavrixSeasonDBClient::GetSeasonDB());
    sums.Open(platform::dbOpenSnapshot,
              "SELECT SEASON.PERIODNUM AS PERIODNUM, ROSTERS.TMID AS TMID, SUM(SNOG) AS SUMSNOG, SUM(SOG) AS SUMSOG, "
              "SUM(POST) AS SUMPOST, SUM(CROSSBAR) AS SUMCROSSBAR, SUM(CK) AS SUMCK, SUM(F) AS SUMF, "
              "SUM(SV) AS SUMSV FROM SEASON INNER JOIN ROSTERS ON SEASON.PLRID = ROSTERS.PLRID "
              "WHERE SEASON.COMPID = ? AND ROSTERS.TMID = ? GROUP BY SEASON.PERIODNUM, ROSTERS.TMID",
              0, {LongValue(m_dwCompID), LongValue(team)});
    for (; !sums.IsEOF(); sums.MoveNext()) {
      using record_fields::GetLong;
      const int32_t period = GetLong(sums, "PERIODNUM");
      // With three periods counted, sums for period 0 or 4 are passed over and written nowhere.
      if (period < 1 || period > periods) continue;
      CVXSocDBPeriodTotRec row(m_dwCompID, period, team);
      row.m_nSNOG = GetLong(sums, "SUMSNOG");
      row.m_nSOG = GetLong(sums, "SUMSOG");
      row.m_nPost = GetLong(sums, "SUMPOST");
      row.m_nCross = GetLong(sums, "SUMCROSSBAR");
      row.m_nCK = GetLong(sums, "SUMCK");
      row.m_nSV = GetLong(sums, "SUMSV");
      row.m_nF = GetLong(sums, "SUMF");
      row.SetRecord();
    }
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}
