/*
 * Loads one section of a format definition. The constructor sets only the number; InitSection
 * builds the ini section name from it, reads the table, counts and separators, and then has each
 * field load its own keys.
 */
#include "engine/interchange/formats/FFSection.h"

#include <algorithm>

#include "engine/interchange/formats/FF.h"
#include "engine/interchange/formats/FFDataRecord.h"
#include "engine/interchange/formats/FFField.h"
#include "platform/settings/IniFile.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr size_t kMaxKeyChars = 255;

}  // namespace

CTavrixFFSection::CTavrixFFSection(int32_t sectionNum) : m_nSectionNum(sectionNum) {}

CTavrixFFSection::~CTavrixFFSection() = default;

std::string CTavrixFFSection::GetSectionName() const { return platform::Format("FILE SEC %3.3d", m_nSectionNum); }

int CTavrixFFSection::InitSection(const std::string& definitionPath) {
  const platform::IniFile definition(definitionPath);
  const std::string name = GetSectionName();
  m_sDefinitionPath = definitionPath;
  m_sTable = definition.GetString(name, "table", "", kMaxKeyChars);
  if (m_sTable.empty()) {
    platform::ShowMessage("Unable to read database for " + name);
    return 0;
  }
  m_nNumLines = definition.GetInt(name, "num lines", 0);
  m_sSectionSep = definition.GetString(name, "section sep", "", kMaxKeyChars);
  // The end of a section must be known from a line count or a separator; either one is enough.
  if (m_nNumLines == 0 && m_sSectionSep.empty()) {
    platform::ShowMessage("Unable to find section seperator or line count");
    return 0;
  }
  // A negative count becomes 0, so no field is made and the result is never negative.
  m_nNumFields = std::max(definition.GetInt(name, "num fields", 0), 0);
  m_sFieldSep = definition.GetString(name, "field sep", "", kMaxKeyChars);
  m_bFixedWidth = m_sFieldSep.empty() ? 1 : 0;
  m_sTeamPlayer = definition.GetString(name, "team player", "", kMaxKeyChars);
  // A count beyond the bound fails before any field is made.
  if (m_nNumFields > CTavrixFF::kMaxDefinitionCount || m_nNumLines > CTavrixFF::kMaxDefinitionCount) return 0;
  m_aFields.clear();
  for (int32_t number = 1; number <= m_nNumFields; ++number) {
    // The field keeps a pointer to this object, and copies of the section share the field, so this
    // object must outlive their use of it.
    auto field = std::make_shared<CTavrixFFField>(number, this);
    // A field that fails ends the load without a message here; the fields made before it stay in
    // the list.
    if (!field->InitField(definitionPath)) return 0;
    m_aFields.push_back(field);
  }
  return m_nNumFields;
}
