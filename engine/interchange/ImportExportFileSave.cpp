// Saving an import's sections: the competition row, every further section as
// new rows of its table, and the rows the Resolve choices update.
#include <array>
#include <string_view>

#include "engine/database/records/DBGenericRecordset.h"
#include "engine/foundation/values/OleVariant.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/text/Text.h"
#include "platform/ui/WaitCursor.h"

namespace {

// A table a section may be saved into: its key column ("" for none) and
// whether each new row's key becomes its record's master value.
struct SSavedTable {
  // Matched against the section's name without regard to case; this spelling, not the file's, goes
  // into the SELECT.
  std::string_view m_sName;
  std::string_view m_sKey;
  // AddEntireSection stores the new key only if this is set and m_sKey is not empty. There a saved
  // DRIVES row gets its DRIVEID as master value, while a GOALS row keeps the master value it had.
  bool m_bKeepIds;
};

// The list is closed: SaveGenericSection returns 0 for a table that is neither here nor in
// kResolvedTables. The array size has to follow the number of entries, since a size set too high
// compiles and leaves entries with empty names at the end.
constexpr std::array<SSavedTable, 20> kSavedTables{{
    {"SEASON", "", false},          {"PERIODS", "", false},       {"PERIODTOTALS", "", false},
    {"SCORES", "", false},          {"STARTERS", "", false},      {"PLAYBYPLAY", "", false},
    {"COMMENTARY", "", false},      {"SHOOTOUT", "", false},      {"STBATTING", "", false},
    {"STPITCHING", "", false},      {"STPITCHING_GM", "", false}, {"STFIELDING", "", false},
    {"PARTICIPATION", "", false},   {"INGAME", "", false},        {"Technicals", "TECHID", false},
    {"CARDS", "CARDID", false},     {"GOALS", "GOALID", false},   {"FIELDGOALS", "FIELDGOALID", false},
    {"DRIVES", "DRIVEID", true},    {"PENALTIES", "PENID", true},
}};

// The tables the resolution and the competition row fill themselves.
constexpr std::array<std::string_view, 3> kResolvedTables{"TEAMS", "ROSTERS", "COMPETITIONS"};

// IsSeasonSection also looks for these names inside longer ones, so an entry that contains
// another, as STPITCHING_GM contains STPITCHING, matters only for the exact test.
constexpr std::array<std::string_view, 7> kSeasonTables{"SEASON",     "STBATTING",     "STPITCHING",   "STPITCHING_GM",
                                                        "STFIELDING", "PARTICIPATION", "INGAME"};

constexpr std::array<std::string_view, 20> kBaseballIgnoredBefore422{
    "B_2OUT_AB",   "B_2OUT_H",     "B_2OUT_RBI", "B_2OUT_HR",   "B_PH_AB",   "B_PH_H",       "B_PH_RBI",
    "B_PH_HR",     "B_LO_CHANCE",  "B_LO_SUCCESS", "B_LO_H",    "B_LO_RBI_HR", "P_2OUT_AB", "P_2OUT_H",
    "P_2OUT_RBI",  "P_2OUT_HR",    "P_LO_CHANCE", "P_LO_SUCCESS", "P_LO_H",  "P_LO_RBI_HR"};

const SSavedTable* FindSavedTable(const std::string& name) {
  for (const SSavedTable& table : kSavedTables)
    if (platform::EqualsNoCase(table.m_sName, name)) return &table;
  return nullptr;
}

// Works on the row the recordset stands on, and also on one begun with AddNew and not yet written,
// which is how the savers learn a new key before Update.
uint32_t ReadKey(CTavrixDBGenericRecordset& rows, const std::string& column) {
  platform::COleVariant value;
  rows.GetFieldValue(column, value);
  return static_cast<uint32_t>(CTavrixOleVariant(value).GetValueAsInt());
}

}  // namespace

// Saves record 0 alone, whatever else the section holds. The test for less than 1 also covers the
// -1 that GetNumDataRecords gives for a section without a name row. On success the new id replaces
// the whole of m_aCompIds.
int CTavrixImportExportFile::SaveNewCompetition() {
  const int section = m_sections.GetSectionNumFromString("COMPETITIONS");
  if (section < 0 || m_sections.GetNumDataRecords(section) < 1) return 0;
  const uint32_t compId = AddCompetitionRow(section, 0);
  if (compId == 0) return 0;
  m_aCompIds.assign(1, compId);
  ++m_nCompsImported;
  return 1;
}

uint32_t CTavrixImportExportFile::AddCompetitionRow(int section, int record) {
  // The row is written once, with the file's values: an import that ends
  // while they are read (an unanswered date question) leaves no row.
  CTavrixDBGenericRecordset rows("SELECT * FROM COMPETITIONS WHERE [COMPID] = 0");
  // COMPID = 0 is there to open the table for adding, not to fetch a game. AddNew has to come
  // before ReadKey, because the key belongs to the row it begins.
  rows.AddNew();
  const uint32_t compId = ReadKey(rows, "COMPID");
  // Set before the fields are converted, so that a COMPID looked up through the master values
  // during SaveRecordFields already gives the new key.
  m_sections.SetMasterValue(section, record, compId);
  platform::StringArray columns;
  m_sections.GetSectionFieldNames("COMPETITIONS", columns);
  // Anything but kSaved gives up the row here, kSkipped included, whereas AddEntireSection goes on
  // after a skipped record.
  if (SaveRecordFields(rows, m_sections.GetSectionTableName(section, 1), "COMPID", columns, record) !=
      ERecordSave::kSaved) {
    // Takes the key back, since its row is not written and later id lookups must not find it.
    m_sections.SetMasterValue(section, record, 0);
    return 0;
  }
  rows.Update();
  return compId;
}

// A result of 1 can also mean that there was nothing to do here, as for TEAMS; 0 stands for a bad
// section, an unknown table or an import that ended.
int CTavrixImportExportFile::SaveGenericSection(int section) {
  if (section < 0) return 0;
  platform::CWaitCursor wait;
  // Two forms of the name are in use. "Opponents.GOALS" becomes "GOALS" here to find the table,
  // but line-up with the section in AddEntireSection needs the raw "Opponents.GOALS", because
  // sections are found by their full stored name.
  const std::string table = m_sections.GetSectionTableName(section, 0);
  if (table.empty()) return 0;
  for (std::string_view resolved : kResolvedTables)
    if (platform::EqualsNoCase(resolved, table)) return 1;
  const SSavedTable* saved = FindSavedTable(table);
  if (!saved) return 0;
  // The table's name in the statement is the list's, never the file's text.
  CTavrixDBGenericRecordset rows(platform::Format("SELECT * FROM %s WHERE [%s] = %d",
                                                  std::string(saved->m_sName).c_str(), "COMPID", 0));
  return AddEntireSection(m_sections.GetSectionTableName(section, 1), rows, std::string(saved->m_sKey),
                          saved->m_bKeepIds ? 1 : 0);
}

int CTavrixImportExportFile::AddEntireSection(const std::string& sectionName, CTavrixDBGenericRecordset& rows,
                                              const std::string& keyColumn, int keepIds) {
  // With a conference or team id set, the whole section goes the league way and none of the loop
  // below runs.
  if (m_nConferenceId != 0 || m_nTeamId != 0) return AddEntireSectionLeague(sectionName, rows, keyColumn);
  const int section = m_sections.GetSectionNumFromString(sectionName);
  platform::StringArray columns;
  m_sections.GetSectionFieldNames(sectionName, columns);
  const int records = m_sections.GetNumDataRecords(section);
  for (int record = 0; record < records; ++record) {
    rows.AddNew();
    const ERecordSave saved = SaveRecordFields(rows, sectionName, keyColumn, columns, record);
    // Rows updated before this record stay in the table; the one begun for it is dropped without
    // Update. A skipped record is dropped the same way, but the loop goes on with the next AddNew.
    if (saved == ERecordSave::kEnded) return 0;
    if (saved == ERecordSave::kSkipped) continue;
    // Read while the new row is still open; after Update the recordset need not stand on it.
    if (keepIds && !keyColumn.empty()) m_sections.SetMasterValue(section, record, ReadKey(rows, keyColumn));
    rows.Update();
  }
  return 1;
}

// The order matters: the player's row is created first, then its id is tied to the record, and the
// update finds the record again through that id. Without the master value the search would give -1
// and the file's values would not be written.
int CTavrixImportExportFile::SaveNewPlayer(int section, int record) {
  const uint32_t player = AddNewImportPlayer().GetValue();
  m_sections.SetMasterValue(section, record, player);
  return UpdateSingleDBRecord("ROSTERS", "PLRID", player);
}

// The table name serves twice, as the database table and as the name of the section that supplies
// the values.
int CTavrixImportExportFile::UpdateSingleDBRecord(const std::string& table, const std::string& keyColumn,
                                                  uint32_t id) {
  CTavrixDBGenericRecordset rows(platform::Format("SELECT * FROM %s WHERE %s = %u", table.c_str(),
                                                  keyColumn.c_str(), id));
  return UpdateSingleDBRecordFromSection(table, rows, keyColumn);
}

int CTavrixImportExportFile::UpdateSingleDBRecordFromSection(const std::string& table,
                                                             CTavrixDBGenericRecordset& rows,
                                                             const std::string& keyColumn) {
  // Both ends at once mean an empty result: no row has this id.
  if (rows.IsBOF() && rows.IsEOF()) return 0;
  const int record = m_sections.GetRecordFromMasterValue(table, ReadKey(rows, keyColumn));
  if (record < 0) return 0;
  rows.Edit();
  platform::StringArray columns;
  m_sections.GetSectionFieldNames(table, columns);
  // After kEnded the edit is left without Update, so the row keeps its old values. A skipped
  // record writes nothing either, but counts as success.
  const ERecordSave saved = SaveRecordFields(rows, table, keyColumn, columns, record);
  if (saved == ERecordSave::kEnded) return 0;
  if (saved == ERecordSave::kSaved) rows.Update();
  return 1;
}

void CTavrixImportExportFile::AddBaseballFieldsIgnoreBA422() {
  for (std::string_view name : kBaseballIgnoredBefore422) m_aIgnoredFields.emplace_back(name);
}

// With exact set, the whole name must match, in any case. Otherwise a case-sensitive search inside
// the name is enough, so "Opponents.STBATTING" counts as a season section.
int CTavrixImportExportFile::IsSeasonSection(const std::string& name, int exact) {
  for (std::string_view table : kSeasonTables) {
    if (exact ? platform::EqualsNoCase(table, name) : name.find(table) != std::string::npos) return 1;
  }
  return 0;
}

int CTavrixImportExportFile::GetMasterIdsFromSection(const std::string& sectionName,
                                                     std::vector<uint32_t>& out) const {
  const int section = m_sections.GetSectionNumFromString(sectionName);
  if (section < 0) return 0;
  // Cleared only once the section is known, so a result of 0 leaves the caller's list as it was.
  // Records without a master value add a 0, which keeps out[n] the id of record n.
  out.clear();
  const int records = m_sections.GetNumDataRecords(section);
  for (int record = 0; record < records; ++record) out.push_back(m_sections.GetMasterValue(section, record));
  return 1;
}
