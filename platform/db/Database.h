// A database in place of a DAO database over Jet: an SQLite file opened
// shared for reading and writing (or read-only), on which Jet SQL runs
// translated. Databases that one thread opens on the same file share one
// connection, and with it their transactions, as in DAO's workspace. A
// database serves only the thread that opened it: another thread's use raises
// the wrong-thread error (3420, see ThrowWrongThreadError); a worker opens
// its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/DaoTypes.h"
#include "platform/error/Exception.h"
#include "platform/variant/Variant.h"

namespace platform {

class CRecordset;
class SqliteConnection;
struct JetTranslation;

class CDatabase {
 public:
  CDatabase();
  virtual ~CDatabase();
  CDatabase(const CDatabase&) = delete;
  CDatabase& operator=(const CDatabase&) = delete;

  // Raises CDaoException: 3024 for a missing file, 3343 for a file that is
  // no database. An open database is closed first.
  void Open(const std::string& name, bool readOnly = false);
  // Makes a new, empty database file and opens it; 3204 when it exists.
  void Create(const std::string& name);
  // Closes the recordsets opened on it and rolls back the transactions it
  // began and did not end.
  void Close();
  bool IsOpen() const;
  // The file as it was opened.
  const std::string& GetName() const { return m_name; }
  bool CanUpdate() const;

  // Runs an action or schema statement. A failing statement changes nothing
  // (every statement runs as with dbFailOnError); a SELECT is refused with
  // 3065. The parameters fill the ? place holders in order.
  void Execute(const std::string& sql, int options = dbFailOnError);
  void Execute(const std::string& sql, const std::vector<COleVariant>& parameters, int options = dbFailOnError);
  // Rows the last Execute changed.
  int32_t GetRecordsAffected() const { return m_recordsAffected; }

  // Transactions of the shared connection: a transaction begun inside
  // another is a part of it, kept only when the outer one commits. Scopes
  // must nest: each ends before the one it was begun in, whoever began
  // them, because CommitTrans, Rollback and Close end the innermost open
  // ones (Close as many as this database began).
  void BeginTrans();
  void CommitTrans();
  void Rollback();

  // The tables, in the order of their names.
  int16_t GetTableDefCount();
  void GetTableDefInfo(int index, CDaoTableDefInfo& info, uint32_t options = AFX_DAO_PRIMARY_INFO);
  void GetTableDefInfo(const std::string& name, CDaoTableDefInfo& info, uint32_t options = AFX_DAO_PRIMARY_INFO);
  // The fields and indexes of a table; 3078 for an unknown table.
  std::vector<CDaoFieldInfo> GetTableFields(const std::string& table, uint32_t options = AFX_DAO_PRIMARY_INFO);
  std::vector<CDaoIndexInfo> GetTableIndexes(const std::string& table);

  // The connection, for recordsets; 3420 when the database is closed.
  const std::shared_ptr<SqliteConnection>& Connection() const;

 private:
  friend class CRecordset;
  void Attach(CRecordset* recordset);
  void Detach(CRecordset* recordset);
  std::vector<std::string> TableNames();
  void MakeTable(const JetTranslation& translation, const std::vector<COleVariant>& parameters);

  std::shared_ptr<SqliteConnection> m_connection;
  std::string m_name;
  int32_t m_recordsAffected = 0;
  int m_transactions = 0;
  std::vector<CRecordset*> m_recordsets;
};

using CDaoDatabase = CDatabase;

}  // namespace platform
