// The ordered columns of one report table. The array first adds its select
// fields to a query builder (FormatSQLBasic), then the report draws the table
// from the opened query by the same columns. Columns are found by their field
// name without regard to case; a duplicate name finds the first column. Every
// lookup outside the array answers the column defaults ("", 0, RIGHT, -100).
#pragma once

#include <string>
#include <vector>

#include "engine/reports/POColumn.h"
#include "platform/archive/Object.h"
#include "platform/text/Text.h"

class CTavrixRecordSet;

class CTavrixPOColumnArray : public platform::CObject {
 public:
  CTavrixPOColumnArray() = default;
  CTavrixPOColumnArray(const CTavrixPOColumnArray& other) : platform::CObject() { *this = other; }
  CTavrixPOColumnArray& operator=(const CTavrixPOColumnArray& other);
  bool operator==(const CTavrixPOColumnArray& other) const { return m_aColumns == other.m_aColumns; }

  int GetSize() const { return static_cast<int>(m_aColumns.size()); }
  void RemoveAll() { m_aColumns.clear(); }
  int IsValidIndex(int index) const { return index >= 0 && index < GetSize(); }

  void AddColumn(const std::string& field, const std::string& header, eSQLAggregate aggregate,
                 const std::string& formula, int justification = POJ_RIGHT, int decimals = 0, int printable = 1,
                 int percent = 0, int fontSize = CTavrixPOColumn::kDefaultFontSize, const std::string& width = {});
  // A column with its definition in an outer query over this array's query.
  void AddColumnSubQry(eSQLAggregate outerAggregate, const std::string& outerFormula, const std::string& field,
                       const std::string& header, eSQLAggregate aggregate, const std::string& formula,
                       int justification = POJ_RIGHT, int decimals = 0, int printable = 1, int percent = 0,
                       int fontSize = CTavrixPOColumn::kDefaultFontSize, const std::string& width = {});
  // One printed, right-justified column per field, header and field name
  // equal to it, with the maximum for a name ending in "LONG" and the sum for
  // any other; the outer aggregate is the same when `outer` is set.
  void AddFields(const platform::StringArray& fields, int outer);
  // Adds each column's field with its aggregate, or its formula with none, to
  // the builder; with `reset` the builder is closed and emptied first.
  void FormatSQLBasic(CTavrixRecordSet& recordset, int reset) const;

  // The index of the first column of that field name, -1 for none; with
  // `printableOnly` its place among the printed columns.
  int GetColumnIndexFromString(const std::string& field, int printableOnly) const;
  int GetPrintableColumns() const;

  std::string GetFieldName(int index) const { return Column(index).GetFieldName(); }
  std::string GetFieldName(const std::string& field) const { return Column(field).GetFieldName(); }
  std::string GetHeader(int index) const { return Column(index).GetHeader(); }
  std::string GetHeader(const std::string& field) const { return Column(field).GetHeader(); }
  std::string GetWidth(int index) const { return Column(index).GetWidth(); }
  std::string GetWidth(const std::string& field) const { return Column(field).GetWidth(); }
  std::string GetFormula(int index) const { return Column(index).GetFormula(); }
  std::string GetFormula(const std::string& field) const { return Column(field).GetFormula(); }
  std::string GetFormulaOuter(int index) const { return Column(index).GetFormulaOuter(); }
  std::string GetFormulaOuter(const std::string& field) const { return Column(field).GetFormulaOuter(); }
  std::string GetJustificationAsString(int index) const { return Column(index).GetJustificationAsString(); }
  std::string GetJustificationAsString(const std::string& field) const {
    return Column(field).GetJustificationAsString();
  }
  int GetDecimalsToShow(int index) const { return Column(index).GetDecimalsToShow(); }
  int GetDecimalsToShow(const std::string& field) const { return Column(field).GetDecimalsToShow(); }
  int GetFontSize(int index) const { return Column(index).GetFontSize(); }
  int GetFontSize(const std::string& field) const { return Column(field).GetFontSize(); }
  int GetIsPercentField(int index) const { return Column(index).GetIsPercentField(); }
  int GetIsPercentField(const std::string& field) const { return Column(field).GetIsPercentField(); }
  // 0 when there is no such column.
  int GetIsPrintable(int index) const { return IsValidIndex(index) ? Column(index).GetIsPrintable() : 0; }
  int GetIsPrintable(const std::string& field) const { return GetIsPrintable(GetColumnIndexFromString(field, 0)); }
  ePrintOutJustification GetJustification(int index) const { return Column(index).GetJustification(); }
  ePrintOutJustification GetJustification(const std::string& field) const {
    return Column(field).GetJustification();
  }
  eSQLAggregate GetSQLType(int index) const { return Column(index).GetSQLType(); }
  eSQLAggregate GetSQLType(const std::string& field) const { return Column(field).GetSQLType(); }
  eSQLAggregate GetSQLTypeOuter(int index) const { return Column(index).GetSQLTypeOuter(); }
  eSQLAggregate GetSQLTypeOuter(const std::string& field) const { return Column(field).GetSQLTypeOuter(); }
  int IsCalculatedFormula(int index) const { return Column(index).IsCalculatedFormula(); }
  int IsCalculatedFormula(const std::string& field) const { return Column(field).IsCalculatedFormula(); }

  // A non-empty formula also sets the column's (outer) aggregate to none.
  void SetFormula(int index, const std::string& formula);
  void SetFormula(const std::string& field, const std::string& formula) {
    SetFormula(GetColumnIndexFromString(field, 0), formula);
  }
  void SetFormulaOuter(int index, const std::string& formula);
  void SetFormulaOuter(const std::string& field, const std::string& formula) {
    SetFormulaOuter(GetColumnIndexFromString(field, 0), formula);
  }

  // Makes the formula name the statistic by the name the inner query selects
  // it under (the aggregate's prefix and the name); with `twoLevel` the name
  // this array's query gives that in turn.
  void ReplaceStatFieldInFormula(std::string& formula, const std::string& statField,
                                 const CTavrixPOColumnArray& inner, int twoLevel) const;

 private:
  // The column, or a default column when there is none.
  const CTavrixPOColumn& Column(int index) const;
  const CTavrixPOColumn& Column(const std::string& field) const { return Column(GetColumnIndexFromString(field, 0)); }

  std::vector<CTavrixPOColumn> m_aColumns;
};
