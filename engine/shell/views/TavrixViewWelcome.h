// The engine's welcome page, shown while no game is open (view slot 11):
// the statistician picks a season and a team, sees the roster and the
// schedule, opens a game, starts the common tasks, runs a Ventora
// synchronisation or roster download, and reads the message centre, which
// a worker refreshes (first after 5 s, then every 300 s, paused while a
// game is open). The rules live in UTavrixWelcome; the page moves values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/foundation/types/TmID.h"
#include "engine/shell/views/TavrixView.h"

class CTavrixMessageCenterWorker;
class CTavrixWelcomeControls;
class CTavrixQelSyncMessageManager;
class QScrollArea;

class CTavrixViewWelcome : public CTavrixView {
 public:
  static constexpr int IDD = 5001;
  // The view mode of the frame's welcome slot.
  static constexpr int kWelcomeMode = 11;

  // Reads "Use Messaging" and, when it is on, starts the message-centre worker.
  CTavrixViewWelcome();
  // Ends the worker first, in whatever state it is.
  ~CTavrixViewWelcome() override;

  // Hides the picture and the message centre and tries the animation clip.
  void OnInitialUpdate() override;

  // Reloads the whole page.
  void PopulateControls();
  // The selected game's id, 0 when none is selected.
  uint32_t GetSelectedCompetition() const;
  // Hides the message centre when it is shown, else shows it with the
  // hidden messages left out.
  void ShowHideMessageCenter();
  // Download Roster, the profiles, the password and Sync together.
  void UpdateVentoraButtons(int enable);
  void InvalidateViewWelcome();

  // Set by the frame when it closes a game; the page does not consult it.
  void SetRefresh(int refresh) { m_bRefresh = refresh; }
  int GetRefresh() const { return m_bRefresh; }

  CTavrixWelcomeControls& Controls() const { return *m_pControls; }
  // The message-centre worker; null while messaging is off.
  const CTavrixMessageCenterWorker* GetWorker() const { return m_pWorker.get(); }
  const std::string& GetSeasonName() const { return m_strSeason; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Connect();
  void OnActivateView(bool activate);
  // The activation of the page's window, or the close of a modal window over
  // it, activates the page again once events are handled.
  void ActivateLater();
  // The worker's pause follows the open game, kept here on the interface thread.
  void KeepGameOpenFlag();

  // Tries the program's clip; none ships, so the picture shows instead.
  int OpenAvi();
  void OnThreadUpdateProgress(uintptr_t wParam, intptr_t lParam);
  void OnSelchangeComboSeason();
  void OnSelchangeComboTeam();
  void RefillTeams();
  void ClearView(int clearTeams);
  void LoadPlayers();
  void LoadSchedule();
  void LoadProfiles();
  void UpdateCounts();

  // The buttons (TavrixViewWelcomeCommands.cpp).
  void OnSelchangeComboProfile();
  void OnCheckShowAllGames();
  void OnBtnSetDefaultTeam();
  void OnBtnSetDefaultSeason();
  void OnBtnCfgSeason();
  void OnBtnCfgTeam();
  void OnBtnCfgRoster();
  void OnBtnOpenComp();
  void OnBtnCfgComp();
  void OnBtnAddComp();
  void OnBtnPrintSeason();
  void OnBtnLineup();
  void OnBtnImportGame();
  void OnBtnExportGame();
  void OnBtnSync();
  void OnBtnDownloadRoster();
  void OnBtnDownloadSdhsaa();
  void OnCheckShowAllMessages();

  int m_bRefresh = 0;
  int m_bActivationPending = 0;
  int m_bMessaging = 1;
  int m_bDuplicates = 0;
  std::string m_strSeason;
  TTmID m_selectedTeam;
  int m_bShowAllGames = 1;
  int m_bAnimationOpen = 0;
  int m_nPicture = 0;
  QScrollArea* m_pScroll;
  CTavrixWelcomeControls* m_pControls;  // child of the scroll area
  CTavrixQelSyncMessageManager* m_pManager;  // the message list's, unless a test installs one
  std::unique_ptr<CTavrixMessageCenterWorker> m_pWorker;
};
