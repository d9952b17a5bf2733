/*
 * Lists the rules files, loads one into m_rules and moves four soccer rules between it and an
 * SSocRulesValues. FillRulesFiles has to run first, because LoadSelectedFile and SaveValues look
 * names up in the list it fills. GetStoredValues, HasChanges and the writes of SaveValues then
 * work on the file loaded last. Failures are shown in a message box as well as returned.
 */
#include "soccer/sport/rules/SocRulesConfig.h"

#include <limits>

#include "engine/foundation/files/FileManager.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr char kNumberOfPeriods[] = "NumberOfPeriods";
constexpr char kPeriodLength[] = "PeriodLength";
constexpr char kOvertimeLength[] = "OvertimeLength";
// Used for writing only; reading goes through CVXSocRules::GetCountUpOrDown.
constexpr char kCountUpOrDown[] = "CountUpOrDown";
constexpr uint32_t kMaxPeriods = 99;
constexpr char kUnableToSave[] = "Unable to save changes";

void ShowError(const std::string& text) {
  platform::ShowMessage(text, {}, platform::MB_OK | platform::MB_ICONERROR);
}

}  // namespace

// On failure `value` keeps what the caller put into it. Signs and blanks are refused like any
// other character that is not a digit.
bool ReadUnsignedField(const std::string& text, uint32_t& value) {
  uint64_t number = 0;
  bool valid = !text.empty();
  for (char c : text) {
    if (c < '0' || c > '9') valid = false;
    if (!valid) break;
    number = number * 10 + static_cast<uint64_t>(c - '0');
    // Testing after each digit keeps the 64-bit number from wrapping: it is at most 4294967295
    // before the next digit is added.
    valid = number <= std::numeric_limits<uint32_t>::max();
  }
  if (!valid) {
    platform::ShowMessage("Please enter a positive integer.", {},
                          platform::MB_OK | platform::MB_ICONWARNING);
    return false;
  }
  value = static_cast<uint32_t>(number);
  return true;
}

const std::vector<CTavrixRulesFileStruc>& CVXSocRulesConfig::FillRulesFiles() {
  CTavrixFileManager().FindRulesFiles(m_files, 0);
  return m_files;
}

// Returns the first match. The pointer leads into m_files, so it must not be kept across another
// FillRulesFiles.
const CTavrixRulesFileStruc* CVXSocRulesConfig::FindFile(const std::string& displayName) const {
  for (const CTavrixRulesFileStruc& file : m_files) {
    if (platform::EqualsNoCase(file.GetDisplayName(), displayName)) return &file;
  }
  return nullptr;
}

// An unknown name leaves m_rules as it was, so the file loaded before stays in use.
int CVXSocRulesConfig::LoadSelectedFile(const std::string& displayName) {
  const CTavrixRulesFileStruc* file = FindFile(displayName);
  if (!file) {
    ShowError("Unable to Find Rules File");
    return 0;
  }
  m_rules.LoadRulesCollection(file->GetPathAndFile(), 0);
  return 1;
}

SSocRulesValues CVXSocRulesConfig::GetStoredValues() const {
  const SSocRulesValues defaults;
  SSocRulesValues values;
  values.m_nNumPeriods = static_cast<uint32_t>(
      m_rules.GetIntRule(kNumberOfPeriods, static_cast<int>(defaults.m_nNumPeriods)));
  values.m_nPeriodLength = static_cast<uint32_t>(
      m_rules.GetIntRule(kPeriodLength, static_cast<int>(defaults.m_nPeriodLength)));
  values.m_nOvertimeLength = static_cast<uint32_t>(
      m_rules.GetIntRule(kOvertimeLength, static_cast<int>(defaults.m_nOvertimeLength)));
  // Any value but 1 shows as counting down.
  values.m_nCountUpOrDown = CVXSocRules::GetCountUpOrDown(m_rules) == 1 ? 1 : 0;
  return values;
}

// Compares with the normalised values: a stored direction that reads as 2 becomes 0, and a field
// holding 0 is then no change.
int CVXSocRulesConfig::HasChanges(const SSocRulesValues& values) const {
  return values == GetStoredValues() ? 0 : 1;
}

CVXSocRulesConfig::ESaveResult CVXSocRulesConfig::SaveValues(const SSocRulesValues& values,
                                                             const std::string& displayName) {
  const CTavrixRulesFileStruc* file = FindFile(displayName);
  // A name that is not in the list ends here too; the tests expect kReadOnly for it.
  if (CTavrixFileManager().IsFileReadOnly(file ? file->GetPathAndFile() : "")) {
    ShowError(std::string(kUnableToSave) + "\nRules File is Read Only.");
    return kReadOnly;
  }
  // Tested before the first write, so a refused count of 100 leaves all four rules alone.
  if (values.m_nNumPeriods > kMaxPeriods) {
    ShowError(std::string(kUnableToSave) + "\nThe Number of Periods should be less than 100.");
    return kNotSaved;
  }
  // The rows are written in this order. The last one adds no detail, so its failure shows just the
  // common first line.
  const struct {
    const char* name;
    int value;
    const char* failure;
  } writes[] = {
      {kNumberOfPeriods, static_cast<int>(values.m_nNumPeriods),
       "\nUnable To Update Number of Periods Rule."},
      {kPeriodLength, static_cast<int>(values.m_nPeriodLength),
       "\nUnable To Update Period Length Rule."},
      {kOvertimeLength, static_cast<int>(values.m_nOvertimeLength),
       "\nUnable To Update Overtime Length Rule."},
      {kCountUpOrDown, values.m_nCountUpOrDown == 1 ? 1 : 0, ""},
  };
  for (const auto& write : writes) {
    if (!m_rules.SetIntRule(write.name, write.value)) {
      ShowError(std::string(kUnableToSave) + write.failure);
      return kNotSaved;
    }
  }
  return kSaved;
}
