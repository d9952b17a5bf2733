#include "engine/interchange/formats/FFDataField.h"

#include <cctype>

#include "engine/database/records/DBGenericRecordset.h"
#include "engine/interchange/formats/FFDataRecord.h"
#include "engine/interchange/formats/FFField.h"
#include "engine/interchange/formats/FFSection.h"
#include "engine/interchange/formats/FFText.h"
#include "platform/text/Text.h"

CTavrixFFDataField::CTavrixFFDataField(CTavrixFFSection* section, CTavrixFFDataRecord* record, CTavrixFFField* field)
    : m_pField(field), m_pSection(section), m_pRecord(record) {}

int CTavrixFFDataField::GetField(const std::string& importText, size_t position) {
  if (!m_pField) return 0;
  m_sID = m_pField->GetFieldID();
  size_t taken = 0;
  if (m_pField->GetFieldLength() >= 1) {
    taken = ff_text::CharactersAt(importText, position, static_cast<size_t>(m_pField->GetFieldLength()));
    m_sValue = platform::Trim(std::string_view(importText).substr(std::min(position, importText.size()), taken));
    // The width counts, even where the text ends sooner.
    taken = ff_text::WidthAt(importText, position, static_cast<size_t>(m_pField->GetFieldLength()));
  } else {
    const std::string& separator = m_pSection ? m_pSection->GetFieldSep() : std::string();
    size_t end = separator.empty() ? std::string::npos : importText.find(separator, position);
    if (end == std::string::npos) end = importText.size();
    taken = end - std::min(position, end);
    m_sValue = importText.substr(std::min(position, importText.size()), taken);
  }
  if (m_sValue.empty()) m_sValue = " ";
  m_sValue = m_pField->CustomFieldFileToDB(m_sValue);
  if (m_sValue.empty()) m_sValue = " ";
  return static_cast<int>(taken);
}

int CTavrixFFDataField::WriteFieldToDB(const std::string& table, const std::string& keyColumn,
                                       CTavrixDBGenericRecordset& rows) {
  std::string value = m_sValue.empty() ? std::string(" ") : m_sValue;
  const auto is = [this](const char* name) { return platform::CompareNoCase(m_sID, name) == 0; };
  const auto inTable = [&table](const char* name) { return platform::CompareNoCase(table, name) == 0; };
  if (is("ENTRYMODE") || platform::CompareNoCase(m_sID, keyColumn) == 0) return 1;
  if (!rows.FieldExists(m_sID)) {
    if (m_pSection) m_pSection->ReportMissingColumn(m_sID);
    return 1;
  }
  const uint32_t team = m_pSection ? m_pSection->GetMasterValue() : 0;
  if (is("TMID")) {
    if (!inTable("TEAMS")) rows.SetFieldValue(m_sID, static_cast<int32_t>(team));
    return 1;
  }
  if (is("PLRID")) {
    if (!inTable("ROSTERS") && m_pRecord) rows.SetFieldValue(m_sID, static_cast<int32_t>(m_pRecord->GetMasterValue()));
    return 1;
  }
  if (is("V_TMID") || is("H_TMID")) {
    rows.SetFieldValue(m_sID, static_cast<int32_t>(team));
    return 1;
  }
  platform::CDaoFieldInfo info;
  rows.GetFieldInfo(m_sID, info);
  // A byte column may hold a character code; the blank of an empty value stays 0.
  if (info.m_nType == platform::dbByte && value.size() == 1 && value[0] != ' ' &&
      !std::isdigit(static_cast<unsigned char>(value[0])))
    value = std::to_string(static_cast<unsigned char>(value[0]));
  return rows.SetFieldValueWithConversion(m_sID, value);
}
