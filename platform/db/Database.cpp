/*
 * Runs Jet SQL on an SQLite file and describes its tables, fields and indexes. Execute has the
 * connection translate a statement, then prepares, binds and runs it; statements that fill a table
 * from a select need their columns worked out first. The connection can be shared with other
 * databases, so changes to the schema are reported to it, and m_transactions counts what was begun
 * through this object. Connection() raises the error for a closed database, and MakeTable,
 * GetTableDefInfo and GetTableIndexes use m_connection directly only after a call that went
 * through it.
 */
#include "platform/db/Database.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/db/DaoError.h"
#include "platform/db/FieldMeta.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqliteConnection.h"
#include "platform/text/Text.h"

namespace platform {
namespace {

// The declared type a column of a new table takes from a selected column.
std::string MadeColumnType(const char* declared, const DbValue& firstValue) {
  std::string type;
  // SQLite has a declared type only for a plain table column. For an expression such as 1+1 it
  // gives null, and the first row's value decides: an integer makes a LONG.
  if (declared) {
    type = declared;
  } else {
    switch (firstValue.type) {
      case DbValue::Type::Integer: type = "LONG"; break;
      case DbValue::Type::Text: type = "TEXT(255)"; break;
      case DbValue::Type::Blob: type = "LONGBINARY"; break;
      default: type = "DOUBLE"; break;
    }
  }
  int16_t daoType = 0;
  int32_t size = 0;
  FieldMeta::MapDeclaredType(type, daoType, size);
  // Without NOCASE, comparisons of text in the new table would tell upper from lower case.
  // TEXT(255) becomes TEXT(255) COLLATE NOCASE.
  return daoType == dbText || daoType == dbMemo ? type + " COLLATE NOCASE" : type;
}

}  // namespace

CDatabase::CDatabase() = default;

CDatabase::~CDatabase() {
  // An exception that leaves a destructor ends the program.
  try {
    Close();
  } catch (const CException&) {
    // A database that cannot roll back on the way out has nothing left to keep.
  }
}

void CDatabase::Open(const std::string& name, bool readOnly) {
  Close();
  // If this raises, the database stays closed, since the old connection is already gone.
  m_connection = SqliteConnection::Acquire(name, readOnly);
  m_name = name;
}

void CDatabase::Create(const std::string& name) {
  Close();
  SqliteConnection::CreateFile(name);
  Open(name);
}

void CDatabase::Close() {
  // Makes a second Close do nothing. The loop below ends only if each recordset's Close takes it
  // off the list, which is what Detach does.
  if (!m_connection) return;
  while (!m_recordsets.empty()) m_recordsets.back()->Close();
  // Undoes only as many levels as this database began, because the connection may go on serving
  // others.
  for (; m_transactions > 0; --m_transactions) m_connection->Rollback();
  m_connection.reset();
}

bool CDatabase::IsOpen() const { return m_connection != nullptr; }

bool CDatabase::CanUpdate() const { return m_connection && !m_connection->IsReadOnly(); }

const std::shared_ptr<SqliteConnection>& CDatabase::Connection() const {
  if (!m_connection) ThrowDaoError(kDaoObjectInvalid);
  return m_connection;
}

void CDatabase::Execute(const std::string& sql, int options) { Execute(sql, {}, options); }

void CDatabase::Execute(const std::string& sql, const std::vector<COleVariant>& parameters, int) {
  SqliteConnection& connection = *Connection();
  const std::shared_ptr<JetTranslation> translation = connection.Translate(sql, false);
  switch (translation->kind) {
    case JetTranslation::Kind::Select: ThrowDaoError(kDaoSelectExecuted);
    case JetTranslation::Kind::MakeTable: MakeTable(*translation, parameters); return;
    case JetTranslation::Kind::InsertSelect: {
      // Jet fills the target's columns of the same names as the selected ones.
      std::string columns;
      {
        // Prepared only to learn the column names and never stepped. The block finalizes it before
        // the insert runs.
        SqliteStatement select = connection.Prepare(translation->sql);
        for (int i = 0; i < select.ColumnCount(); ++i) {
          columns += (i ? ", " : "") + JetSqlWriter::Quote(sqlite3_column_name(select.Handle(), i));
        }
      }
      // Columns A and B give INSERT INTO target (A, B) SELECT ..., so values are matched by name,
      // not by position. The shared translation is changed in place, and its kind becomes Action
      // so that running it again does not add a second prefix.
      translation->sql = "INSERT INTO " + translation->target + " (" + columns + ") " + translation->sql;
      translation->kind = JetTranslation::Kind::Action;
      break;
    }
    default: break;
  }
  SqliteStatement statement = connection.Prepare(translation->sql);
  statement.BindParameters(parameters);
  statement.Run();
  const bool schema = translation->kind == JetTranslation::Kind::Schema;
  // A schema statement does not reset SQLite's change count, which would still hold the number
  // from an earlier statement.
  m_recordsAffected = schema ? 0 : sqlite3_changes(connection.Handle());
  if (schema) connection.SchemaChanged();
  if (translation->clearsTable) connection.TableChanged(translation->targetSchema, translation->targetTable);
}

void CDatabase::MakeTable(const JetTranslation& translation, const std::vector<COleVariant>& parameters) {
  SqliteConnection& connection = *m_connection;
  {
    // Checked before the transaction starts, so there is nothing to undo. NOCASE makes Orders
    // clash with orders.
    SqliteStatement exists = connection.Prepare("SELECT 1 FROM " + JetSqlWriter::Quote(translation.targetSchema) +
                                                ".sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    exists.Bind(1, DbValue::Text(translation.targetTable));
    if (exists.Step()) ThrowDaoError(kDaoTableExists, translation.targetTable);
  }
  std::string columns;
  {
    SqliteStatement select = connection.Prepare(translation.sql);
    select.BindParameters(parameters);
    // One row is enough to settle the types. Without a row the columns still have their names, and
    // an undeclared one gets its type from an empty DbValue.
    const bool hasRow = select.Step();
    for (int i = 0; i < select.ColumnCount(); ++i) {
      columns += (i ? ", " : "") + JetSqlWriter::Quote(sqlite3_column_name(select.Handle(), i)) + " " +
                 MadeColumnType(sqlite3_column_decltype(select.Handle(), i), hasRow ? select.Column(i) : DbValue());
    }
  }
  // Creating and filling the table stand or fall together; otherwise a failed insert would leave
  // an empty table behind. This goes to the connection itself, so m_transactions stays as it is.
  connection.BeginTrans();
  try {
    connection.Run("CREATE TABLE " + translation.target + " (" + columns + ")");
    SqliteStatement insert = connection.Prepare("INSERT INTO " + translation.target + " " + translation.sql);
    insert.BindParameters(parameters);
    insert.Run();
    m_recordsAffected = sqlite3_changes(connection.Handle());
    connection.CommitTrans();
  } catch (const CException&) {
    connection.Rollback();
    throw;
  }
  // Reached only after the commit, so a table that was rolled back is not reported.
  connection.SchemaChanged();
}

void CDatabase::BeginTrans() {
  Connection()->BeginTrans();
  // Counted only once the connection has begun it, so Close does not roll back a transaction that
  // never started.
  ++m_transactions;
}

void CDatabase::CommitTrans() {
  Connection()->CommitTrans();
  // The count can already be zero when the transaction was begun by another database on the same
  // connection. A commit that raises leaves the count, and Close then rolls back.
  if (m_transactions > 0) --m_transactions;
}

void CDatabase::Rollback() {
  Connection()->Rollback();
  if (m_transactions > 0) --m_transactions;
}

std::vector<std::string> CDatabase::TableNames() {
  // The escape makes the underscore literal. As a wildcard it would also hide a user's table named
  // sqlites.
  SqliteStatement statement = Connection()->Prepare(
      "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
      "ORDER BY name COLLATE NOCASE");
  std::vector<std::string> names;
  while (statement.Step()) names.push_back(statement.Column(0).text);
  return names;
}

int16_t CDatabase::GetTableDefCount() { return static_cast<int16_t>(TableNames().size()); }

void CDatabase::GetTableDefInfo(int index, CDaoTableDefInfo& info, uint32_t options) {
  const std::vector<std::string> names = TableNames();
  // The negative test must come before the cast, which would turn -1 into a huge number. An index
  // follows the order of names, so it can mean another table after one is added or dropped.
  if (index < 0 || static_cast<size_t>(index) >= names.size()) ThrowDaoError(kDaoItemNotFound);
  GetTableDefInfo(names[static_cast<size_t>(index)], info, options);
}

void CDatabase::GetTableDefInfo(const std::string& name, CDaoTableDefInfo& info, uint32_t options) {
  const std::vector<std::string> names = TableNames();
  // The name matches in either case, and the record gets the spelling stored in the file.
  const auto found = std::find_if(names.begin(), names.end(), [&](const std::string& n) { return EqualsNoCase(n, name); });
  if (found == names.end()) ThrowDaoError(kDaoItemNotFound);
  info = CDaoTableDefInfo();
  info.m_strName = *found;
  info.m_bUpdatable = CanUpdate();
  // Counting reads through the table, so it is done only on request; otherwise the count stays -1.
  if (options & AFX_DAO_SECONDARY_INFO) {
    SqliteStatement count = m_connection->Prepare("SELECT count(*) FROM " + JetSqlWriter::Quote(*found));
    count.Step();
    info.m_lRecordCount = static_cast<int32_t>(count.Column(0).integer);
  }
}

std::vector<CDaoFieldInfo> CDatabase::GetTableFields(const std::string& table, uint32_t options) {
  SqliteConnection& connection = *Connection();
  std::vector<FieldMeta> fields;
  {
    SqliteStatement columns = connection.Prepare("PRAGMA main.table_info(" + JetSqlWriter::Quote(table) + ")");
    while (columns.Step()) {
      FieldMeta field;
      field.name = columns.Column(1).text;
      FieldMeta::MapDeclaredType(columns.Column(2).text, field.type, field.size);
      field.required = columns.Column(3).integer != 0;
      field.defaultValue = columns.Column(4).text;
      field.sourceTable = table;
      field.sourceColumn = field.name;
      fields.push_back(std::move(field));
    }
  }
  if (fields.empty()) ThrowDaoError(kDaoTableNotFound, table);
  std::vector<CDaoFieldInfo> infos;
  for (size_t i = 0; i < fields.size(); ++i) {
    int autoIncrement = 0;
    // table_info does not tell about auto-numbering, so each column is asked for separately.
    sqlite3_table_column_metadata(connection.Handle(), "main", table.c_str(), fields[i].name.c_str(), nullptr,
                                  nullptr, nullptr, nullptr, &autoIncrement);
    fields[i].autoIncrement = autoIncrement != 0;
    infos.push_back(fields[i].Info(static_cast<int>(i), options, CanUpdate()));
  }
  return infos;
}

std::vector<CDaoIndexInfo> CDatabase::GetTableIndexes(const std::string& table) {
  std::vector<CDaoIndexInfo> indexes;
  // GetTableFields also raises the errors for a closed database and an unknown table.
  for (const CDaoFieldInfo& field : GetTableFields(table)) {
    // The auto-number key is the table's rowid and has no index of its own.
    if (field.m_lAttributes & dbAutoIncrField) {
      indexes.push_back({"PrimaryKey", {{field.m_strName, false}}, true, true, true});
    }
  }
  SqliteConnection& connection = *m_connection;
  // Keeps the real name beside each record, because the shown name may be changed below and
  // index_xinfo needs the real one.
  std::vector<std::pair<std::string, CDaoIndexInfo>> listed;
  {
    SqliteStatement list = connection.Prepare("PRAGMA main.index_list(" + JetSqlWriter::Quote(table) + ")");
    while (list.Step()) {
      CDaoIndexInfo index;
      const std::string name = list.Column(1).text;
      index.m_bUnique = list.Column(2).integer != 0;
      index.m_bPrimary = list.Column(3).text == "pk";
      index.m_bRequired = index.m_bPrimary;
      const std::string prefix = JetSqlWriter::IndexName(table, "");
      // A primary key is shown under a fixed name, and other indexes lose the prefix that
      // IndexName puts before them. Names without the prefix stay whole.
      index.m_strName = index.m_bPrimary ? "PrimaryKey" : StartsWith(name, prefix) ? name.substr(prefix.size()) : name;
      listed.emplace_back(name, std::move(index));
    }
  }
  for (auto& [name, index] : listed) {
    SqliteStatement columns = connection.Prepare("PRAGMA main.index_xinfo(" + JetSqlWriter::Quote(name) + ")");
    while (columns.Step()) {
      // index_xinfo also lists columns that SQLite adds to find the row, with a key flag of 0.
      // Without this test, an index on one column would seem to have two.
      if (columns.Column(5).integer != 0) index.m_pFieldInfos.push_back({columns.Column(2).text, columns.Column(3).integer != 0});
    }
    indexes.push_back(std::move(index));
  }
  return indexes;
}

// Keeps each recordset once, however often it attaches, and does not own it. A recordset must
// detach before it is destroyed, or Close would call a dead object.
void CDatabase::Attach(CRecordset* recordset) {
  if (std::find(m_recordsets.begin(), m_recordsets.end(), recordset) == m_recordsets.end()) {
    m_recordsets.push_back(recordset);
  }
}

void CDatabase::Detach(CRecordset* recordset) { std::erase(m_recordsets, recordset); }

}  // namespace platform
