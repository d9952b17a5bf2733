// One SQLite connection to one database file, shared by every CDatabase that
// the same thread opens on that file in the same mode, as the databases of
// one DAO workspace share its transactions. It keeps the prepared statements
// and the Jet translations, attaches the external databases that Jet SQL
// names, and tells the open recordsets about the rows that change under them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/db/FieldMeta.h"
#include "platform/db/JetSqlWriter.h"
#include "platform/db/SqliteStatement.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// A recordset that wants to hear of changed rows.
class RowChangeListener {
 public:
  virtual ~RowChangeListener() = default;
  // A row of `table` in `schema` was updated or deleted on this connection.
  virtual void OnRowChanged(bool deleted, const std::string& schema, const std::string& table, int64_t rowid) = 0;
  // Any row of the table may have changed (it was emptied at once).
  virtual void OnTableChanged(const std::string& schema, const std::string& table) = 0;
  // Any row of any table may have changed (a rollback).
  virtual void OnRowsChanged() = 0;
};

class SqliteConnection {
 public:
  // The connection of this thread to the file in the mode, opened when there
  // is none yet. A connection serves only the thread that opened it: any
  // other raises the wrong-thread error (ThrowWrongThreadError). Raises the DAO errors of a missing file (3024) and of a file
  // that is no database (3343).
  static std::shared_ptr<SqliteConnection> Acquire(const std::filesystem::path& path, bool readOnly);
  // A new, empty database file; 3204 when the file exists.
  static void CreateFile(const std::filesystem::path& path);
  // Whether any connection of this process has the file open.
  static bool IsOpenInProcess(const std::filesystem::path& path);
  // The form of a path that connections are keyed by.
  static std::string Canonical(const std::filesystem::path& path);

  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  sqlite3* Handle() const { return m_db; }
  const std::string& Path() const { return m_path; }
  bool IsReadOnly() const { return m_readOnly; }

  // A prepared statement of SQLite SQL, from the cache when it is free.
  SqliteStatement Prepare(const std::string& sql);
  // Runs SQLite SQL that takes no parameters and gives no rows.
  void Run(const std::string& sql);
  void Release(sqlite3_stmt* statement);

  // The translation of a Jet SQL text, cached. `withRowid` asks for the
  // updatable row source of a select (see JetTranslation).
  std::shared_ptr<JetTranslation> Translate(const std::string& jetSql, bool withRowid);
  // The fields of a prepared SQLite text, cached; `jetTypes` types its
  // expressions (see FieldMeta::FromStatement).
  std::shared_ptr<const std::vector<FieldMeta>> Fields(const std::string& sql, sqlite3_stmt* statement, int first,
                                                       const std::vector<JetColumnType>& jetTypes);
  // Forgets translations and fields after a change of the schema.
  void SchemaChanged();
  // The schema an external database file is attached as ("" for this file).
  std::string SchemaFor(const std::string& path);

  // Nested transactions of the whole connection.
  void BeginTrans();
  void CommitTrans();
  void Rollback();

  // Changes committed by other connections to the schema since the last call
  // give another number.
  int64_t DataVersion(const std::string& schema);

  // The auto-number key the next row of the table gets; each call reserves
  // one, so two rows added at once never get the same key.
  int64_t NextAutoNumber(const std::string& schema, const std::string& table);

  void Subscribe(RowChangeListener* listener);
  void Unsubscribe(RowChangeListener* listener);
  // Tells every listener that any row of the table may have changed.
  void TableChanged(const std::string& schema, const std::string& table);

 private:
  SqliteConnection(std::string path, bool readOnly);
  static void UpdateHook(void* self, int operation, const char* schema, const char* table, long long rowid);
  // The declared type of a column of a table, or nothing when the table has
  // no such column.
  std::optional<std::string> DeclaredType(const std::string& schema, const std::string& table,
                                          const std::string& column);
  void DetachAll();
  void CheckThread() const;

  sqlite3* m_db = nullptr;
  std::string m_path;
  bool m_readOnly;
  std::thread::id m_thread = std::this_thread::get_id();
  std::unordered_map<std::string, sqlite3_stmt*> m_statements;
  std::unordered_map<sqlite3_stmt*, bool> m_busy;
  std::unordered_map<std::string, std::shared_ptr<JetTranslation>> m_translations;
  std::unordered_map<std::string, std::shared_ptr<const std::vector<FieldMeta>>> m_fields;
  std::unordered_map<std::string, std::string> m_attached;  // canonical path -> schema
  int m_attachCount = 0;
  int m_depth = 0;
  std::unordered_map<std::string, int64_t> m_reservedKeys;  // schema.table -> last key handed out
  std::vector<RowChangeListener*> m_listeners;
};

}  // namespace platform
