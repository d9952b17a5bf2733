/*
 * Works out how many characters the game dialog's edits accept. GetGameTextLimits starts from the
 * fixed defaults, reads the column sizes once and replaces the limits: text columns use their size
 * as it is, while ticket and attendance numbers turn bytes into digits. An empty map, from a
 * closed season or a failed read, leaves the defaults.
 */
#include "engine/admin/games/GameTextLimits.h"

#include <vector>

#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/admin/games/GameFull.h"
#include "platform/db/Database.h"
#include "platform/error/Exception.h"
#include "platform/text/Text.h"

std::map<std::string, int32_t> GetCompetitionColumnSizes() {
  std::map<std::string, int32_t> sizes;
  if (!GTavrixSeasonDBClient::IsSeasonOpen()) return sizes;
  try {
    for (const platform::CDaoFieldInfo& column : GTavrixSeasonDBClient::GetSeasonDB()->GetTableFields("COMPETITIONS"))
      sizes[platform::ToUpper(column.m_strName)] = column.m_lSize;
  } catch (const platform::CException&) {
    sizes.clear();  // a season without the table keeps the fixed limits
  }
  return sizes;
}

int NumberTextLimit(int32_t bytes) {
  switch (bytes) {
    case 1: return 2;
    case 2: return 5;
    // Nine digits fit a signed 32-bit number, as 999999999 is below 2147483647; ten digits could
    // exceed it.
    case 4: return 9;
    default: return 10;
  }
}

int ColumnTextLimit(const std::map<std::string, int32_t>& sizes, const std::string& column, int fallback) {
  const auto found = sizes.find(column);
  return found != sizes.end() && found->second > 0 ? found->second : fallback;
}

STavrixGameTextLimits GetGameTextLimits() {
  STavrixGameTextLimits limits;
  const std::map<std::string, int32_t> sizes = GetCompetitionColumnSizes();
  if (sizes.empty()) return limits;
  limits.m_nCity = ColumnTextLimit(sizes, "CITY", limits.m_nCity);
  limits.m_nHomeRecord = ColumnTextLimit(sizes, "HOMERECORD", limits.m_nHomeRecord);
  limits.m_nState = ColumnTextLimit(sizes, "STATE", limits.m_nState);
  limits.m_nVisitorRecord = ColumnTextLimit(sizes, "VISITORRECORD", limits.m_nVisitorRecord);
  limits.m_nPeriods = CTavrixGameFull::IsSport("VXBA")
                          ? 2
                          : ColumnTextLimit(sizes, "NUMPERIODS", limits.m_nPeriods);
  // The fallback 0 matches no case in NumberTextLimit, so a missing column gives 10, the same as
  // the default.
  limits.m_nTicketsSold = NumberTextLimit(ColumnTextLimit(sizes, "TICKETSSOLD", 0));
  limits.m_nAttendance = NumberTextLimit(ColumnTextLimit(sizes, "ATTENDANCE", 0));
  return limits;
}
