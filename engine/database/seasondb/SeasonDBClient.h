// The process-wide season database: one database object, open on the file of
// one season at a time, that every record, recordset and query of the engine
// works on.
#pragma once

#include <filesystem>
#include <string>

#include "platform/db/Database.h"
#include "platform/text/Text.h"

class GTavrixSeasonDBClient {
 public:
  // Holds the season database for the life of the process and closes it at
  // process end.
  class GTavrixSeasonDBSingleton {
   public:
    GTavrixSeasonDBSingleton();
    ~GTavrixSeasonDBSingleton();
    GTavrixSeasonDBSingleton(const GTavrixSeasonDBSingleton&) = delete;
    GTavrixSeasonDBSingleton& operator=(const GTavrixSeasonDBSingleton&) = delete;

    static platform::CDaoDatabase* GetSeasonDB() { return &m_DB; }
    static platform::CDaoDatabase* GetInstance() { return &m_DB; }

    static platform::CDaoDatabase m_DB;
  };

  GTavrixSeasonDBClient() = default;
  GTavrixSeasonDBClient(const GTavrixSeasonDBClient&) = default;
  GTavrixSeasonDBClient& operator=(const GTavrixSeasonDBClient&) = default;
  virtual ~GTavrixSeasonDBClient() = default;

  // Opens folder/season/season.mdb shared for reading and writing, unless the
  // season of that exact name is open already; an empty name changes nothing.
  // Database errors of the open reach the caller, the previous season closed.
  static void OpenSeason(const std::string& season, const std::filesystem::path& folder);
  // Closes the database when open and forgets the season name.
  static void CloseSeason();
  static std::string GetOpenSeasonName();
  static int IsSeasonOpen();
  // The database object, open or not.
  static platform::CDaoDatabase* GetSeasonDB() { return GTavrixSeasonDBSingleton::GetSeasonDB(); }
  static platform::CDaoDatabase* GetDatabase() { return GTavrixSeasonDBSingleton::GetSeasonDB(); }

  static GTavrixSeasonDBSingleton mDB;
  static std::string m_sSeason;
};
