// The process's access to the one open game. Most operations forward to the
// open game and return its result unchanged.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/activecomp/ActiveComp.h"

class GTavrixActiveCompClient {
 public:
  GTavrixActiveCompClient() = default;
  GTavrixActiveCompClient(const GTavrixActiveCompClient&) = default;
  GTavrixActiveCompClient& operator=(const GTavrixActiveCompClient&) = default;
  virtual ~GTavrixActiveCompClient() = default;

  static CTavrixDBActiveComp* GetActiveComp() { return &mActiveComp; }
  static CTavrixDBRecordset& GetActivePeriodScore() { return mActiveComp.GetActivePeriodScore(); }
  static CTavrixDBRecordset& GetActiveRecordset(const std::string& table) {
    return mActiveComp.GetActiveRecordset(table);
  }
  static eEntryMode GetEntryMode() { return mActiveComp.GetEntryMode(); }
  static uint32_t GetOpenCompIDValue() { return mActiveComp.GetOpenCompIDValue(); }
  static int GetOpenPeriod() { return mActiveComp.GetOpenPeriod(); }
  static int SetOpenPeriod(int period) { return mActiveComp.SetOpenPeriod(period); }
  static std::string GetOpenSeason() { return mActiveComp.GetOpenSeason(); }
  static int IsCompFinished() { return mActiveComp.IsCompFinished(); }
  static int IsCompOpen() { return mActiveComp.IsCompOpen(); }
  static int IsSeasonOpen() { return mActiveComp.IsSeasonOpen(); }
  static void RelayEvent(const MSG* message) { mActiveComp.RelayEvent(message); }
  static void RequeryActiveRecordsets() { mActiveComp.RequeryActiveRecordsets(); }

  // Recounts the "played" statistic of a box-score game, then closes it.
  static void CloseCompetition();
  static void SetSilentRebuild(int silent) { m_bRebuildSilently = silent; }
  static int GetSilentRebuild() { return m_bRebuildSilently; }
  // Recounts the "played" statistic of an open box-score game from its box
  // score; 1 for a play-by-play game or none open, 0 without a record.
  static int UpdatePlayedStat();
  // Re-reads and saves the open game with the status; a game set complete
  // then asks the questions that follow the end of a game, unless a silent
  // rebuild runs. 0 when no game is open.
  static int SetStatusAndSaveRecord(uint8_t status);
  // Opens the open game's season database when another season's is open; 1
  // when it did.
  static int SynchronizeOpenSeasonDatabases();

 private:
  static CTavrixDBActiveComp mActiveComp;
  static inline int m_bRebuildSilently = 0;
};
