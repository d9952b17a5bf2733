/*
 * Ties a connection's holding of row writes to a scope: the constructor starts it and the
 * destructor ends it, and without a connection nothing happens.
 */
#include "platform/db/HeldRowWrites.h"

#include <exception>

#include "platform/db/Database.h"
#include "platform/db/SqliteConnection.h"

namespace platform {

CHeldRowWrites::CHeldRowWrites(CDatabase& database) : m_connection(database.Connection()) {
  if (m_connection) m_connection->HoldRowWrites();
}

CHeldRowWrites::~CHeldRowWrites() {
  if (!m_connection) return;
  try {
    m_connection->ReleaseRowWrites();
  } catch (...) {
    // An exception leaving a destructor would end the program, so the connection keeps it.
    m_connection->KeepHeldWriteError(std::current_exception());
  }
}

void CHeldRowWrites::Write() {
  if (m_connection) m_connection->WriteHeldRows();
}

}  // namespace platform
