// Holds the process-wide system database object. Nothing in the system opens
// it; the holder only closes it at process end, should it ever be open.
#pragma once

#include <string>

#include "platform/db/Database.h"

class GTavrixSystemDBClient;

class GTavrixSystemDBSingleton {
 public:
  GTavrixSystemDBSingleton();
  GTavrixSystemDBSingleton(const GTavrixSystemDBSingleton&) = delete;
  GTavrixSystemDBSingleton& operator=(const GTavrixSystemDBSingleton&) = delete;
  virtual ~GTavrixSystemDBSingleton();

  static platform::CDaoDatabase m_DB;
  // 1 once the client's first use has set the engine up.
  static inline int bInit = 0;

 protected:
  friend class GTavrixSystemDBClient;
  static platform::CDaoDatabase* GetSystemDB(const std::string& unused);
};
