/*
 * Reads and writes single columns of a competition's own row, and lists competitions or doubled
 * league ids from the whole table. The per-row methods find their row by m_dwCompID and give 0
 * when that id is 0 or the row is absent. They let database exceptions reach the caller, while the
 * two table scans catch them, show them and return 0. Writes go straight to the table and leave
 * the record's members as they were.
 */
#include "engine/database/competitions/CompRec.h"

#include <memory>

#include "engine/database/records/DBRecordFactoryClient.h"
#include "engine/database/records/DBSeasonRecordset.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/types/CompID.h"
#include "platform/text/Html.h"
#include "platform/text/Text.h"

namespace {

constexpr const char kNotes[] = "NOTES";

// The key is formatted as an unsigned number, so the statement needs no quoting.
std::string OwnRowStatement(uint32_t key) {
  return platform::Format("SELECT * from %s WHERE %s = %u", TCompID::kDBTable, TCompID::kDBField, key);
}

// Opens the recordset on the record's row; false without a row or without a
// NOTES column.
bool OpenOwnRow(CTavrixDBSeasonRecordset& recordset, uint32_t key) {
  recordset.Open(platform::dbOpenDynaset, OwnRowStatement(key), 0);
  return !recordset.IsEmpty() && recordset.FieldExists(kNotes);
}

// A NULL column arrives as a variant of another type and becomes empty text.
std::string NotesText(const platform::COleVariant& value) {
  return value.vt == platform::VT_BSTR ? value.GetText() : std::string();
}

// Every competition record is made by the sport's factory, so that its own
// columns are read as well.
std::unique_ptr<CTavrixDBCompRec> NewSportRecord() {
  return std::unique_ptr<CTavrixDBCompRec>(GTavrixDBRecordFactoryClient::NewCompetitionRecord());
}

}  // namespace

// With id 0 the caller's text stays untouched. Otherwise it is emptied before the row is looked
// up, so a missing row or column leaves it empty.
int CTavrixDBCompRec::GetGameNotes(std::string& notes) {
  if (m_dwCompID == 0) return 0;
  notes.clear();
  CTavrixDBSeasonRecordset recordset;
  if (!OpenOwnRow(recordset, m_dwCompID)) return 0;
  notes = NotesText(recordset.GetFieldValue(kNotes));
  return 1;
}

int CTavrixDBCompRec::GetGameNotesHTML(std::string& notes) {
  const int result = GetGameNotes(notes);
  // Escaping must come before the line breaks are replaced, or the inserted BR tags would be
  // escaped too.
  notes = platform::EscapeHtml(notes);
  platform::ReplaceAll(notes, "\r\n", "<BR>");
  return result;
}

int CTavrixDBCompRec::SetGameNotes(const std::string& notes) {
  if (m_dwCompID == 0) return 0;
  CTavrixDBSeasonRecordset recordset;
  if (!OpenOwnRow(recordset, m_dwCompID)) return 0;
  // DAO takes field values only between Edit and Update, and Update is what stores them.
  recordset.Edit();
  recordset.SetFieldValue(kNotes, notes);
  recordset.Update();
  return 1;
}

int CTavrixDBCompRec::SetLeagueIdVentoraWebcast(const uint32_t& leagueId) {
  if (m_dwCompID == 0) return 0;
  CTavrixDBSeasonRecordset recordset;
  recordset.Open(platform::dbOpenDynaset, OwnRowStatement(m_dwCompID), 0);
  if (recordset.IsEmpty()) return 0;
  recordset.Edit();
  recordset.SetFieldValue("LEAGUEID", record_fields::LongValue(leagueId));
  recordset.Update();
  return 1;
}

int CTavrixDBCompRec::GetArray(std::vector<CTavrixDBCompRec>& competitions, const char* sort1, const char* sort2,
                               const char* sort3, const char* sort4) {
  competitions.clear();
  std::string sort = sort1 ? sort1 : "";
  // Null sort names are skipped: "A", null, "B", null gives "A, B".
  for (const char* more : {sort2, sort3, sort4}) {
    if (more) sort += std::string(", ") + more;
  }
  try {
    std::unique_ptr<CTavrixDBCompRec> record = NewSportRecord();
    if (!record) return 0;
    CTavrixDBSeasonRecordset recordset;
    // The sort has to be set before Open, which builds the query from it.
    recordset.m_strSort = sort;
    recordset.Open(platform::dbOpenForwardOnly, std::string("SELECT * FROM ") + TCompID::kDBTable, 0);
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
      if (!record->GetFields(recordset)) return 0;
      // One sport record is reused for every row. The list holds base-class copies, so the sport's
      // own part of the record is not in them.
      competitions.push_back(CTavrixDBCompRec(*record));
    }
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

// Ids are appended without emptying the list first. With league ids 5, 5, 8, 0, 0 in the table
// only 5 is added, once, because 0 is filtered out before grouping.
int CTavrixDBCompRec::CheckDups(std::vector<uint32_t>& leagueIds) {
  try {
    std::unique_ptr<CTavrixDBCompRec> record = NewSportRecord();
    if (!record) return 0;
    CTavrixDBSeasonRecordset recordset;
    recordset.Open(platform::dbOpenForwardOnly,
                   std::string("SELECT leagueid FROM ") + TCompID::kDBTable +
                       " where leagueid > 0 group by leagueid having count(*) > 1",
                   0);
    for (; !recordset.IsEOF(); recordset.MoveNext()) {
      const uint32_t leagueId = record->GetDupCompIDNumbers(recordset);
      // The query admits only ids above 0, so a 0 here means the read failed.
      if (leagueId == 0) return 0;
      leagueIds.push_back(leagueId);
    }
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}
