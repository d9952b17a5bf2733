#include "engine/reports/POColumnArray.h"

#include "engine/database/query/RecordSet.h"

void CTavrixPOColumnArray::AddFields(const platform::StringArray& fields, int outer) {
  for (const std::string& field : fields) {
    const bool longest = platform::EndsWith(field, "LONG");
    CTavrixPOColumn column;
    column.SetFieldName(field);
    column.SetHeader(field);
    column.SetJustification(POJ_RIGHT);
    column.SetSQLType(longest ? SQL_MAX : SQL_SUM);
    if (outer) column.SetSQLTypeOuter(column.GetSQLType());
    m_aColumns.push_back(column);
  }
}

void CTavrixPOColumnArray::SetFormula(int index, const std::string& formula) {
  CTavrixPOColumn& column = m_aColumns.at(static_cast<size_t>(index));
  column.SetFormula(formula);
  if (!formula.empty()) column.SetSQLType(SQL_NONE);
}

const CTavrixPOColumn* CTavrixPOColumnArray::Find(const std::string& field) const {
  for (const CTavrixPOColumn& column : m_aColumns)
    if (column.GetFieldName() == field) return &column;
  return nullptr;
}

eSQLAggregate CTavrixPOColumnArray::GetSQLType(const std::string& field) const {
  const CTavrixPOColumn* column = Find(field);
  return column ? column->GetSQLType() : SQL_NONE;
}

eSQLAggregate CTavrixPOColumnArray::GetSQLTypeOuter(const std::string& field) const {
  const CTavrixPOColumn* column = Find(field);
  return column ? column->GetSQLTypeOuter() : SQL_NONE;
}

std::string CTavrixPOColumnArray::GetFormulaOuter(const std::string& field) const {
  const CTavrixPOColumn* column = Find(field);
  return column ? column->GetFormulaOuter() : std::string();
}

void CTavrixPOColumnArray::FormatSQLBasic(CTavrixRecordSet& recordset, int reset) const {
  if (reset) recordset.ResetAll();
  for (const CTavrixPOColumn& column : m_aColumns)
    recordset.AddField(column.GetFieldName(), column.GetSQLType(), column.GetFormula());
}
