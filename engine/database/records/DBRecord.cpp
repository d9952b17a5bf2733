#include "engine/database/records/DBRecord.h"

#include "engine/database/seasondb/DlgSeasons.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/db/DaoError.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr char kNoRows[] = "1=0";

void CloseIfOpen(CTavrixDBRecordset& recordset) {
  if (recordset.IsOpen()) recordset.Close();
}

}  // namespace

ITavrixDBRecord::ITavrixDBRecord() = default;

ITavrixDBRecord::ITavrixDBRecord(const ITavrixDBRecord& other) : ITavrixDBBase(other) {}

ITavrixDBRecord& ITavrixDBRecord::operator=(const ITavrixDBRecord& other) {
  ITavrixDBBase::operator=(other);
  return *this;
}

ITavrixDBRecord::~ITavrixDBRecord() = default;

CTavrixDBRecordset& ITavrixDBRecord::GetRS() {
  if (!m_pRS) m_pRS = std::make_unique<CTavrixDBRecordset>(GetDatabaseObject());
  return *m_pRS;
}

std::string ITavrixDBRecord::GetFormatString() const { return "SELECT * FROM " + GetTableName(); }

int ITavrixDBRecord::PostChange() const { return PostChange(GetChangeMessage()); }

void ITavrixDBRecord::TakeNewKey(CTavrixDBRecordset&) {}

std::string ITavrixDBRecord::GetDatabaseName(int nameOnly) { return GetRS().GetDatabaseName(nameOnly); }

CTavrixDBRecordset& ITavrixDBRecord::Position() {
  const std::string filter = GetFilterString();
  CTavrixDBRecordset& recordset = GetRS();
  return recordset.IsOpen() && recordset.m_strFilter == filter ? recordset : Reopen(filter);
}

CTavrixDBRecordset& ITavrixDBRecord::Reopen(const std::string& filter) {
  CTavrixDBRecordset& recordset = GetRS();
  CloseIfOpen(recordset);
  recordset.m_strFilter = filter;
  recordset.Open(platform::dbOpenDynaset, GetFormatString(), 0);
  return recordset;
}

int ITavrixDBRecord::Failed(const platform::CException& error) {
  ShowExceptionMessage(error);
  Abandon();
  return 0;
}

// A recordset whose open failed may still hold its database file; dropping
// it lets the file go (the schema update replaces the file).
void ITavrixDBRecord::Abandon() { m_pRS.reset(); }

int ITavrixDBRecord::GetRecord() {
  try {
    CTavrixDBRecordset& recordset = Position();
    if (!recordset.IsEmpty()) return GetFields(recordset);
    recordset.Close();
    return 0;
  } catch (const platform::CException& error) {
    if (!platform::IsDaoError(error, platform::kDaoTableNotFound)) return Failed(error);
    Abandon();
    SeasonLacksTable();
    return 0;
  }
}

// A season made before a table of the engine existed: the TEAMS and ROSTERS
// tables come with the schema update; the user is asked to restart.
void ITavrixDBRecord::SeasonLacksTable() {
  const std::string table = GetTableName();
  if (table != "TEAMS" && table != "ROSTERS" && table != "TEXT_BATTER_SUMMARY") return;
  if (table != "TEXT_BATTER_SUMMARY") {
    try {
      CTavrixDlgSeasons::UpdateSeason(GTavrixSeasonDBClient::GetOpenSeasonName(), 1);
    } catch (const platform::CException& error) {
      ShowExceptionMessage(error);
    }
  }
  platform::ShowMessage("New database installation detected. Please restart Tavrix, update your season, and try "
                        "again.\n\nIf this message persists, please write to " +
                            m_sSupportAddress + ".",
                        {}, platform::MB_OK);
}

int ITavrixDBRecord::AddRecord() {
  try {
    // Only the new row is wanted: a dynaset that selects no stored row opens
    // at once however long the table is (the next load or write reopens it).
    CTavrixDBRecordset& recordset = Reopen(kNoRows);
    recordset.AddNew();
    TakeNewKey(recordset);
    return Store(recordset);
  } catch (const platform::CException& error) {
    return Failed(error);
  }
}

int ITavrixDBRecord::SetRecord() {
  try {
    CTavrixDBRecordset& recordset = Position();
    if (recordset.IsEmpty()) {
      recordset.AddNew();
      TakeNewKey(recordset);
    } else {
      recordset.MoveFirst();
      recordset.Edit();
    }
    return Store(recordset);
  } catch (const platform::CException& error) {
    if (!platform::IsDaoError(error, platform::kDaoTableNotFound)) return Failed(error);
    Abandon();
    return 0;
  }
}

// Writes the pending AddNew or Edit; a SetFields that fails cancels it, so no
// half-written row is stored.
int ITavrixDBRecord::Store(CTavrixDBRecordset& recordset) {
  const int result = SetFields(recordset);
  if (!result) {
    recordset.CancelUpdate();
    return 0;
  }
  recordset.Update();
  PostChange();
  return result;
}

int ITavrixDBRecord::DeleteRecord() { return DeleteRow(false); }

int ITavrixDBRecord::DeleteRow(bool silentWithoutRow) {
  try {
    CTavrixDBRecordset& recordset = Reopen(GetFilterString());
    if (silentWithoutRow && recordset.IsEmpty()) return 0;
    recordset.Delete();
    // The deleted row must not be read again by the next load on this filter.
    recordset.Close();
    PostChange();
    return 1;
  } catch (const platform::CException& error) {
    return Failed(error);
  }
}

int ITavrixDBRecord::GetEmptyRecordSet(CTavrixDBRecordset& recordset) const {
  platform::CDaoDatabase* database = GetDatabaseObject();
  if (!database || !database->IsOpen()) return 0;
  try {
    CloseIfOpen(recordset);
    recordset.m_pDatabase = database;
    const std::string table = GetTableName();
    recordset.Open(platform::dbOpenDynaset, "SELECT TOP 1 " + table + ".* FROM " + table, 0);
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}
