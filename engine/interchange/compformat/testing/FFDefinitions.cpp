/*
 * Builds format definitions in memory and writes them as INI text, so that tests can change single
 * keys before a file exists. The usual path is GameDefinition, then FindKey to alter a value, then
 * WriteDefinition. An item's position in the vector becomes its section number, so inserting or
 * moving an entry renumbers the ones behind it.
 */
#include "engine/interchange/compformat/testing/FFDefinitions.h"

#include <fstream>

#include "platform/text/Text.h"

namespace compformat_testing {

std::string WriteDefinition(const std::filesystem::path& file, const Definition& definition) {
  std::string text;
  for (size_t i = 0; i < definition.size(); ++i) {
    // Index 3 gives "[ITEM 0003]", the same pattern the item constructors pass to Place.
    text += platform::Format("[ITEM %4.4d]\r\n", static_cast<int>(i));
    for (const auto& [key, value] : definition[i]) text += key + "=" + value + "\r\n";
    text += "\r\n";
  }
  // Binary mode keeps CR LF from being translated again on Windows. The temporary stream closes at
  // the end of this statement, so the file is complete before its path is returned.
  std::ofstream(file, std::ios::binary) << text;
  return file.string();
}

// Returns the first match, as a pointer into the definition; adding keys to that item can
// invalidate it.
std::string* FindKey(Definition& definition, size_t item, const std::string& key) {
  for (auto& entry : definition[item])
    if (entry.first == key) return &entry.second;
  return nullptr;
}

// Each record takes 1 + 2 + (8 + 3 + 2 + 4) = 20 bytes, the section 4 + 3 + 3 * 20 = 67, and the
// STA section behind it 6 + 1 + 1 = 8, so the game fills 75 bytes.
Definition GameDefinition() {
  return {
      {{"sName", "Fixture Game"}, {"sExt", "dat"}, {"sFileType", "BINARY"}, {"sItem", "ROOT"}, {"sSport", "SO"},
       {"nSecNum", "2"}, {"nRecStyleNum", "1"}, {"nItemNum", "9"}},
      {{"sItem", "SEC 1"}, {"nCompHeaderLen", "4"}, {"sCompHeaderAscii", "HD"}, {"nCompTailLen", "3"},
       {"sCompTailHex", "13 10"}, {"nRepNum", "3"}, {"ADDFIELD1", "PLRID NUMBER"}, {"ADDTABLE1", "ROSTERS"},
       {"ADDWHERECRITERIA1", "ROSTERS.TMID gH_TMID"}, {"ADDORDERBYFIELD1", "NUMBER"}},
      {{"sItem", "STA 2"}, {"nCompHeaderLen", "1"}, {"sCompHeaderHex", "83"}, {"nCompTailLen", "1"},
       {"sCompTailHex", "69"}, {"nCompFieldLen", "6"}},
      {{"sItem", "SEC 1 REC_STYLE 1"}, {"nRecNum", "1"}, {"nCompHeaderLen", "1"}, {"sCompHeaderHex", "82"},
       {"nCompTailLen", "2"}, {"sCompTailAscii", "."}, {"eTableType", "ROSTERS"},
       {"ADDWHERECRITERIA", "ROSTERS.PLRID SEC.PLRID"}},
      {{"sItem", "SEC 1 REC_STYLE 1 FIELD 1"}, {"nCompFieldLen", "8"}, {"sDsTable", "ROSTERS"},
       {"sDsID", "LASTNAME NUMBER"}, {"sSepChar", "/"}, {"eCustom", "STR_STR"}},
      {{"sItem", "SEC 1 REC_STYLE 1 FIELD 2"}, {"nCompFieldLen", "3"}, {"sDsTable", "ROSTERS"},
       {"sDsID", "NUMBER"}, {"eCustom", "INT_INT"}},
      {{"sItem", "SEC 1 REC_STYLE 1 FIELD 3"}, {"nCompFieldLen", "2"}, {"sDsTable", "ROSTERS"},
       {"sDsID", "PLRID"}, {"eCustom", "BOOL_INT"}},
      {{"sItem", "SEC 1 REC_STYLE 1 FIELD 4"}, {"nCompFieldLen", "4"}, {"sCompFieldDefaultAscii", "AB"}},
      {{"sItem", "STA 2 STA 1"}, {"nCompFieldLen", "6"}},
      {{"sItem", "STA 2 STA 1 STA 1"}, {"nCompFieldLen", "6"}, {"sCompFieldDefaultAscii", "END"}},
  };
}

}  // namespace compformat_testing
