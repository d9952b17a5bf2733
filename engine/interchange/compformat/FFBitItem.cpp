/*
 * Builds a bit item from a six-word path, placing it by its order numbers and then reading its
 * keys into members. The conversion words of the eCustom key become flags, which HasFlag looks up
 * by the same word list.
 */
#include "engine/interchange/compformat/FFBitItem.h"

#include <stdexcept>

namespace {

// The position of a word here is its index in m_bFlags, and the loops count to 7, so the list, the
// array and the loops must change together.
constexpr const char* kBitWords[] = {"INT_INT", "INT_STR", "STR_INT", "STR_STR", "PARSE", "SQL_COUNT", "SQL_SUM"};

}  // namespace

CTavrixFFBitItem::CTavrixFFBitItem(int32_t itemNum, const platform::StringArray& path, const std::string& fileName,
                                   const std::string& season) {
  if (path.size() < 6) throw std::invalid_argument("a bit item path needs six words");
  m_eItemType = eItemBit;
  Place(itemNum, path, {1, 3, 5}, fileName, season, "Item %4.4d");
  ReadKeys();
}

// Copies the numbers, the texts but the season name, and the flags.
CTavrixFFBitItem::CTavrixFFBitItem(const CTavrixFFBitItem& other)
    : CTavrixFFItem(other),
      m_sTable(other.m_sTable),
      m_sColumn(other.m_sColumn),
      m_sCompDefaultAscii(other.m_sCompDefaultAscii),
      m_sCompDefaultHex(other.m_sCompDefaultHex),
      m_sDsDefaultAscii(other.m_sDsDefaultAscii),
      m_sDsDefaultHex(other.m_sDsDefaultHex),
      m_sQuery(other.m_sQuery) {
  CopyNumbers(other);
  m_sSecName = other.m_sSecName;
  m_sFileName = other.m_sFileName;
  for (size_t i = 0; i < 7; ++i) m_bFlags[i] = other.m_bFlags[i];
}

void CTavrixFFBitItem::ReadKeys() {
  m_nCompFieldLen = ReadInt("nCompFieldLen");
  m_sTable = ReadText("sDsTable");
  m_sColumn = ReadText("sDsID");
  m_sCompDefaultAscii = ReadText("sCompFieldDefaultAscii");
  m_sCompDefaultHex = ReadText("sCompFieldDefaultHex");
  m_sDsDefaultAscii = ReadText("sDsFieldDefaultAscii");
  m_sDsDefaultHex = ReadText("sDsFieldDefaultHex");
  m_sQuery = ReadText("QUERY");
  const std::string custom = ReadText("eCustom");
  if (custom.empty()) return;
  platform::StringArray words;
  ParseString(words, custom, ' ');
  for (const std::string& word : words) {
    size_t i = 0;
    while (i < 7 && word != kBitWords[i]) ++i;
    // An unknown word ends the reading, but flags already set stay: "INT_STR OTHER PARSE" sets
    // flag 1 and never reaches PARSE. Matching is case-sensitive.
    if (i == 7) return;
    m_bFlags[i] = 1;
  }
}

bool CTavrixFFBitItem::HasFlag(const std::string& word) const {
  for (size_t i = 0; i < 7; ++i)
    if (word == kBitWords[i]) return m_bFlags[i] != 0;
  return false;
}
