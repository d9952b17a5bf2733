#include "engine/database/teams/PlayerRec.h"

#include <tuple>

#include "engine/database/records/ChangeCodes.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/OutdatedSeason.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/database/teams/RecordXml.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/types/JerseyNumber.h"
#include "platform/db/DaoError.h"
#include "platform/ui/Prompt.h"

using platform::Format;
using namespace record_fields;

namespace {

bool IsValidId(uint32_t id) { return id != 0 && id != 0xFFFFFFFFu; }

// ` NAME="value"` with the value escaped.
std::string XmlAttribute(const char* name, const std::string& value) {
  return Format(" %s=\"%s\"", name, record_xml::Escape(value).c_str());
}

}  // namespace

CTavrixDBPlayerRec::CTavrixDBPlayerRec(uint32_t plrid) : m_ulPlrID(plrid) {}

CTavrixDBPlayerRec& CTavrixDBPlayerRec::operator=(const CTavrixDBPlayerRec& other) {
  const int straight = m_bStraightDb;
  ITavrixDBAutoNumberRecord::operator=(other);
  m_bPlrActive = other.m_bPlrActive;
  m_sNumber = other.m_sNumber;
  m_sFirstName = other.m_sFirstName;
  m_sLastName = other.m_sLastName;
  m_sPosition = other.m_sPosition;
  m_sHometown = other.m_sHometown;
  m_sHeight = other.m_sHeight;
  m_sWeight = other.m_sWeight;
  m_sYear = other.m_sYear;
  m_sMiscLine1 = other.m_sMiscLine1;
  m_sMiscLine2 = other.m_sMiscLine2;
  m_sMiscLine3 = other.m_sMiscLine3;
  m_sMiscLine4 = other.m_sMiscLine4;
  m_sBats = other.m_sBats;
  m_sThrows = other.m_sThrows;
  m_sTeamCode = other.m_sTeamCode;
  m_lLeagueID = other.m_lLeagueID;
  m_sPlrCode = other.m_sPlrCode;
  m_lTmID = other.m_lTmID;
  m_ulPlrID = other.m_ulPlrID;
  m_bStraightDb = straight;
  return *this;
}

uint32_t CTavrixDBPlayerRec::GetChangeMessage() const { return kChangePlayer; }

platform::CDaoDatabase* CTavrixDBPlayerRec::GetDatabaseObject() const { return GTavrixSeasonDBClient::GetSeasonDB(); }

int CTavrixDBPlayerRec::HasRequiredData() const {
  return m_sNumber.empty() && m_sLastName.empty() && m_lTmID == 0 ? 0 : 1;
}

// The assignment keeps the straight-read flag.
void CTavrixDBPlayerRec::Reset() { *this = CTavrixDBPlayerRec(); }

int CTavrixDBPlayerRec::GetFields(CTavrixDBRecordset& recordset) {
  try {
    m_ulPlrID = static_cast<uint32_t>(GetLong(recordset, "PLRID"));
    m_lTmID = GetLong(recordset, "TMID");
    m_bPlrActive = GetFlag(recordset, "PLRACTIVE");
    m_sNumber = GetText(recordset, "NUMBER");
    m_sFirstName = GetText(recordset, "FIRSTNAME");
    m_sLastName = GetText(recordset, "LASTNAME");
    m_sPosition = GetText(recordset, "POSITION");
    m_sHometown = GetText(recordset, "HOMETOWN");
    m_sHeight = GetText(recordset, "HEIGHT");
    m_sWeight = GetText(recordset, "WEIGHT");
    m_sYear = GetText(recordset, "YEAR");
    m_sTeamCode = GetText(recordset, "TEAMCODE");
    m_lLeagueID = GetLong(recordset, "LEAGUEID");
    m_sPlrCode = GetText(recordset, "PLRCODE");
    m_sMiscLine1 = GetText(recordset, "MISCLINE1");
    m_sMiscLine2 = GetText(recordset, "MISCLINE2");
    m_sMiscLine3 = GetText(recordset, "MISCLINE3");
    m_sMiscLine4 = GetText(recordset, "MISCLINE4");
    return 1;
  } catch (const platform::CException& error) {
    if (platform::IsDaoError(error, platform::kDaoItemNotFound)) {
      platform::ShowMessage("how did we get to this line of code...player rec...item not found");
      outdated_season::Report(0, 0);
    } else {
      ShowExceptionMessage(error);
    }
    return 0;
  }
}

int CTavrixDBPlayerRec::SetFields(CTavrixDBRecordset& recordset) const {
  recordset.SetFieldValue("TMID", platform::COleVariant(m_lTmID));
  recordset.SetFieldValue("PLRACTIVE", platform::COleVariant(static_cast<int32_t>(m_bPlrActive)));
  recordset.SetFieldValue("NUMBER", m_sNumber.size() <= 1 ? " " + m_sNumber : m_sNumber);
  recordset.SetFieldValue("FIRSTNAME", m_sFirstName);
  recordset.SetFieldValue("LASTNAME", m_sLastName);
  recordset.SetFieldValue("POSITION", m_sPosition);
  recordset.SetFieldValue("HOMETOWN", m_sHometown);
  recordset.SetFieldValue("HEIGHT", m_sHeight);
  recordset.SetFieldValue("WEIGHT", m_sWeight);
  recordset.SetFieldValue("YEAR", m_sYear);
  recordset.SetFieldValue("TEAMCODE", m_sTeamCode);
  recordset.SetFieldValue("LEAGUEID", platform::COleVariant(m_lLeagueID));
  recordset.SetFieldValue("PLRCODE", m_sPlrCode);
  recordset.SetFieldValue("MISCLINE1", m_sMiscLine1);
  recordset.SetFieldValue("MISCLINE2", m_sMiscLine2);
  recordset.SetFieldValue("MISCLINE3", m_sMiscLine3);
  recordset.SetFieldValue("MISCLINE4", m_sMiscLine4);
  if (recordset.FieldExists("BATS")) recordset.SetFieldValue("BATS", m_sBats);
  if (recordset.FieldExists("THROWS")) recordset.SetFieldValue("THROWS", m_sThrows);
  return 1;
}

int CTavrixDBPlayerRec::operator==(const CTavrixDBPlayerRec& other) const {
  const auto fields = [](const CTavrixDBPlayerRec& r) {
    return std::tie(r.m_sNumber, r.m_sFirstName, r.m_sLastName, r.m_sHometown, r.m_sHeight, r.m_sWeight, r.m_sYear,
                    r.m_sPlrCode, r.m_sTeamCode, r.m_sPosition, r.m_sMiscLine1, r.m_sMiscLine2, r.m_sMiscLine3,
                    r.m_sMiscLine4, r.m_bPlrActive, r.m_lLeagueID, r.m_sBats, r.m_sThrows);
  };
  return fields(*this) == fields(other) ? 1 : 0;
}

int CTavrixDBPlayerRec::IsTeamPlayer() const {
  return m_sNumber == TJerseyNumber::kTeamJersey && m_sLastName == kTeamLastName ? 1 : 0;
}

int CTavrixDBPlayerRec::IsSimilar(const CTavrixDBPlayerRec& other, int compareNumber, int compareIds) const {
  if (!platform::EqualsNoCase(m_sLastName, other.m_sLastName)) return 0;
  if (!platform::EqualsNoCase(m_sFirstName, other.m_sFirstName)) return 0;
  if (compareNumber && !platform::EqualsNoCase(m_sNumber, other.m_sNumber)) return 0;
  if (compareIds && IsValidId(m_ulPlrID) && IsValidId(other.m_ulPlrID) && m_ulPlrID != other.m_ulPlrID) return 0;
  return 1;
}

std::string CTavrixDBPlayerRec::GetFullName(bool lastNameFirst) const {
  if (m_ulPlrID == 0) return {};
  if (lastNameFirst) {
    return platform::TrimRight(m_sFirstName).empty() ? m_sLastName : m_sLastName + ", " + m_sFirstName;
  }
  return platform::TrimRight(m_sLastName).empty() ? m_sFirstName : m_sFirstName + " " + m_sLastName;
}

std::string CTavrixDBPlayerRec::GetCheckName() const {
  std::string name = GetFullName(true);
  platform::ReplaceAll(name, " ", "");
  return platform::ToUpper(name);
}

std::string CTavrixDBPlayerRec::GetXmlString(int close) const {
  std::string xml = Format("<PLAYER PLRID=\"%u\" TMID=\"%u\" LEAGUEID=\"%u\" ", m_ulPlrID,
                           static_cast<uint32_t>(m_lTmID), static_cast<uint32_t>(m_lLeagueID));
  if (GTavrixNameGenerator::GetSportCode() == "BA") {
    xml += XmlAttribute("BATS", m_sBats) + XmlAttribute("THROWS", m_sThrows) + " ";
  }
  const std::pair<const char*, const std::string*> texts[] = {
      {"NUMBER", &m_sNumber},         {"FIRSTNAME", &m_sFirstName},   {"LASTNAME", &m_sLastName},
      {"POSITION", &m_sPosition},     {"HOMETOWN", &m_sHometown},     {"HEIGHT", &m_sHeight},
      {"WEIGHT", &m_sWeight},         {"YEAR", &m_sYear},             {"TEAMCODE", &m_sTeamCode},
      {"PLRCODE", &m_sPlrCode},       {"MISCLINE1", &m_sMiscLine1},   {"MISCLINE2", &m_sMiscLine2},
      {"MISCLINE3", &m_sMiscLine3},   {"MISCLINE4", &m_sMiscLine4},
  };
  for (const auto& [name, value] : texts) xml += XmlAttribute(name, *value);
  return xml + " " + (close ? "/" : " ") + ">";
}
