/*
 * Runs a Jet query, holds its rows in m_rows and keeps a cursor, an edit buffer and a cache of
 * search criteria over them. Open builds the SQL and Load fetches the rows; nearly all other calls
 * need an open recordset and raise an error without one. The position is m_current together with
 * m_bof and m_eof, and deleted rows keep their index, so moves and searches skip those that are
 * not live. AddNew or Edit fills m_buffer, SetFieldValue changes it and marks m_dirty, and Update
 * hands both to m_rows. A move or a Find in between drops the pending edit.
 */
#include "platform/db/Recordset.h"

#include <algorithm>
#include <cstdlib>

#include "platform/db/DaoError.h"
#include "platform/db/Database.h"
#include "platform/db/FieldCodec.h"
#include "platform/db/RecordsetCriterion.h"
#include "platform/text/Text.h"

namespace platform {
namespace {

// The number of parsed criteria Find keeps before it empties the cache and starts again.
constexpr size_t kMaxCriteria = 64;

}  // namespace

CRecordset::CRecordset(CDatabase* database) : m_pDatabase(database) {}

// The database is not owned. If the recordset is still open, Close calls Detach on it, so the
// pointer must still be valid here.
CRecordset::~CRecordset() { Close(); }

void CRecordset::Open(int openType, const std::string& sql, int options) { Open(openType, sql, options, {}); }

void CRecordset::Open(int openType, const std::string& sql, int options, std::vector<COleVariant> parameters) {
  Close();
  if (!m_pDatabase || !m_pDatabase->IsOpen()) ThrowDaoError(kDaoObjectInvalid);
  const int type = openType == AFX_DAO_USE_DEFAULT_TYPE ? dbOpenDynaset : openType;
  // This is only a request: m_rows decides in the end whether the query can be updated, and
  // CanUpdate reports its answer.
  m_wantUpdatable = (type == dbOpenDynaset || type == dbOpenTable) && !(options & dbReadOnly) && m_pDatabase->CanUpdate();
  m_sql = BuildSql(sql);
  m_parameters = std::move(parameters);
  Load();
  // Set only after Load has succeeded, so a query that fails leaves the recordset closed and not
  // attached to the database.
  m_open = true;
  m_pDatabase->Attach(this);
}

std::string CRecordset::BuildSql(const std::string& sql) const {
  std::string text = Trim(sql);
  while (!text.empty() && text.back() == ';') text = TrimRight(text.substr(0, text.size() - 1));
  // Closing semicolons are gone by now, because the WHERE and ORDER BY clauses are appended to the
  // end of the text.
  if (text.empty()) ThrowDaoError(kDaoInvalidStatement);
  // A table name is one word or one [bracketed] name; anything else is SQL.
  const bool bracketed = StartsWith(text, "[") && text.find(']') == text.size() - 1;
  // "Orders" becomes "SELECT * FROM [Orders]". "[Order Items]" contains a blank, but its first "]"
  // is its last character, so it still counts as a name.
  if (bracketed || text.find_first_of(" \t\r\n") == std::string::npos) {
    text = "SELECT * FROM " + (bracketed ? text : "[" + text + "]");
  }
  if (!m_strFilter.empty()) text += " WHERE " + m_strFilter;
  if (!m_strSort.empty()) text += " ORDER BY " + m_strSort;
  return text;
}

void CRecordset::Load() {
  const std::shared_ptr<SqliteConnection>& connection = m_pDatabase->Connection();
  std::shared_ptr<JetTranslation> translation = connection->Translate(m_sql, m_wantUpdatable);
  // Checked before m_rows is touched, so a statement that is no SELECT leaves the rows of an
  // earlier load in place.
  if (translation->kind != JetTranslation::Kind::Select) ThrowDaoError(kDaoInvalidOperation);
  m_rows.Load(connection, std::move(translation), m_wantUpdatable, m_parameters);
  // The cached criteria were built from the fields and the connection of the previous load, so
  // they must not outlive it.
  m_criteria.clear();
  m_editMode = EditMode::None;
  m_bof = m_eof = true;
  if (m_rows.Size() > 0) StandOn(0);
}

void CRecordset::Close() {
  // Makes Close harmless on a recordset that is not open; Open and the destructor both rely on
  // this.
  if (!m_open) return;
  m_rows.Clear();
  m_criteria.clear();
  m_editMode = EditMode::None;
  m_open = false;
  m_bof = m_eof = true;
  if (m_pDatabase) m_pDatabase->Detach(this);
}

void CRecordset::Requery() {
  CheckOpen();
  Load();
}

bool CRecordset::CanUpdate() const { return m_open && m_rows.IsUpdatable(); }

void CRecordset::FillCache() {
  CheckOpen();
  m_rows.Sync();
}

void CRecordset::CheckOpen() const {
  if (!m_open) ThrowDaoError(kDaoObjectInvalid);
}

void CRecordset::CheckUpdatable() const {
  CheckOpen();
  if (!m_rows.IsUpdatable()) ThrowDaoError(kDaoReadOnly);
}

size_t CRecordset::CurrentRow() const {
  // A row deleted while current still passes, since Delete leaves the position alone; callers that
  // need a live row must test for it.
  if (m_bof || m_eof) ThrowDaoError(kDaoNoCurrentRecord);
  return m_current;
}

bool CRecordset::HasLiveRows() const {
  for (size_t i = 0; i < m_rows.Size(); ++i) {
    if (m_rows.IsLive(i)) return true;
  }
  return false;
}

void CRecordset::StandOn(size_t row) {
  m_current = row;
  m_bof = m_eof = false;
}

void CRecordset::StandOff(bool atEnd) {
  // Without a live row both flags are set, whichever end was reached. With three live rows, moving
  // on from row 2 sets only m_eof and puts m_current at 3.
  const bool empty = !HasLiveRows();
  m_bof = empty || !atEnd;
  m_eof = empty || atEnd;
  m_current = atEnd ? m_rows.Size() : 0;
}

void CRecordset::PrepareMove() {
  CheckOpen();
  m_editMode = EditMode::None;
  // Takes in changes made elsewhere before the caller looks for a live row.
  m_rows.Sync();
}

void CRecordset::MoveFirst() {
  PrepareMove();
  for (size_t i = 0; i < m_rows.Size(); ++i) {
    if (m_rows.IsLive(i)) return StandOn(i);
  }
  StandOff(false);
  // Unlike MoveNext and MovePrev, which come to rest beyond the end, MoveFirst and MoveLast raise
  // an error when no live row is found.
  ThrowDaoError(kDaoNoCurrentRecord);
}

void CRecordset::MoveLast() {
  PrepareMove();
  // The index is unsigned, so it is tested before it is lowered; the loop ends after row 0 and
  // does not run at all without rows.
  for (size_t i = m_rows.Size(); i-- > 0;) {
    if (m_rows.IsLive(i)) return StandOn(i);
  }
  StandOff(true);
  ThrowDaoError(kDaoNoCurrentRecord);
}

void CRecordset::MoveNext() {
  CheckOpen();
  // Tested before PrepareMove, so a refused move leaves a pending AddNew or Edit as it was.
  if (m_eof) ThrowDaoError(kDaoNoCurrentRecord);
  PrepareMove();
  // From before the first row the search starts at 0. Otherwise it starts behind m_current, which
  // also works when that row has been deleted.
  for (size_t i = m_bof ? 0 : m_current + 1; i < m_rows.Size(); ++i) {
    if (m_rows.IsLive(i)) return StandOn(i);
  }
  StandOff(true);
}

void CRecordset::MovePrev() {
  CheckOpen();
  if (m_bof) ThrowDaoError(kDaoNoCurrentRecord);
  PrepareMove();
  for (size_t i = m_eof ? m_rows.Size() : m_current; i-- > 0;) {
    if (m_rows.IsLive(i)) return StandOn(i);
  }
  StandOff(false);
}

void CRecordset::Move(int32_t rows) {
  // Moves nowhere, but still drops a pending edit, syncs the rows and insists on a current row.
  if (rows == 0) {
    PrepareMove();
    CurrentRow();
    return;
  }
  CheckOpen();
  // An error is raised only if the cursor is already beyond the end in that direction. Move(5)
  // from the first of three rows stops at the end without one, because the loop below tests the
  // flag before each step.
  if ((rows > 0 && m_eof) || (rows < 0 && m_bof)) ThrowDaoError(kDaoNoCurrentRecord);
  for (int32_t step = 0; step < std::abs(rows); ++step) {
    if (rows > 0 && !m_eof) MoveNext();
    if (rows < 0 && !m_bof) MovePrev();
  }
}

bool CRecordset::IsBOF() const {
  CheckOpen();
  return m_bof;
}

bool CRecordset::IsEOF() const {
  CheckOpen();
  return m_eof;
}

int32_t CRecordset::GetRecordCount() const {
  CheckOpen();
  int32_t count = 0;
  for (size_t i = 0; i < m_rows.Size(); ++i) count += m_rows.IsLive(i) ? 1 : 0;
  return count;
}

bool CRecordset::Find(int32_t findType, const std::string& criteria) {
  PrepareMove();
  // Indexing the map adds an empty slot for a new text. If building the criterion throws, the slot
  // stays empty and the next Find with that text builds it again.
  std::unique_ptr<RecordsetCriterion>& criterion = m_criteria[criteria];
  if (!criterion) {
    if (m_criteria.size() > kMaxCriteria) {
      // Clearing the map also destroys the slot that criterion refers to, so the search starts
      // over and does not touch it again. The second call finds an almost empty map and cannot
      // come back here.
      m_criteria.clear();
      return Find(findType, criteria);
    }
    criterion = std::make_unique<RecordsetCriterion>(criteria, m_rows.Fields(), m_rows.Connection());
  }
  const size_t size = m_rows.Size();
  size_t from = 0;
  bool forwards = true;
  switch (findType) {
    case AFX_DAO_FIRST: break;
    // For a backward search, from is the row after the first one tried, so size begins at the last
    // row.
    case AFX_DAO_LAST: from = size; forwards = false; break;
    case AFX_DAO_NEXT:
      // Nothing lies beyond the end, so this is an ordinary miss and not the error MoveNext
      // raises.
      if (m_eof) return false;
      from = m_bof ? 0 : m_current + 1;
      break;
    case AFX_DAO_PREV:
      if (m_bof) return false;
      from = m_eof ? size : m_current;
      forwards = false;
      break;
    default: ThrowDaoError(kDaoInvalidOperation);
  }
  std::optional<RecordsetCriterion::Matcher> matcher;
  const auto matches = [&](size_t i) {
    // Started at the first row that needs evaluating; a search that the key index settles alone
    // never starts it.
    if (!matcher) matcher.emplace(criterion->Start(m_rows.Connection()));
    return matcher->Matches(m_rows.Cells(i));
  };
  const std::optional<size_t> row =
      criterion->KeyForm() ? FindByKey(*criterion->KeyForm(), from, forwards, matches) : Scan(from, forwards, matches);
  // A miss leaves the current row unchanged, though a pending edit has already been dropped.
  if (!row) return false;
  StandOn(*row);
  return true;
}

std::optional<size_t> CRecordset::Scan(size_t from, bool forwards, const std::function<bool(size_t)>& matches) {
  // From row `from` to the end, or from the row before `from` to the first.
  if (forwards) {
    for (size_t i = from; i < m_rows.Size(); ++i) {
      if (m_rows.IsLive(i) && matches(i)) return i;
    }
  } else {
    for (size_t i = from; i-- > 0;) {
      if (m_rows.IsLive(i) && matches(i)) return i;
    }
  }
  return std::nullopt;
}

std::optional<size_t> CRecordset::FindByKey(const RecordsetCriterion::Key& key, size_t from, bool forwards,
                                            const std::function<bool(size_t)>& matches) {
  const RecordsetKeyIndex::Candidates candidates = m_rows.KeyCandidates(key.fields, key.values);
  static const std::vector<size_t> kNone;
  // The index gives no list when no row has the key. Rows in sure are accepted without evaluating
  // the criterion, while those in odd must still pass matches.
  const std::vector<size_t>& sure = candidates.matches ? *candidates.matches : kNone;
  const std::vector<size_t>& odd = *candidates.odd;
  // The two lists walked together, nearest row first, from the row where a
  // scan would start.
  auto s = std::lower_bound(sure.begin(), sure.end(), from);
  auto o = std::lower_bound(odd.begin(), odd.end(), from);
  if (forwards) {
    while (s != sure.end() || o != odd.end()) {
      // Takes from whichever list has the lower row next, or from the one that is not used up, so
      // the result is the row a full scan would reach first.
      const bool takeSure = o == odd.end() || (s != sure.end() && *s < *o);
      const size_t i = takeSure ? *s++ : *o++;
      if (m_rows.IsLive(i) && (takeSure || matches(i))) return i;
    }
  } else {
    while (s != sure.begin() || o != odd.begin()) {
      const bool takeSure = o == odd.begin() || (s != sure.begin() && *(s - 1) > *(o - 1));
      const size_t i = takeSure ? *--s : *--o;
      if (m_rows.IsLive(i) && (takeSure || matches(i))) return i;
    }
  }
  return std::nullopt;
}

int16_t CRecordset::GetFieldCount() const {
  CheckOpen();
  return static_cast<int16_t>(m_rows.Fields().size());
}

int CRecordset::FieldIndex(const std::string& name) const {
  CheckOpen();
  const int index = FieldMeta::Find(m_rows.Fields(), std::string(), name);
  if (index < 0) ThrowDaoError(kDaoItemNotFound);
  return index;
}

size_t CRecordset::CheckedField(int index) const {
  CheckOpen();
  // The negative test comes first, since the cast would turn a negative index into a huge one.
  if (index < 0 || static_cast<size_t>(index) >= m_rows.Fields().size()) ThrowDaoError(kDaoItemNotFound);
  return static_cast<size_t>(index);
}

void CRecordset::GetFieldInfo(int index, CDaoFieldInfo& info, uint32_t options) const {
  const size_t field = CheckedField(index);
  const FieldMeta& meta = m_rows.Fields()[field];
  info = meta.Info(index, options, m_rows.IsUpdatable());
  // When the field's metadata gives no type, the type comes from the loaded rows and the size
  // follows from it.
  if (meta.type == 0) {
    info.m_nType = m_rows.Type(field);
    info.m_lSize = FieldMeta::SizeOfType(info.m_nType);
  }
}

void CRecordset::GetFieldInfo(const std::string& name, CDaoFieldInfo& info, uint32_t options) const {
  GetFieldInfo(FieldIndex(name), info, options);
}

const DbValue& CRecordset::Cell(size_t field) {
  // While an edit is pending, reads come from the buffer. This makes new values and the reserved
  // key readable before Update, and needs no current row after AddNew.
  if (m_editMode != EditMode::None) return m_buffer[field];
  return m_rows.Cells(CurrentRow())[field];
}

void CRecordset::GetFieldValue(int index, COleVariant& value) {
  const size_t field = CheckedField(index);
  value = FieldCodec::ToVariant(Cell(field), m_rows.Type(field));
}

void CRecordset::GetFieldValue(const std::string& name, COleVariant& value) {
  GetFieldValue(FieldIndex(name), value);
}

COleVariant CRecordset::GetFieldValue(const std::string& name) {
  COleVariant value;
  GetFieldValue(name, value);
  return value;
}

COleVariant CRecordset::GetFieldValue(int index) {
  COleVariant value;
  GetFieldValue(index, value);
  return value;
}

void CRecordset::SetFieldValue(int index, const COleVariant& value) {
  const size_t field = CheckedField(index);
  if (m_editMode == EditMode::None) ThrowDaoError(kDaoUpdateWithoutEdit);
  const FieldMeta& meta = m_rows.Fields()[field];
  // A column without a source column has nowhere to be written, and an auto-number is set by
  // AddNew alone.
  if (meta.sourceColumn.empty() || meta.autoIncrement) ThrowDaoError(kDaoFieldNotUpdatable);
  m_buffer[field] = FieldCodec::FromVariant(value, m_rows.Type(field), meta.size);
  // Reached only if the conversion above succeeded, so a refused value leaves both the buffer and
  // the flag unchanged.
  m_dirty[field] = true;
}

void CRecordset::SetFieldValue(const std::string& name, const COleVariant& value) {
  SetFieldValue(FieldIndex(name), value);
}

void CRecordset::SetFieldValueNull(const std::string& name) { SetFieldValue(name, COleVariant::Null()); }

void CRecordset::SetFieldValueNull(int index) { SetFieldValue(index, COleVariant::Null()); }

void CRecordset::AddNew() {
  CheckUpdatable();
  m_buffer = m_rows.Defaults();
  m_dirty.assign(m_buffer.size(), false);
  const int key = m_rows.AutoNumberField();
  if (key >= 0) {
    // The key is known at AddNew, as Jet assigns it then.
    m_buffer[static_cast<size_t>(key)] = DbValue::Integer(m_rows.ReserveAutoNumber());
    // Marked as changed so that InsertRow is told about the reserved key like any value the caller
    // sets.
    m_dirty[static_cast<size_t>(key)] = true;
  }
  m_editMode = EditMode::Add;
}

void CRecordset::Edit() {
  CheckUpdatable();
  // Synced before the copy, so the buffer starts from the row's latest values.
  m_rows.Sync();
  m_buffer = m_rows.Cells(CurrentRow());
  m_dirty.assign(m_buffer.size(), false);
  m_editMode = EditMode::Edit;
}

void CRecordset::Update() {
  CheckOpen();
  switch (m_editMode) {
    case EditMode::None: ThrowDaoError(kDaoUpdateWithoutEdit);
    // m_current is still the row Edit copied, because moves, searches and a reload end the edit
    // mode.
    case EditMode::Edit: m_rows.WriteRow(m_current, m_buffer, m_dirty); break;
    case EditMode::Add: {
      // Read before the insert, as StandOn clears both flags. If the recordset was not empty, the
      // current row stays where it was and the added row does not become current.
      const bool wasEmpty = m_bof && m_eof;
      const size_t row = m_rows.InsertRow(m_buffer, m_dirty);
      // A recordset that had no row stands on the one added.
      if (wasEmpty) StandOn(row);
      break;
    }
  }
  // If the write throws, this is not reached: the edit stays pending, and the caller can correct
  // the values and call Update again, or cancel.
  m_editMode = EditMode::None;
}

void CRecordset::CancelUpdate() {
  CheckOpen();
  if (m_editMode == EditMode::None) ThrowDaoError(kDaoUpdateWithoutEdit);
  // The buffer may stay as it is, since reads ignore it without an edit mode and the next AddNew
  // or Edit overwrites it.
  m_editMode = EditMode::None;
}

void CRecordset::Delete() {
  CheckUpdatable();
  m_editMode = EditMode::None;
  const size_t row = CurrentRow();
  if (!m_rows.IsLive(row)) ThrowDaoError(kDaoRecordDeleted);
  // The position stays on the deleted row, so MoveNext goes on to the next live one and a second
  // Delete raises the deleted-record error.
  m_rows.DeleteRow(row);
}

}  // namespace platform
