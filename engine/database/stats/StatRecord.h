// A general statistics record: named statistic fields, each with an
// aggregate kind and a value, with filters (field = value), group-by fields
// and the tables to read from. It writes its own SQL, reads one aggregated
// result into its fields (for the open game's SEASON rows straight from the
// open game's dynaset, without a query), writes its fields to a row and
// combines with another record field by field.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/database/query/SQLAggregate.h"
#include "engine/database/records/DBRecord.h"
#include "platform/text/Text.h"
#include "platform/variant/Variant.h"


class CTavrixStatRecord : public ITavrixDBRecord {
 public:
  using COleVariant = platform::COleVariant;

  class CStatsField {
   public:
    CStatsField(std::string name = {}, COleVariant value = COleVariant(int32_t{0}), eSQLAggregate kind = SQL_NONE)
        : m_sName(std::move(name)), m_vValue(std::move(value)), m_eKind(kind) {}
    CStatsField(const CStatsField&) = default;
    virtual ~CStatsField() = default;
    virtual CStatsField& operator=(const CStatsField& other);
    // Names compared with case, values as variants, kinds.
    virtual bool operator==(const CStatsField& other) const;
    virtual bool operator!=(const CStatsField& other) const { return !(*this == other); }

    std::string m_sName;
    COleVariant m_vValue;
    eSQLAggregate m_eKind;
  };

  struct SFields {
    std::string m_sName;
    COleVariant m_vValue;
  };

  CTavrixStatRecord();
  CTavrixStatRecord(const CTavrixStatRecord& other);
  ~CTavrixStatRecord() override;
  CTavrixStatRecord& operator=(const CTavrixStatRecord& other);

  // The record interface.
  uint32_t GetChangeMessage() const override;
  int GetRecord() override { return GetRecord(1, 0); }
  int HasRequiredData() const override { return 1; }
  void Reset() override {}
  platform::CDaoDatabase* GetDatabaseObject() const override;
  int GetFields(CTavrixDBRecordset& recordset) override { return GetStatFields(recordset); }
  std::string GetFilterString() const override;
  std::string GetTableName() const override { return GetTable(); }
  int SetFields(CTavrixDBRecordset& recordset) const override { return SetStatFields(recordset, 0); }
  uint32_t GetAutoNumber() const { return 0; }

  // Filters and groups. Names are compared with case.
  int AddNewFilter(const std::string& name, const COleVariant& value);
  int RemoveFilter(const std::string& name);
  void RemoveAllFilters() { m_aFilters.clear(); }
  std::string GetFilterName(int index) const;
  // An empty text value out of range.
  COleVariant GetFilterValue(int index) const;
  int AddNewGroup(const std::string& name);
  int RemoveGroup(const std::string& name);
  void RemoveAllGroups() { m_aGroupBy.clear(); }
  std::string GetGroupByName(int index) const;

  // Tables. SetTable makes the name the only table and the main table.
  void SetTable(const std::string& name);
  std::string GetTable() const { return m_sTable; }
  void RemoveAllTables();
  // Adds "[; database=path].table [AS alias]", joined to a table already
  // added that ends with `joinTable`; the first table needs no join. 1 added
  // (or already there); 0 after saying what is missing.
  int AddTable(const std::string& path, const std::string& table, const std::string& joinField1,
               const std::string& joinTable, const std::string& joinField2, const std::string& alias);

  // Statistic fields. A name is trimmed; an empty or taken name gives 0.
  int AddStat(const std::string& name, eSQLAggregate kind, const COleVariant& value);
  int AddStat(const CStatsField& field);
  int GetNumOfStats() const { return static_cast<int>(m_aStats.size()); }
  int GetSize() const { return GetNumOfStats(); }
  CStatsField GetFieldRec(int index) const;
  std::string GetStatName(int index) const;
  // The index of the first field of the name, or -1.
  int GetStatNumFromString(const std::string& name) const;
  // A copy of the value; the 32-bit integer 0 for no such field.
  COleVariant GetStatValue(int index) const;
  COleVariant GetStatValue(const std::string& name) const;
  // Stores the value converted to the field's type; 0 for no such field or
  // a failed conversion (shown, the field keeps its value).
  int SetStatValue(int index, const COleVariant& value);
  int SetStatValue(const std::string& name, const COleVariant& value);
  // Adds the value to the field's by AddValues; 0 as SetStatValue.
  int AddToValue(int index, const COleVariant& value);
  int AddToValueByString(const std::string& name, const COleVariant& value);
  void ClearStats();
  void RemoveAllStats() { m_aStats.clear(); }
  // True when a numeric value (16/32-bit integer, real, byte) is not 0.
  int HasNonZeroNums() const;

  // SQL texts.
  std::string GetQueryString() const;
  // Filters matched against the group query's "fst" aliases.
  std::string GetFindFilterString() const;
  std::string GetGroupByString() const;
  std::string GetTableJoinString() const;
  // "[PERIODNUM]=<open period> and PLRID=%lu".
  std::string GetBasicFilter() const;
  // Reads the fields: by a query when the main table is not SEASON or
  // `query` is set, else from the open game's dynaset (requeried first when
  // `requery` is set). The result of GetStatFields; 0 without fields.
  // Database errors reach the caller.
  int GetRecord(int query, int requery);
  // Clears the fields and reads them from the rows of the find filter; the
  // number of rows from the first holding a positive value to the last.
  int GetStatFields(CTavrixDBRecordset& recordset);
  // Writes the filters (with the flag) and the fields into the current row,
  // texts cut to the column's size. 1.
  int SetStatFields(CTavrixDBRecordset& recordset, int withFilters) const;

  // Combination by field name. + and | add the other's fields (appending
  // those this record lacks); & keeps the fields both have, summed.
  CTavrixStatRecord operator+(const CTavrixStatRecord& other) const;
  CTavrixStatRecord operator+=(const CTavrixStatRecord& other);
  CTavrixStatRecord operator|(const CTavrixStatRecord& other) const;
  CTavrixStatRecord operator|=(const CTavrixStatRecord& other);
  CTavrixStatRecord operator&(const CTavrixStatRecord& other) const;
  CTavrixStatRecord operator&=(const CTavrixStatRecord& other);
  // The statistic fields pairwise in order; nothing else is compared.
  bool operator==(const CTavrixStatRecord& other) const;
  bool operator!=(const CTavrixStatRecord& other) const { return !(*this == other); }
  // Every numeric field below, or above, the number.
  bool operator<(int number) const;
  bool operator>(int number) const;

  // The sum of two values in the type of the first (the second converted
  // to it): 16-bit integers and booleans give a 16-bit integer, 32-bit
  // integers, reals and bytes their own type, wrapping. An empty or null
  // second adds nothing; a first of another type gives an empty value.
  // Throws COleException when the second cannot be converted.
  static COleVariant AddValues(const COleVariant& first, const COleVariant& second);

 private:
  // True for a 16/32-bit integer, real or byte value.
  static bool IsNumeric(const COleVariant& value);
  // The value as a real number; 0 when it is none.
  static double NumberOf(const COleVariant& value);
  CStatsField* FindStat(const std::string& name);
  int StoreStat(CStatsField* field, const COleVariant& value, bool add);
  // The filter conditions, with the prefix before each name.
  std::string FilterConditions(const char* prefix) const;

  std::vector<SFields> m_aFilters;
  platform::StringArray m_aTables;
  platform::StringArray m_aJoins;
  std::string m_sTable;
  std::vector<CStatsField> m_aStats;
  platform::StringArray m_aGroupBy;
};
