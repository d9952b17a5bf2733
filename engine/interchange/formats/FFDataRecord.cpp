#include "engine/interchange/formats/FFDataRecord.h"

#include <cctype>

#include "engine/database/records/DBGenericRecordset.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/interchange/formats/FFDataField.h"
#include "engine/interchange/formats/FFField.h"
#include "engine/interchange/formats/FFSection.h"
#include "engine/interchange/formats/FFText.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr char kInvalidPlayer[] = "ERROR:  GetRecord, Invalid Player";

// Splits "Last, First", "First Last" or "Last" into its two names, each
// trimmed and a blank when empty.
void SplitName(const std::string& name, std::string& first, std::string& last) {
  const size_t comma = name.find(',');
  const size_t blank = name.find(' ');
  if (comma != std::string::npos && comma >= 1) {
    last = name.substr(0, comma);
    first = name.substr(comma + 1);
  } else if (blank != std::string::npos && blank >= 1) {
    first = name.substr(0, blank);
    last = name.substr(blank + 1);
  } else {
    first.clear();
    last = name;
  }
  first = platform::Trim(first);
  last = platform::Trim(last);
  if (first.empty()) first = " ";
  if (last.empty()) last = " ";
}

}  // namespace

CTavrixFFDataRecord::CTavrixFFDataRecord(CTavrixFFSection* section,
                                         const std::vector<std::shared_ptr<CTavrixFFField>>& fields)
    : m_pSection(section) {
  for (const auto& field : fields) m_aFields.push_back(field.get());
}

CTavrixFFDataRecord::~CTavrixFFDataRecord() = default;

int CTavrixFFDataRecord::GetRecord(const std::string& importText, size_t start) {
  if (m_aFields.empty()) {
    if (IsValidPlayer()) return 0;
    platform::ShowMessage(kInvalidPlayer);
    return -1;
  }
  const std::string& separator = m_pSection ? m_pSection->GetFieldSep() : std::string();
  // A field's separator is passed over, but a last field may end at the end
  // of the text without one.
  const auto passSeparator = [&](size_t position) {
    return position < importText.size() ? position + separator.size() : position;
  };
  size_t position = start;
  bool teamPlayer = false;
  for (CTavrixFFField* definition : m_aFields) {
    if (definition->IsSkipField()) {
      position += ff_text::WidthAt(importText, position, static_cast<size_t>(std::max(definition->GetFieldLength(), 0)));
      position = passSeparator(position);
      if (position > importText.size()) {
        platform::ShowMessage("ERROR: GetRecord; Reading past end of buffer");
        return 0;
      }
      continue;
    }
    auto field = std::make_shared<CTavrixFFDataField>(m_pSection, this, definition);
    position += static_cast<size_t>(field->GetField(importText, position));
    position = passSeparator(position);
    if (position > importText.size()) {
      platform::ShowMessage("ERROR: GetRecord; Reading past end of buffer");
      return 0;
    }
    const std::string& id = field->GetFieldID();
    std::string value = field->GetFieldValue();
    if (id == "DEF POSITION" && !m_aDataFields.empty() && m_aDataFields.back()->GetFieldID() == "OFF POSITION") {
      CTavrixFFDataField& offensive = *m_aDataFields.back();
      offensive.SetFieldValue(offensive.GetFieldValue() + "/" + value);
      offensive.SetFieldID("POSITION");
      continue;
    }
    m_aDataFields.push_back(field);
    if (id == "BB BITMAP") {
      const int bits = platform::AtoI(value);
      field->SetFieldID("YEAR");
      field->SetFieldValue(bits & 0x40 ? "SR" : bits & 0x20 ? "JR" : bits & 0x10 ? "SO" : bits & 0x08 ? "FR" : " ");
      for (const auto& [column, text] : {std::pair<const char*, const char*>{"BATS", bits & 0x04 ? "SW" : bits & 0x01 ? "L" : "R"},
                                         {"THROWS", bits & 0x02 ? "L" : "R"}}) {
        auto extra = std::make_shared<CTavrixFFDataField>(m_pSection, this, definition);
        extra->SetFieldID(column);
        extra->SetFieldValue(text);
        m_aDataFields.push_back(extra);
      }
    } else if (id == "NUMBER") {
      if (platform::CharacterCount(value) == 1) value = " " + value;
      if (value != "TM" && static_cast<unsigned char>(value.back()) >= 0x41) {
        const std::string first = platform::FirstCharacters(value, 1);
        platform::ShowMessage("Jersey " + value + " changed to " + first);
        value = " " + first;
      }
      field->SetFieldValue(value);
    } else if (id.find("LAST") != std::string::npos) {
      std::string name = platform::Trim(value);
      const std::string teamText = m_pSection ? m_pSection->GetTeamPlayerID() : std::string();
      if (platform::CompareNoCase(name, teamText) == 0) {
        name = CTavrixDBPlayerRec::kTeamLastName;
        teamPlayer = true;
      }
      std::string first, last;
      SplitName(name, first, last);
      field->SetFieldID("FIRSTNAME");
      field->SetFieldValue(first);
      auto lastName = std::make_shared<CTavrixFFDataField>(m_pSection, this, definition);
      lastName->SetFieldID("LASTNAME");
      lastName->SetFieldValue(last);
      m_aDataFields.push_back(lastName);
    }
  }
  if (teamPlayer) SetDataFieldValue("NUMBER", "TM");
  if (!IsValidPlayer()) {
    platform::ShowMessage(kInvalidPlayer);
    return -1;
  }
  return static_cast<int>(position - start);
}

int CTavrixFFDataRecord::IsValidPlayer() const {
  const std::string number = GetDataFieldValue("NUMBER");
  if (number.empty()) return 0;
  if (number.size() >= 2 && std::isdigit(static_cast<unsigned char>(number[1]))) return 1;
  return platform::CompareNoCase(GetDataFieldValue("LASTNAME"), CTavrixDBPlayerRec::kTeamLastName) == 0 ? 1 : 0;
}

std::string CTavrixFFDataRecord::GetDataFieldValue(const std::string& id) const {
  for (const auto& field : m_aDataFields)
    if (field->GetFieldID() == id) return field->GetFieldValue();
  return {};
}

int CTavrixFFDataRecord::SetDataFieldValue(const std::string& id, const std::string& value) {
  for (const auto& field : m_aDataFields) {
    if (field->GetFieldID() != id) continue;
    field->SetFieldValue(value);
    return 1;
  }
  return 0;
}

CTavrixDBPlayerRec CTavrixFFDataRecord::GetPlayer(uint32_t team) const {
  CTavrixDBPlayerRec player;
  player.m_sNumber = GetDataFieldValue("NUMBER");
  player.m_sFirstName = GetDataFieldValue("FIRSTNAME");
  player.m_sLastName = GetDataFieldValue("LASTNAME");
  player.m_lTmID = static_cast<int32_t>(team);
  return player;
}

int CTavrixFFDataRecord::UpdateDBFields() {
  CTavrixDBGenericRecordset rows(platform::Format("SELECT * FROM %s WHERE %s = %u", "ROSTERS", "PLRID", m_ulMasterValue));
  if (rows.IsEOF()) return 0;
  rows.Edit();
  for (const auto& field : m_aDataFields) field->WriteFieldToDB("ROSTERS", "PLRID", rows);
  rows.Update();
  return 1;
}
