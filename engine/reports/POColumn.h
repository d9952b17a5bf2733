// One column of a report table: the select field or formula that feeds it,
// its aggregates in the report's inner and outer queries, and how its value
// is printed (heading, decimals, justification, percent style, width, font
// size) or whether it is printed at all.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/query/SQLAggregate.h"

enum ePrintOutJustification : int32_t { POJ_LEFT = 0, POJ_CENTER = 1, POJ_RIGHT = 2 };

class CTavrixPOColumn {
 public:
  // The font size that leaves the column at the page's size.
  static constexpr int kDefaultFontSize = -100;

  CTavrixPOColumn() = default;
  CTavrixPOColumn(const CTavrixPOColumn&) = default;
  CTavrixPOColumn& operator=(const CTavrixPOColumn&) = default;
  virtual ~CTavrixPOColumn() = default;
  bool operator==(const CTavrixPOColumn& other) const = default;

  // The HTML align word of a justification; "RIGHT" for a value outside it.
  static std::string JustificationWord(int justification);

  const std::string& GetFieldName() const { return m_strFieldName; }
  void SetFieldName(const std::string& name) { m_strFieldName = name; }
  const std::string& GetHeader() const { return m_strHeader; }
  void SetHeader(const std::string& header) { m_strHeader = header; }
  int GetIsPrintable() const { return m_nPrintable; }
  void SetIsPrintable(int printable) { m_nPrintable = printable; }
  ePrintOutJustification GetJustification() const { return m_eJustification; }
  // A value outside 0 to 2 is ignored.
  void SetJustification(int justification);
  std::string GetJustificationAsString() const { return JustificationWord(m_eJustification); }
  const std::string& GetFormula() const { return m_strFormula; }
  void SetFormula(const std::string& formula) { m_strFormula = formula; }
  const std::string& GetFormulaOuter() const { return m_strFormulaOuter; }
  void SetFormulaOuter(const std::string& formula) { m_strFormulaOuter = formula; }
  int GetDecimalsToShow() const { return m_nDecimalsToShow; }
  // A value below 1 is kept as 0.
  void SetDecimalsToShow(int decimals) { m_nDecimalsToShow = decimals < 1 ? 0 : decimals; }
  eSQLAggregate GetSQLType() const { return m_eSQLType; }
  void SetSQLType(eSQLAggregate aggregate) { m_eSQLType = aggregate; }
  eSQLAggregate GetSQLTypeOuter() const { return m_eSQLTypeOuter; }
  void SetSQLTypeOuter(eSQLAggregate aggregate) { m_eSQLTypeOuter = aggregate; }
  int GetIsPercentField() const { return m_nPercent; }
  void SetIsPercentField(int percent) { m_nPercent = percent; }
  const std::string& GetWidth() const { return m_strWidth; }
  void SetWidth(const std::string& width) { m_strWidth = width; }
  int GetFontSize() const { return m_nFontSize; }
  void SetFontSize(int fontSize) { m_nFontSize = fontSize; }
  // The formula's length: non-zero for a column computed by formula.
  int IsCalculatedFormula() const { return static_cast<int>(m_strFormula.size()); }

 private:
  std::string m_strFieldName;
  std::string m_strHeader;
  int m_nPrintable = 1;
  ePrintOutJustification m_eJustification = POJ_RIGHT;
  std::string m_strFormula;
  std::string m_strFormulaOuter;
  int m_nDecimalsToShow = 0;
  eSQLAggregate m_eSQLType = SQL_NONE;
  eSQLAggregate m_eSQLTypeOuter = SQL_NONE;
  int m_nPercent = 0;
  std::string m_strWidth;
  int m_nFontSize = kDefaultFontSize;
};
