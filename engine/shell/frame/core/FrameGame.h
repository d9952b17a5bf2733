// Opening and closing a game in the main frame, the view commands, and the
// season helpers around them: the roster download offered at opening, the
// temporary statistics tables, the two-click tables check and the season
// XML files written when a game closes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/foundation/types/TmID.h"
#include "engine/shell/frame/core/FrameWebCast.h"

class CTavrixFrameCore;
class CTavrixVentoraProfile;
class ITavrixFrameWindow;

class CTavrixFrameGame {
 public:
  // View commands.
  static constexpr uint32_t kViewBoxByGame = 32779;
  static constexpr uint32_t kViewBoxByPeriod = 32778;
  static constexpr uint32_t kViewPlaybyplay = 32825;
  // The profile id GetProfileIdBySeason gives when no profile fits.
  static constexpr uint32_t kNoProfile = 0xFFFFFFFF;
  // The frame's own update code, sent when a game has been opened.
  static constexpr uint32_t kGameOpenedUpdate = 4096;

  CTavrixFrameGame(ITavrixFrameWindow& window, CTavrixFrameCore& core, CTavrixFrameWebCast& webCast);

  // See ITavrixFrameHooks.
  int OpenCompetition(int showDialog);
  void CloseCompetition();

  // Runs a view command; false when the id is none of them.
  bool OnCommand(uint32_t id);
  STavrixCommandState GetCommandState(uint32_t id) const;

  // The engine's ClearTempDatabaseTables: while a game is open, empties
  // SEASONPLAYED, SUM_TEAM and, for baseball, TEMP_SEASON.
  static void ClearTempDatabaseTables();
  // TRUE unless the sport is basketball without its two-click tables.
  static int VerifyTwoClickPlayByPlayTable();
  // With "Output Season Xml" set, the season's default team's "season.xml"
  // and "gamebygame.xml" in the common data folder.
  static void OutputSeasonXml();
  // Fills the four teams of a roster download (home and visitor without a
  // question, then home and visitor to ask about); FALSE when none is due.
  static int CanDownloadRoster(std::vector<uint32_t>& teams);
  // The team reports to the central service (a league id, not "99999").
  static int IsReportingTeam(const TTmID& team);
  // The first profile of the season with an id; kNoProfile when none.
  static uint32_t GetProfileIdBySeason(const std::string& season, const std::vector<CTavrixVentoraProfile>& profiles);

 private:
  // The roster download of the teams CanDownloadRoster chose.
  void DownloadRosters(const std::vector<uint32_t>& teams);
  // Starts or stops the webcast and the PDA webcast for the opened game; TRUE
  // when the user chose to start the webcast.
  int StartWebCasts();
  void SwitchToGameView(int entryMode);

  ITavrixFrameWindow& m_window;
  CTavrixFrameCore& m_core;
  CTavrixFrameWebCast& m_webCast;
};
