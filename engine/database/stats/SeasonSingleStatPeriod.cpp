/*
 * Resolves the period whenever the filter is built, so -1 follows the open game's current period
 * while another number stays fixed.
 */
#include "engine/database/stats/SeasonSingleStatPeriod.h"

#include "engine/database/activecomp/ActiveCompClient.h"

CTavrixDBSeasonSingleStatPeriod::CTavrixDBSeasonSingleStatPeriod(std::string statName, bool perPeriod, int period)
    : CTavrixDBSeasonSingleStat(std::move(statName), perPeriod), m_nPeriod(period) {}

std::string CTavrixDBSeasonSingleStatPeriod::GetBasicFilter() {
  return PeriodFilter(m_nPeriod == -1 ? GTavrixActiveCompClient::GetOpenPeriod() : m_nPeriod);
}
