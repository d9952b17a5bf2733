/*
 * Holds the sub reports of one main report with two report-wide minimums, and moves these settings
 * to and from the registry. Sub reports are added under unique keys and then reached by index
 * through At, whose null for a bad index makes the getters answer zero or empty and the setters do
 * nothing. LoadSettings and SaveSettings scale the two minimums to whole numbers and leave each
 * sub report to handle its own values, so the sub reports must be in the list before settings are
 * loaded.
 */
#include "engine/reports/conference/ConfMainReport.h"

#include <algorithm>
#include <cstdlib>

#include "engine/foundation/settings/VxRegistry.h"
#include "platform/text/Text.h"

// Only the sub reports and the id are copied. The two minimums keep their initial values in a new
// object, and assignment leaves those of the target as they were.
CTavrixPOConfMainReport::CTavrixPOConfMainReport(const CTavrixPOConfMainReport& other)
    : m_subReports(other.m_subReports), m_nReportId(other.m_nReportId) {}

CTavrixPOConfMainReport& CTavrixPOConfMainReport::operator=(const CTavrixPOConfMainReport& other) {
  m_subReports = other.m_subReports;
  m_nReportId = other.m_nReportId;
  return *this;
}

bool CTavrixPOConfMainReport::operator==(const CTavrixPOConfMainReport& other) const {
  // The search below runs one way only, so without the size check a report holding just some of
  // the other's sub reports would count as equal. Order does not matter: A, B equals B, A.
  if (m_nReportId != other.m_nReportId || m_subReports.size() != other.m_subReports.size()) return false;
  return std::all_of(m_subReports.begin(), m_subReports.end(), [&other](const CTavrixPOConfSubReport& mine) {
    return std::find(other.m_subReports.begin(), other.m_subReports.end(), mine) != other.m_subReports.end();
  });
}

int CTavrixPOConfMainReport::AddSubReport(const std::string& key, int percentField, const std::string& description) {
  // The sub report is built with this report's id, whereas the other overload stores the one it is
  // given unchanged.
  return AddSubReport(CTavrixPOConfSubReport(key, m_nReportId, percentField, description));
}

int CTavrixPOConfMainReport::AddSubReport(const CTavrixPOConfSubReport& subReport) {
  // The key alone decides: a sub report with a known key but other limits is refused with 0, and
  // the first one stays as it is.
  if (AlreadyExists(subReport)) return 0;
  m_subReports.push_back(subReport);
  return 1;
}

int CTavrixPOConfMainReport::AlreadyExists(const CTavrixPOConfSubReport& subReport) const {
  return std::any_of(m_subReports.begin(), m_subReports.end(),
                     [&subReport](const CTavrixPOConfSubReport& mine) { return mine.GetKey() == subReport.GetKey(); });
}

const CTavrixPOConfSubReport* CTavrixPOConfMainReport::At(int index) const {
  // The pointer leads into the vector, so it must not be kept across AddSubReport or an
  // assignment, either of which can move the elements.
  return IsValidSubReportIndex(index) ? &m_subReports[static_cast<size_t>(index)] : nullptr;
}

CTavrixPOConfSubReport* CTavrixPOConfMainReport::At(int index) {
  return IsValidSubReportIndex(index) ? &m_subReports[static_cast<size_t>(index)] : nullptr;
}

std::string CTavrixPOConfMainReport::GetKey(int index) const { return At(index) ? At(index)->GetKey() : ""; }

std::string CTavrixPOConfMainReport::GetSubReportDescription(int index) const {
  return At(index) ? At(index)->GetSubReportDescription() : "";
}

int CTavrixPOConfMainReport::IsPercentField(int index) const { return At(index) ? At(index)->IsPercentField() : 0; }

int32_t CTavrixPOConfMainReport::GetNumRecordsToShow(int index) const {
  return At(index) ? At(index)->GetNumRecordsToShow() : 0;
}

void CTavrixPOConfMainReport::SetNumRecordsToShow(int index, int32_t records) {
  if (CTavrixPOConfSubReport* subReport = At(index)) subReport->SetNumRecordsToShow(records);
}

std::string CTavrixPOConfMainReport::GetNumRecordsToShowAsString(int index) const {
  return At(index) ? At(index)->GetNumRecordsToShowAsString() : "0";
}

float CTavrixPOConfMainReport::GetMinAvgValue(int index) const { return At(index) ? At(index)->GetMinAvgValue() : 0; }

void CTavrixPOConfMainReport::SetMinAvgValue(int index, float value) {
  if (CTavrixPOConfSubReport* subReport = At(index)) subReport->SetMinAvgValue(value);
}

std::string CTavrixPOConfMainReport::GetMinAvgValueAsString(int index) const {
  return At(index) ? At(index)->GetMinAvgValueAsString() : "0.0";
}

float CTavrixPOConfMainReport::GetMinPercent(int index) const { return At(index) ? At(index)->GetMinPercent() : 0; }

int CTavrixPOConfMainReport::SetMinPercent(int index, float percent) {
  CTavrixPOConfSubReport* subReport = At(index);
  // The sub report's own result is passed on; 0 also stands for an index without a sub report.
  return subReport ? subReport->SetMinPercent(percent) : 0;
}

std::string CTavrixPOConfMainReport::GetMinPercentAsString(int index) const {
  return At(index) ? At(index)->GetMinPercentAsString() : "0.0";
}

int CTavrixPOConfMainReport::GetIncludeInOverallReport(int index) const {
  return At(index) ? At(index)->GetIncludeInOverallReport() : 0;
}

std::string CTavrixPOConfMainReport::GetIncludeInOverallReportAsString(int index) const {
  return At(index) ? At(index)->GetIncludeInOverallReportAsString() : "0";
}

CTavrixPOColumnArray CTavrixPOConfMainReport::GetPOColumnArray(int index) const {
  // A copy is returned, so changes to it reach the sub report only through SetPOColumnArray.
  return At(index) ? At(index)->GetPOColumnArray() : CTavrixPOColumnArray();
}

void CTavrixPOConfMainReport::SetPOColumnArray(int index, const CTavrixPOColumnArray& columns) {
  if (CTavrixPOConfSubReport* subReport = At(index)) subReport->SetPOColumnArray(columns);
}

void CTavrixPOConfMainReport::SetMinPercentPlayed(float percent) {
  // Kept as a fraction from 0 to 1. A value above 1 is read as a percentage, so 75 becomes 0.75,
  // while 0.75 and 1 stay as they are, 1 being the whole. Below 0 or above 100 gives 0.
  m_fMinPercentPlayed = percent < 0 || percent > 100 ? 0.0f : percent > 1 ? percent / 100 : percent;
}

void CTavrixPOConfMainReport::SetMinPercentPlayed(const std::string& text) {
  // atof stops at the first character that is not part of the number and gives 0 when there is
  // none, so "75%" becomes 0.75 and "abc" becomes 0.
  SetMinPercentPlayed(static_cast<float>(std::atof(text.c_str())));
}

std::string CTavrixPOConfMainReport::GetMinPercentPlayedAsString() const {
  // Shows the fraction, not the percentage, padded to six characters: 0.75 gives " 0.750" with a
  // leading space.
  return platform::Format("%6.3f", static_cast<double>(m_fMinPercentPlayed));
}

void CTavrixPOConfMainReport::SetMinAverageInnPitched(float innings) {
  // The cap comes before the split into whole and fraction, so 9.2 becomes 9.0.
  if (innings > 9) {
    m_fMinAverageInnPitched = 9.0f;
    return;
  }
  const float whole = static_cast<float>(static_cast<int32_t>(innings));
  const float fraction = innings - whole;
  // Innings notation: .1 and .2 are one and two thirds.
  if (fraction >= 0.2f && fraction < 0.3f)
    m_fMinAverageInnPitched = whole + 0.2f;
  else if (fraction >= 0.1f && fraction < 0.2f)
    m_fMinAverageInnPitched = whole + 0.1f;
  else
    m_fMinAverageInnPitched = whole;
}

void CTavrixPOConfMainReport::SetMinAverageInnPitched(const std::string& text) {
  SetMinAverageInnPitched(static_cast<float>(std::atof(text.c_str())));
}

std::string CTavrixPOConfMainReport::GetMinAverageInnPitchedAsString() const {
  return platform::Format("%3.1f", static_cast<double>(m_fMinAverageInnPitched));
}

void CTavrixPOConfMainReport::LoadSettings(const std::string& collection) {
  CVxRegistry registry;
  uint32_t thousandths = 0, tenths = 0;
  // The registry holds whole numbers: 667 reads back as 0.667 and, for innings, 52 as 5.2. The
  // float divisors matter, as integer division would drop the fraction. A failed read sets 0 and
  // does not keep the earlier value.
  m_fMinPercentPlayed = registry.PoGetConfMinPlayed(&thousandths, collection) ? thousandths / 1000.0f : 0.0f;
  m_fMinAverageInnPitched = registry.PoGetConfMinPitched(&tenths, collection) ? tenths / 10.0f : 0.0f;
  for (CTavrixPOConfSubReport& subReport : m_subReports) subReport.LoadFromRegistry(collection);
}

void CTavrixPOConfMainReport::SaveSettings(const std::string& collection) const {
  CVxRegistry registry;
  // In single precision, as the values are kept: 0.667 is 667 thousandths.
  const uint32_t thousandths = static_cast<uint32_t>(m_fMinPercentPlayed * 1000.0f);
  // The factors, 1000 above and 10 here, must match the divisors in LoadSettings, or saved values
  // would come back changed.
  const uint32_t tenths = static_cast<uint32_t>(m_fMinAverageInnPitched * 10.0f);
  registry.PoSetConfMinPlayed(&thousandths, collection);
  registry.PoSetConfMinPitched(&tenths, collection);
  for (const CTavrixPOConfSubReport& subReport : m_subReports) subReport.SaveToRegistry(collection);
}

void CTavrixPOConfMainReport::DeleteFromRegistry(const std::string& collection) const {
  // Each sub report removes its own settings; the two report-wide minimums are not touched here.
  for (const CTavrixPOConfSubReport& subReport : m_subReports) subReport.DeleteFromRegistry(collection);
}
