/*
 * Builds a record that borrows the field definitions of its section; the calls that read, look up
 * or store values return 0, an empty string or a default player and change nothing.
 */
#include "engine/interchange/formats/FFDataRecord.h"

#include "engine/database/teams/PlayerRec.h"
#include "engine/interchange/formats/FFDataField.h"
#include "engine/interchange/formats/FFField.h"

CTavrixFFDataRecord::CTavrixFFDataRecord(CTavrixFFSection* section,
                                         const std::vector<std::shared_ptr<CTavrixFFField>>& fields)
    : m_pSection(section) {
  // Only the raw pointers are kept, so the shared fields must stay alive elsewhere for as long as
  // this record or a copy of it uses them.
  for (const auto& field : fields) m_aFields.push_back(field.get());
}

CTavrixFFDataRecord::~CTavrixFFDataRecord() = default;

int CTavrixFFDataRecord::GetRecord(const std::string&, size_t) { return 0; }
int CTavrixFFDataRecord::IsValidPlayer() const { return 0; }
std::string CTavrixFFDataRecord::GetDataFieldValue(const std::string&) const { return {}; }
int CTavrixFFDataRecord::SetDataFieldValue(const std::string&, const std::string&) { return 0; }
CTavrixDBPlayerRec CTavrixFFDataRecord::GetPlayer(uint32_t) const { return CTavrixDBPlayerRec(); }
int CTavrixFFDataRecord::UpdateDBFields() { return 0; }
