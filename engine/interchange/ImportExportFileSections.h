// A native stat file in memory while it is imported: its sections in the
// order their headers were read, each with its column names and its records
// as texts, and for every record the database id the import gave it (its
// master value). The master values are the id maps of an import: every id
// column of a later section is translated through them. A plain value type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/Text.h"

// One row of a section: its values in column order, never empty (an empty
// field is one blank), and the database id the import gave the record.
class CTavrixImportExportFileStringArray : public platform::StringArray {
 public:
  using platform::StringArray::StringArray;

  uint32_t m_nMasterValue = 0;
};

// One section: row 0 holds the column names, rows 1 and on the records.
class CTavrixImportExportFileTableData {
 public:
  CTavrixImportExportFileTableData() = default;
  CTavrixImportExportFileTableData(const CTavrixImportExportFileTableData&) = default;
  CTavrixImportExportFileTableData& operator=(const CTavrixImportExportFileTableData&) = default;
  virtual ~CTavrixImportExportFileTableData() = default;

  std::vector<CTavrixImportExportFileStringArray> m_aRows;
  // The name exactly as read, with a leading "Opponents." where it had one.
  std::string m_sName;
};

// Record numbers count the data records from 0 (record n is row n + 1). A
// section is named by its index or by its full stored name, matched without
// regard to case. A bad section, column or record never fails: the
// operation gives its neutral result.
class CTavrixImportExportFileSections {
 public:
  static constexpr const char kOpponentsPrefix[] = "Opponents.";

  CTavrixImportExportFileSections() = default;
  CTavrixImportExportFileSections(const CTavrixImportExportFileSections&) = default;
  CTavrixImportExportFileSections& operator=(const CTavrixImportExportFileSections&) = default;
  virtual ~CTavrixImportExportFileSections() = default;

  void Reset() { m_aSections.clear(); }
  int GetNumSections() const { return static_cast<int>(m_aSections.size()); }
  int IsValidSection(int section) const;

  // Appends a section made from the text between the braces of a section
  // header: the name up to the first separator, then the column names. An
  // empty text gives a section without a name row. Returns its index.
  int AddSectionHeader(const std::string& text, char separator);
  // Appends a record made from the text between the brackets; an empty text
  // adds nothing, and so does a bad section.
  void AddSectionData(int section, const std::string& text, char separator);

  // The first section of that name, -1 when none.
  int GetSectionNumFromString(const std::string& name) const;
  // With raw 0 a name holding "Opponents." loses its first 10 characters.
  std::string GetSectionTableName(int section, int raw) const;
  int SetSectionTableName(int section, const std::string& name);

  int GetNumFields(const std::string& name) const;
  int GetNumFields(int section) const;
  // -1 for a section without a name row.
  int GetNumDataRecords(const std::string& name) const;
  int GetNumDataRecords(int section) const;
  void GetSectionFieldNames(const std::string& name, platform::StringArray& names) const;

  std::string GetSectionData(const std::string& name, const std::string& column, int record) const;
  std::string GetSectionData(int section, const std::string& column, int record) const;
  int SetSectionData(const std::string& name, const std::string& column, int record,
                     const std::string& value);
  int SetSectionData(int section, const std::string& column, int record, const std::string& value);

  uint32_t GetMasterValue(int section, int record) const;
  int SetMasterValue(int section, int record, uint32_t value);
  // The master value of the first record whose value in the column, read as
  // a decimal integer (atol), equals the import value; 0 when none.
  uint32_t GetMasterValueFromImportValue(const std::string& name, const std::string& column,
                                         uint32_t importValue) const;
  // The first record holding the master value, -1 when none.
  int GetRecordFromMasterValue(const std::string& name, uint32_t masterValue) const;
  int RemoveSectionData(int section, int record);

 private:
  const CTavrixImportExportFileTableData* Section(int section) const;
  CTavrixImportExportFileTableData* Section(int section);
  // Record `record` of the section, null when there is none.
  const CTavrixImportExportFileStringArray* Record(int section, int record) const;
  // The column's position in the name row, -1 when it has none.
  static int ColumnIndex(const CTavrixImportExportFileTableData& table, const std::string& column);

  std::vector<CTavrixImportExportFileTableData> m_aSections;
};
