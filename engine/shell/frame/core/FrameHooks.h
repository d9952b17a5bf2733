// What the views, dialogs and the sport program ask of the main frame:
// opening and closing a game, and the frame's virtual operations that a sport
// frame overrides, in their order, each with the engine's behaviour. The
// main frame implements it and is reached through GTavrixMainFrameClient
// while it exists.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text/Text.h"

class CTavrixTwitter;

class ITavrixFrameHooks {
 public:
  virtual ~ITavrixFrameHooks() = default;

  // Opens a game: through the Open Game dialog when showDialog is set (the
  // dialog opens the chosen game), else the game the caller has opened
  // already. 1 when a game was opened and its view shown.
  virtual int OpenCompetition(int showDialog) = 0;
  // Closes the open game and brings the welcome page back.
  virtual void CloseCompetition() = 0;
  // TRUE from the end of an opening to the closing of the game.
  virtual int GetGameOpen() const = 0;

  // The sport's hooks. (The interface-program check marks are the main
  // window's SetConfigureInterfaceCheck.)
  virtual std::string GetBaBullpen() { return {}; }
  virtual std::string GetBaHomeRemainingPitchers() { return {}; }
  virtual std::string GetBaVisRemainingPitchers() { return {}; }
  virtual void BuildSeasonIdString() {}
  // Text received on the chart-generator port.
  virtual void OnReceiveChartGenData(std::string&) {}
  // The sport's Twitter object; null in the engine.
  virtual CTavrixTwitter* GetTwitterConnection() { return nullptr; }
  virtual void VentoraRetrieveGameFileStep1(uint32_t, uint32_t) {}
  // The last step of every opening.
  virtual void OpenCompetitionFinalized() {}
  virtual std::string BuildMLBCompIdString() { return {}; }
  // Shows (TRUE) or hides the sport's play-by-play bars.
  virtual void ShowPlayByPlayDlgBars(int) {}
  // The "System Preferences" sheet: seasons, tournaments, database utilities.
  virtual void ConfigureSystemPreferences() = 0;
  virtual int CanSingleGameSyncAnytime() { return 0; }
  virtual void AutoRebuildStats() {}
  virtual void SetCompetitionAsFinished() {}
  // The competition exported as Base64 text; empty in the engine.
  virtual std::string GetTavrixCompetitionFile(uint32_t) { return {}; }
  // Hands the two-click webcast the latest play.
  virtual void GetWebcastPbp() {}
  // Empties the season's temporary statistics tables while a game is open.
  virtual void ClearTempDatabaseTables() = 0;
  // Insert the webcast menus before "Help": TRUE when inserted.
  virtual int AddWebCastPdaMenu() = 0;
  virtual int AddWebCastMenu() = 0;
  // The configure, file and report commands: each runs its dialog modally.
  virtual void ConfigureConferences() = 0;
  // The roster editor with the sport's position names.
  virtual void ConfigureRosters(const platform::StringArray& positions) = 0;
  virtual void ConfigureTeams() = 0;
  virtual void ConfigurePlayerMessages() = 0;
  virtual void ConfigBtnColors() = 0;
  virtual void ConfigBtnColorsTeam() = 0;
  virtual void CareerReports() = 0;
  virtual void ConfigMessaging() = 0;
  virtual void FileZovazSync() = 0;
  virtual void FileTavrixSync() = 0;
  virtual void FileExport() = 0;
  virtual void FileImport() = 0;
  virtual void FileImportSeasonXML() = 0;
  virtual void FileExportSeasonToDate() = 0;
  virtual void ConfigureQuick() = 0;
  // Toggles the setting "Enable Triggering"; nothing else.
  virtual void ConfigStartTriggering() = 0;
  // Called by the chart-generator timer.
  virtual void UpdateChartGenerator() {}
};

// The process's main frame, registered by the frame itself while it exists.
class GTavrixMainFrameClient {
 public:
  // Null when there is no main frame.
  static ITavrixFrameHooks* GetFrame() { return m_pFrame; }

 protected:
  friend class CTavrixFrameCore;
  static inline ITavrixFrameHooks* m_pFrame = nullptr;  // not owned
};
