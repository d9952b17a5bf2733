/*
 * Maps one goal to its row and lists the goals of a game or scorer. The clock has two forms:
 * SetFields stores it aligned to the column's width, and GetFields strips leading zeros for the
 * member. Code that compares or sorts goals must know which form it holds, since operator==
 * compares the member's text and GetArray sorts by the stored column.
 */
#include "soccer/sport/tables/SocDbGoalRec.h"

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/text/Text.h"
#include "soccer/sport/tables/SocTableRows.h"

using record_fields::LongValue;

namespace {

constexpr char kGoalTime[] = "GOALTIME";

// "05:03" as 5:03 and "00:45" as 0:45.
std::string WithoutLeadingZeros(std::string clock) {
  // "05:03" has its first other character at index 1 and becomes "5:03"; "10:00" has it at 0 and
  // is unchanged. Text made only of zeros finds none and is erased to an empty string.
  const size_t first = clock.find_first_not_of('0');
  clock.erase(0, first == std::string::npos ? clock.size() : first);
  // "00:45" has been cut to ":45" by now, so one zero is put back for the minutes.
  if (!clock.empty() && clock.front() == ':') clock.insert(0, 1, '0');
  return clock;
}

}  // namespace

uint32_t CVXSocDbGoalRec::GetChangeMessage() const { return kChangeSingleStat; }

// The assists are not checked, so an unassisted goal passes.
int CVXSocDbGoalRec::HasRequiredData() const { return m_CompID.IsValid() && m_PlrID.IsValid(); }

platform::CDaoDatabase* CVXSocDbGoalRec::GetDatabaseObject() const { return GTavrixSeasonDBClient::GetSeasonDB(); }

int CVXSocDbGoalRec::GetFields(CTavrixDBRecordset& recordset) {
  using record_fields::GetLong;
  using record_fields::GetULong;
  using record_fields::GetText;
  try {
    m_dwGoalID = GetULong(recordset, "GOALID");
    m_CompID = TCompID(GetULong(recordset, "COMPID"));
    m_PlrID = TPlrID(GetULong(recordset, "PLRID"));
    m_nPeriod = GetLong(recordset, "PERIOD");
    m_Asst1ID = TPlrID(GetULong(recordset, "ASST1ID"));
    m_Asst2ID = TPlrID(GetULong(recordset, "ASST2ID"));
    m_sGoalTime = WithoutLeadingZeros(GetText(recordset, kGoalTime));
    m_sGoalDesc = platform::TrimLeft(GetText(recordset, "GOALDESC"));
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CVXSocDbGoalRec::SetFields(CTavrixDBRecordset& recordset) const {
  try {
    // The width is taken from the open database's own column, so it must be fetched before
    // GOALTIME is fitted below.
    platform::CDaoFieldInfo info;
    recordset.GetFieldInfo(kGoalTime, info);
    recordset.SetFieldValue("COMPID", LongValue(m_CompID.GetValue()));
    recordset.SetFieldValue("PLRID", LongValue(m_PlrID.GetValue()));
    recordset.SetFieldValue("PERIOD", platform::COleVariant(m_nPeriod));
    recordset.SetFieldValue("ASST1ID", LongValue(m_Asst1ID.GetValue()));
    recordset.SetFieldValue("ASST2ID", LongValue(m_Asst2ID.GetValue()));
    // Right alignment keeps the minutes of "5:03" and "10:00" in matching positions, which the
    // text sort on this column in GetArray needs.
    recordset.SetFieldValue(kGoalTime, platform::FitToWidth(platform::Trim(m_sGoalTime),
                                                            static_cast<size_t>(info.m_lSize), false));
    recordset.SetFieldValue("GOALDESC", platform::Trim(m_sGoalDesc));
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

bool CVXSocDbGoalRec::operator==(const CVXSocDbGoalRec& other) const {
  return m_dwGoalID == other.m_dwGoalID && m_CompID == other.m_CompID && m_PlrID == other.m_PlrID &&
         m_nPeriod == other.m_nPeriod && m_Asst1ID == other.m_Asst1ID && m_Asst2ID == other.m_Asst2ID &&
         m_sGoalTime == other.m_sGoalTime && m_sGoalDesc == other.m_sGoalDesc;
}

int CVXSocDbGoalRec::GetArray(std::vector<CVXSocDbGoalRec>& goals, const TCompID& competition, const TPlrID& player) {
  return soc_tables::LoadRows(goals, competition, player, kGoalTime);
}
