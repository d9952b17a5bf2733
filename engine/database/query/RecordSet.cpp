// The builder's connection, its cursor and the field values it hands out.
#include "engine/database/query/RecordSet.h"

#include "engine/foundation/app/ExceptionMessage.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/values/OleVariant.h"
#include "platform/db/SqlQuote.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"

using platform::COleVariant;

CTavrixRecordSet::CTavrixRecordSet() = default;

// An empty name, or one that already holds the file extension, leaves the object without a
// connection. A failed open is shown by OpenSeason and does not stop construction.
CTavrixRecordSet::CTavrixRecordSet(const std::string& season, const std::filesystem::path& folder) {
  if (season.empty() || season.find(".mdb") != std::string::npos || season.find(".MDB") != std::string::npos) return;
  OpenSeason(season, folder);
  ResetAll();
}

CTavrixRecordSet::~CTavrixRecordSet() { CloseSeason(); }

// Takes over the description of the query, not the connection or the cursor, so the target has to
// open its own. Self-assignment returns early because ResetAll runs on this object before the
// other one is read.
CTavrixRecordSet& CTavrixRecordSet::operator=(const CTavrixRecordSet& other) {
  if (this == &other) return *this;
  ResetAll();
  m_strDatabasePath = other.m_strDatabasePath;
  m_strPredicate = other.m_strPredicate;
  m_aFields = other.m_aFields;
  m_aTables = other.m_aTables;
  m_aJoins = other.m_aJoins;
  m_aCriteria = other.m_aCriteria;
  m_aCriteriaLinks = other.m_aCriteriaLinks;
  m_aGroupBy = other.m_aGroupBy;
  m_aHaving = other.m_aHaving;
  m_aHavingLinks = other.m_aHavingLinks;
  m_aOrderBy = other.m_aOrderBy;
  m_aOrderByAscending = other.m_aOrderByAscending;
  return *this;
}

int CTavrixRecordSet::OpenSeason(const std::string& season, const std::filesystem::path& folder) {
  // The path is stored before the attempt, so it names the requested file even when opening fails.
  m_strDatabasePath = (folder / GTavrixNameGenerator::GetSeasonDB(season)).string();
  try {
    m_database.Open(m_strDatabasePath);
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CTavrixRecordSet::OpenSystem() {
  platform::ShowMessage("Can NOT open SYSTEM database!!!", {}, platform::MB_OK);
  try {
    m_database.Open({});
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

// An already closed connection counts as success. Database errors become 0 without a message,
// which also keeps them from leaving the destructor that calls this.
int CTavrixRecordSet::CloseSeason() {
  try {
    if (m_database.IsOpen()) m_database.Close();
    return 1;
  } catch (const platform::CException&) {
    return 0;
  }
}

// Runs the SQL built from the fields, tables and criteria. The flag records that the values are to
// be read through the select fields, not by raw column.
void CTavrixRecordSet::OpenBuildString(int openType, int options) {
  m_bDirectOpen = 0;
  m_recordset.Open(openType, GetSQLString(), options);
}

// Runs the caller's own SQL. No select fields describe its columns, so the direct branches below
// pass indexes and names straight to the recordset.
void CTavrixRecordSet::Open(int openType, const std::string& sql, int options) {
  m_bDirectOpen = 1;
  m_recordset.Open(openType, sql, options);
}

void CTavrixRecordSet::Close() {
  m_recordset.Close();
  ResetAll();
}

// Reruns the query on the open cursor. A closed cursor gives 0 silently, while a database error is
// shown first.
int CTavrixRecordSet::Requery() {
  if (!m_recordset.IsOpen()) return 0;
  try {
    m_recordset.Requery();
    return 1;
  } catch (const platform::CException& error) {
    ShowExceptionMessage(error);
    return 0;
  }
}

int CTavrixRecordSet::IsOpen() const { return m_recordset.IsOpen() ? 1 : 0; }
int CTavrixRecordSet::IsBOF() const { return m_recordset.IsBOF() ? 1 : 0; }
int CTavrixRecordSet::IsEOF() const { return m_recordset.IsEOF() ? 1 : 0; }

// Both ends at once mean that there are no rows. The open test comes first so that a closed cursor
// is not asked for its position.
int CTavrixRecordSet::CanMove() const {
  return m_recordset.IsOpen() && !(m_recordset.IsBOF() && m_recordset.IsEOF()) ? 1 : 0;
}

int CTavrixRecordSet::MoveFirst() {
  if (!CanMove()) return 0;
  m_recordset.MoveFirst();
  return 1;
}

int CTavrixRecordSet::MoveLast() {
  if (!CanMove()) return 0;
  m_recordset.MoveLast();
  return 1;
}

// Returns 1 only when the cursor lands on a row. From the first of three rows, successive calls
// give 1, 1 and 0; the third leaves the cursor past the last row, and later calls no longer move
// it.
int CTavrixRecordSet::MoveNext() {
  if (!CanMove() || m_recordset.IsEOF()) return 0;
  m_recordset.MoveNext();
  return m_recordset.IsEOF() ? 0 : 1;
}

// Mirrors MoveNext: stepping back from the first row gives 0 and leaves the cursor before it.
int CTavrixRecordSet::MovePrev() {
  if (!CanMove() || m_recordset.IsBOF()) return 0;
  m_recordset.MovePrev();
  return m_recordset.IsBOF() ? 0 : 1;
}

int32_t CTavrixRecordSet::GetRecordCount() {
  if (!CanMove()) return 0;
  // DAO counts just the rows visited so far, so the cursor has to reach the end before the count
  // is complete. The caller's position is lost: the cursor finishes on the first row.
  m_recordset.MoveLast();
  const int32_t count = m_recordset.GetRecordCount();
  m_recordset.MoveFirst();
  return count;
}

// An unknown search type or a closed cursor gives 0 without reaching the recordset.
int CTavrixRecordSet::Find(int32_t findType, const std::string& criteria) {
  const bool known = findType == platform::AFX_DAO_NEXT || findType == platform::AFX_DAO_PREV ||
                     findType == platform::AFX_DAO_FIRST || findType == platform::AFX_DAO_LAST;
  if (!known || !m_recordset.IsOpen()) return 0;
  return m_recordset.Find(findType, criteria) ? 1 : 0;
}

// Null for a built query, so callers must check the pointer before use.
platform::CDaoRecordset* CTavrixRecordSet::GetRecordSet() { return Direct() ? &m_recordset : nullptr; }

int16_t CTavrixRecordSet::GetFieldCount() const { return m_recordset.GetFieldCount(); }

void CTavrixRecordSet::GetFieldInfo(int index, platform::CDaoFieldInfo& info, uint32_t options) const {
  m_recordset.GetFieldInfo(index, info, options);
}

void CTavrixRecordSet::GetFieldInfo(const std::string& name, platform::CDaoFieldInfo& info, uint32_t options) const {
  m_recordset.GetFieldInfo(name, info, options);
}

int CTavrixRecordSet::CanUpdate() const { return Direct() && m_recordset.IsOpen() && m_recordset.CanUpdate() ? 1 : 0; }

// Does nothing, and reports nothing, when the cursor is not direct, open and updatable.
void CTavrixRecordSet::AddNew() {
  if (CanUpdate()) m_recordset.AddNew();
}

void CTavrixRecordSet::Edit() {
  if (Direct() && m_recordset.IsOpen()) m_recordset.Edit();
}

void CTavrixRecordSet::Update() {
  if (Direct() && m_recordset.IsOpen()) m_recordset.Update();
}

void CTavrixRecordSet::Delete() { m_recordset.Delete(); }

void CTavrixRecordSet::SetFieldValue(int index, const COleVariant& value) {
  if (Direct()) m_recordset.SetFieldValue(index, value);
}

void CTavrixRecordSet::SetFieldValue(const std::string& name, const COleVariant& value) {
  if (Direct()) m_recordset.SetFieldValue(name, value);
}

// Reads by the field's alias, since that is the name its column has in the result. On false the
// value is left as the caller passed it, and the index check also turns away the negative index of
// an unknown name.
bool CTavrixRecordSet::ReadSelectField(int index, COleVariant& value) {
  if (index < 0 || index >= GetSelectedFieldsCount() || !CanMove()) return false;
  m_recordset.GetFieldValue(m_aFields[static_cast<size_t>(index)].m_strAlias, value);
  return true;
}

// For a built query, a field that cannot be read comes back as the untouched, default-made
// variant.
COleVariant CTavrixRecordSet::GetFieldValue(int index) {
  if (Direct()) return m_recordset.GetFieldValue(index);
  COleVariant value;
  ReadSelectField(index, value);
  return value;
}

COleVariant CTavrixRecordSet::GetFieldValue(const std::string& name) {
  if (Direct()) return m_recordset.GetFieldValue(name);
  return GetFieldValue(SelectFieldIndex(name));
}

void CTavrixRecordSet::GetFieldValue(int index, COleVariant& value) { ReadSelectField(index, value); }

void CTavrixRecordSet::GetFieldValue(const std::string& name, COleVariant& value) {
  if (Direct()) {
    m_recordset.GetFieldValue(name, value);
  } else {
    ReadSelectField(SelectFieldIndex(name), value);
  }
}

int32_t CTavrixRecordSet::GetFieldValueAsInt(int index) {
  return CTavrixOleVariant(GetFieldValue(index)).GetValueAsInt();
}

int32_t CTavrixRecordSet::GetFieldValueAsInt(const std::string& name) {
  if (Direct()) return CTavrixOleVariant(GetFieldValue(name)).GetValueAsInt();
  const int index = SelectFieldIndex(name);
  // An unknown name is answered with 0 here, before any value is read or converted.
  return index < 0 ? 0 : GetFieldValueAsInt(index);
}

double CTavrixRecordSet::GetFieldValueAsDouble(int index) {
  return CTavrixOleVariant(GetFieldValue(index)).GetValueAsDouble();
}

double CTavrixRecordSet::GetFieldValueAsDouble(const std::string& name) {
  if (Direct()) return CTavrixOleVariant(GetFieldValue(name)).GetValueAsDouble();
  const int index = SelectFieldIndex(name);
  return index < 0 ? 0.0 : GetFieldValueAsDouble(index);
}

std::string CTavrixRecordSet::GetFieldValueAsString(int index, int32_t decimals, int32_t dateMode) {
  return CTavrixOleVariant(GetFieldValue(index)).GetValueAsString(decimals, dateMode);
}

std::string CTavrixRecordSet::GetFieldValueAsString(const std::string& name, int32_t decimals, int32_t dateMode) {
  if (Direct()) return CTavrixOleVariant(GetFieldValue(name)).GetValueAsString(decimals, dateMode);
  const int index = SelectFieldIndex(name);
  // An unknown name gives an empty text, whatever the decimals and date mode.
  return index < 0 ? std::string() : GetFieldValueAsString(index, decimals, dateMode);
}

std::string CTavrixRecordSet::Format(int index, int32_t width, const char* format) {
  if (index < 0 || index >= GetSelectedFieldsCount()) return {};
  const SRSField& field = m_aFields[static_cast<size_t>(index)];
  // Only a null pointer selects the field's default; an empty format text is used as given.
  std::string formatText = format ? format : field.m_strFormat;
  CTavrixOleVariant value;
  const bool onRow = !m_recordset.IsBOF() && !m_recordset.IsEOF();
  if (onRow) ReadSelectField(index, value);
  // Without a value the type has to come from the column's description. Date, text and memo
  // columns then show a full stop and the others an empty text. The format text is dropped because
  // it was meant for a real value, but the width and the format option still apply.
  if (!onRow || value.vt == platform::VT_EMPTY || value.vt == platform::VT_NULL) {
    platform::CDaoFieldInfo info;
    m_recordset.GetFieldInfo(field.m_strAlias, info);
    const bool textual = info.m_nType == platform::dbDate || info.m_nType == platform::dbText ||
                         info.m_nType == platform::dbMemo;
    value = COleVariant(textual ? "." : "");
    formatText.clear();
  }
  return value.Format(width, formatText, field.m_nFormatOption);
}

std::string CTavrixRecordSet::Format(const std::string& name, int32_t width, const char* format) {
  return Format(SelectFieldIndex(name), width, format);
}

void CTavrixRecordSet::SummaryExecute(int cleanup, int options) {
  // The target is put into a local and its table name cleared before GetSQLString runs, so the
  // SELECT is built without it. The name must therefore be set again before the next call.
  const std::string target = platform::JetExternalTable(m_strTargetDatabase, m_strTargetTable);
  m_strTargetTable.clear();
  m_database.Execute("INSERT INTO " + target + " " + GetSQLString(), options);
  // Clean-up runs after the insert, so it covers old and new rows alike. Rows whose noUpdate is 1
  // survive and are set back to 0: of rows with 1, 0 and 2, the first stays, now with 0. The order
  // matters, because resetting first would make the DELETE remove them too.
  if (!cleanup) return;
  m_database.Execute("DELETE * FROM " + target + " WHERE noUpdate<>1;", options);
  m_database.Execute("UPDATE " + target + " SET noUpdate=0;", options);
}
