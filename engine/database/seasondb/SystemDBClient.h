// Accessors of the system database object. The first call of any of them in
// a process sets the database engine up (InitDB).
#pragma once

#include <filesystem>

#include "engine/database/seasondb/SystemDBSingleton.h"

class GTavrixSystemDBClient {
 public:
  GTavrixSystemDBClient() = default;
  GTavrixSystemDBClient(const GTavrixSystemDBClient&) = default;
  GTavrixSystemDBClient& operator=(const GTavrixSystemDBClient&) = default;
  virtual ~GTavrixSystemDBClient() = default;

  // The system database object; it is never open.
  static platform::CDaoDatabase* GetSystemDB();
  static int IsSystemOpen();
  static void CloseSystem();
  // Closes the object and says so; it opens nothing (the folder is not used).
  static void OpenSystem(const std::filesystem::path& folder);
  // Makes pending changes visible to every reader now.
  static void ForceRefreshCache();

  static GTavrixSystemDBSingleton mDB;

 private:
  static void InitDB(const std::string& unused);
  static void InitOnce();
};
