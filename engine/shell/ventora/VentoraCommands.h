// The commands of the central-service menu and their menu states: the sync
// of the open game, the profiles of the "Ventora Season" sub-menu, roster
// downloads, the game file, the message centre and the service's dialogs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/centralsync/VentoraProfile.h"
#include "engine/shell/combinedreports/CombinedReports.h"
#include "engine/shell/frame/core/CommandState.h"
#include "engine/shell/ventora/GameFileUpload.h"

class ITavrixFrameHooks;
class ITavrixVentoraWindows;
class TTmID;

class CTavrixVentoraCommands {
 public:
  CTavrixVentoraCommands(ITavrixFrameHooks& frame, ITavrixVentoraWindows& windows);

  // The synchronisation dialog without a profile (its setup).
  void OnVentoraConfigure();
  // Synchronises the open game through its profile, marking it finished or
  // rebuilding its statistics first as the user answers.
  void OnVentoraSyncGame();
  void OnVentoraReports();
  // Toggles "Prompt Download Roster".
  void OnVentoraAutoDownloadRoster();
  void OnVentoraDownloadVisRoster();
  void OnVentoraDownloadHomeRoster();
  void OnVentoraShowMessageCenter();
  // Uploads the open game's file through its profile.
  void OnVentoraSubmitGameFile();
  // The dialog that retrieves the service's stored games.
  void OnVentoraRetrieveGameFile();

  // The open game's combined report, through its profile.
  void OnVentoraSubmitReport();
  void OnVentoraRetrieveReport();

  STavrixCommandState OnUpdateVentoraConfigure() const { return {}; }
  // (The sub-menu is rebuilt whenever the menu opens.)
  STavrixCommandState OnUpdateVentoraSyncGame() const { return VentoraGameState(); }
  STavrixCommandState OnUpdateVentoraReports() const { return {}; }
  STavrixCommandState OnUpdateVentoraAutoDownloadRoster() const;
  STavrixCommandState OnUpdateVentoraDownloadVisRoster() const;
  STavrixCommandState OnUpdateVentoraDownloadHomeRoster() const;
  STavrixCommandState OnUpdateVentoraShowMessageCenter() const;
  STavrixCommandState OnUpdateVentoraSubmitGameFile() const { return VentoraGameState(); }
  STavrixCommandState OnUpdateVentoraRetrieveGameFile() const { return {}; }
  // The publisher-ready report commands are enabled as the game file's.
  STavrixCommandState OnUpdateVentoraSubmitReport() const { return VentoraGameState(); }
  STavrixCommandState OnUpdateVentoraRetrieveReport() const { return VentoraGameState(); }

  // The profiles the "Ventora Season" sub-menu lists, loaded afresh: every
  // profile while no game is open, else the open season's full and retrieve
  // profiles of either team.
  const std::vector<CTavrixVentoraProfile>& LoadSeasonMenuProfiles();
  // The command of a profile's "Ventora Season" item.
  static uint32_t SeasonMenuCommand(const CTavrixVentoraProfile& profile) { return profile.GetProfileId() + 20; }
  // A "Ventora Season" item: the synchronisation dialog with its profile.
  void OnVentoraSeasonProfile(uint32_t profileId);

  CTavrixGameFileUpload& GetGameFileUpload() { return m_upload; }

 private:
  // Enabled while a game is open and it has a league id.
  STavrixCommandState VentoraGameState() const;
  STavrixCommandState RosterDownloadState(const TTmID& team) const;
  void DownloadRoster(const TTmID& team);
  // Rebuilds the statistics of a live game before it is synchronised.
  void RebuildBeforeSync();

  ITavrixFrameHooks& m_frame;
  ITavrixVentoraWindows& m_windows;
  CTavrixGameFileUpload m_upload;
  CTavrixCombinedReports m_reports;
  std::vector<CTavrixVentoraProfile> m_profiles;  // listed in the "Ventora Season" sub-menu
};
