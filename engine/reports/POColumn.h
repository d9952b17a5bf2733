// One column of a report: the statistic it shows, its header, and how the
// report's inner and outer queries aggregate it or compute it by formula.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/query/SQLAggregate.h"

enum ePrintOutJustification : int32_t { POJ_LEFT = 0, POJ_CENTER = 1, POJ_RIGHT = 2 };

class CTavrixPOColumn {
 public:
  const std::string& GetFieldName() const { return m_sFieldName; }
  void SetFieldName(const std::string& name) { m_sFieldName = name; }
  const std::string& GetHeader() const { return m_sHeader; }
  void SetHeader(const std::string& header) { m_sHeader = header; }
  const std::string& GetFormula() const { return m_sFormula; }
  void SetFormula(const std::string& formula) { m_sFormula = formula; }
  const std::string& GetFormulaOuter() const { return m_sFormulaOuter; }
  void SetFormulaOuter(const std::string& formula) { m_sFormulaOuter = formula; }
  ePrintOutJustification GetJustification() const { return m_eJustification; }
  void SetJustification(ePrintOutJustification justification) { m_eJustification = justification; }
  eSQLAggregate GetSQLType() const { return m_eAggregate; }
  void SetSQLType(eSQLAggregate aggregate) { m_eAggregate = aggregate; }
  eSQLAggregate GetSQLTypeOuter() const { return m_eAggregateOuter; }
  void SetSQLTypeOuter(eSQLAggregate aggregate) { m_eAggregateOuter = aggregate; }
  bool IsCalculatedFormula() const { return !m_sFormula.empty(); }

 private:
  std::string m_sFieldName;
  std::string m_sHeader;
  std::string m_sFormula;
  std::string m_sFormulaOuter;
  ePrintOutJustification m_eJustification = POJ_LEFT;
  eSQLAggregate m_eAggregate = SQL_NONE;
  eSQLAggregate m_eAggregateOuter = SQL_NONE;
};
