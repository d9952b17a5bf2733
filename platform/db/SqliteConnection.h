// One SQLite connection to one database file, shared by every CDatabase that
// the same thread opens on that file in the same mode, as the databases of
// one DAO workspace share its transactions. It keeps the prepared statements
// and the Jet translations, attaches the external databases that Jet SQL
// names, and tells the open recordsets about the rows that change under them.
#pragma once

#include <cstdint>
#include <exception>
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
  // A row of the table was changed by another recordset whose write is
  // held (see HeldRowWrites): the new values are not in the file yet.
  virtual void OnRowHeld(const std::string& schema, const std::string& table, int64_t rowid) = 0;
  // Writes the rows whose writes the recordset holds; raises a write's error.
  virtual void WriteHeldRows() = 0;
  // Forgets the held writes, which a rollback undoes: the rows are read again.
  virtual void DropHeldRows() = 0;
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
  // The row writes held so far are written first, so that no statement
  // finds the file behind the recordsets.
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

  // Nested transactions of the whole connection. A transaction begins
  // after the rows held before it are written; a rollback drops the held
  // writes, all made inside it.
  void BeginTrans();
  void CommitTrans();
  void Rollback();

  // Changes committed by other connections to the schema since the last call
  // give another number. Inside a transaction that writes, no other
  // connection can commit: the number read first in it is given again.
  int64_t DataVersion(const std::string& schema);

  // The auto-number key the next row of the table gets; each call reserves
  // one, so two rows added at once never get the same key.
  int64_t NextAutoNumber(const std::string& schema, const std::string& table);

  void Subscribe(RowChangeListener* listener);
  void Unsubscribe(RowChangeListener* listener);
  // Tells every listener that any row of the table may have changed.
  void TableChanged(const std::string& schema, const std::string& table);

  // While a CHeldRowWrites lives on the connection, an edit through an
  // updatable recordset changes the row in memory only; the row is written
  // once, with every column changed, before the next statement of any kind
  // runs on the connection (the commit's among them) or when the last scope
  // ends. A rebuild so writes each statistics row once.
  bool RowWritesHeld() const { return m_nHeldRowWrites > 0; }
  void HoldRowWrites() { ++m_nHeldRowWrites; }
  // Ends one scope; the last writes the held rows, raising a write's error.
  void ReleaseRowWrites();
  // The recordset holds a write of the row: the other recordsets hear of
  // it, and it is written with the next statement.
  void RowHeld(RowChangeListener* holder, const std::string& schema, const std::string& table, int64_t rowid);
  // Writes every held row now; raises the first write's error.
  void WriteHeldRows();
  // A held write that failed where it could not be raised (a recordset
  // closed): the next statement raises it.
  void KeepHeldWriteError(std::exception_ptr error) { m_heldWriteError = std::move(error); }

 private:
  SqliteConnection(std::string path, bool readOnly);
  static void UpdateHook(void* self, int operation, const char* schema, const char* table, long long rowid);
  // The declared type of a column of a table, or nothing when the table has
  // no such column.
  std::optional<std::string> DeclaredType(const std::string& schema, const std::string& table,
                                          const std::string& column);
  void DetachAll();
  void CheckThread() const;
  // Prepare without writing the held rows: for the held writes themselves
  // and for reading the data version, which reads no row.
  SqliteStatement PrepareStatement(const std::string& sql);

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
  // Data versions read while the outermost transaction writes.
  std::unordered_map<std::string, int64_t> m_writingVersions;
  int m_nHeldRowWrites = 0;
  std::vector<RowChangeListener*> m_holders;  // recordsets holding row writes
  bool m_bWritingHeld = false;
  std::exception_ptr m_heldWriteError;
};

}  // namespace platform
