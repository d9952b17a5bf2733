/*
 * Connects the open game's statistic calls to its recordset. CTavrixDBActiveComp builds a
 * short-lived per-period accessor for each call, and the inherited operations then ask it for the
 * filter and the recordset.
 */
#include "engine/database/stats/SeasonSingleStat.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/records/ChangeCodes.h"

// The open game writes the statistics of its plays through this accessor.
int CTavrixDBActiveComp::AddToStat(const std::string& column, const TPlrID& player, int32_t n) {
  return CTavrixDBSeasonSingleStat(column, 1).AddToStat(player, n);
}

int CTavrixDBActiveComp::SetStat(const std::string& column, const TPlrID& player, int32_t value) {
  return CTavrixDBSeasonSingleStat(column, 1).SetStat(player, value);
}

int CTavrixDBActiveComp::GetHeldStat(const std::string& column, const TPlrID& player, int32_t& value) {
  return CTavrixDBSeasonSingleStat(column, 1).PeekStat(player, value);
}

CTavrixDBSeasonSingleStat::CTavrixDBSeasonSingleStat(std::string statName, int perPeriod,
                                                     const platform::StringArray* keyNames,
                                                     const platform::StringArray* keyValues)
    : ITavrixDBPlrSingleStat(std::move(statName)), m_bPerPeriod(perPeriod) {
  if (keyNames && keyValues) SetPrimaryKey(*keyNames, *keyValues);
}

uint32_t CTavrixDBSeasonSingleStat::GetChangeMessage() const { return kChangeStatRecord; }

std::string CTavrixDBSeasonSingleStat::GetBasicFilter() {
  // Explicit keys win over the period flag, and their filter carries no player id.
  if (HasKeys()) return BuildPrimaryKeyFilter();
  if (!m_bPerPeriod) return "PLRID = %lu";
  // The open period is looked up each time the filter is built, so an accessor that is kept
  // follows a period change.
  return PeriodFilter(GTavrixActiveCompClient::GetOpenPeriod());
}

std::string CTavrixDBSeasonSingleStat::PeriodFilter(int period) {
  return "[PERIODNUM]=" + std::to_string(period) + " and PLRID = %lu";
}

CTavrixDBRecordset& CTavrixDBSeasonSingleStat::GetRecordset() {
  return GTavrixActiveCompClient::GetActiveRecordset(GetStatName());
}

// Returning the same object as GetRecordset makes Write skip its Requery after a set.
CTavrixDBRecordset& CTavrixDBSeasonSingleStat::GetSnapshot() { return GetRecordset(); }
