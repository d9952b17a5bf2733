// One conference report: its ordered ranked sub-reports and the two
// report-wide minimums (share of games played, innings pitched per game)
// a report collection keeps for it. An index outside the sub-reports never
// fails: getters give neutral values, setters do nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/reports/conference/ConfSubReport.h"

class CTavrixPOConfMainReport {
 public:
  explicit CTavrixPOConfMainReport(int32_t reportId = 0) : m_nReportId(reportId) {}
  // A copy takes the id and the sub-reports; its minimums start at 0.
  CTavrixPOConfMainReport(const CTavrixPOConfMainReport& other);
  // Takes the id and the sub-reports; the minimums stay.
  CTavrixPOConfMainReport& operator=(const CTavrixPOConfMainReport& other);
  virtual ~CTavrixPOConfMainReport() = default;
  // Same id and the same sub-reports in any order.
  bool operator==(const CTavrixPOConfMainReport& other) const;
  bool operator!=(const CTavrixPOConfMainReport& other) const { return !(*this == other); }

  int32_t GetReportID() const { return m_nReportId; }
  int GetNumSubReports() const { return static_cast<int>(m_subReports.size()); }
  int IsValidSubReportIndex(int index) const { return index >= 0 && index < GetNumSubReports(); }

  // A sub-report of this report; 0 when its key is taken already.
  int AddSubReport(const std::string& key, int percentField, const std::string& description);
  int AddSubReport(const CTavrixPOConfSubReport& subReport);
  int AlreadyExists(const CTavrixPOConfSubReport& subReport) const;

  std::string GetKey(int index) const;
  std::string GetSubReportDescription(int index) const;
  int IsPercentField(int index) const;
  int32_t GetNumRecordsToShow(int index) const;
  void SetNumRecordsToShow(int index, int32_t records);
  std::string GetNumRecordsToShowAsString(int index) const;
  float GetMinAvgValue(int index) const;
  void SetMinAvgValue(int index, float value);
  std::string GetMinAvgValueAsString(int index) const;
  float GetMinPercent(int index) const;
  int SetMinPercent(int index, float percent);
  std::string GetMinPercentAsString(int index) const;
  int GetIncludeInOverallReport(int index) const;
  std::string GetIncludeInOverallReportAsString(int index) const;
  CTavrixPOColumnArray GetPOColumnArray(int index) const;
  void SetPOColumnArray(int index, const CTavrixPOColumnArray& columns);

  float GetMinPercentPlayed() const { return m_fMinPercentPlayed; }
  // 0..100, read as a percentage above 1; anything else stores 0.
  void SetMinPercentPlayed(float percent);
  void SetMinPercentPlayed(const std::string& text);
  std::string GetMinPercentPlayedAsString() const;
  float GetMinAveragedInnPitched() const { return m_fMinAverageInnPitched; }
  // Innings notation: a fraction of .1 or .2 stays, any other is dropped; at most 9.
  void SetMinAverageInnPitched(float innings);
  void SetMinAverageInnPitched(const std::string& text);
  std::string GetMinAverageInnPitchedAsString() const;

  // The report-wide minimums, then every sub-report's numbers.
  void LoadSettings(const std::string& collection);
  void SaveSettings(const std::string& collection) const;
  // Every sub-report's; the report-wide minimums stay.
  void DeleteFromRegistry(const std::string& collection) const;

 private:
  const CTavrixPOConfSubReport* At(int index) const;
  CTavrixPOConfSubReport* At(int index);

  std::vector<CTavrixPOConfSubReport> m_subReports;
  int32_t m_nReportId = 0;
  float m_fMinPercentPlayed = 0.0f;
  float m_fMinAverageInnPitched = 0.0f;
};
