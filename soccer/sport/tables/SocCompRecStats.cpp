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
#include "soccer/sport/tables/SocTableRows.h"

using soc_tables::Long;

namespace {

constexpr char kNumberOfPeriods[] = "NumberOfPeriods";
constexpr int kDefaultPeriods = 2;

// The tables whose rows of a game belong to one team's players.
constexpr const char* kPlayerTables[] = {"CARDS", "GOALS"};
constexpr char kTeamPlayers[] = " AND PLRID IN (SELECT PLRID FROM ROSTERS WHERE TMID = ?)";

}  // namespace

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

int CVXSocCompRec::AddPeriodRecs() {
  const int32_t periods = PeriodCount(1);
  for (int32_t period = 1; period <= periods; ++period) {
    for (const uint32_t team : {m_dwH_TMID, m_dwV_TMID}) {
      CTavrixDBPeriodRec row(m_dwCompID, team, period, 0);
      if (!row.GetRecord()) row.AddRecord();
    }
  }
  return 1;
}

int CVXSocCompRec::AddPeriodTotalRecs() {
  const int32_t periods = PeriodCount(1);
  int result = 1;
  for (int32_t period = 1; period <= periods; ++period) {
    for (const uint32_t team : {m_dwH_TMID, m_dwV_TMID}) {
      CVXSocDBPeriodTotRec row(m_dwCompID, period, team);
      if (!row.GetRecord()) result = row.AddRecord() && result;
    }
  }
  return result;
}

int CVXSocCompRec::DeletePeriodTotalRecs() {
  const int32_t periods = PeriodCount(0);
  int result = 1;
  for (int32_t period = 1; period <= periods; ++period) {
    for (const uint32_t team : {m_dwH_TMID, m_dwV_TMID}) {
      CVXSocDBPeriodTotRec row(m_dwCompID, period, team);
      result = row.DeleteRecord() && result;
    }
  }
  return result;
}

int CVXSocCompRec::DeleteStats() {
  if (!CTavrixDBCompStatsRec::DeleteStats()) return 0;
  int result = GetRecord();
  if (result) {
    m_nNumPeriods = 0;
    result = SetRecord();
  }
  const platform::COleVariant game = Long(m_dwCompID);
  for (const char* table : {"PERIODTOTALS", "CARDS", "GOALS"})
    result = Execute(std::string("DELETE FROM ") + table + " WHERE COMPID = ?", {game}) && result;
  if (!ITavrixDBBase::GetRebuildFlag()) result = Execute("DELETE FROM SHOOTOUT WHERE COMPID = ?", {game}) && result;
  return result;
}

int CVXSocCompRec::OneTeamsStatsDelete(uint32_t team) {
  const platform::COleVariant game = Long(m_dwCompID);
  const platform::COleVariant tmid = Long(team);
  int result = CTavrixDBCompStatsRec::OneTeamsStatsDelete(team);
  result = Execute("DELETE FROM PERIODTOTALS WHERE COMPID = ? AND TMID = ?", {game, tmid}) && result;
  for (const char* table : kPlayerTables)
    result = Execute(std::string("DELETE FROM ") + table + " WHERE COMPID = ?" + kTeamPlayers, {game, tmid}) && result;
  return result;
}

int CVXSocCompRec::OneTeamsStatsMove(uint32_t team, uint32_t target) {
  const platform::COleVariant game = Long(m_dwCompID);
  const platform::COleVariant tmid = Long(team);
  const platform::COleVariant other = Long(target);
  int result = CTavrixDBCompStatsRec::OneTeamsStatsMove(team, target);
  result = Execute("UPDATE PERIODTOTALS SET COMPID = ? WHERE COMPID = ? AND TMID = ?", {other, game, tmid}) && result;
  for (const char* table : kPlayerTables) {
    result = Execute(std::string("UPDATE ") + table + " SET COMPID = ? WHERE COMPID = ?" + kTeamPlayers,
                     {other, game, tmid}) &&
             result;
  }
  return result;
}

int CVXSocCompRec::DeleteStatsBeyond(uint32_t period) {
  if (!CTavrixDBCompStatsRec::DeleteStatsBeyond(period)) return 0;
  return Execute("DELETE FROM PERIODTOTALS WHERE COMPID = ? AND PERIODNUM > ?", {Long(m_dwCompID), Long(period)});
}

int CVXSocCompRec::CheckCompHasStatsBeyond(uint32_t period) {
  if (CTavrixDBCompStatsRec::CheckCompHasStatsBeyond(period)) return 1;
  try {
    CTavrixDBRecordset recordset(GTavrixSeasonDBClient::GetSeasonDB());
    recordset.Open(platform::dbOpenSnapshot,
                   "SELECT COUNT(*) AS ROWSBEYOND FROM PERIODTOTALS WHERE COMPID = ? AND PERIODNUM > ?", 0,
                   {Long(m_dwCompID), Long(period)});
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

int CVXSocCompRec::WriteTeamTotals(uint32_t team, int32_t periods) {
  try {
    CTavrixDBRecordset sums(GTavrixSeasonDBClient::GetSeasonDB());
    sums.Open(platform::dbOpenSnapshot,
              "SELECT SEASON.PERIODNUM AS PERIODNUM, ROSTERS.TMID AS TMID, SUM(SNOG) AS SUMSNOG, SUM(SOG) AS SUMSOG, "
              "SUM(POST) AS SUMPOST, SUM(CROSSBAR) AS SUMCROSSBAR, SUM(CK) AS SUMCK, SUM(F) AS SUMF, "
              "SUM(SV) AS SUMSV FROM SEASON INNER JOIN ROSTERS ON SEASON.PLRID = ROSTERS.PLRID "
              "WHERE SEASON.COMPID = ? AND ROSTERS.TMID = ? GROUP BY SEASON.PERIODNUM, ROSTERS.TMID",
              0, {Long(m_dwCompID), Long(team)});
    for (; !sums.IsEOF(); sums.MoveNext()) {
      using record_fields::GetLong;
      const int32_t period = GetLong(sums, "PERIODNUM");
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
