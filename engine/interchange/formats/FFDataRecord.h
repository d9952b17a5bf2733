// One record cut from a roster file: its values in the order read, the
// player it resolved to, and whether its values are to be written into that
// player's row. Copies share the values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/foundation/types/PlrID.h"

class CTavrixDBPlayerRec;
class CTavrixFFDataField;
class CTavrixFFField;
class CTavrixFFSection;

class CTavrixFFDataRecord {
 public:
  CTavrixFFDataRecord(CTavrixFFSection* section, const std::vector<std::shared_ptr<CTavrixFFField>>& fields);
  CTavrixFFDataRecord(const CTavrixFFDataRecord&) = default;
  CTavrixFFDataRecord& operator=(const CTavrixFFDataRecord&) = default;
  virtual ~CTavrixFFDataRecord();

  // Reads the record at the position: the characters it took, 0 when it
  // runs past the text (after a message), -1 for an invalid player.
  int GetRecord(const std::string& importText, size_t start);
  // The jersey's second character is a digit, or the player is the team's.
  int IsValidPlayer() const;
  // The value of the first field with exactly that ID; "" when none.
  std::string GetDataFieldValue(const std::string& id) const;
  // 1 when set, 0 when no field has the ID.
  int SetDataFieldValue(const std::string& id, const std::string& value);
  // The record's NUMBER, FIRSTNAME and LASTNAME as a player of the team.
  CTavrixDBPlayerRec GetPlayer(uint32_t team) const;
  // Writes the values into the player's ROSTERS row: 1, or 0 when the row
  // is missing or was not written.
  int UpdateDBFields();

  uint32_t GetMasterValue() const { return m_ulMasterValue; }
  void SetMasterValue(uint32_t value) { m_ulMasterValue = value; }
  void SetMasterValue(const TPlrID& player) { m_ulMasterValue = player.GetValue(); }
  void SetUpdateDB(int32_t update) { m_bUpdateDB = update; }
  int32_t GetUpdateDB() const { return m_bUpdateDB; }

  uint32_t m_ulMasterValue = 0;
  std::vector<std::shared_ptr<CTavrixFFDataField>> m_aDataFields;
  std::vector<CTavrixFFField*> m_aFields;  // the section's, not owned
  CTavrixFFSection* m_pSection = nullptr;
  int32_t m_bUpdateDB = 0;
};
