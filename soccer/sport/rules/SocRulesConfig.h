// The work of the rules configuration without a window: the rules files to
// choose from, the four soccer rules of the chosen file, and their checked
// write. The dialog only moves values between its controls and this class.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/files/RulesFileStruc.h"
#include "soccer/sport/formats/SocRules.h"

// The four soccer rules as the dialog's fields show them; a new value holds
// the defaults a missing rule reads as.
struct SSocRulesValues {
  uint32_t m_nNumPeriods = 2;
  uint32_t m_nPeriodLength = 45;
  uint32_t m_nOvertimeLength = 10;
  int m_nCountUpOrDown = 0;  // 1 the clock counts up

  bool operator==(const SSocRulesValues&) const = default;
};

// Reads a field of digits as an unsigned number; false, after the standard
// "Please enter a positive integer." box, when it is empty or too large.
bool ReadUnsignedField(const std::string& text, uint32_t& value);

class CVXSocRulesConfig {
 public:
  enum ESaveResult { kSaved, kReadOnly, kNotSaved };

  // Finds the rules files of the current folder and of every season folder.
  const std::vector<CTavrixRulesFileStruc>& FillRulesFiles();
  const std::vector<CTavrixRulesFileStruc>& GetRulesFiles() const { return m_files; }

  // Loads the file whose display name is `displayName` (case ignored); 0,
  // after "Unable to Find Rules File", when the list has none of that name.
  int LoadSelectedFile(const std::string& displayName);
  // The rules of the loaded file, with the defaults for missing ones.
  SSocRulesValues GetStoredValues() const;
  // 1 when `values` differ from the loaded file's rules.
  int HasChanges(const SSocRulesValues& values) const;
  // Writes `values` into the loaded file, checked against the file named
  // `displayName` for read-only (kReadOnly: nothing written, the caller shows
  // the stored values again). Every refusal or failed write is shown; the
  // writes before a failed one stay.
  ESaveResult SaveValues(const SSocRulesValues& values, const std::string& displayName);

 private:
  const CTavrixRulesFileStruc* FindFile(const std::string& displayName) const;

  CVXSocRules m_rules;
  std::vector<CTavrixRulesFileStruc> m_files;
};
