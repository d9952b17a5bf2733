/*
 * Opens, pools and closes SQLite connections, and runs their statements behind one gate. Acquire
 * finds a live connection by path, mode and thread; callers own it, the pool only refers to it.
 * Prepare checks the thread, writes the rows that recordsets hold, then takes a statement from the
 * cache, and Run, the transactions and the attaching of other files all go through it.
 * Translations and field lists stay cached until SchemaChanged. Listeners hear of changes from
 * SQLite's update hook, from TableChanged and RowHeld, and after a rollback.
 */
#include "platform/db/SqliteConnection.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/archive/Durability.h"
#include "platform/db/DaoError.h"
#include "platform/db/JetFunctions.h"
#include "platform/db/JetSqlParser.h"
#include "platform/text/Text.h"

namespace platform {
namespace {

// Reaching this finalizes the idle statements only, so the cache can grow past it while many are
// in use.
constexpr size_t kMaxStatements = 256;
// Reaching this empties the whole cache; a caller that holds a translation keeps it through its
// shared_ptr.
constexpr size_t kMaxTranslations = 2048;
constexpr size_t kMaxAttached = 8;  // SQLite allows 10
// How long SQLite keeps retrying a locked database before the statement fails as busy.
constexpr int kBusyTimeoutMs = 2000;

// The thread is part of the key, so two threads that open one file get a connection each.
struct PoolKey {
  std::string path;
  bool readOnly;
  std::thread::id thread;
  bool operator<(const PoolKey& other) const {
    return std::tie(path, readOnly, thread) < std::tie(other.path, other.readOnly, other.thread);
  }
};

// Both live until the process ends (never destroyed), so a database held by a
// static object can still close after the other statics are gone.
std::mutex& PoolMutex() {
  static auto* mutex = new std::mutex;
  return *mutex;
}

// Weak pointers, so the pool never keeps a file open. Expired entries stay until a destructor
// sweeps them or Acquire replaces them.
std::map<PoolKey, std::weak_ptr<SqliteConnection>>& Pool() {
  static auto* pool = new std::map<PoolKey, std::weak_ptr<SqliteConnection>>;
  return *pool;
}

}  // namespace

std::string SqliteConnection::Canonical(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  // Resolves the part of the path that exists, so a file not yet created has a key too.
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
  return (error ? absolute : canonical).string();
}

std::shared_ptr<SqliteConnection> SqliteConnection::Acquire(const std::filesystem::path& path, bool readOnly) {
  const std::string canonical = Canonical(path);
  std::lock_guard<std::mutex> lock(PoolMutex());
  const PoolKey key{canonical, readOnly, std::this_thread::get_id()};
  const auto found = Pool().find(key);
  if (found != Pool().end()) {
    // The entry can outlive its connection for a moment, when the last owner is gone but the
    // destructor has not swept yet; a new connection then takes its place.
    if (std::shared_ptr<SqliteConnection> alive = found->second.lock()) return alive;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(canonical, error)) ThrowDaoError(kDaoFileNotFound, path.string());
  // SQLite takes a file of zero bytes for a valid empty database, so it has to be refused here.
  if (std::filesystem::file_size(canonical, error) == 0) ThrowDaoError(kDaoUnrecognizedFormat, path.string());
  // The constructor is private, which rules out make_shared. If it throws, the pool has not been
  // touched.
  std::shared_ptr<SqliteConnection> connection(new SqliteConnection(canonical, readOnly));
  Pool()[key] = connection;
  return connection;
}

void SqliteConnection::CreateFile(const std::filesystem::path& path) {
  std::error_code error;
  if (std::filesystem::exists(path, error)) ThrowDaoError(kDaoDatabaseExists);
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(path.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Writing the header makes the file a database at once.
  const int written = rc == SQLITE_OK ? sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA user_version=0;", nullptr, nullptr, nullptr)
                                      : rc;
  if (written != SQLITE_OK) {
    // The message belongs to the handle, so it is copied before the handle is closed.
    const std::string message = sqlite3_errmsg(db);
    sqlite3_close(db);
    // Removes the half-made file, which would otherwise make the next attempt fail with
    // kDaoDatabaseExists.
    std::filesystem::remove(path, error);
    throw CDaoException(kDaoDiskError, message);
  }
  sqlite3_close(db);
}

bool SqliteConnection::IsOpenInProcess(const std::filesystem::path& path) {
  const std::string canonical = Canonical(path);
  std::lock_guard<std::mutex> lock(PoolMutex());
  for (const auto& [key, connection] : Pool()) {
    // Entries of every thread and of both modes count.
    if (key.path == canonical && !connection.expired()) return true;
  }
  return false;
}

SqliteConnection::SqliteConnection(std::string path, bool readOnly) : m_path(std::move(path)), m_readOnly(readOnly) {
  const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
  // SQLite usually gives a handle even when opening fails; the error is read from it and it still
  // needs closing.
  const int rc = sqlite3_open_v2(m_path.c_str(), &m_db, flags, nullptr);
  try {
    if (rc != SQLITE_OK) ThrowSqliteError(m_db, rc, m_path);
    sqlite3_extended_result_codes(m_db, 1);
    // A "name" is always a name: an unknown one must not turn into a text.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
    // Opening reads nothing from the file. This first read does, so a file that is no database
    // fails here and not in some later statement.
    Run("SELECT count(*) FROM sqlite_master");
    if (!readOnly) {
      Run("PRAGMA journal_mode=WAL");
      // A commit is on the disk when it returns, like the play-by-play file
      // saved before it: a power cut never leaves the file ahead of the season.
      Run(platform::WritesWaitForDisk() ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
    }
    Run("PRAGMA foreign_keys=OFF");
    JetFunctions::Register(m_db);
    // The hook keeps a raw pointer to this object, which is sound only because the connection can
    // be neither copied nor moved.
    sqlite3_update_hook(m_db, UpdateHook, this);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the cleanup is done here. Run may have
    // cached statements already, and sqlite3_close refuses to close while any is left.
    for (const auto& [sql, statement] : m_statements) sqlite3_finalize(statement);
    sqlite3_close(m_db);
    throw;
  }
}

SqliteConnection::~SqliteConnection() {
  for (const auto& [sql, statement] : m_statements) sqlite3_finalize(statement);
  // Unlike sqlite3_close, this accepts statements that are not finalized yet and frees the handle
  // after the last of them.
  sqlite3_close_v2(m_db);
  std::lock_guard<std::mutex> lock(PoolMutex());
  for (auto it = Pool().begin(); it != Pool().end();) {
    // This connection's own entry has expired by now, since the last shared_ptr is gone before the
    // destructor runs. An entry that Acquire has renewed meanwhile is alive and stays.
    it = it->second.expired() ? Pool().erase(it) : std::next(it);
  }
}

// The caches and lists have no lock; Prepare, Translate and DataVersion call this before they
// touch them.
void SqliteConnection::CheckThread() const {
  if (std::this_thread::get_id() != m_thread) ThrowWrongThreadError();
}

SqliteStatement SqliteConnection::Prepare(const std::string& sql) {
  CheckThread();
  // Comes before the lookup, so when a held write fails, its error is raised and the requested
  // statement is not handed out.
  WriteHeldRows();
  return PrepareStatement(sql);
}

SqliteStatement SqliteConnection::PrepareStatement(const std::string& sql) {
  const auto found = m_statements.find(sql);
  // A statement has one cursor and one set of bindings, so a busy one cannot be shared. The same
  // SQL used twice at once gets a second, uncached statement, finalized after use.
  if (found != m_statements.end() && !m_busy[found->second]) {
    m_busy[found->second] = true;
    return SqliteStatement(*this, found->second, true);
  }
  sqlite3_stmt* statement = nullptr;
  // Only the first statement of the text is compiled; whatever follows it is ignored.
  const int rc = sqlite3_prepare_v2(m_db, sql.c_str(), static_cast<int>(sql.size()), &statement, nullptr);
  if (rc != SQLITE_OK) ThrowSqliteError(m_db, rc, m_path);
  // SQLite reports success but gives no statement for a text that is empty or only a comment.
  if (!statement) ThrowDaoError(kDaoInvalidStatement);
  if (found != m_statements.end()) return SqliteStatement(*this, statement, false);
  if (m_statements.size() >= kMaxStatements) {
    for (auto it = m_statements.begin(); it != m_statements.end();) {
      // A SqliteStatement still points to a busy one, so it must not be finalized.
      if (m_busy[it->second]) {
        ++it;
        continue;
      }
      m_busy.erase(it->second);
      sqlite3_finalize(it->second);
      it = m_statements.erase(it);
    }
  }
  m_statements.emplace(sql, statement);
  m_busy[statement] = true;
  return SqliteStatement(*this, statement, true);
}

void SqliteConnection::Run(const std::string& sql) { Prepare(sql).Run(); }

void SqliteConnection::Release(sqlite3_stmt* statement) { m_busy[statement] = false; }

std::shared_ptr<JetTranslation> SqliteConnection::Translate(const std::string& jetSql, bool withRowid) {
  CheckThread();
  // The prefix keeps the two forms of one text apart: "SELECT 1" is stored as "RSELECT 1" with the
  // rowid and as "SSELECT 1" without.
  const std::string key = (withRowid ? "R" : "S") + jetSql;
  const auto found = m_translations.find(key);
  if (found != m_translations.end()) return found->second;
  const jetsql::Statement statement = JetSqlParser::ParseStatement(jetSql);
  JetSqlWriter writer([this](const std::string& path) { return SchemaFor(path); }, {},
                      [this](const std::string& schema, const std::string& table, const std::string& column) {
                        return DeclaredType(schema, table, column);
                      });
  auto translation = std::make_shared<JetTranslation>(writer.Write(statement, withRowid));
  if (m_translations.size() >= kMaxTranslations) m_translations.clear();
  // Stored only after writing is done, because the writer may call SchemaFor, which can clear this
  // cache through DetachAll.
  m_translations.emplace(key, translation);
  return translation;
}

std::shared_ptr<const std::vector<FieldMeta>> SqliteConnection::Fields(const std::string& sql, sqlite3_stmt* statement,
                                                                      int first,
                                                                      const std::vector<JetColumnType>& jetTypes) {
  // Only the SQL text is the key: the first call for a text decides the result, and later calls
  // get it whatever `first` and `jetTypes` they pass.
  const auto found = m_fields.find(sql);
  if (found != m_fields.end()) return found->second;
  auto fields =
      std::make_shared<const std::vector<FieldMeta>>(FieldMeta::FromStatement(m_db, statement, first, jetTypes));
  m_fields.emplace(sql, fields);
  return fields;
}

std::optional<std::string> SqliteConnection::DeclaredType(const std::string& schema, const std::string& table,
                                                          const std::string& column) {
  const char* declared = nullptr;
  if (sqlite3_table_column_metadata(m_db, schema.c_str(), table.c_str(), column.c_str(), &declared, nullptr, nullptr,
                                    nullptr, nullptr) != SQLITE_OK) {
    return std::nullopt;
  }
  // A column declared without a type gives an empty text, which differs from nullopt for a failed
  // lookup.
  return std::string(declared ? declared : "");
}

// The prepared statements can stay, since SQLite recompiles them itself when the schema has
// changed.
void SqliteConnection::SchemaChanged() {
  m_translations.clear();
  m_fields.clear();
}

std::string SqliteConnection::SchemaFor(const std::string& path) {
  const std::string canonical = Canonical(path);
  if (canonical == m_path) return std::string();
  const auto found = m_attached.find(canonical);
  if (found != m_attached.end()) return found->second;
  std::error_code error;
  if (!std::filesystem::is_regular_file(canonical, error)) ThrowDaoError(kDaoFileNotFound, path);
  if (m_attached.size() >= kMaxAttached) DetachAll();
  // The counter is never set back, so a name is not used twice: if jetdb1 to jetdb8 are detached
  // to make room, the next file becomes jetdb9.
  const std::string schema = "jetdb" + std::to_string(++m_attachCount);
  // The path is bound, so any character in a folder name is safe.
  SqliteStatement attach = Prepare("ATTACH DATABASE ?1 AS " + JetSqlWriter::Quote(schema));
  attach.Bind(1, DbValue::Text(canonical));
  attach.Run();
  try {
    // Reads the file at once, so one that is no database is detached again and never enters
    // m_attached.
    Run("SELECT count(*) FROM " + JetSqlWriter::Quote(schema) + ".sqlite_master");
  } catch (...) {
    Run("DETACH DATABASE " + JetSqlWriter::Quote(schema));
    throw;
  }
  m_attached.emplace(canonical, schema);
  return schema;
}

void SqliteConnection::DetachAll() {
  for (const auto& [path, schema] : m_attached) Run("DETACH DATABASE " + JetSqlWriter::Quote(schema));
  m_attached.clear();
  // Cached translations may name the schemas just detached.
  SchemaChanged();
}

void SqliteConnection::BeginTrans() {
  // The outermost savepoint is jet_trans1 and opens the transaction; one nested in it is
  // jet_trans2. The depth rises only after the statement has succeeded.
  Run("SAVEPOINT jet_trans" + std::to_string(m_depth + 1));
  ++m_depth;
}

void SqliteConnection::CommitTrans() {
  if (m_depth == 0) ThrowDaoError(kDaoNoTransaction);
  // Releasing an inner savepoint merges its changes into the outer one; only releasing jet_trans1
  // commits. If this throws, the depth is unchanged and Rollback can still undo the transaction.
  Run("RELEASE jet_trans" + std::to_string(m_depth));
  if (--m_depth == 0) m_writingVersions.clear();
}

void SqliteConnection::Rollback() {
  if (m_depth == 0) ThrowDaoError(kDaoNoTransaction);
  const std::string name = "jet_trans" + std::to_string(m_depth);
  // Must come before the first Run, whose Prepare would otherwise write the very rows being
  // undone. A pending write error is dropped below for the same reason: it would be raised in
  // place of the rollback.
  for (RowChangeListener* holder : std::exchange(m_holders, {})) holder->DropHeldRows();
  m_heldWriteError = nullptr;
  Run("ROLLBACK TO " + name);
  // ROLLBACK TO undoes the changes but leaves the savepoint open; RELEASE ends it.
  Run("RELEASE " + name);
  if (--m_depth == 0) m_writingVersions.clear();
  // What was rolled back may have made or changed tables.
  SchemaChanged();
  for (RowChangeListener* listener : m_listeners) listener->OnRowsChanged();
}

int64_t SqliteConnection::DataVersion(const std::string& schema) {
  CheckThread();
  // The depth alone is not enough: until the transaction has written to this schema, other
  // connections can still commit to it.
  const bool writing = m_depth > 0 && sqlite3_txn_state(m_db, schema.c_str()) == SQLITE_TXN_WRITE;
  if (writing) {
    const auto known = m_writingVersions.find(schema);
    if (known != m_writingVersions.end()) return known->second;
  }
  // PrepareStatement and not Prepare, so asking for the version does not write the held rows.
  SqliteStatement statement = PrepareStatement("PRAGMA " + JetSqlWriter::Quote(schema) + ".data_version");
  statement.Step();
  const int64_t version = statement.Column(0).integer;
  if (writing) m_writingVersions[schema] = version;
  return version;
}

// Needs the schema to have a sqlite_sequence table, which SQLite creates with the first
// AUTOINCREMENT table; without it Prepare raises. A rollback does not give reserved keys back, so
// gaps can appear.
int64_t SqliteConnection::NextAutoNumber(const std::string& schema, const std::string& table) {
  const std::string prefix = JetSqlWriter::Quote(schema) + ".";
  SqliteStatement sequence = Prepare("SELECT seq FROM " + prefix + "sqlite_sequence WHERE name = ?1");
  sequence.Bind(1, DbValue::Text(table));
  const int64_t used = sequence.Step() ? sequence.Column(0).integer : 0;
  SqliteStatement largest = Prepare("SELECT max(rowid) FROM " + prefix + JetSqlWriter::Quote(table));
  largest.Step();
  int64_t& reserved = m_reservedKeys[ToLower(schema) + "." + ToLower(table)];
  // With a sequence at 7, a largest rowid of 9 and 8 reserved last, the key is 10; a second call
  // before any insert gives 11.
  reserved = std::max({used, largest.Column(0).integer, reserved}) + 1;
  return reserved;
}

// The pointer is not owned, so a listener must unsubscribe before it is destroyed.
void SqliteConnection::Subscribe(RowChangeListener* listener) { m_listeners.push_back(listener); }

// Writes nothing: rows that the listener still holds have to be written before this call.
void SqliteConnection::Unsubscribe(RowChangeListener* listener) {
  std::erase(m_listeners, listener);
  std::erase(m_holders, listener);
}

void SqliteConnection::ReleaseRowWrites() {
  if (m_nHeldRowWrites > 0 && --m_nHeldRowWrites == 0) WriteHeldRows();
}

void SqliteConnection::RowHeld(RowChangeListener* holder, const std::string& schema, const std::string& table,
                               int64_t rowid) {
  for (RowChangeListener* listener : m_listeners)
    if (listener != holder) listener->OnRowHeld(schema, table, rowid);
  // Listed once however many rows it holds; holders are written in the order in which they first
  // held one.
  if (std::find(m_holders.begin(), m_holders.end(), holder) == m_holders.end()) m_holders.push_back(holder);
}

void SqliteConnection::WriteHeldRows() {
  // A kept error is raised once and cleared, before any further row is written.
  if (m_heldWriteError) std::rethrow_exception(std::exchange(m_heldWriteError, nullptr));
  // A holder's own write may come back here through Prepare; the flag makes that inner call return
  // at once.
  if (m_holders.empty() || m_bWritingHeld) return;
  m_bWritingHeld = true;
  try {
    // A holder leaves the list once its rows are written, even if a later
    // holder's write fails.
    while (!m_holders.empty()) {
      // The front is read anew each time because a write may change the list. The holder is taken
      // off before its write, so RowHeld can list it again meanwhile.
      RowChangeListener* holder = m_holders.front();
      m_holders.erase(m_holders.begin());
      holder->WriteHeldRows();
    }
  } catch (...) {
    m_bWritingHeld = false;
    throw;
  }
  m_bWritingHeld = false;
}

// For changes that the update hook does not report, such as a DELETE without WHERE, which SQLite
// may carry out by clearing the table at once.
void SqliteConnection::TableChanged(const std::string& schema, const std::string& table) {
  for (RowChangeListener* listener : m_listeners) listener->OnTableChanged(schema, table);
}

// SQLite calls this in the middle of a step, so listeners may only take notes: they must not
// prepare or run anything on this connection from here.
void SqliteConnection::UpdateHook(void* self, int operation, const char* schema, const char* table, long long rowid) {
  auto* connection = static_cast<SqliteConnection*>(self);
  // An insert changes no existing row, so it is not passed on.
  if (operation == SQLITE_INSERT || connection->m_listeners.empty()) return;
  const std::string schemaName = schema;
  const std::string tableName = table;
  for (RowChangeListener* listener : connection->m_listeners) {
    listener->OnRowChanged(operation == SQLITE_DELETE, schemaName, tableName, rowid);
  }
}

}  // namespace platform
