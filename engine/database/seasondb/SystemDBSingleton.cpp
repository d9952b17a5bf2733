#include "engine/database/seasondb/SystemDBSingleton.h"

#include "platform/db/SqliteConnection.h"

GTavrixSystemDBSingleton::GTavrixSystemDBSingleton() {
  // Touching the connection pool now makes it outlive this holder.
  platform::SqliteConnection::IsOpenInProcess({});
}

GTavrixSystemDBSingleton::~GTavrixSystemDBSingleton() {
  try {
    m_DB.Close();
  } catch (const platform::CException&) {
    // Nothing is left to keep at process end.
  }
}

platform::CDaoDatabase* GTavrixSystemDBSingleton::GetSystemDB(const std::string&) { return &m_DB; }
