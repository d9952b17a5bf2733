// One field of a format definition section: the column or special word it
// holds, its width or separation, and the table of value pairs that
// translates its values between the file and the database.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text/Text.h"

class CTavrixDBGenericRecordset;
class CTavrixFFSection;

class CTavrixFFField {
 public:
  enum ECustom : int32_t { kCustomNone = 0, kCustomFind = 1, kCustomMatch = 2, kCustomWord = 3 };

  CTavrixFFField(int32_t fieldNum, CTavrixFFSection* section);
  CTavrixFFField(const CTavrixFFField&) = default;
  CTavrixFFField& operator=(const CTavrixFFField&) = default;
  virtual ~CTavrixFFField() = default;

  // "FILE SEC nnn FIELD nnnn" of the section and field numbers.
  std::string GetFieldSectionName() const;
  // Reads the field's keys and value table: 1, or 0 when the value table
  // declares more pairs than a definition may.
  int InitField(const std::string& definitionPath);

  const std::string& GetFieldID() const { return m_sID; }
  int32_t GetFieldLength() const { return m_nLength; }
  const std::string& GetDefault() const { return m_sDefault; }
  CTavrixFFSection* GetSection() const { return m_pSection; }
  // The ID is exactly "SKIP".
  int IsSkipField() const { return m_sID == "SKIP" ? 1 : 0; }

  // The value translated through the value table (FIND and MATCH); the
  // default of the other side when no pair matches.
  std::string CustomFieldFileToDB(const std::string& value) const;
  std::string CustomFieldDBToFile(const std::string& value) const;

  // The current row is the visiting and home team pair of a competition.
  int IsCompetition(CTavrixDBGenericRecordset& rows) const;
  // The field's text for the current row, padded and cut to its width.
  std::string PutField(CTavrixDBGenericRecordset& rows) const;
  // The current row is a team's pseudo-player: NUMBER "TM", LASTNAME "TEAM".
  static int IsTeamPlayer(CTavrixDBGenericRecordset& rows);

  int32_t m_nFieldNum = 0;
  std::string m_sID;
  int32_t m_nLength = 0;
  std::string m_sDefault;
  int32_t m_nCustom = kCustomNone;
  int32_t m_nNumValues = 0;
  platform::StringArray m_aDBValues;
  platform::StringArray m_aFileValues;
  std::string m_sDBDefault;
  std::string m_sFileDefault;
  CTavrixFFSection* m_pSection = nullptr;

 private:
  std::string Translate(const std::string& value, const platform::StringArray& from, const platform::StringArray& to,
                        const std::string& fallback) const;
};
