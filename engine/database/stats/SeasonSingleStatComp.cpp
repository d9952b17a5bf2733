/*
 * Builds a grouped filter text for the player of the last operation in one competition.
 */
#include "engine/database/stats/SeasonSingleStatComp.h"

#include "engine/database/activecomp/ActiveCompClient.h"

CTavrixDBSeasonSingleStatComp::CTavrixDBSeasonSingleStatComp(std::string statName, bool perPeriod,
                                                             TCompID competition)
    : CTavrixDBSeasonSingleStat(std::move(statName), perPeriod), m_compid(competition) {}

std::string CTavrixDBSeasonSingleStatComp::GetFilter() {
  const uint32_t competition =
      m_compid.IsValid() ? m_compid.GetValue() : GTavrixActiveCompClient::GetOpenCompIDValue();
  // Competition 12 and player 7 give "[COMPID]=12 AND PLRID = 7 GROUP BY PLRID"; the space after
  // %lu separates the id from GROUP.
  return "[COMPID]=" + std::to_string(competition) + " AND " +
         FormatFilter("PLRID = %lu ", GetPlayer().GetValue()) +
         "GROUP BY PLRID";
}
