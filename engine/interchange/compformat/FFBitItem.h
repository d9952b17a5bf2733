// A bit item of a competition format (a six-word path whose fifth word is
// neither "FIELD" nor "STA"): it reads its keys and bit conversion words but
// takes no part in linking or export.
#pragma once

#include <string>

#include "engine/interchange/compformat/FFItem.h"

class CTavrixFFBitItem : public CTavrixFFItem {
 public:
  // The path needs 6 words; words 2, 4 and 6 are the order numbers.
  CTavrixFFBitItem(int32_t itemNum, const platform::StringArray& path, const std::string& fileName,
                   const std::string& season);
  CTavrixFFBitItem(const CTavrixFFBitItem& other);

  void SetLink(int32_t link) { m_nLink = link; }
  int32_t GetLink() const { return m_nLink; }
  void ReadKeys();
  // Whether the bit conversion word was given.
  bool HasFlag(const std::string& word) const;

 private:
  std::string m_sTable;
  std::string m_sColumn;
  std::string m_sCompDefaultAscii;
  std::string m_sCompDefaultHex;
  std::string m_sDsDefaultAscii;
  std::string m_sDsDefaultHex;
  std::string m_sQuery;
  // INT_INT, INT_STR, STR_INT, STR_STR, PARSE, SQL_COUNT, SQL_SUM.
  int32_t m_bFlags[7] = {};
  int32_t m_nLink = 0;
};
