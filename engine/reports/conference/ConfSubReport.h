// One ranked sub-report of a conference report: the statistic it ranks (its
// key, description, percent flag and columns) and the numbers a report
// collection keeps for it (Top N, minimum average, minimum percent).
#pragma once

#include <cstdint>
#include <string>

#include "engine/reports/POColumnArray.h"

class CTavrixPOConfSubReport {
 public:
  CTavrixPOConfSubReport() = default;
  CTavrixPOConfSubReport(const std::string& key, int32_t reportId, int percentField, const std::string& description);
  CTavrixPOConfSubReport(const CTavrixPOConfSubReport&) = default;
  CTavrixPOConfSubReport& operator=(const CTavrixPOConfSubReport&) = default;
  virtual ~CTavrixPOConfSubReport() = default;
  bool operator==(const CTavrixPOConfSubReport& other) const;
  bool operator!=(const CTavrixPOConfSubReport& other) const { return !(*this == other); }

  const std::string& GetKey() const { return m_strKey; }
  const std::string& GetSubReportDescription() const { return m_strDescription; }
  void SetSubReportDescription(const std::string& description) { m_strDescription = description; }
  int IsPercentField() const { return m_bPercentField; }
  int32_t GetReportID() const { return m_nReportId; }

  int32_t GetNumRecordsToShow() const { return m_nRecordsToShow; }
  // A negative count is stored as 0.
  void SetNumRecordsToShow(int32_t records) { m_nRecordsToShow = records < 0 ? 0 : records; }
  std::string GetNumRecordsToShowAsString() const;
  float GetMinAvgValue() const { return m_fMinAvgValue; }
  // A negative minimum is stored as 0.
  void SetMinAvgValue(float value) { m_fMinAvgValue = value < 0 ? 0.0f : value; }
  // "%.3f" without trailing zeros beyond the first decimal ("2.5", "2.0").
  std::string GetMinAvgValueAsString() const;
  float GetMinPercent() const { return m_fMinPercent; }
  // 0..100 on a percent field, read as a percentage above 1: 1; else 0 is stored and 0 returned.
  int SetMinPercent(float percent);
  // "%5.3f" of the fraction on a percent field, " " otherwise.
  std::string GetMinPercentAsString() const;
  // Included in the overall report when it shows any record.
  int GetIncludeInOverallReport() const { return m_nRecordsToShow != 0; }
  std::string GetIncludeInOverallReportAsString() const { return GetIncludeInOverallReport() ? "1" : "0"; }
  // Records to show and both minimums back to 0.
  void Reset();

  CTavrixPOColumnArray GetPOColumnArray() const { return m_columns; }
  void SetPOColumnArray(const CTavrixPOColumnArray& columns) { m_columns = columns; }
  int GetNumPOColumns() const { return m_columns.GetSize(); }
  int GetNumPOPrintableColumns() const { return m_columns.GetPrintableColumns(); }

  template <class Column>
  int POColumnGetDecimalsToShow(const Column& column) const { return m_columns.GetDecimalsToShow(column); }
  template <class Column>
  std::string POColumnGetFieldName(const Column& column) const { return m_columns.GetFieldName(column); }
  template <class Column>
  std::string POColumnGetFormula(const Column& column) const { return m_columns.GetFormula(column); }
  template <class Column>
  std::string POColumnGetHeader(const Column& column) const { return m_columns.GetHeader(column); }
  template <class Column>
  int POColumnGetIsPercentField(const Column& column) const { return m_columns.GetIsPercentField(column); }
  template <class Column>
  int POColumnGetIsPrintable(const Column& column) const { return m_columns.GetIsPrintable(column); }
  template <class Column>
  ePrintOutJustification POColumnGetJustification(const Column& column) const {
    return m_columns.GetJustification(column);
  }
  template <class Column>
  eSQLAggregate POColumnGetSQLType(const Column& column) const { return m_columns.GetSQLType(column); }
  template <class Column>
  int POColumnIsCalculatedFormula(const Column& column) const { return m_columns.IsCalculatedFormula(column); }

  // The collection's stored numbers ("" for the working set); 0 without a
  // key, and from Load when nothing is stored (the numbers are then 0).
  int LoadFromRegistry(const std::string& collection);
  int SaveToRegistry(const std::string& collection) const;
  int DeleteFromRegistry(const std::string& collection) const;

  // "%5.5d_%s" of report id and key; empty without a key.
  std::string GetRegistryKeyNameOnly() const;
  // "1,<records>,<min avg %.3f>,<min percent %5.3f>".
  std::string BuildToRegistryString() const;
  // Reads the stored text; a field is taken only when a comma follows it,
  // the minimum percent is the rest. Values are kept as read.
  void BuildFromRegistryString(const std::string& text);

 private:
  std::string m_strKey;
  int32_t m_nReportId = 0;
  int m_bPercentField = 0;
  std::string m_strDescription;
  int32_t m_nRecordsToShow = 0;
  float m_fMinAvgValue = 0.0f;
  float m_fMinPercent = 0.0f;
  CTavrixPOColumnArray m_columns;
};
