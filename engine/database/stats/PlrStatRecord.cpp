/*
 * Builds the SELECT and filter texts for a player's statistics, with the sign of m_nPeriod
 * choosing between the plain and the grouped form in both, so the two texts match.
 */
#include "engine/database/stats/PlrStatRecord.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/records/ChangeCodes.h"

uint32_t CTavrixDBPlrStatRecord::GetChangeMessage() const { return kChangeStatRecord; }

std::string CTavrixDBPlrStatRecord::GetSuperKeyFilter() const {
  const uint32_t competition = m_compid.IsValid() ? m_compid.GetValue() : GTavrixActiveCompClient::GetOpenCompIDValue();
  std::string filter = std::string(TCompID::kDBField) + " = " + std::to_string(competition);
  // No period condition, so the group spans the periods: player 7 in competition 12 gives "PLRID =
  // 7 and COMPID = 12 GROUP BY PLRID".
  if (m_nPeriod < 0) return filter + " GROUP BY " + TPlrID::kDBField;
  const int period = m_nPeriod == 0 ? GTavrixActiveCompClient::GetOpenPeriod() : m_nPeriod;
  return filter + " and PERIODNUM=" + std::to_string(period);
}

std::string CTavrixDBPlrStatRecord::GetFilterString() const {
  return std::string(TPlrID::kDBField) + " = " + std::to_string(m_plrid.GetValue()) + " and " + GetSuperKeyFilter();
}

std::string CTavrixDBPlrStatRecord::GetFormatString() const {
  return (m_nPeriod < 0 ? GetGroupFormatString() : GetBasicFormatString()) + " SEASON";
}
