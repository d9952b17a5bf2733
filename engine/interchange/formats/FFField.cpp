/*
 * Describes one field of a format definition and turns a database row into that field's text.
 * InitField has to run first: it reads the width, the ID and, for a custom field, the value table.
 * PutField then picks the source by the ID, fetches columns through ColumnText, translates an
 * ordinary column through the table and fits the result to the width. Both translation directions
 * share Translate and differ only in which side of the table they search.
 */
#include "engine/interchange/formats/FFField.h"

#include <cmath>

#include "engine/database/records/DBGenericRecordset.h"
#include "engine/foundation/values/OleVariant.h"
#include "engine/interchange/formats/FF.h"
#include "engine/interchange/formats/FFSection.h"
#include "platform/settings/IniFile.h"
#include "platform/variant/OleDateTime.h"

namespace {

constexpr size_t kMaxKeyChars = 255;

// The column's value as a format writes it; "" when the row lacks it.
std::string ColumnText(CTavrixDBGenericRecordset& rows, const std::string& column) {
  if (!rows.FieldExists(column)) return {};
  platform::COleVariant value;
  rows.GetFieldValue(column, value);
  switch (value.vt) {
    case platform::VT_DATE: {
      // The parts are printed without leading zeros, so a time of 9:05:00 comes out as 9:5:0.
      const platform::COleDateTime date(value.GetDate());
      return platform::Format("%d/%d/%d %d:%d:%d", date.GetMonth(), date.GetDay(), date.GetYear(), date.GetHour(),
                              date.GetMinute(), date.GetSecond());
    }
    case platform::VT_UI1:
      return std::to_string(value.GetUI1());
    case platform::VT_BOOL:
      // True is written as -1, the value OLE Automation uses for it.
      return value.GetBool() ? "-1" : "0";
    case platform::VT_R4:
    case platform::VT_R8:
      // Fractions are lost: llround rounds halves away from zero, so 2.5 gives "3" and -2.5 gives
      // "-3".
      return std::to_string(std::llround(value.vt == platform::VT_R4 ? value.GetR4() : value.GetR8()));
    default:
      return CTavrixOleVariant(value).GetValueAsString(0, 0);
  }
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// "%2.2d" of the year, bats and throws bits.
std::string BaseballBitmap(CTavrixDBGenericRecordset& rows) {
  const std::string year = platform::ToUpper(ColumnText(rows, "YEAR"));
  int bits = 0;
  // The first match wins and sets a single year bit; a year that matches none leaves 0.
  if (Contains(year, "SR") || Contains(year, "SE") || Contains(year, "12")) bits = 0x40;
  else if (Contains(year, "JR") || Contains(year, "JU") || Contains(year, "11")) bits = 0x20;
  else if (Contains(year, "SO") || Contains(year, "10")) bits = 0x10;
  else if (Contains(year, "FR") || Contains(year, "9")) bits = 0x08;
  const std::string bats = ColumnText(rows, "BATS");
  if (bats == "SW") bits |= 0x04;
  if (bats == "L") bits |= 0x01;
  else bits &= ~0x03;
  if (ColumnText(rows, "THROWS") == "L") bits |= 0x02;
  else bits &= ~0x02;
  // The bits are printed in decimal, not hex: a junior with BATS "L" and THROWS "L" gives 32 + 1 +
  // 2 = "35", and a row with none of these gives "00".
  return platform::Format("%2.2d", bits);
}

}  // namespace

CTavrixFFField::CTavrixFFField(int32_t fieldNum, CTavrixFFSection* section)
    : m_nFieldNum(fieldNum), m_pSection(section) {}

std::string CTavrixFFField::GetFieldSectionName() const {
  // A field without a section counts as section 0, so field 7 alone reads "FILE SEC 000 FIELD
  // 0007".
  return platform::Format("FILE SEC %3.3d FIELD %4.4d", m_pSection ? m_pSection->GetSectionNum() : 0, m_nFieldNum);
}

int CTavrixFFField::InitField(const std::string& definitionPath) {
  const platform::IniFile definition(definitionPath);
  const std::string name = GetFieldSectionName();
  m_nLength = definition.GetInt(name, "len", 0);
  m_sID = definition.GetString(name, "ID", "", kMaxKeyChars);
  if (platform::CompareNoCase(m_sID, "SKIP") == 0) m_sDefault = definition.GetString(name, "default", "", kMaxKeyChars);
  const std::string custom = definition.GetString(name, "custom", "", kMaxKeyChars);
  // The word is matched without regard to case, and an unknown one counts as no custom handling.
  m_nCustom = platform::CompareNoCase(custom, "FIND") == 0    ? kCustomFind
              : platform::CompareNoCase(custom, "MATCH") == 0 ? kCustomMatch
              : platform::CompareNoCase(custom, "WORD") == 0  ? kCustomWord
                                                              : kCustomNone;
  // Cleared before the early return, so a second InitField neither keeps nor extends the pairs of
  // the first.
  m_aDBValues.clear();
  m_aFileValues.clear();
  m_nNumValues = 0;
  if (m_nCustom == kCustomNone) return 1;
  // The value table sits in a section named by the field's ID, so fields with the same ID share
  // one table.
  m_nNumValues = definition.GetInt(m_sID, "num values", 0);
  // Checked before the loop so that an excessive count reads no pairs; a count of 0 or less passes
  // and leaves the table empty.
  if (m_nNumValues > CTavrixFF::kMaxDefinitionCount) return 0;
  for (int32_t pair = 1; pair <= m_nNumValues; ++pair) {
    m_aDBValues.push_back(definition.GetString(m_sID, platform::Format("db%3.3d", pair), "", kMaxKeyChars));
    m_aFileValues.push_back(definition.GetString(m_sID, platform::Format("file%3.3d", pair), "", kMaxKeyChars));
  }
  m_sDBDefault = definition.GetString(m_sID, "dbdefault", "", kMaxKeyChars);
  m_sFileDefault = definition.GetString(m_sID, "filedefault", "", kMaxKeyChars);
  return 1;
}

std::string CTavrixFFField::Translate(const std::string& value, const platform::StringArray& from,
                                      const platform::StringArray& to, const std::string& fallback) const {
  // FIND looks for the table's text inside the value. Only the value is put in capitals, so the
  // table's text matches only if it is in capitals too. Pairs are tried in order: with "S" before
  // "SR", the value "SR" takes the result of "S".
  if (m_nCustom == kCustomFind) {
    const std::string upper = platform::ToUpper(value);
    for (size_t pair = 0; pair < from.size() && pair < to.size(); ++pair)
      if (upper.find(from[pair]) != std::string::npos) return to[pair];
    return fallback;
  }
  // MATCH compares the whole value without regard to case, and again the first equal pair wins.
  if (m_nCustom == kCustomMatch) {
    for (size_t pair = 0; pair < from.size() && pair < to.size(); ++pair)
      if (platform::CompareNoCase(value, from[pair]) == 0) return to[pair];
    return fallback;
  }
  // WORD fields and those without custom handling keep their value unchanged.
  return value;
}

std::string CTavrixFFField::CustomFieldFileToDB(const std::string& value) const {
  return Translate(value, m_aFileValues, m_aDBValues, m_sDBDefault);
}

std::string CTavrixFFField::CustomFieldDBToFile(const std::string& value) const {
  return Translate(value, m_aDBValues, m_aFileValues, m_sFileDefault);
}

int CTavrixFFField::IsCompetition(CTavrixDBGenericRecordset& rows) const {
  return ColumnText(rows, "V_TMID") == "VISITOR TEAM" && ColumnText(rows, "H_TMID") == "HOME TEAM" ? 1 : 0;
}

int CTavrixFFField::IsTeamPlayer(CTavrixDBGenericRecordset& rows) {
  return ColumnText(rows, "NUMBER") == "TM" && ColumnText(rows, "LASTNAME") == "TEAM" ? 1 : 0;
}

// The order of the cases matters: the team player test comes before the name cases, so on that row
// any field with LAST in its ID prints the section's team player ID in place of "TEAM". A column
// the row lacks leaves the text empty, and the width step at the end still pads it, which keeps
// fixed columns aligned.
std::string CTavrixFFField::PutField(CTavrixDBGenericRecordset& rows) const {
  const bool hasLast = Contains(m_sID, "LAST");
  const bool hasFirst = Contains(m_sID, "FIRST");
  std::string text;
  if (platform::CompareNoCase(m_sID, "SKIP") == 0) {
    text = m_sDefault;
  } else if (m_sID == "BB BITMAP") {
    text = BaseballBitmap(rows);
  } else if (hasLast && IsTeamPlayer(rows)) {
    text = m_pSection ? m_pSection->GetTeamPlayerID() : std::string();
  } else if (!(hasLast && hasFirst)) {
    // Both position IDs read the one POSITION column; any other ID is itself the column name.
    const std::string column = m_sID == "OFF POSITION" || m_sID == "DEF POSITION" ? "POSITION" : m_sID;
    if (rows.FieldExists(column)) {
      text = platform::Trim(ColumnText(rows, column));
      // An empty value goes into the translation as one blank, and without a table it is written
      // as that blank.
      if (text.empty()) text = " ";
      text = CustomFieldDBToFile(text);
    }
  } else if (rows.FieldExists("LASTNAME")) {
    const std::string last = platform::Trim(ColumnText(rows, "LASTNAME"));
    const std::string first = platform::Trim(ColumnText(rows, "FIRSTNAME"));
    const int32_t lastLength = static_cast<int32_t>(platform::CharacterCount(last));
    text = last;
    if (m_nLength <= 0 && rows.FieldExists("FIRSTNAME")) {
      // Without a width there is nothing to fit, so both names are written in full.
      text = first + " " + last;
    } else if (m_nLength > 0 && lastLength < m_nLength - 1 && rows.FieldExists("FIRSTNAME")) {
      text = platform::FirstCharacters(first, static_cast<size_t>(m_nLength - lastLength - 1)) + " " + last;
    }
  }
  if (m_nLength >= 1) text = platform::FitToWidth(text, static_cast<size_t>(m_nLength), true);
  return text;
}
