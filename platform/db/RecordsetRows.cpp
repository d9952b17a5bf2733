/*
 * Loads the result of a select into memory and, when it is updatable, keeps it in step with its
 * base table. Changes made elsewhere arrive through the On... listener methods or a new data
 * version and only mark rows stale; Sync and Cells then reread them by rowid through Refresh.
 * WriteRow either runs Update at once or records the changed columns as held until WriteHeldRows
 * or DropHeldRows. Rows are never removed before Clear, only marked deleted, so indexes in
 * m_positions, m_heldRows and the key index stay valid.
 */
#include "platform/db/RecordsetRows.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/db/DaoError.h"
#include "platform/db/FieldCodec.h"
#include "platform/text/Text.h"

namespace platform {
namespace {

// Marks the recordset's own writes while they run.
class WritingGuard {
 public:
  // While the flag is set, OnRowChanged ignores what it hears. The destructor lowers it even when
  // the statement throws. It clears the flag rather than restoring it, so guards are not to be
  // nested.
  explicit WritingGuard(bool& flag) : m_flag(flag) { m_flag = true; }
  ~WritingGuard() { m_flag = false; }
  WritingGuard(const WritingGuard&) = delete;
  WritingGuard& operator=(const WritingGuard&) = delete;

 private:
  bool& m_flag;
};

}  // namespace

RecordsetRows::~RecordsetRows() { Clear(); }

void RecordsetRows::Load(std::shared_ptr<SqliteConnection> connection, std::shared_ptr<JetTranslation> translation,
                         bool updatable, const std::vector<COleVariant>& parameters) {
  // Both pointers were taken by value, so they survive this Clear even if they are the ones the
  // recordset already holds.
  Clear();
  m_connection = std::move(connection);
  m_translation = std::move(translation);
  m_updatable = updatable && m_translation->updatable;
  try {
    Read(parameters);
  } catch (...) {
    // A failed load lets the connection go, so the file is not held open.
    Clear();
    throw;
  }
}

void RecordsetRows::Read(const std::vector<COleVariant>& parameters) {
  SqliteStatement statement = m_connection->Prepare(m_translation->sql);
  statement.BindParameters(parameters);
  // In the rowid form column 0 is the rowid, so field i is read from column i + 1; otherwise it is
  // column i.
  const int first = m_updatable ? 1 : 0;
  m_fields = m_connection->Fields(m_translation->sql, statement.Handle(), first, m_translation->columnTypes);
  const size_t count = m_fields->size();
  while (statement.Step()) {
    Row row;
    if (m_updatable) row.rowid = sqlite3_column_int64(statement.Handle(), 0);
    row.cells.reserve(count);
    for (size_t i = 0; i < count; ++i) row.cells.push_back(statement.Column(static_cast<int>(i) + first));
    m_rows.push_back(std::move(row));
  }

  m_types.assign(count, dbText);
  // A declared type wins. Failing that, the first value that is not Null decides: for Null, Null,
  // 5 the type comes from the 5. A column with no values stays Double if numeric, else Text.
  for (size_t i = 0; i < count; ++i) {
    const FieldMeta& field = (*m_fields)[i];
    if (field.type != 0) {
      m_types[i] = field.type;
      continue;
    }
    if (field.numeric) m_types[i] = dbDouble;
    for (const Row& row : m_rows) {
      if (!row.cells[i].IsNull()) {
        m_types[i] = FieldCodec::TypeOfValue(row.cells[i]);
        break;
      }
    }
  }
  // A recordset that is not updatable stops here: without rowids or a subscription it stays as it
  // was read.
  if (!m_updatable) return;
  for (size_t i = 0; i < count; ++i) {
    if ((*m_fields)[i].autoIncrement) m_autoNumberField = static_cast<int>(i);
  }
  m_positions.reserve(m_rows.size());
  for (size_t i = 0; i < m_rows.size(); ++i) m_positions.emplace(m_rows[i].rowid, i);
  m_dataVersion = m_connection->DataVersion(m_translation->baseSchema);
  // The connection is given this object itself, so Clear must unsubscribe before the object goes
  // away.
  m_connection->Subscribe(this);
  m_subscribed = true;
}

void RecordsetRows::Clear() {
  // Held edits are written first, while the rows, translation and connection they need are still
  // there. Clear also runs from the destructor, where an escaping exception would end the program,
  // so an error is handed to the connection instead.
  if (!m_heldRows.empty()) {
    try {
      WriteHeldRows();
    } catch (...) {
      m_connection->KeepHeldWriteError(std::current_exception());
    }
  }
  m_heldRows.clear();
  if (m_subscribed) m_connection->Unsubscribe(this);
  m_subscribed = false;
  m_rows.clear();
  m_positions.clear();
  m_keyIndex.Clear();
  m_types.clear();
  m_fields.reset();
  m_translation.reset();
  m_connection.reset();
  m_updatable = false;
  m_anyStale = false;
  m_autoNumberField = -1;
  m_defaults.clear();
  m_defaultsRead = false;
}

const std::vector<DbValue>& RecordsetRows::Cells(size_t index) {
  Row& row = m_rows[index];
  // Refreshing comes first because it may find the row deleted. The returned reference lasts only
  // until Clear or until InsertRow grows m_rows.
  if (row.stale) Refresh(index);
  if (row.deleted) ThrowDaoError(kDaoRecordDeleted);
  return row.cells;
}

void RecordsetRows::Sync() {
  if (!m_updatable) return;
  const int64_t version = m_connection->DataVersion(m_translation->baseSchema);
  // A new version does not tell which rows changed, so all of them are read again.
  if (version != m_dataVersion) {
    m_dataVersion = version;
    MarkAllStale();
  }
  if (!m_anyStale) return;
  for (size_t i = 0; i < m_rows.size(); ++i) {
    if (m_rows[i].stale) Refresh(i);
  }
  // Lowered only after the loop, so if a Refresh throws, the next Sync still looks for the stale
  // rows left over.
  m_anyStale = false;
}

void RecordsetRows::Refresh(size_t index) {
  Row& row = m_rows[index];
  SqliteStatement statement = m_connection->Prepare(m_translation->rowSql);
  statement.Bind(1, DbValue::Integer(row.rowid));
  row.stale = false;
  // No row for this rowid means it is gone from the table. The old cells are then kept.
  row.deleted = !statement.Step();
  // A deleted row keeps its place in the key index: Find passes over it.
  if (row.deleted) return;
  // The key index finds a row by its old values, so it must be taken out before the cells are
  // overwritten. For a row fresh from InsertRow the cells are still Null and there is nothing to
  // take out.
  m_keyIndex.Remove(index, row.cells);
  // rowSql returns the fields alone, without a leading rowid, so no offset is needed here.
  for (size_t i = 0; i < row.cells.size(); ++i) row.cells[i] = statement.Column(static_cast<int>(i));
  m_keyIndex.Add(index, row.cells);
}

RecordsetKeyIndex::Candidates RecordsetRows::KeyCandidates(const std::vector<int>& fields,
                                                           const std::vector<double>& values) {
  // Reads the cells directly rather than through Cells, which would throw on a deleted row and
  // could change the index through Refresh while it is being built.
  return m_keyIndex.Lookup(fields, values, m_rows.size(),
                           [this](size_t row) -> const std::vector<DbValue>& { return m_rows[row].cells; });
}

void RecordsetRows::MarkAllStale() {
  for (Row& row : m_rows) row.stale = true;
  m_anyStale = !m_rows.empty();
}

std::string RecordsetRows::Target() const {
  return JetSqlWriter::Quote(m_translation->baseSchema) + "." + JetSqlWriter::Quote(m_translation->baseTable);
}

bool RecordsetRows::IsBase(const std::string& schema, const std::string& table) const {
  // m_updatable is tested first because m_translation is null after Clear.
  return m_updatable && EqualsNoCase(schema, m_translation->baseSchema) && EqualsNoCase(table, m_translation->baseTable);
}

void RecordsetRows::WriteRow(size_t index, const std::vector<DbValue>& values, const std::vector<bool>& dirty) {
  Row& row = m_rows[index];
  if (!m_connection->RowWritesHeld()) {
    // The table is written before memory, so a failed UPDATE leaves the cells as they were.
    Update(row, values, dirty);
    SetCells(index, values, dirty);
    return;
  }
  if (std::find(dirty.begin(), dirty.end(), true) == dirty.end()) return;
  m_connection->RowHeld(this, m_translation->baseSchema, m_translation->baseTable, row.rowid);
  // Tested after RowHeld, since a WriteHeldRows in between empties `held` and the row must then be
  // listed again. The list thus names each row once, however often it is edited.
  if (row.held.empty()) {
    row.held.assign(values.size(), false);
    m_heldRows.push_back(index);
  }
  // Marks add up over edits: changing column 1 and later column 3 leaves both held, and one UPDATE
  // writes their latest values.
  for (size_t i = 0; i < values.size(); ++i) row.held[i] = row.held[i] || dirty[i];
  SetCells(index, values, dirty);
}

void RecordsetRows::WriteHeldRows() {
  std::vector<size_t> rows;
  // The list, and below it each row's marks, are taken away before writing, so a call that comes
  // back here during Update does not write them a second time.
  rows.swap(m_heldRows);
  for (size_t index : rows) {
    Row& row = m_rows[index];
    std::vector<bool> held;
    held.swap(row.held);
    Update(row, row.cells, held);
  }
}

void RecordsetRows::DropHeldRows() {
  for (size_t index : m_heldRows) {
    m_rows[index].held.clear();
    // The cells still show the dropped edits, so the row must be read again from the table.
    m_rows[index].stale = true;
  }
  m_anyStale = m_anyStale || !m_heldRows.empty();
  m_heldRows.clear();
}

void RecordsetRows::OnRowHeld(const std::string& schema, const std::string& table, int64_t rowid) {
  if (!IsBase(schema, table)) return;
  const auto found = m_positions.find(rowid);
  if (found == m_positions.end()) return;
  Row& row = m_rows[found->second];
  // Writes of one row by two recordsets reach the file in the order made.
  if (!row.held.empty()) m_connection->WriteHeldRows();
  row.stale = true;
  m_anyStale = true;
}

void RecordsetRows::SetCells(size_t index, const std::vector<DbValue>& values, const std::vector<bool>& dirty) {
  Row& row = m_rows[index];
  m_keyIndex.Remove(index, row.cells);
  for (size_t i = 0; i < values.size(); ++i) {
    if (dirty[i]) row.cells[i] = values[i];
  }
  m_keyIndex.Add(index, row.cells);
}

// Parameters are numbered by their place among the marked columns, not by field. With fields 0 and
// 2 dirty, they take ?1 and ?2 and the rowid takes ?3. With nothing dirty, no statement is run.
void RecordsetRows::Update(Row& row, const std::vector<DbValue>& values, const std::vector<bool>& dirty) {
  std::string assignments;
  std::vector<const DbValue*> bound;
  for (size_t i = 0; i < values.size(); ++i) {
    if (!dirty[i]) continue;
    bound.push_back(&values[i]);
    assignments += (assignments.empty() ? "" : ", ") + JetSqlWriter::Quote((*m_fields)[i].sourceColumn) + " = ?" +
                   std::to_string(bound.size());
  }
  if (bound.empty()) return;
  SqliteStatement statement = m_connection->Prepare("UPDATE " + Target() + " SET " + assignments +
                                                    " WHERE rowid = ?" + std::to_string(bound.size() + 1));
  for (size_t i = 0; i < bound.size(); ++i) statement.Bind(static_cast<int>(i + 1), *bound[i]);
  statement.Bind(static_cast<int>(bound.size() + 1), DbValue::Integer(row.rowid));
  {
    WritingGuard guard(m_writing);
    statement.Run();
  }
  // SQLite counts a matched row as changed even when its values stay the same, so zero means the
  // rowid no longer exists.
  if (sqlite3_changes(m_connection->Handle()) == 0) {
    row.deleted = true;
    ThrowDaoError(kDaoRecordDeleted);
  }
}

// Only the marked columns are named, so the table's defaults fill the others; with none marked the
// statement becomes DEFAULT VALUES. Growing m_rows ends references to rows and cells taken
// earlier.
size_t RecordsetRows::InsertRow(const std::vector<DbValue>& values, const std::vector<bool>& dirty) {
  std::string columns;
  std::string placeholders;
  std::vector<const DbValue*> bound;
  for (size_t i = 0; i < values.size(); ++i) {
    if (!dirty[i]) continue;
    bound.push_back(&values[i]);
    columns += (columns.empty() ? "" : ", ") + JetSqlWriter::Quote((*m_fields)[i].sourceColumn);
    placeholders += (placeholders.empty() ? "?" : ", ?") + std::to_string(bound.size());
  }
  SqliteStatement statement = m_connection->Prepare(
      "INSERT INTO " + Target() + (bound.empty() ? " DEFAULT VALUES" : " (" + columns + ") VALUES (" + placeholders + ")"));
  for (size_t i = 0; i < bound.size(); ++i) statement.Bind(static_cast<int>(i + 1), *bound[i]);
  {
    WritingGuard guard(m_writing);
    statement.Run();
  }
  Row row;
  // Must be read before another insert on this connection replaces it.
  row.rowid = sqlite3_last_insert_rowid(m_connection->Handle());
  row.cells.resize(values.size());
  m_rows.push_back(std::move(row));
  const size_t index = m_rows.size() - 1;
  // Assigned rather than emplaced, because SQLite can give a deleted row's rowid to a new one, and
  // the entry must then lead to the new row.
  m_positions[m_rows.back().rowid] = index;
  // Reads the row back to pick up values the table supplied itself, such as defaults and the auto
  // number.
  Refresh(index);
  return index;
}

void RecordsetRows::DeleteRow(size_t index) {
  SqliteStatement statement = m_connection->Prepare("DELETE FROM " + Target() + " WHERE rowid = ?1");
  statement.Bind(1, DbValue::Integer(m_rows[index].rowid));
  {
    WritingGuard guard(m_writing);
    statement.Run();
  }
  // The row keeps its place, so the indexes of the rows after it do not shift.
  m_rows[index].deleted = true;
}

// Computed on the first call and kept until Clear. m_defaultsRead is set last, so a call that
// throws midway is done afresh next time.
std::vector<DbValue> RecordsetRows::Defaults() {
  if (m_defaultsRead) return m_defaults;
  m_defaults.assign(m_fields->size(), DbValue());
  SqliteStatement columns = m_connection->Prepare("PRAGMA " + JetSqlWriter::Quote(m_translation->baseSchema) + ".table_info(" +
                                                  JetSqlWriter::Quote(m_translation->baseTable) + ")");
  std::vector<std::pair<std::string, std::string>> defaults;
  while (columns.Step()) {
    // In table_info, column 1 is the name and column 4 the default, which is Null when the column
    // has none.
    const DbValue value = columns.Column(4);
    if (!value.IsNull()) defaults.emplace_back(columns.Column(1).text, value.text);
  }
  for (const auto& [column, expression] : defaults) {
    for (size_t i = 0; i < m_fields->size(); ++i) {
      if (!EqualsNoCase((*m_fields)[i].sourceColumn, column)) continue;
      // The default is stored as SQL text, so SQLite evaluates it: '''new''' style quoting is
      // resolved and 1 + 1 would give 2. There is no break, so two fields from one column both get
      // the value.
      SqliteStatement value = m_connection->Prepare("SELECT " + expression);
      if (value.Step()) m_defaults[i] = value.Column(0);
    }
  }
  m_defaultsRead = true;
  return m_defaults;
}

int64_t RecordsetRows::ReserveAutoNumber() {
  return m_connection->NextAutoNumber(m_translation->baseSchema, m_translation->baseTable);
}

void RecordsetRows::OnRowChanged(bool deleted, const std::string& schema, const std::string& table, int64_t rowid) {
  // Only flags are set here, with no reading: SQLite does not allow an update hook to run
  // statements on its own connection.
  if (m_writing || !IsBase(schema, table)) return;
  const auto found = m_positions.find(rowid);
  if (found == m_positions.end()) return;
  Row& row = m_rows[found->second];
  if (deleted) {
    row.deleted = true;
  } else {
    row.stale = true;
    m_anyStale = true;
  }
}

void RecordsetRows::OnTableChanged(const std::string& schema, const std::string& table) {
  if (IsBase(schema, table)) MarkAllStale();
}

void RecordsetRows::OnRowsChanged() {
  // No table is named, so every updatable recordset must take its rows as changed.
  if (m_updatable) MarkAllStale();
}

}  // namespace platform
