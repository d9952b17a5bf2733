// Row writes held for the scope of the object: an edit through a recordset
// of the database's connection changes the row in memory, and each row
// changed is written once, before the connection's next statement (a
// commit's among them) or when the scope ends
// (SqliteConnection::HoldRowWrites). For work that edits the same rows many
// times, as a statistics rebuild does.
#pragma once

#include <memory>

namespace platform {

class CDatabase;
class SqliteConnection;

class CHeldRowWrites {
 public:
  explicit CHeldRowWrites(CDatabase& database);
  // Writes what is still held; a write that fails then is raised by the
  // connection's next statement.
  ~CHeldRowWrites();
  CHeldRowWrites(const CHeldRowWrites&) = delete;
  CHeldRowWrites& operator=(const CHeldRowWrites&) = delete;

  // Writes the rows held so far now; raises a write's error.
  void Write();

 private:
  std::shared_ptr<SqliteConnection> m_connection;
};

}  // namespace platform
