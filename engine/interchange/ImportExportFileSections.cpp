/*
 * Splits header and record texts into rows in memory and answers lookups by section, column and
 * record. AddSectionHeader starts a section and returns the index AddSectionData needs, so a
 * header has to be added before its records. Lookups by name find the index first; Section, Record
 * and ColumnIndex check the ranges and turn a miss into a null or -1 that the public methods test.
 * A record's master value starts at 0 and, once set, links the file's id and the database id in
 * both directions.
 */
#include "engine/interchange/ImportExportFileSections.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

// The values of a record text: a separator at the start, two in a row or
// one at the end stand for an empty value, stored as one blank.
CTavrixImportExportFileStringArray SplitRecord(std::string_view text, char separator) {
  // A text with n separators gives n + 1 values, so columns keep their positions. With a comma,
  // "A,,B" gives "A", " ", "B", and "A," gives "A", " ".
  CTavrixImportExportFileStringArray row;
  for (size_t found = text.find(separator); found != std::string_view::npos;
       found = text.find(separator)) {
    row.emplace_back(found == 0 ? std::string(" ") : std::string(text.substr(0, found)));
    // Drops the value and its separator, so the next value starts at 0 and a separator found at 0
    // means an empty one.
    text.remove_prefix(found + 1);
  }
  row.emplace_back(text.empty() ? std::string(" ") : std::string(text));
  return row;
}

}  // namespace

int CTavrixImportExportFileSections::IsValidSection(int section) const {
  return Section(section) ? 1 : 0;
}

int CTavrixImportExportFileSections::AddSectionHeader(const std::string& text, char separator) {
  CTavrixImportExportFileTableData table;
  const size_t found = text.find(separator);
  // "TEAMS,TMID,NAME" gives the name TEAMS and the columns TMID and NAME. Without a separator,
  // substr takes the whole text as the name, and the same text also becomes the single column
  // name.
  table.m_sName = text.substr(0, found);
  if (!text.empty())
    table.m_aRows.push_back(SplitRecord(found == std::string::npos ? std::string_view(text)
                                                                   : std::string_view(text).substr(found + 1),
                                        separator));
  m_aSections.push_back(std::move(table));
  return GetNumSections() - 1;
}

void CTavrixImportExportFileSections::AddSectionData(int section, const std::string& text,
                                                     char separator) {
  CTavrixImportExportFileTableData* table = Section(section);
  // The first row a section receives is its name row, so records belong in a section whose header
  // text was not empty.
  if (!table || text.empty()) return;
  table->m_aRows.push_back(SplitRecord(text, separator));
}

int CTavrixImportExportFileSections::GetSectionNumFromString(const std::string& name) const {
  // Where two sections share a name, the later one can be reached by index only.
  for (size_t i = 0; i < m_aSections.size(); ++i)
    if (platform::EqualsNoCase(m_aSections[i].m_sName, name)) return static_cast<int>(i);
  return -1;
}

std::string CTavrixImportExportFileSections::GetSectionTableName(int section, int raw) const {
  const CTavrixImportExportFileTableData* table = Section(section);
  if (!table) return {};
  // The search is case-sensitive. sizeof counts the closing null, hence the - 1: "Opponents.GOALS"
  // loses 10 characters and gives "GOALS".
  if (!raw && table->m_sName.find(kOpponentsPrefix) != std::string::npos)
    return table->m_sName.substr(sizeof kOpponentsPrefix - 1);
  return table->m_sName;
}

// Lookups by name follow the new name at once; the index stays the same.
int CTavrixImportExportFileSections::SetSectionTableName(int section, const std::string& name) {
  CTavrixImportExportFileTableData* table = Section(section);
  if (!table) return 0;
  table->m_sName = name;
  return 1;
}

int CTavrixImportExportFileSections::GetNumFields(const std::string& name) const {
  return GetNumFields(GetSectionNumFromString(name));
}

int CTavrixImportExportFileSections::GetNumFields(int section) const {
  const CTavrixImportExportFileTableData* table = Section(section);
  // Counts the column names; a record's own row may be shorter or longer.
  return table && !table->m_aRows.empty() ? static_cast<int>(table->m_aRows[0].size()) : 0;
}

int CTavrixImportExportFileSections::GetNumDataRecords(const std::string& name) const {
  return GetNumDataRecords(GetSectionNumFromString(name));
}

int CTavrixImportExportFileSections::GetNumDataRecords(int section) const {
  const CTavrixImportExportFileTableData* table = Section(section);
  // Row 0 is not a record, so 3 rows give 2. No rows give -1 and a bad section 0, so callers
  // should test for less than 1 rather than for 0.
  return table ? static_cast<int>(table->m_aRows.size()) - 1 : 0;
}

void CTavrixImportExportFileSections::GetSectionFieldNames(const std::string& name,
                                                           platform::StringArray& names) const {
  const CTavrixImportExportFileTableData* table = Section(GetSectionNumFromString(name));
  // On a miss the caller's array keeps what it held, so pass an empty one to be able to tell.
  if (!table || table->m_aRows.empty()) return;
  names = table->m_aRows[0];
}

std::string CTavrixImportExportFileSections::GetSectionData(const std::string& name,
                                                            const std::string& column,
                                                            int record) const {
  return GetSectionData(GetSectionNumFromString(name), column, record);
}

std::string CTavrixImportExportFileSections::GetSectionData(int section, const std::string& column,
                                                            int record) const {
  const CTavrixImportExportFileStringArray* row = Record(section, record);
  if (!row) return {};
  const int position = ColumnIndex(*Section(section), column);
  // A record shorter than the name row gives an empty text for its missing columns, while a field
  // left empty in the file gives one blank.
  if (position < 0 || static_cast<size_t>(position) >= row->size()) return {};
  return (*row)[position];
}

int CTavrixImportExportFileSections::SetSectionData(const std::string& name, const std::string& column,
                                                    int record, const std::string& value) {
  return SetSectionData(GetSectionNumFromString(name), column, record, value);
}

int CTavrixImportExportFileSections::SetSectionData(int section, const std::string& column, int record,
                                                    const std::string& value) {
  if (!Record(section, record)) return 0;
  CTavrixImportExportFileTableData& table = *Section(section);
  const int position = ColumnIndex(table, column);
  CTavrixImportExportFileStringArray& row = table.m_aRows[record + 1];
  // A short row is not extended: a column beyond its end gives 0 and nothing is stored. A value
  // that fits is stored as it is, without turning an empty text into a blank.
  if (position < 0 || static_cast<size_t>(position) >= row.size()) return 0;
  row[position] = value;
  return 1;
}

uint32_t CTavrixImportExportFileSections::GetMasterValue(int section, int record) const {
  const CTavrixImportExportFileStringArray* row = Record(section, record);
  // 0 can mean a missing record or one without an id so far; the two look the same to the caller.
  return row ? row->m_nMasterValue : 0;
}

int CTavrixImportExportFileSections::SetMasterValue(int section, int record, uint32_t value) {
  if (!Record(section, record)) return 0;
  Section(section)->m_aRows[record + 1].m_nMasterValue = value;
  return 1;
}

uint32_t CTavrixImportExportFileSections::GetMasterValueFromImportValue(const std::string& name,
                                                                        const std::string& column,
                                                                        uint32_t importValue) const {
  const int section = GetSectionNumFromString(name);
  const CTavrixImportExportFileTableData* table = Section(section);
  if (!table || ColumnIndex(*table, column) < 0) return 0;
  for (int record = 0; record < GetNumDataRecords(section); ++record) {
    const std::string value = GetSectionData(section, column, record);
    // atol reads a blank or a text without leading digits as 0, so an import value of 0 matches
    // the first such record. If "12" was saved under id 340, looking up 12 gives 340.
    if (static_cast<uint32_t>(std::atol(value.c_str())) == importValue)
      return table->m_aRows[record + 1].m_nMasterValue;
  }
  return 0;
}

int CTavrixImportExportFileSections::GetRecordFromMasterValue(const std::string& name,
                                                              uint32_t masterValue) const {
  const int section = GetSectionNumFromString(name);
  // The reverse lookup, from database id to record. Searching for 0 finds the first record that
  // has no id yet.
  for (int record = 0; record < GetNumDataRecords(section); ++record)
    if (GetMasterValue(section, record) == masterValue) return record;
  return -1;
}

int CTavrixImportExportFileSections::RemoveSectionData(int section, int record) {
  if (!Record(section, record)) return 0;
  auto& rows = Section(section)->m_aRows;
  // Later records move down by one and take their master values along: after removing record 2,
  // the old record 3 is record 2. A loop that removes must run backwards or stay on the same
  // number.
  rows.erase(rows.begin() + record + 1);
  return 1;
}

// The pointer goes into the vector, so adding a section or calling Reset can make it invalid.
const CTavrixImportExportFileTableData* CTavrixImportExportFileSections::Section(int section) const {
  return section >= 0 && static_cast<size_t>(section) < m_aSections.size() ? &m_aSections[section]
                                                                           : nullptr;
}

CTavrixImportExportFileTableData* CTavrixImportExportFileSections::Section(int section) {
  // as_const picks the const overload; without it this method would call itself. Casting const
  // away is allowed because the object itself is not const here.
  return const_cast<CTavrixImportExportFileTableData*>(std::as_const(*this).Section(section));
}

const CTavrixImportExportFileStringArray* CTavrixImportExportFileSections::Record(int section,
                                                                                  int record) const {
  const CTavrixImportExportFileTableData* table = Section(section);
  // The cast comes before the + 1, so the largest int does not overflow. With 3 rows, records 0
  // and 1 exist, and record 2 fails because 2 + 1 >= 3.
  if (!table || record < 0 || static_cast<size_t>(record) + 1 >= table->m_aRows.size()) return nullptr;
  return &table->m_aRows[record + 1];
}

int CTavrixImportExportFileSections::ColumnIndex(const CTavrixImportExportFileTableData& table,
                                                 const std::string& column) {
  if (table.m_aRows.empty()) return -1;
  const platform::StringArray& names = table.m_aRows[0];
  // If a column name occurs twice, the first position wins and the second cannot be reached by
  // name.
  for (size_t i = 0; i < names.size(); ++i)
    if (platform::EqualsNoCase(names[i], column)) return static_cast<int>(i);
  return -1;
}
