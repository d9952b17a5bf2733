/*
 * Converts one sub-report's three numbers to display text and to the comma-separated text kept in
 * the registry. Saving writes BuildToRegistryString under the name made of report id and key;
 * loading looks up the same name and passes the text to BuildFromRegistryString. The key,
 * description, percent flag and columns are not part of the stored text, so the sub-report must be
 * defined before its numbers are loaded. Without a key there is no name, and load, save and delete
 * return 0 at once.
 */
#include "engine/reports/conference/ConfSubReport.h"

#include <cstdlib>

#include "engine/foundation/settings/VxRegistry.h"
#include "platform/text/Text.h"

CTavrixPOConfSubReport::CTavrixPOConfSubReport(const std::string& key, int32_t reportId, int percentField,
                                               const std::string& description)
    : m_strKey(key), m_nReportId(reportId), m_bPercentField(percentField), m_strDescription(description) {}

// The adjustable numbers count too, so two sub-reports with the same definition differ once one of
// them has another record count or minimum. The minimums are compared exactly.
bool CTavrixPOConfSubReport::operator==(const CTavrixPOConfSubReport& other) const {
  return m_strKey == other.m_strKey && m_nReportId == other.m_nReportId && m_bPercentField == other.m_bPercentField &&
         m_strDescription == other.m_strDescription && m_nRecordsToShow == other.m_nRecordsToShow &&
         m_fMinAvgValue == other.m_fMinAvgValue && m_fMinPercent == other.m_fMinPercent &&
         m_columns == other.m_columns;
}

std::string CTavrixPOConfSubReport::GetNumRecordsToShowAsString() const {
  return platform::Format("%d", m_nRecordsToShow);
}

std::string CTavrixPOConfSubReport::GetMinAvgValueAsString() const {
  std::string text = platform::Format("%.3f", static_cast<double>(m_fMinAvgValue));
  // Zeros are dropped only while more than one decimal is left: "2.000" becomes "2.0" and "12.340"
  // becomes "12.34".
  const size_t point = text.find('.');
  while (point != std::string::npos && text.size() > point + 2 && text.back() == '0') text.pop_back();
  return text;
}

int CTavrixPOConfSubReport::SetMinPercent(float percent) {
  // A refused value does not keep the earlier minimum; it replaces it with 0.
  if (percent < 0 || percent > 100 || !m_bPercentField) {
    m_fMinPercent = 0.0f;
    return 0;
  }
  // 66.7 is stored as 0.667 and 0.5 stays 0.5. Exactly 1 is not divided, so it means 100 percent.
  m_fMinPercent = percent > 1 ? percent / 100 : percent;
  return 1;
}

std::string CTavrixPOConfSubReport::GetMinPercentAsString() const {
  return m_bPercentField ? platform::Format("%5.3f", static_cast<double>(m_fMinPercent)) : " ";
}

void CTavrixPOConfSubReport::Reset() {
  m_nRecordsToShow = 0;
  m_fMinAvgValue = 0.0f;
  m_fMinPercent = 0.0f;
}

std::string CTavrixPOConfSubReport::GetRegistryKeyNameOnly() const {
  return m_strKey.empty() ? std::string() : platform::Format("%5.5d_%s", m_nReportId, m_strKey.c_str());
}

// Three decimals are kept, so finer digits of a minimum are lost on saving. 10 records, 0.5 and
// 0.25 give "1,10,0.500,0.250".
std::string CTavrixPOConfSubReport::BuildToRegistryString() const {
  return platform::Format("%d,%d,%.3f,%5.3f", 1, m_nRecordsToShow, static_cast<double>(m_fMinAvgValue),
                          static_cast<double>(m_fMinPercent));
}

void CTavrixPOConfSubReport::BuildFromRegistryString(const std::string& text) {
  // Every early return below leaves the numbers not yet read at 0 instead of their former values.
  Reset();
  std::string rest = text;
  // The field before the next comma, dropped with it; none when the comma
  // is missing or first.
  const auto next = [&rest](std::string& field) {
    const size_t comma = rest.find(',');
    if (comma == std::string::npos || comma == 0) return false;
    field = rest.substr(0, comma);
    // The comma goes too, so the next call starts at the following field. After a failed call the
    // rest is unchanged.
    rest.erase(0, comma + 1);
    return true;
  };
  std::string field;
  if (!next(field)) return;  // the leading constant is never read
  if (!next(field)) return;
  m_nRecordsToShow = std::atoi(field.c_str());
  if (!next(field)) return;
  m_fMinAvgValue = static_cast<float>(std::atof(field.c_str()));
  // No comma follows the last number, so it is taken from the rest. "1,5,2.5," leaves nothing here
  // and the percent stays 0.
  if (!rest.empty()) m_fMinPercent = static_cast<float>(std::atof(rest.c_str()));
}

int CTavrixPOConfSubReport::LoadFromRegistry(const std::string& collection) {
  if (m_strKey.empty()) return 0;
  std::string text;
  if (!CVxRegistry().PoGetConfSubReport(text, GetRegistryKeyNameOnly(), collection)) {
    // Numbers from a previously loaded collection must not remain when this one has none stored.
    Reset();
    return 0;
  }
  BuildFromRegistryString(text);
  return 1;
}

int CTavrixPOConfSubReport::SaveToRegistry(const std::string& collection) const {
  if (m_strKey.empty()) return 0;
  return CVxRegistry().PoSetConfSubReport(BuildToRegistryString(), GetRegistryKeyNameOnly(), collection);
}

int CTavrixPOConfSubReport::DeleteFromRegistry(const std::string& collection) const {
  if (m_strKey.empty()) return 0;
  return CVxRegistry().PoDeleteConfSubReport(GetRegistryKeyNameOnly(), collection);
}
