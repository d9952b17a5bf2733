/*
 * Carries one competition between its COMPETITIONS row and the record's fields, with the base
 * class doing the row access. GetFields fills the fields from a recordset and SetFields writes
 * them back, and both must cover the same columns. A save writes all of these columns, not just
 * the changed one, so a record has to be loaded before a single value is altered and stored.
 * Adding and saving first bring the date and both times onto one day.
 */
#include "engine/database/competitions/CompRec.h"

#include "engine/database/competitions/OpenCompID.h"
#include "engine/database/records/ChangeCodes.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/OutdatedSeason.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/types/CompID.h"
#include "platform/db/DaoError.h"
#include "platform/settings/IniFile.h"
#include "platform/text/Text.h"
#include "platform/variant/Variant.h"

namespace {

constexpr const char kTable[] = "COMPETITIONS";

// Passes only the number of the date, not its valid or invalid status.
platform::COleVariant DateValue(const platform::COleDateTime& date) { return platform::COleVariant::Date(date.m_dt); }

// A Null keeps the date; a value that is no date makes it invalid.
void ReadDate(CTavrixDBRecordset& recordset, const char* column, platform::COleDateTime& date) {
  platform::COleVariant value = recordset.GetFieldValue(column);
  if (value.vt == platform::VT_NULL || value.vt == platform::VT_EMPTY) return;
  // A value of another type, such as text, is converted in place and used if it forms a date.
  if (value.vt != platform::VT_DATE && !value.TryChangeType(platform::VT_DATE)) {
    date.SetStatus(platform::COleDateTime::invalid);
    return;
  }
  date = platform::COleDateTime(value.GetDate());
}

// A season made before a column of COMPETITIONS existed: the schema update
// brings the column; only when it fails is the user told.
void SeasonLacksColumn() {
  if (!outdated_season::Update(0)) outdated_season::Report(0, 0);
}

// Appends "key,league id" to the deleted games that the association's
// synchronisation collects. The value is read whole: a cut value written
// back would lose the games noted before.
void NoteDeletedGame(uint32_t compId, uint32_t leagueId) {
  const std::filesystem::path file =
      GTavrixNameGenerator::GetConfigIniSeasonPath(GTavrixSeasonDBClient::GetOpenSeasonName());
  // Without a season ini path the deletion goes unrecorded.
  if (file.empty()) return;
  platform::IniFile ini(file);
  std::string value = platform::Trim(ini.GetString("ZovazSync", "DeletedComps"));
  // Pairs are joined by the same comma that separates their two numbers. With "12,345" stored,
  // deleting game 13 with league id 400 gives "12,345,13,400", so a reader has to take the numbers
  // two at a time.
  if (!value.empty()) value += ",";
  value += platform::Format("%u,%u", compId, leagueId);
  ini.WriteString("ZovazSync", "DeletedComps", value);
}

}  // namespace

CTavrixDBCompRec::CTavrixDBCompRec(uint32_t key) : m_dwCompID(key) {}

uint32_t CTavrixDBCompRec::GetChangeMessage() const { return kChangeCompetition; }

int CTavrixDBCompRec::AddRecord() {
  SyncDateStartTime();
  return ITavrixDBAutoNumberRecord::AddRecord();
}

int CTavrixDBCompRec::SetRecord() {
  SyncDateStartTime();
  return ITavrixDBAutoNumberRecord::SetRecord();
}

int CTavrixDBCompRec::DeleteRecord() {
  // The league id must be read before the row is gone, as the record may hold nothing but its key.
  // This replaces the values held in the fields.
  GetRecord();
  const uint32_t leagueId = m_dwLeagueID;
  const int result = ITavrixDBAutoNumberRecord::DeleteRecord();
  // Noted only after a successful delete, so that a game still in the table is not reported as
  // deleted. Games without a league id are not noted.
  if (result && leagueId != 0) NoteDeletedGame(m_dwCompID, leagueId);
  return result;
}

int CTavrixDBCompRec::HasRequiredData() const {
  // Both teams and a valid date are needed; a date that ReadDate marked invalid fails here.
  return m_dwV_TMID != 0 && m_dwH_TMID != 0 && m_dtDate.GetStatus() == platform::COleDateTime::valid;
}

void CTavrixDBCompRec::Reset() {
  // Saved first, because the assignment below overwrites every field, the key included.
  const platform::COleDateTime lastOpened = m_dtModify;
  *this = CTavrixDBCompRec();
  // A newly built record starts with "1" here, so the assignment alone would not leave the id
  // empty.
  m_strCSTVCompID.clear();
  m_dtModify = lastOpened;
}

platform::CDaoDatabase* CTavrixDBCompRec::GetDatabaseObject() const { return GTavrixSeasonDBClient::GetSeasonDB(); }

std::string CTavrixDBCompRec::GetTableName() const { return kTable; }

std::string CTavrixDBCompRec::GetAutoNumberField() const { return TCompID::kDBField; }

// Reads the columns in turn and stops at the first one that throws. Fields before it then hold the
// new values and those after it the old ones, so a result of 0 means that the record is not to be
// used.
int CTavrixDBCompRec::GetFields(CTavrixDBRecordset& recordset) {
  using record_fields::GetLong;
  using record_fields::GetText;
  using record_fields::GetULong;
  try {
    m_dwCompID = GetULong(recordset, "COMPID");
    m_dwV_TMID = GetULong(recordset, "V_TMID");
    m_dwH_TMID = GetULong(recordset, "H_TMID");
    ReadDate(recordset, "DATE", m_dtDate);
    m_dwCompTypeID = GetULong(recordset, "COMPTYPEID");
    m_dwLeagueID = GetULong(recordset, "LEAGUEID");
    m_nNumPeriods = GetLong(recordset, "NUMPERIODS");
    ReadDate(recordset, "STARTTIME", m_dtStartTime);
    ReadDate(recordset, "ENDTIME", m_dtEndTime);
    ReadDate(recordset, "DT_MODIFY", m_dtModify);
    m_nAttendance = GetLong(recordset, "ATTENDANCE");
    // N and G are recognised in either case; any other text, an empty one included, counts as a
    // home game.
    const std::string location = GetText(recordset, "LOCATION");
    m_nLocation = platform::EqualsNoCase(location, "N")   ? LOC_NEUTRAL
                  : platform::EqualsNoCase(location, "G") ? LOC_VISITOR
                                                          : LOC_HOME;
    m_strCity = GetText(recordset, "CITY");
    m_strState = GetText(recordset, "STATE");
    m_strHomeRecord = GetText(recordset, "HOMERECORD");
    m_strVisitorRecord = GetText(recordset, "VISITORRECORD");
    m_nTicketsSold = GetLong(recordset, "TICKETSSOLD");
    m_nSellout = GetLong(recordset, "SELLOUT");
    m_nNightGame = GetLong(recordset, "NIGHTGAME");
    m_byStatus = static_cast<uint8_t>(GetLong(recordset, "STATUS"));
    m_byEntryMode = static_cast<uint8_t>(GetLong(recordset, "ENTRYMODE"));
    m_nForfeit = GetLong(recordset, "FORFEIT");
    m_nWebcast = GetLong(recordset, "WEBCAST");
    m_strCSTVCompID = GetText(recordset, "CSTV_COMPID");
    m_nOE = GetLong(recordset, "OE");
    m_nOC = GetLong(recordset, "OC");
    m_nOFT = GetLong(recordset, "OFT");
    return 1;
  } catch (const platform::CException& error) {
    // A missing column starts the update of the season, but this read still returns 0. The row has
    // to be read again to get its values.
    if (platform::IsDaoError(error, platform::kDaoItemNotFound)) {
      SeasonLacksColumn();
    } else {
      ShowExceptionMessage(error);
    }
    return 0;
  }
}

// COMPID is left out, since the database assigns the key.
int CTavrixDBCompRec::SetFields(CTavrixDBRecordset& recordset) const {
  using record_fields::LongValue;
  recordset.SetFieldValue("V_TMID", LongValue(m_dwV_TMID));
  recordset.SetFieldValue("H_TMID", LongValue(m_dwH_TMID));
  recordset.SetFieldValue("DATE", DateValue(m_dtDate));
  recordset.SetFieldValue("COMPTYPEID", LongValue(m_dwCompTypeID));
  recordset.SetFieldValue("LEAGUEID", LongValue(m_dwLeagueID));
  recordset.SetFieldValue("NUMPERIODS", platform::COleVariant(m_nNumPeriods));
  recordset.SetFieldValue("STARTTIME", DateValue(m_dtStartTime));
  recordset.SetFieldValue("ENDTIME", DateValue(m_dtEndTime));
  recordset.SetFieldValue("DT_MODIFY", DateValue(m_dtModify));
  recordset.SetFieldValue("ATTENDANCE", platform::COleVariant(m_nAttendance));
  // The reverse of the mapping in GetFields: an unknown location is written as H, so it comes back
  // as LOC_HOME.
  recordset.SetFieldValue("LOCATION", m_nLocation == LOC_NEUTRAL ? "N" : m_nLocation == LOC_VISITOR ? "G" : "H");
  recordset.SetFieldValue("CITY", m_strCity);
  recordset.SetFieldValue("STATE", m_strState);
  recordset.SetFieldValue("HOMERECORD", m_strHomeRecord);
  recordset.SetFieldValue("VISITORRECORD", m_strVisitorRecord);
  recordset.SetFieldValue("TICKETSSOLD", platform::COleVariant(m_nTicketsSold));
  recordset.SetFieldValue("SELLOUT", platform::COleVariant(m_nSellout));
  recordset.SetFieldValue("NIGHTGAME", platform::COleVariant(m_nNightGame));
  recordset.SetFieldValue("STATUS", platform::COleVariant(m_byStatus));
  recordset.SetFieldValue("ENTRYMODE", platform::COleVariant(m_byEntryMode));
  recordset.SetFieldValue("FORFEIT", platform::COleVariant(m_nForfeit));
  recordset.SetFieldValue("WEBCAST", platform::COleVariant(m_nWebcast));
  recordset.SetFieldValue("CSTV_COMPID", m_strCSTVCompID);
  recordset.SetFieldValue("OE", platform::COleVariant(m_nOE));
  recordset.SetFieldValue("OC", platform::COleVariant(m_nOC));
  recordset.SetFieldValue("OFT", platform::COleVariant(m_nOFT));
  return 1;
}

uint32_t CTavrixDBCompRec::GetDupCompIDNumbers(CTavrixDBRecordset& recordset) {
  // Only the league id changes; the key and the other fields stay as they were and no longer
  // describe the same row.
  m_dwLeagueID = record_fields::GetULong(recordset, "LEAGUEID");
  return m_dwLeagueID;
}

eCompetitionStatus CTavrixDBCompRec::GetCompFlag() {
  // Loads the whole row, so unsaved changes in the record are lost, not only the status.
  GetRecord();
  return static_cast<eCompetitionStatus>(m_byStatus);
}

int CTavrixDBCompRec::SetCompFlag(eCompetitionStatus status) {
  // SetRecord stores all columns, so the row is loaded first to keep the others as they are.
  GetRecord();
  m_byStatus = status;
  return SetRecord();
}

int CTavrixDBCompRec::GetActiveComp() {
  // With no game open the key becomes 0. The record keeps the new key even when the read fails.
  SetAutoNumber(open_game::OpenCompID().GetValue());
  return GetRecord();
}

int CTavrixDBCompRec::ModifyOpenDate() {
  m_dtModify = platform::COleDateTime::GetCurrentTime();
  // Saves the fields as they stand, without loading the row first, so the caller must have a
  // loaded record.
  return SetRecord();
}

void CTavrixDBCompRec::ClearOpenDate() { m_dtModify = platform::COleDateTime(1900, 1, 1, 0, 0, 0); }

void CTavrixDBCompRec::SyncDateStartTime() {
  // The times of day are taken out before anything is rewritten, because the start and end values
  // are rebuilt from these numbers. Seconds are dropped.
  const int startHour = m_dtStartTime.GetHour();
  const int startMinute = m_dtStartTime.GetMinute();
  const int endHour = m_dtEndTime.GetHour();
  const int endMinute = m_dtEndTime.GetMinute();
  // DATE takes the start time first, and its day is then given to both times. With 5 March, start
  // 19:30 and end 21:15, DATE and start become 5 March 19:30 and end 5 March 21:15. A game ending
  // at 00:20 gets an end time earlier than its start, as no day is added.
  m_dtDate.SetDateTime(m_dtDate.GetYear(), m_dtDate.GetMonth(), m_dtDate.GetDay(), startHour, startMinute, 0);
  const int year = m_dtDate.GetYear();
  const int month = m_dtDate.GetMonth();
  const int day = m_dtDate.GetDay();
  m_dtStartTime.SetDateTime(year, month, day, startHour, startMinute, 0);
  m_dtEndTime.SetDateTime(year, month, day, endHour, endMinute, 0);
}
