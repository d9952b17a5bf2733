/*
 * Loads, stores, compares and prints one player of the season database. A single table pairs the
 * text columns with their members, and reading, writing, equality and the XML element all walk it,
 * so a column added there reaches all four at once. Ids, flags and the batting and throwing
 * columns are handled separately. Reading shows its errors and returns 0, while writing lets them
 * reach the caller.
 */
#include "engine/database/teams/PlayerRec.h"

#include <tuple>
#include <utility>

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

// Both 0 and the all-ones value mean that no id is set.
bool IsValidId(uint32_t id) { return id != 0 && id != 0xFFFFFFFFu; }

// The text columns every edition has, with their fields, in the order the row
// is read and written and the XML element lists them.
constexpr std::pair<const char*, std::string CTavrixDBPlayerRec::*> kTexts[] = {
    {"NUMBER", &CTavrixDBPlayerRec::m_sNumber},       {"FIRSTNAME", &CTavrixDBPlayerRec::m_sFirstName},
    {"LASTNAME", &CTavrixDBPlayerRec::m_sLastName},   {"POSITION", &CTavrixDBPlayerRec::m_sPosition},
    {"HOMETOWN", &CTavrixDBPlayerRec::m_sHometown},   {"HEIGHT", &CTavrixDBPlayerRec::m_sHeight},
    {"WEIGHT", &CTavrixDBPlayerRec::m_sWeight},       {"YEAR", &CTavrixDBPlayerRec::m_sYear},
    {"TEAMCODE", &CTavrixDBPlayerRec::m_sTeamCode},   {"PLRCODE", &CTavrixDBPlayerRec::m_sPlrCode},
    {"MISCLINE1", &CTavrixDBPlayerRec::m_sMiscLine1}, {"MISCLINE2", &CTavrixDBPlayerRec::m_sMiscLine2},
    {"MISCLINE3", &CTavrixDBPlayerRec::m_sMiscLine3}, {"MISCLINE4", &CTavrixDBPlayerRec::m_sMiscLine4},
};

// ` NAME="value"` with the value escaped.
std::string XmlAttribute(const char* name, const std::string& value) {
  // The escaped text is a temporary that lives until the end of this statement, long enough for
  // Format to read it.
  return Format(" %s=\"%s\"", name, record_xml::Escape(value).c_str());
}

}  // namespace

CTavrixDBPlayerRec::CTavrixDBPlayerRec(uint32_t plrid) : m_ulPlrID(plrid) {}

uint32_t CTavrixDBPlayerRec::GetChangeMessage() const { return kChangePlayer; }

platform::CDaoDatabase* CTavrixDBPlayerRec::GetDatabaseObject() const { return GTavrixSeasonDBClient::GetSeasonDB(); }

int CTavrixDBPlayerRec::HasRequiredData() const {
  // One of the three is enough: a record with only a team already counts as filled.
  return m_sNumber.empty() && m_sLastName.empty() && m_lTmID == 0 ? 0 : 1;
}

// The assignment keeps the straight-read flag.
void CTavrixDBPlayerRec::Reset() { *this = CTavrixDBPlayerRec(); }

int CTavrixDBPlayerRec::GetFields(CTavrixDBRecordset& recordset) {
  try {
    m_ulPlrID = GetULong(recordset, "PLRID");
    m_lTmID = GetLong(recordset, "TMID");
    m_bPlrActive = GetFlag(recordset, "PLRACTIVE");
    m_lLeagueID = GetLong(recordset, "LEAGUEID");
    for (const auto& [column, field] : kTexts) this->*field = GetText(recordset, column);
    return 1;
  } catch (const platform::CException& error) {
    // This error number means that the row lacks a column. Report is told not to update the
    // schema, so the user is only asked to restart.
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
  // PLRID is not among the columns written here.
  recordset.SetFieldValue("TMID", platform::COleVariant(m_lTmID));
  recordset.SetFieldValue("PLRACTIVE", platform::COleVariant(static_cast<int32_t>(m_bPlrActive)));
  recordset.SetFieldValue("LEAGUEID", platform::COleVariant(m_lLeagueID));
  for (const auto& [column, field] : kTexts) {
    const std::string& text = this->*field;
    // A jersey number shorter than two characters gets a leading space: "7" is stored as " 7" and
    // an empty one as " ", while "12" stays as it is. The member itself is not changed.
    recordset.SetFieldValue(column, field == &CTavrixDBPlayerRec::m_sNumber && text.size() <= 1 ? " " + text : text);
  }
  // These two columns are not in every table, so each is written only where it exists.
  if (recordset.FieldExists("BATS")) recordset.SetFieldValue("BATS", m_sBats);
  if (recordset.FieldExists("THROWS")) recordset.SetFieldValue("THROWS", m_sThrows);
  return 1;
}

// Compares the content only: PLRID and TMID are left out, so the same player under two ids or in
// two teams is equal.
int CTavrixDBPlayerRec::operator==(const CTavrixDBPlayerRec& other) const {
  for (const auto& [column, field] : kTexts) {
    if (this->*field != other.*field) return 0;
  }
  const auto rest = [](const CTavrixDBPlayerRec& r) {
    // std::tie holds references into the records, which both outlive the comparison.
    return std::tie(r.m_bPlrActive, r.m_lLeagueID, r.m_sBats, r.m_sThrows);
  };
  return rest(*this) == rest(other) ? 1 : 0;
}

int CTavrixDBPlayerRec::IsTeamPlayer() const {
  // Both parts have to match, so a player who only wears the team jersey text is not taken for the
  // team.
  return m_sNumber == TJerseyNumber::kTeamJersey && m_sLastName == kTeamLastName ? 1 : 0;
}

int CTavrixDBPlayerRec::IsSimilar(const CTavrixDBPlayerRec& other, int compareNumber, int compareIds) const {
  if (!platform::EqualsNoCase(m_sLastName, other.m_sLastName)) return 0;
  if (!platform::EqualsNoCase(m_sFirstName, other.m_sFirstName)) return 0;
  if (compareNumber && !platform::EqualsNoCase(m_sNumber, other.m_sNumber)) return 0;
  // Ids rule out a match only when both are valid and differ: 12 and 15 are not similar, but 0 and
  // 12 still can be.
  if (compareIds && IsValidId(m_ulPlrID) && IsValidId(other.m_ulPlrID) && m_ulPlrID != other.m_ulPlrID) return 0;
  return 1;
}

std::string CTavrixDBPlayerRec::GetFullName(bool lastNameFirst) const {
  // Without an id the name is empty, even when the name members are filled.
  if (m_ulPlrID == 0) return {};
  if (lastNameFirst) {
    // Trimming serves only the test for a blank name, which avoids a dangling comma; the names are
    // returned untrimmed.
    return platform::TrimRight(m_sFirstName).empty() ? m_sLastName : m_sLastName + ", " + m_sFirstName;
  }
  return platform::TrimRight(m_sLastName).empty() ? m_sFirstName : m_sFirstName + " " + m_sLastName;
}

std::string CTavrixDBPlayerRec::GetCheckName() const {
  std::string name = GetFullName(true);
  // Only spaces are removed, so the comma stays: "Lee, Ann" becomes "LEE,ANN". A record with id 0
  // gives an empty text.
  platform::ReplaceAll(name, " ", "");
  return platform::ToUpper(name);
}

std::string CTavrixDBPlayerRec::GetXmlString(int close) const {
  // The casts match %u, so a negative id would print as a large number: -1 as 4294967295.
  std::string xml = Format("<PLAYER PLRID=\"%u\" TMID=\"%u\" LEAGUEID=\"%u\" ", m_ulPlrID,
                           static_cast<uint32_t>(m_lTmID), static_cast<uint32_t>(m_lLeagueID));
  if (GTavrixNameGenerator::GetSportCode() == "BA") {
    xml += XmlAttribute("BATS", m_sBats) + XmlAttribute("THROWS", m_sThrows) + " ";
  }
  for (const auto& [column, field] : kTexts) xml += XmlAttribute(column, this->*field);
  // With close the element ends in "/>"; without it the element stays open, and the caller has to
  // write the end tag.
  return xml + " " + (close ? "/" : " ") + ">";
}
