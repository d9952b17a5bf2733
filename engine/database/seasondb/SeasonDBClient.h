// The process-wide season database: one database object, open on the file of
// one season at a time, that every record, recordset and query of the engine
// works on.
#pragma once

#include <filesystem>
#include <string>

#include "platform/db/Database.h"
#include "platform/text/Text.h"

class TCompID;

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

  // The maintenance statements on a game's statistics rows of a table,
  // defined with the competition statistics operations
  // (engine/database/compstats). Each runs one statement that fails as a
  // whole; an error is shown and gives 0. A team's players are its active
  // players and its pseudo-player.
  static int DeleteStats(uint32_t compId, const std::string& table, uint32_t periods);
  static int DeleteStats(const TCompID& compId, const std::string& table, uint32_t periods);
  static int DeleteTeamStats(uint32_t compId, uint32_t team, const std::string& table);
  static int DeletePlayerStats(uint32_t compId, uint32_t team, const std::string& table);
  static int UpdateTeamStats(uint32_t oldCompId, uint32_t newCompId, uint32_t team, const std::string& table);
  static int UpdatePlayerStats(uint32_t oldCompId, uint32_t newCompId, uint32_t team, const std::string& table);
  // The table's column names in table order, without those of `leaveOut`.
  // Database errors reach the caller.
  static int GetArrayFields(const std::string& table, platform::StringArray& names,
                            const platform::StringArray* leaveOut = nullptr);
  // Rebuilds SEASONPLAYED: the keys of every SEASON row, the per-game flags
  // for the competitions selected for reports.
  static int UpdateSeasonPlayedTable();

  static GTavrixSeasonDBSingleton mDB;
  static std::string m_sSeason;
};
