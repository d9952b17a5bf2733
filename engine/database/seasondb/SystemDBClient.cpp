#include "engine/database/seasondb/SystemDBClient.h"

#include "platform/ui/Prompt.h"

// Defined in this order, so the database outlives its holder.
platform::CDaoDatabase GTavrixSystemDBSingleton::m_DB;
GTavrixSystemDBSingleton GTavrixSystemDBClient::mDB;

void GTavrixSystemDBClient::InitDB(const std::string&) {
  platform::ShowMessage("not sure what to do", {}, platform::MB_OK);
  // The engine options set here on the original engine (transaction flush
  // timeout, asynchronous write delays) have no counterpart: every commit is
  // written at once.
  GTavrixSystemDBSingleton::bInit = 1;
}

void GTavrixSystemDBClient::InitOnce() {
  if (!GTavrixSystemDBSingleton::bInit) InitDB({});
}

platform::CDaoDatabase* GTavrixSystemDBClient::GetSystemDB() {
  InitOnce();
  return GTavrixSystemDBSingleton::GetSystemDB({});
}

int GTavrixSystemDBClient::IsSystemOpen() { return GetSystemDB()->IsOpen() ? 1 : 0; }

void GTavrixSystemDBClient::CloseSystem() { GetSystemDB()->Close(); }

void GTavrixSystemDBClient::OpenSystem(const std::filesystem::path&) {
  CloseSystem();
  platform::ShowMessage("oops what to do", {}, platform::MB_OK);
}

void GTavrixSystemDBClient::ForceRefreshCache() {
  InitOnce();
  // Readers see every committed change at their next statement; there is no
  // engine cache to write out or refresh.
}
