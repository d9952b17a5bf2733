/*
 * Builds the column list of one report table, feeds it to a query and answers lookups on it. The
 * Add methods all end in AddColumnSubQry, which appends to the one vector; FormatSQLBasic walks
 * that vector in order, so the columns must be added before it runs. A lookup by name first
 * becomes an index, and Column turns an index outside the array into the shared default column.
 */
#include "engine/reports/POColumnArray.h"

#include "engine/database/query/RecordSet.h"

namespace {

// Answers every lookup that finds no column.
const CTavrixPOColumn kNoColumn;

}  // namespace

// Copies the columns alone and does not assign the base object; the copy constructor runs through
// here too.
CTavrixPOColumnArray& CTavrixPOColumnArray::operator=(const CTavrixPOColumnArray& other) {
  if (this != &other) m_aColumns = other.m_aColumns;
  return *this;
}

void CTavrixPOColumnArray::AddColumn(const std::string& field, const std::string& header, eSQLAggregate aggregate,
                                     const std::string& formula, int justification, int decimals, int printable,
                                     int percent, int fontSize, const std::string& width) {
  AddColumnSubQry(SQL_NONE, {}, field, header, aggregate, formula, justification, decimals, printable, percent,
                  fontSize, width);
}

void CTavrixPOColumnArray::AddColumnSubQry(eSQLAggregate outerAggregate, const std::string& outerFormula,
                                           const std::string& field, const std::string& header,
                                           eSQLAggregate aggregate, const std::string& formula, int justification,
                                           int decimals, int printable, int percent, int fontSize,
                                           const std::string& width) {
  CTavrixPOColumn column;
  column.SetFieldName(field);
  column.SetHeader(header);
  column.SetSQLType(aggregate);
  column.SetFormula(formula);
  column.SetSQLTypeOuter(outerAggregate);
  column.SetFormulaOuter(outerFormula);
  // The setters apply their own range rules: a justification of 7 leaves the new column RIGHT, and
  // decimals of -2 become 0.
  column.SetJustification(justification);
  column.SetDecimalsToShow(decimals);
  column.SetIsPrintable(printable);
  column.SetIsPercentField(percent);
  column.SetFontSize(fontSize);
  column.SetWidth(width);
  m_aColumns.push_back(column);
}

void CTavrixPOColumnArray::AddFields(const platform::StringArray& fields, int outer) {
  for (const std::string& field : fields) {
    const eSQLAggregate aggregate = platform::EndsWith(field, "LONG") ? SQL_MAX : SQL_SUM;
    AddColumnSubQry(outer ? aggregate : SQL_NONE, {}, field, field, aggregate, {});
  }
}

void CTavrixPOColumnArray::FormatSQLBasic(CTavrixRecordSet& recordset, int reset) const {
  if (reset) {
    recordset.Close();
    recordset.ResetAll();
  }
  for (const CTavrixPOColumn& column : m_aColumns) {
    // A formula wins over an aggregate given with it, since AddColumnSubQry can store both.
    // Unprinted columns are added too, and the outer definitions play no part here.
    if (column.IsCalculatedFormula())
      recordset.AddField(column.GetFieldName(), SQL_NONE, column.GetFormula());
    else
      recordset.AddField(column.GetFieldName(), column.GetSQLType());
  }
}

int CTavrixPOColumnArray::GetColumnIndexFromString(const std::string& field, int printableOnly) const {
  int unprinted = 0;
  for (int i = 0; i < GetSize(); ++i) {
    const CTavrixPOColumn& column = m_aColumns[static_cast<size_t>(i)];
    // With columns A printed, B unprinted and C printed, C is found at 2, or at 2 - 1 = 1 when
    // only printed columns count.
    if (platform::EqualsNoCase(column.GetFieldName(), field)) return printableOnly ? i - unprinted : i;
    if (!column.GetIsPrintable()) ++unprinted;
  }
  return -1;
}

int CTavrixPOColumnArray::GetPrintableColumns() const {
  int printable = 0;
  for (const CTavrixPOColumn& column : m_aColumns)
    if (column.GetIsPrintable()) ++printable;
  return printable;
}

const CTavrixPOColumn& CTavrixPOColumnArray::Column(int index) const {
  return IsValidIndex(index) ? m_aColumns[static_cast<size_t>(index)] : kNoColumn;
}

void CTavrixPOColumnArray::SetFormula(int index, const std::string& formula) {
  if (!IsValidIndex(index)) return;
  CTavrixPOColumn& column = m_aColumns[static_cast<size_t>(index)];
  column.SetFormula(formula);
  // Setting an empty formula leaves the aggregate as it is, so it does not bring back one that an
  // earlier formula removed.
  if (!formula.empty()) column.SetSQLType(SQL_NONE);
}

void CTavrixPOColumnArray::SetFormulaOuter(int index, const std::string& formula) {
  if (!IsValidIndex(index)) return;
  CTavrixPOColumn& column = m_aColumns[static_cast<size_t>(index)];
  column.SetFormulaOuter(formula);
  if (!formula.empty()) column.SetSQLTypeOuter(SQL_NONE);
}

void CTavrixPOColumnArray::ReplaceStatFieldInFormula(std::string& formula, const std::string& statField,
                                                     const CTavrixPOColumnArray& inner, int twoLevel) const {
  std::string alias = CTavrixRecordSet::BuildAggrName(statField, inner.GetSQLType(statField), "");
  // The second step looks in this array for the name the first step built, so the columns here
  // must be named by the inner query's names; a name not found counts as SQL_NONE.
  if (twoLevel) alias = CTavrixRecordSet::BuildAggrName(alias, GetSQLType(alias), "");
  platform::ReplaceAll(formula, statField, alias);
}
