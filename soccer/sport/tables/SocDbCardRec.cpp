/*
 * Maps one card to its row and lists the cards of a game or player. SetFields pads the clock on
 * the way out, while GetFields takes the stored text as it is, so the member can differ before and
 * after a round trip. The sort in GetArray relies on that padding.
 */
#include "soccer/sport/tables/SocDbCardRec.h"

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "soccer/sport/tables/SocTableRows.h"

namespace {

// Length of a clock with two-digit minutes, such as "12:34".
constexpr size_t kClockWidth = 5;

}  // namespace

using record_fields::LongValue;

uint32_t CVXSocDbCardRec::GetChangeMessage() const { return kChangeSingleStat; }

int CVXSocDbCardRec::HasRequiredData() const { return m_CompID.IsValid() && m_PlrID.IsValid(); }

platform::CDaoDatabase* CVXSocDbCardRec::GetDatabaseObject() const { return GTavrixSeasonDBClient::GetSeasonDB(); }

int CVXSocDbCardRec::GetFields(CTavrixDBRecordset& recordset) {
  using record_fields::GetLong;
  using record_fields::GetULong;
  using record_fields::GetText;
  try {
    // The auto-number is read here but not set in SetFields, which writes only the other columns.
    m_dwCardID = GetULong(recordset, "CARDID");
    m_CompID = TCompID(GetULong(recordset, "COMPID"));
    m_PlrID = TPlrID(GetULong(recordset, "PLRID"));
    m_nPeriod = GetLong(recordset, "PERIOD");
    m_sCardTime = GetText(recordset, "CARDTIME");
    m_nCardType = GetLong(recordset, "CARDTYPE");
    m_sCardDesc = GetText(recordset, "CARDDESC");
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CVXSocDbCardRec::SetFields(CTavrixDBRecordset& recordset) const {
  try {
    std::string clock = m_sCardTime;
    // "5:03" has four characters, so one zero goes in front. As text, "5:03" would sort after
    // "10:00", whereas "05:03" sorts before it. The padding is done on a copy because the record
    // is const here, and a clock of five or more characters is left alone.
    if (clock.size() < kClockWidth) clock.insert(0, kClockWidth - clock.size(), '0');
    recordset.SetFieldValue("COMPID", LongValue(m_CompID.GetValue()));
    recordset.SetFieldValue("PLRID", LongValue(m_PlrID.GetValue()));
    recordset.SetFieldValue("PERIOD", platform::COleVariant(m_nPeriod));
    recordset.SetFieldValue("CARDTIME", clock);
    recordset.SetFieldValue("CARDTYPE", platform::COleVariant(m_nCardType));
    recordset.SetFieldValue("CARDDESC", m_sCardDesc);
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

// Compares the clocks as text, so "5:03" and "05:03" make two cards unequal.
bool CVXSocDbCardRec::operator==(const CVXSocDbCardRec& other) const {
  return m_dwCardID == other.m_dwCardID && m_CompID == other.m_CompID && m_PlrID == other.m_PlrID &&
         m_nPeriod == other.m_nPeriod && m_sCardTime == other.m_sCardTime && m_nCardType == other.m_nCardType &&
         m_sCardDesc == other.m_sCardDesc;
}

int CVXSocDbCardRec::GetArray(std::vector<CVXSocDbCardRec>& cards, const TCompID& competition, const TPlrID& player) {
  return soc_tables::LoadRows(cards, competition, player, "CARDTIME");
}
