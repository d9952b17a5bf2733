/*
 * Supplies what the item kinds have in common: placing an item in its definition, reading its
 * keys, splitting and checking texts, and writing values as bytes of fixed length. Place sets the
 * file and section names that ReadText, ReadInt and KeyLine use, so it or an equal assignment has
 * to come first. SetCustom picks the pair of data types that FieldWrite later acts on. The
 * competition, teams, sport, game type and entry mode are static, so a change through one item is
 * seen by all.
 */
#include "engine/interchange/compformat/FFItem.h"

#include <cctype>
#include <cstring>

#include "engine/database/rules/Rules.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/IniFile.h"

TCompID CTavrixFFItem::m_CompID;
TTmID CTavrixFFItem::m_HTMID;
TTmID CTavrixFFItem::m_VTMID;
std::string CTavrixFFItem::m_sSport;
char CTavrixFFItem::m_cGameType = 0;
int32_t CTavrixFFItem::m_nEntryMode = 0;

namespace {

// Definition texts are read through a buffer of 256 bytes.
constexpr size_t kMaxText = 255;

constexpr const char* kKnownTables[] = {"ROSTERS",      "TEAMS",         "SYSTEM",        "COMPTYPE", "PLAYDESC",
                                        "COMPETITIONS", "PERIODS",       "CONFSTANDINGS", "PERIODTOTALS",
                                        "SEASONPLAYED", "SUM_TEAM",      "SEASON",        "TOURNAMENTS"};

// The word names the file type first and the database type second: "BOOL_INT" is a flag in the
// file and an integer in the database.
struct SConversion {
  const char* word;
  eDataType file;
  eDataType database;
};
constexpr SConversion kConversions[] = {
    {"INT_INT", eDataInt, eDataInt},   {"INT_STR", eDataInt, eDataStr},  {"STR_INT", eDataStr, eDataInt},
    {"STR_STR", eDataStr, eDataStr},   {"BOOL_INT", eDataBool, eDataInt}, {"INT_BOOL", eDataInt, eDataBool},
};

// The cast is needed because isalnum is undefined for negative values, which a plain char above
// 127 can have.
bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

}  // namespace

CTavrixFFItem::CTavrixFFItem(const CTavrixFFItem& other) : platform::CObject(other), m_eItemType(other.m_eItemType) {}

CTavrixFFItem& CTavrixFFItem::operator=(const CTavrixFFItem& other) {
  m_eItemType = other.m_eItemType;
  return *this;
}

void CTavrixFFItem::Place(int32_t itemNum, const platform::StringArray& path, std::initializer_list<int> orderWords,
                          const std::string& fileName, const std::string& season, const char* sectionFormat) {
  // There are three slots, so orderWords may hold at most three indexes, and each must lie within
  // the path. With {1, 3, 5} the second, fourth and sixth words become the section, record and
  // field order numbers.
  int32_t* orders[] = {&m_nSecOrderNum, &m_nRecOrderNum, &m_nFieldOrderNum};
  size_t i = 0;
  for (int word : orderWords) *orders[i++] = platform::AtoI(path[static_cast<size_t>(word)]);
  m_nSeqNum = itemNum;
  m_sFileName = fileName;
  m_sSeason = season;
  m_sSecName = platform::Format(sectionFormat, itemNum);
}

void CTavrixFFItem::ReadFrameKeys(int32_t& staNum, int32_t& headerLen, int32_t& tailLen, SFFHeaderText& header,
                                  SFFHeaderText& tail) {
  staNum = ReadInt("nStaNum");
  headerLen = ReadInt("nCompHeaderLen");
  tailLen = ReadInt("nCompTailLen");
  m_nExpFunNum = ReadInt("nExpFunNum");
  m_nImpFunNum = ReadInt("nImpFunNum");
  m_nCompFieldLen = ReadInt("nCompFieldLen");
  header.Read(*this, "sCompHeaderAscii", "sCompHeaderHex");
  tail.Read(*this, "sCompTailAscii", "sCompTailHex");
}

// The file, section and season names are not included; a derived class copies them itself, as
// CTavrixFFFieldItem does.
void CTavrixFFItem::CopyNumbers(const CTavrixFFItem& other) {
  m_eItemType = other.m_eItemType;
  m_nSeqNum = other.m_nSeqNum;
  m_nSecOrderNum = other.m_nSecOrderNum;
  m_nRecOrderNum = other.m_nRecOrderNum;
  m_nFieldOrderNum = other.m_nFieldOrderNum;
  m_nExpFunNum = other.m_nExpFunNum;
  m_nImpFunNum = other.m_nImpFunNum;
  m_nCompFieldLen = other.m_nCompFieldLen;
}

std::string CTavrixFFItem::ReadText(const std::string& key) const {
  return platform::IniFile(m_sFileName).GetString(m_sSecName, key, {}, kMaxText);
}

int32_t CTavrixFFItem::ReadInt(const std::string& key) const {
  return platform::IniFile(m_sFileName).GetInt(m_sSecName, key, 0);
}

int CTavrixFFItem::KeyLine(const std::string& key) const {
  return platform::IniFile(m_sFileName).GetKeyLine(m_sSecName, key);
}

// With "EXPFUN" and 3 the result is "EXPFUN3". For 0 it is "EXPFUN" when plainBelowOne is set and
// "EXPFUN0" otherwise.
std::string CTavrixFFItem::KeyName(const std::string& key, int n, bool plainBelowOne) {
  return plainBelowOne && n < 1 ? key : key + std::to_string(n);
}

// The rules are loaded anew on each call and come from the open season, not from the item's
// m_sSeason, which DBPath uses.
int32_t CTavrixFFItem::SeasonPeriods() {
  CTavrixRules rules;
  rules.LoadRules(GTavrixSeasonDBClient::GetOpenSeasonName());
  return rules.GetIntRule("NumberOfPeriods", 2);
}

std::string CTavrixFFItem::DBPath() const { return GTavrixNameGenerator::GetSeasonDBPath(m_sSeason).string(); }

// The comparison is exact, so a name in lower case is not known.
bool CTavrixFFItem::IsKnownTable(const std::string& table) {
  for (const char* known : kKnownTables)
    if (table == known) return true;
  return false;
}

// Only the first dot splits the text. In "A.B.C" the second part is "B.C", whose dot is no name
// character, so it is refused; "A." and ".A" fail on their empty part.
bool CTavrixFFItem::IsSqlName(const std::string& text) {
  const size_t dot = text.find('.');
  const auto part = [](std::string_view piece) {
    if (piece.empty()) return false;
    for (char c : piece)
      if (!IsNameCharacter(c)) return false;
    return true;
  };
  if (dot == std::string::npos) return part(text);
  return part(std::string_view(text).substr(0, dot)) && part(std::string_view(text).substr(dot + 1));
}

int CTavrixFFItem::SetCustom(const std::string& words) {
  platform::StringArray list;
  ParseString(list, words, ' ');
  for (const std::string& word : list) {
    const SConversion* found = nullptr;
    for (const SConversion& conversion : kConversions)
      if (word == conversion.word) found = &conversion;
    // Words before the unknown one have already taken effect. Two blanks in a row give an empty
    // token, which also ends here.
    if (!found) return 0;
    m_eCompDataType = found->file;
    m_eDsDataType = found->database;
  }
  return 1;
}

int CTavrixFFItem::RemoveRecordData(RecordData& data) {
  data.m_aField.clear();
  data.m_aAggregate.clear();
  data.m_aTable.clear();
  data.m_aDBPath.clear();
  data.m_aWhere.clear();
  data.m_aJoin.clear();
  return 1;
}

// Splitting "A, B,,C," at the comma gives "A", "B", "" and "C" and returns 4. The text must not be
// an element of the list, because the list is cleared before the text is read.
int CTavrixFFItem::ParseString(platform::StringArray& list, const std::string& text, char separator) {
  list.clear();
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    list.push_back(platform::Trim(text.substr(start, at == std::string::npos ? at : at - start)));
    if (at == std::string::npos || at + 1 == text.size()) break;
    start = at + 1;
  }
  return static_cast<int>(list.size());
}

int CTavrixFFItem::ParseString(platform::StringArray& list, const std::string& text, const std::string& separators) {
  list.clear();
  // Here the single token is stored untrimmed, unlike the tokens of the loop below.
  if (text.empty() || separators.empty()) {
    list.push_back(text);
    return 1;
  }
  size_t start = 0;
  while (true) {
    const size_t at = text.find_first_of(separators, start);
    list.push_back(platform::Trim(text.substr(start, at == std::string::npos ? at : at - start)));
    if (at == std::string::npos || at + 1 == text.size()) break;
    start = at + 1;
  }
  return static_cast<int>(list.size());
}

int CTavrixFFItem::IsNumber(const std::string& text) {
  std::string trimmed = platform::Trim(text);
  if (!trimmed.empty() && trimmed[0] == '!') trimmed.erase(0, 1);
  if (trimmed.empty()) return 0;
  // AtoI gives 0 for a zero as well as for text without a number, so the zero is recognised by its
  // spelling: "!0" counts as a number, "00" does not.
  return platform::AtoI(trimmed) != 0 || trimmed == "0" ? 1 : 0;
}

void CTavrixFFItem::EmptyCharArray(int32_t count, char* buffer) {
  if (count > 0) std::memset(buffer, 0, static_cast<size_t>(count));
}

int CTavrixFFItem::FieldWrite(CByteArray& bytes, const std::string& value, int32_t length) const {
  const size_t size = length > 0 ? static_cast<size_t>(length) : 0;
  const std::string cut = value.substr(0, size);
  // An integer is written as its characters, not in binary: "12" with length 4 gives the
  // characters 1 and 2 and then two 0 bytes.
  if (m_eCompDataType == eDataInt && m_eDsDataType == eDataInt) {
    bytes.insert(bytes.end(), cut.begin(), cut.end());
    bytes.insert(bytes.end(), size - cut.size(), 0);
  } else if (m_eCompDataType == eDataStr && m_eDsDataType == eDataStr) {
    bytes.insert(bytes.end(), cut.begin(), cut.end());
    bytes.insert(bytes.end(), size - cut.size(), ' ');
    // The closing 0 replaces the last byte even when the value fills the field, so its last
    // character is lost: "ABC" with length 3 ends as A, B, 0.
    if (m_sSport == "VB" && size >= 3) bytes.back() = 0;
  } else if (m_eCompDataType == eDataBool && m_eDsDataType == eDataInt) {
    bytes.push_back(platform::AtoI(value) != 0 ? 1 : 0);
    // The flag has taken the first byte. The test keeps size - 1 from wrapping round when the
    // length is 0.
    if (size > 1) bytes.insert(bytes.end(), size - 1, 0);
  } else {
    // Nothing has been appended at this point, so a caller that needs the full length must fill it
    // itself.
    return 0;
  }
  return 1;
}

// For 300 and a count of 2 the bytes are 44 and 1, as 300 is 1 * 256 + 44. Higher bytes that do
// not fit the count are dropped. The text can contain 0 characters, so use its size rather than a
// terminator.
void CTavrixFFItem::IntToStringReverse(int32_t value, int32_t count, std::string& text) {
  text.clear();
  for (int32_t i = 0; i < count; ++i) {
    text += static_cast<char>(static_cast<uint8_t>(value % 256));
    value /= 256;
  }
}

void SFFHeaderText::Read(const CTavrixFFItem& item, const std::string& asciiKey, const std::string& hexKey) {
  m_sAscii = item.ReadText(asciiKey);
  m_bAscii = m_sAscii.empty() ? 0 : 1;
  m_sHex = item.ReadText(hexKey);
  m_bHex = m_sHex.empty() ? 0 : 1;
}

// The character form wins when both are given. With neither, no byte is written even for a
// positive length, so the output is then shorter than the length says.
void SFFHeaderText::WriteHeader(CByteArray& bytes, int32_t length) const {
  if (length <= 0) return;
  const size_t size = static_cast<size_t>(length);
  if (m_bAscii) {
    const std::string cut = m_sAscii.substr(0, size);
    bytes.insert(bytes.end(), cut.begin(), cut.end());
    bytes.insert(bytes.end(), size - cut.size(), 0);
  } else if (m_bHex) {
    // One number fills the whole header: "32" with length 3 gives 32, 32, 32.
    bytes.insert(bytes.end(), size, static_cast<uint8_t>(platform::AtoI(m_sHex)));
  }
}

// Unlike the header, the byte form is a list here: "13 10" with length 4 gives 13, 10, 0, 0.
// asciiPad applies to the character form only; the byte form is filled with 0.
void SFFHeaderText::WriteTail(CByteArray& bytes, int32_t length, uint8_t asciiPad) const {
  if (length <= 0) return;
  const size_t size = static_cast<size_t>(length);
  if (m_bAscii) {
    const std::string cut = m_sAscii.substr(0, size);
    bytes.insert(bytes.end(), cut.begin(), cut.end());
    bytes.insert(bytes.end(), size - cut.size(), asciiPad);
  } else if (m_bHex) {
    platform::StringArray numbers;
    CTavrixFFItem::ParseString(numbers, m_sHex, ' ');
    size_t written = 0;
    for (size_t i = 0; i < numbers.size() && written < size; ++i, ++written)
      bytes.push_back(static_cast<uint8_t>(platform::AtoI(numbers[i])));
    bytes.insert(bytes.end(), size - written, 0);
  }
}
