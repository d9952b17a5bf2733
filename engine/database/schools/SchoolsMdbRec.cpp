/*
 * Maps a school between its object and its table row. Reading, adding, storing and deleting each
 * run on a fresh recordset inside OnNewRecordset, which turns a database error into a shown
 * message and 0. Apart from adding, they find the row through OpenOwnRow by college id and team
 * code, so that key must be set first. ValidateRequiredData brings the key into its normal form
 * whenever it is constructed, set or read.
 */
#include "engine/database/schools/SchoolsMdbRec.h"

#include "engine/database/schools/SchoolsDatabase.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/database/teams/RecordFields.h"
#include "engine/foundation/app/ExceptionMessage.h"
#include "platform/db/DaoTypes.h"

using platform::COleVariant;

namespace {

// The league of no row: the recordset that adds a row opens empty and fast.
constexpr const char* kNoLeague = "NoWayLeague12YZ";

// The operation on a new recordset of the database; a database error is
// shown and gives 0.
template <typename Operation>
int OnNewRecordset(platform::CDaoDatabase* database, Operation operation) {
  try {
    // Declared inside the try, so the recordset is already destroyed when the message is shown.
    CTavrixDBRecordset recordset(database);
    return operation(recordset);
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

// Writes the school into the pending AddNew or Edit and stores the row.
int Store(const CTavrixDBSchoolsMdbRec& school, CTavrixDBRecordset& recordset) {
  const int result = school.SetFields(recordset);
  // Reached only when SetFields has not thrown, so a half-filled row is never stored.
  recordset.Update();
  return result;
}

}  // namespace

CTavrixDBSchoolsMdbRec::CTavrixDBSchoolsMdbRec(uint32_t collegeId, const std::string& teamCode)
    : m_ulCollegeID(collegeId), m_sTeamCode(teamCode) {
  ValidateRequiredData();
}

void CTavrixDBSchoolsMdbRec::SetPrimaryFields(uint32_t collegeId, const std::string& teamCode) {
  // Clears the texts too, or the previous school's name and city would stay under the new key.
  Reset();
  m_ulCollegeID = collegeId;
  m_sTeamCode = teamCode;
  ValidateRequiredData();
}

void CTavrixDBSchoolsMdbRec::Reset() { *this = CTavrixDBSchoolsMdbRec(kUnknownCollegeId, kUnknownTeamCode); }

void CTavrixDBSchoolsMdbRec::ValidateRequiredData() {
  if (m_ulCollegeID == 0) m_ulCollegeID = kUnknownCollegeId;
  m_sTeamCode = platform::Trim(m_sTeamCode);
  if (m_sTeamCode.empty()) {
    m_sTeamCode = kUnknownTeamCode;
  } else if (platform::StartsWith(m_sTeamCode, "JUC")) {
    // The code decides the id here and replaces whatever id was given, even a valid one.
    m_ulCollegeID = record_fields::JuniorCollegeId(m_sTeamCode);
  }
}

int CTavrixDBSchoolsMdbRec::HasRequiredData() const {
  // Both halves must be unknown: id 1718 with a real team code still counts, as schools parsed
  // from the service's list have just that.
  const bool emptySchool = m_ulCollegeID == kUnknownCollegeId && m_sTeamCode == kUnknownTeamCode;
  return m_ulCollegeID != 0 && !m_sTeamCode.empty() && !emptySchool ? 1 : 0;
}

std::string CTavrixDBSchoolsMdbRec::GetTableName() const { return CTavrixSchoolsDatabase::kTableName; }

platform::CDaoDatabase* CTavrixDBSchoolsMdbRec::GetDatabaseObject() const {
  return GTavrixSeasonDBClient::GetSeasonDB();
}

std::string CTavrixDBSchoolsMdbRec::GetFilterString() const {
  return "[College_ID]=" + GetCollegeIdAsString() + " AND [TEAMCODE]=?";
}

std::string CTavrixDBSchoolsMdbRec::GetFormatString(const std::string& league) {
  std::string sql = "SELECT * FROM " + CTavrixSchoolsDatabase::GetTableSource();
  if (!league.empty()) sql += " WHERE [LEAGUE] = ?";
  return sql;
}

void CTavrixDBSchoolsMdbRec::OpenSchools(CTavrixDBRecordset& recordset, int openType, const std::string& league,
                                         std::vector<COleVariant> filterParameters) {
  // The SELECT names Schools.mdb as an external table, so the file must exist before Open.
  if (GTavrixSeasonDBClient::IsSeasonOpen()) CTavrixSchoolsDatabase::EnsureExists(CTavrixSchoolsDatabase::GetPath());
  std::vector<COleVariant> parameters;
  if (!league.empty()) parameters.emplace_back(league);
  // The league comes first, for the mark in the SELECT, then the values for the marks in
  // m_strFilter.
  parameters.insert(parameters.end(), filterParameters.begin(), filterParameters.end());
  recordset.Open(openType, GetFormatString(league), 0, std::move(parameters));
}

bool CTavrixDBSchoolsMdbRec::OpenOwnRow(CTavrixDBRecordset& recordset) const {
  recordset.m_strFilter = GetFilterString();
  // No league is passed, so a row of any league with this key matches, and SetRecord then
  // overwrites its LEAGUE as well.
  OpenSchools(recordset, platform::dbOpenDynaset, {}, {COleVariant(m_sTeamCode)});
  return !recordset.IsEOF();
}

int CTavrixDBSchoolsMdbRec::GetFields(CTavrixDBRecordset& recordset) {
  try {
    m_ulCollegeID = record_fields::GetULong(recordset, "College_ID");
    m_sTeamCode = record_fields::GetText(recordset, "TEAMCODE");
    // A row with id 0 and a blank code thus loads as the empty school, 1718 and "99999".
    ValidateRequiredData();
    m_sCollegeShortName = record_fields::GetText(recordset, "College_short_Name");
    m_sCollegeName = record_fields::GetText(recordset, "College_name");
    m_sCity = record_fields::GetText(recordset, "City");
    m_sState = record_fields::GetText(recordset, "State");
    m_sMascot = record_fields::GetText(recordset, "Mascot");
    m_sLeague = record_fields::GetText(recordset, "LEAGUE");
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CTavrixDBSchoolsMdbRec::SetFields(CTavrixDBRecordset& recordset) const {
  recordset.SetFieldValue("College_ID", record_fields::LongValue(m_ulCollegeID));
  record_fields::SetTextOrSpace(recordset, "TEAMCODE", m_sTeamCode);
  record_fields::SetTextOrSpace(recordset, "College_name", m_sCollegeName);
  record_fields::SetTextOrSpace(recordset, "College_short_Name", m_sCollegeShortName);
  record_fields::SetTextOrSpace(recordset, "City", m_sCity);
  record_fields::SetTextOrSpace(recordset, "State", m_sState);
  record_fields::SetTextOrSpace(recordset, "Mascot", m_sMascot);
  record_fields::SetTextOrSpace(recordset, "LEAGUE", m_sLeague);
  return 1;
}

int CTavrixDBSchoolsMdbRec::GetRecord() {
  return OnNewRecordset(GetDatabaseObject(), [&](CTavrixDBRecordset& recordset) {
    return OpenOwnRow(recordset) ? GetFields(recordset) : 0;
  });
}

// Does not look for an existing row, and the table's indexes are not unique, so adding the same
// school twice stores two rows.
int CTavrixDBSchoolsMdbRec::AddRecord() {
  return OnNewRecordset(GetDatabaseObject(), [&](CTavrixDBRecordset& recordset) {
    OpenSchools(recordset, platform::dbOpenDynaset, kNoLeague);
    recordset.AddNew();
    return Store(*this, recordset);
  });
}

int CTavrixDBSchoolsMdbRec::SetRecord() {
  return OnNewRecordset(GetDatabaseObject(), [&](CTavrixDBRecordset& recordset) {
    // The key is looked up as it is now: after a change of id or team code the old row is not
    // found and stays beside the added one.
    if (OpenOwnRow(recordset)) {
      recordset.Edit();
    } else {
      recordset.AddNew();
    }
    return Store(*this, recordset);
  });
}

int CTavrixDBSchoolsMdbRec::DeleteRecord() {
  if (!HasRequiredData()) return 0;
  return OnNewRecordset(GetDatabaseObject(), [&](CTavrixDBRecordset& recordset) {
    if (!OpenOwnRow(recordset)) return 0;
    recordset.Delete();
    return 1;
  });
}

// Spaces alone part the words, and small words count: " University of  North Texas" gives "UoNT",
// stored as "UONT". An empty name empties the short name, while a record without required data
// keeps its own.
void CTavrixDBSchoolsMdbRec::CreateAbbrev() {
  if (!HasRequiredData()) return;
  std::string rest = platform::TrimLeft(m_sCollegeName);
  std::string initials;
  for (int count = 0; count < 5 && !rest.empty(); ++count) {
    initials += platform::FirstCharacters(rest, 1);
    const size_t space = rest.find(' ');
    rest = space == std::string::npos ? std::string() : platform::TrimLeft(rest.substr(space));
  }
  m_sCollegeShortName = platform::ToUpper(initials);
}
