// The columns of a report, in order, and the query builder's select list
// they make.
#pragma once

#include <string>
#include <vector>

#include "engine/reports/POColumn.h"
#include "platform/text/Text.h"

class CTavrixRecordSet;

class CTavrixPOColumnArray {
 public:
  // One right-justified column per field, header and field name equal to it,
  // summed, or with the maximum for a name ending in "LONG"; the outer
  // aggregate is the same when `outer` is set.
  void AddFields(const platform::StringArray& fields, int outer);
  int GetSize() const { return static_cast<int>(m_aColumns.size()); }
  std::string GetFieldName(int index) const { return m_aColumns.at(static_cast<size_t>(index)).GetFieldName(); }
  std::string GetHeader(int index) const { return m_aColumns.at(static_cast<size_t>(index)).GetHeader(); }
  // A non-empty formula also sets the inner aggregate to none.
  void SetFormula(int index, const std::string& formula);
  // By field name; none (or an empty text) for a name not in the array.
  eSQLAggregate GetSQLType(const std::string& field) const;
  eSQLAggregate GetSQLTypeOuter(const std::string& field) const;
  std::string GetFormulaOuter(const std::string& field) const;
  // Adds each column's field with its aggregate, or its formula when it has
  // one, to the builder; with `reset` the builder's definition is emptied first.
  void FormatSQLBasic(CTavrixRecordSet& recordset, int reset) const;
  void RemoveAll() { m_aColumns.clear(); }

 private:
  const CTavrixPOColumn* Find(const std::string& field) const;

  std::vector<CTavrixPOColumn> m_aColumns;
};
