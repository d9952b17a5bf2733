// The column rules of an import: one file record's values written into the
// current row of a record set, its id columns translated from the file's ids
// to this season's through the import's maps.
#include <cctype>

#include "engine/database/records/DBGenericRecordset.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/db/DaoTypes.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/TextQuestion.h"
#include "platform/variant/OleDateTime.h"
#include "platform/variant/Variant.h"

namespace {

using platform::EqualsNoCase;

bool IsOneOf(const std::string& column, std::initializer_list<const char*> names) {
  for (const char* name : names)
    if (EqualsNoCase(column, name)) return true;
  return false;
}

// The flags decide which part is parsed: a date alone or a time alone.
bool ParsesAs(const std::string& text, uint32_t flags) {
  platform::COleDateTime value;
  return value.ParseDateTime(text, flags);
}

void WriteId(CTavrixDBGenericRecordset& rows, const std::string& column, uint32_t id) {
  rows.SetFieldValue(column, platform::COleVariant(static_cast<int32_t>(id)));
}

}  // namespace

// Returns 1 only when the user confirms; the answer comes back unchecked, so the caller has to
// parse it again.
int CTavrixImportExportFile::PromptForNewDate(const std::string& failed, std::string& replacement) {
  const platform::STextQuestion question{"Unable to parse the date '" + failed + "'",
                                         "Please use the following format of MM/DD/YYYY", false};
  return platform::AskText(question, replacement) == platform::ETextAnswer::kOk ? 1 : 0;
}

// The text is both the value quoted in the question and the place the answer lands. Returns 0 when
// the user does not confirm.
int CTavrixImportExportFile::AskForTime(const std::string& column, std::string& text) {
  const char* which = EqualsNoCase(column, "STARTTIME") ? "starting" : "ending";
  const platform::STextQuestion question{std::string("Unable to parse the ") + which + " time " + text,
                                         "Please use the following format of HH:MM pm", false};
  return platform::AskText(question, text) == platform::ETextAnswer::kOk ? 1 : 0;
}

// Folds the three outcomes into two: a skipped record and an ended import both give 0. Code that
// must tell them apart needs SaveRecordFields.
int CTavrixImportExportFile::SaveAllFieldsFromFile(CTavrixDBGenericRecordset& rows, const std::string& sectionName,
                                                   const std::string& keyColumn, const platform::StringArray& columns,
                                                   int record) {
  return SaveRecordFields(rows, sectionName, keyColumn, columns, record) == ERecordSave::kSaved ? 1 : 0;
}

// Tells the user about a missing column once, then remembers it in m_aIgnoredFields so that later
// records stay silent.
void CTavrixImportExportFile::ReportMissingColumn(const std::string& column) {
  // The baseball list can only be loaded while the ignore list is still empty, so this has to run
  // before the first column is added below.
  if (m_aIgnoredFields.empty() && GTavrixNameGenerator::GetSportCode() == "BA" && m_sVersion < "4.22")
    AddBaseballFieldsIgnoreBA422();
  if (ContainsValue(column, m_aIgnoredFields, 0)) return;
  m_aIgnoredFields.push_back(column);
  platform::ShowMessage("The following field could not be found in your database " + column, {}, platform::MB_OK);
}

// Fills the row column by column and neither opens nor commits the edit. A kSkipped or kEnded
// result can come after some fields were already set, so the caller must not treat the row as
// complete.
CTavrixImportExportFile::ERecordSave CTavrixImportExportFile::SaveRecordFields(
    CTavrixDBGenericRecordset& rows, const std::string& sectionName, const std::string& keyColumn,
    const platform::StringArray& columns, int record) {
  const int section = m_sections.GetSectionNumFromString(sectionName);
  if (section < 0) return ERecordSave::kSkipped;
  const std::string table = m_sections.GetSectionTableName(section, 0);
  const auto inTable = [&table](const char* name) { return EqualsNoCase(table, name); };
  const auto player = [this](const std::string& value) {
    return m_sections.GetMasterValueFromImportValue("ROSTERS", "PLRID", static_cast<uint32_t>(platform::AtoI(value)));
  };
  const auto team = [this](const std::string& value) { return GetMasterTMIDFromImportTMID(value); };
  uint32_t compId = 0;
  // Translated once, ahead of the loop, and left at 0 when the file has no competition id or the
  // map has no match.
  const std::string fileCompId = m_sections.GetSectionData(section, "COMPID", record);
  if (platform::AtoI(fileCompId) != 0)
    compId = m_sections.GetMasterValueFromImportValue("COMPETITIONS", "COMPID",
                                                      static_cast<uint32_t>(platform::AtoI(fileCompId)));

  for (const std::string& column : columns) {
    std::string value = m_sections.GetSectionData(section, column, record);
    // An empty value goes on as one blank, which the id rules read as 0.
    if (value.empty()) value = " ";
    // A file's column name only ever finds one of the record set's own.
    if (!rows.FieldExists(column)) {
      ReportMissingColumn(column);
      continue;
    }
    // The field type steers the conversions below. In a byte column "R" becomes "82", while "7"
    // and "12" pass through as numbers.
    platform::CDaoFieldInfo info;
    rows.GetFieldInfo(column, info);
    // A byte column may hold a character code; the blank of an empty value stays 0.
    if (info.m_nType == platform::dbByte && value.size() == 1 && value[0] != ' ' &&
        !std::isdigit(static_cast<unsigned char>(value[0])))
      value = std::to_string(static_cast<unsigned char>(value[0]));
    // A DATE, STARTTIME or ENDTIME column of another type skips the parsing and prompts and takes
    // the general conversion at the end.
    const bool isDate = info.m_nType == platform::dbDate;

    if (EqualsNoCase(column, "COMPID")) {
      // In its own table this id is the record's key, so the file's value is not copied over it.
      // TMID in TEAMS, PLRID in ROSTERS and DRIVEID in DRIVES are treated the same way.
      if (inTable("COMPETITIONS")) continue;
      // A row whose competition has no translated id is dropped rather than attached to a wrong
      // one.
      if (compId == 0) return ERecordSave::kSkipped;
      WriteId(rows, column, compId);
    } else if (EqualsNoCase(column, "TMID")) {
      if (inTable("TEAMS")) continue;
      const uint32_t id = team(value);
      if (id == 0) return ERecordSave::kSkipped;
      WriteId(rows, column, id);
    } else if (EqualsNoCase(column, "PLRID")) {
      if (inTable("ROSTERS")) continue;
      const uint32_t id = player(value);
      // A play may have no known player, so PLAYBYPLAY keeps the row with id 0; other tables drop
      // it.
      if (id == 0 && !inTable("PLAYBYPLAY")) return ERecordSave::kSkipped;
      WriteId(rows, column, id);
    } else if (IsOneOf(column, {"V_TMID", "H_TMID"})) {
      const uint32_t id = team(value);
      if (id == 0) return ERecordSave::kSkipped;
      WriteId(rows, column, id);
    } else if (EqualsNoCase(column, "DRIVEID")) {
      if (inTable("DRIVES")) continue;
      const uint32_t id = m_sections.GetMasterValueFromImportValue("DRIVES", "DRIVEID",
                                                                   static_cast<uint32_t>(platform::AtoI(value)));
      // Drives must be in the import map before the rows that refer to them, or those rows are
      // skipped.
      if (id == 0) return ERecordSave::kSkipped;
      WriteId(rows, column, id);
    } else if (IsOneOf(column, {"PITCHERID", "BATTERID"})) {
      const uint32_t id = player(value);
      // An unmatched pitcher or batter is stored as 1, not 0, and the row is kept.
      WriteId(rows, column, id == 0 ? 1 : id);
    } else if (IsOneOf(column, {"SCORERID", "PASSERID", "PATBYID", "WINPLRID", "LOSPLRID", "SAVPLRID",
                                "HOMEGOALIEID", "GUESTGOALIEID", "ASST1ID", "ASST2ID"})) {
      // These references are optional: an unmatched one is stored as 0 and does not cost the
      // record.
      WriteId(rows, column, player(value));
    } else if (isDate && EqualsNoCase(column, "DATE")) {
      // Asked until the text is a date; nobody there to answer ends the import.
      while (!ParsesAs(value, platform::COleDateTime::VAR_DATEVALUEONLY)) {
        std::string replacement = value;
        // Declining the prompt gives kEnded, not kSkipped, so the caller can stop the whole
        // import.
        if (!PromptForNewDate(value, replacement)) return ERecordSave::kEnded;
        value = replacement;
      }
      rows.SetFieldValueWithConversion(column, value);
    } else if (isDate && IsOneOf(column, {"STARTTIME", "ENDTIME"})) {
      // Dotted day halves are rewritten only after the original text fails, so "7:05 p.m." is
      // tried again as "7:05 pm" before anyone is asked.
      if (!ParsesAs(value, platform::COleDateTime::VAR_TIMEVALUEONLY)) {
        for (const auto& [from, to] : {std::pair{"A.M.", "AM"}, {"a.m.", "am"}, {"P.M.", "PM"}, {"p.m.", "pm"}})
          platform::ReplaceAll(value, from, to);
      }
      // Each answer replaces the value and is parsed again, until it is a time or the user gives
      // up.
      while (!ParsesAs(value, platform::COleDateTime::VAR_TIMEVALUEONLY)) {
        if (!AskForTime(column, value)) return ERecordSave::kEnded;
      }
      rows.SetFieldValueWithConversion(column, value);
    } else if (IsOneOf(column, {"CARDDESC", "GOALDESC"})) {
      // Stored as text exactly as read, without the type conversion other columns get.
      rows.SetFieldValue(column, value);
    } else if (IsOneOf(column, {"LEAGUEID", "DT_MODIFY", "TOURNID"}) || EqualsNoCase(column, keyColumn)) {
      // The key column is tested this late, so a key with a rule of its own above, such as TMID,
      // follows that rule instead.
      continue;
    } else {
      rows.SetFieldValueWithConversion(column, value);
    }
  }
  // Columns the database lacks do not change this result; they were only reported and passed over.
  return ERecordSave::kSaved;
}
