// The main frame's work without its window: the change hub through which
// every record change and every message of the interface program passes,
// the status timers, closing the program, and the link to the interface
// program in the mode the settings choose.
#pragma once

#include <cstdint>
#include <string>

#include "engine/database/activecomp/WindowMsg.h"
#include "engine/liveoutputs/InterfaceLink.h"
#include "engine/liveoutputs/LiveOutputFrame.h"
#include "engine/shell/frame/core/FrameGame.h"
#include "engine/shell/frame/core/FrameHooks.h"
#include "engine/shell/frame/core/FrameMessages.h"
#include "engine/shell/frame/core/FramePorts.h"
#include "engine/shell/frame/core/FrameWebCast.h"

class CTavrixWebCastClientBase;

// What the core asks of the window that holds it, besides its hooks.
class ITavrixFrameWindow : public ITavrixFrameHooks {
 public:
  // Hands a change message to the active view, when there is one.
  virtual void RelayToActiveView(const MSG& message) = 0;
  // Reloads the quick-display toolbar's buttons and lays the frame out again.
  virtual void ReloadQuickDisplay() = 0;
  // Shows the view of an entry mode; 11 is the welcome page.
  virtual void SwitchToView(int mode) = 0;
  // Destroys the game views (slots 0-10); the welcome page stays.
  virtual void DestroyGameViews() = 0;
  // The entry mode of the view in front (0 without one).
  virtual int GetViewMode() const = 0;
  // Commits the pending edit of the view in front.
  virtual void CommitActiveViewEdit() = 0;
  // Reloads the welcome page after a game has closed.
  virtual void RefreshWelcomePage() = 0;
  // Starts (every 30 s) or stops the chart-generator timer.
  virtual void RunChartTimer(bool run) = 0;
  // Runs the Open Game dialog, which opens the chosen game: IDOK when it did.
  virtual int RunSelectCompDialog() = 0;
  // Runs "Configure CSTV IDs".
  virtual void RunCstvIdsDialog() = 0;
  // Shows the client's property pages over the frame's client area.
  virtual void ShowWebCastPropertyPage(CTavrixWebCastClientBase& client) = 0;
  // Switches the live-output freeze through the freeze toolbar.
  virtual void ToggleFreeze() = 0;
  // Writes the window title again (the game status is part of it).
  virtual void UpdateFrameTitle() = 0;
};

// Serves the live-output dialogs and bars as the main frame for its life.
class CTavrixFrameCore : public ITavrixLiveOutputFrame {
 public:
  static constexpr uint32_t kStatusTimer = 5019;
  static constexpr int kStatusPeriodMs = 10000;
  static constexpr uint32_t kWebCastStatusTimer = 5020;
  static constexpr int kWebCastStatusPeriodMs = 1000;
  static constexpr uint32_t kChartTimer = 5044;
  static constexpr int kChartPeriodMs = 30000;
  static constexpr int kWelcomeView = 11;

  // Reads "VXTI Silent Mode" and "VXTI Message Mode" and opens the ports.
  // ports: may be null (nothing is opened or sent).
  CTavrixFrameCore(ITavrixFrameWindow& window, ITavrixFramePorts* ports);
  ~CTavrixFrameCore() override;
  CTavrixFrameCore(const CTavrixFrameCore&) = delete;
  CTavrixFrameCore& operator=(const CTavrixFrameCore&) = delete;

  // The change hub: TRUE when the message is consumed.
  int PreTranslateMessage(const MSG& message);
  // One tick of the status, webcast-status or chart-generator timer.
  void OnTimer(uint32_t id);
  // The chart-generator timer runs only while a game is open.
  void StartChartGen();
  void StopChartGen();
  int IsChartGenRunning() const { return m_bChartTimerRunning; }
  // The setting "Auto Start Chart Gen" (default 0).
  static int ShouldAutoStartChartGen();
  // Closing the program: FALSE when the user keeps it running (asked only
  // while a game is open and the verify-exit flag is set).
  int OnClose();
  // Opens and closes a game (see ITavrixFrameHooks).
  int OpenCompetition(int showDialog) { return m_game.OpenCompetition(showDialog); }
  void CloseCompetition() { m_game.CloseCompetition(); }
  // Runs a webcast, game-status or view command; false when it is none of them.
  bool OnCommand(uint32_t id);
  STavrixCommandState GetCommandState(uint32_t id) const;
  CTavrixFrameWebCast& GetWebCast() { return m_webCast; }
  CTavrixFrameGame& GetGame() { return m_game; }
  // Starts the interface program once the play entry bar has re-read its
  // timing mode: 1 when started.
  int StartInterface();
  // After an opening: starts the interface program when the settings ask,
  // then asks it for its configuration.
  void AutoStartInterface();
  // Unless silent, tells the interface program of a change code: broadcast
  // in message mode, the "<Updates>" text in network mode.
  void AnnounceUpdate(uint32_t code) const;
  // Unless silent, broadcasts TAVRIX_EXIT_INTERFACE.
  void AnnounceExitInterface() const;

  // The status timer runs unless silent.
  bool WantsStatusTimer() const { return !m_bSilent; }
  int IsSilent() const { return m_bSilent; }
  void SetVerifyExit(int verify) { m_bVerifyExit = verify; }
  int GetGameOpen() const { return m_bGameOpen; }
  void SetGameOpen(int open) { m_bGameOpen = open; }
  const CTavrixFrameMessages& GetMessages() const { return m_messages; }
  CTavrixInterfaceLink& GetLink() { return m_link; }
  // ITavrixLiveOutputFrame: the quick-display request sent on the next
  // TAVRIX_801 change message, and the messaging mode of the link.
  void SetPending801(const std::string& request) override { m_sPending801 = request; }
  void SetSameMachineMessageMode(int mode, int broadcast) override { m_link.SetSameMachineMessageMode(mode, broadcast); }
  void SetCurrentFootballDrive(const std::string& drive) { m_sCurrentFootballDrive = drive; }

 private:
  // The change message: an interface id or a record's change code.
  void OnChangeMessage(const MSG& message);
  // Handles an interface id; false when the value is a change code.
  bool SendInterfaceRequest(const MSG& message);
  void Broadcast(CTavrixFrameMessages::EName name, uintptr_t wParam, intptr_t lParam) const;
  void Broadcast(CTavrixFrameMessages::EName name, uintptr_t wParam) const;
  void SendToInterface(const std::string& text) const;
  static void AnnounceGameOpenChange();

  ITavrixFrameWindow& m_window;
  ITavrixFramePorts* m_pPorts;
  CTavrixFrameMessages m_messages;
  int m_bVerifyExit = 1;
  int m_bGameOpen = 0;
  int m_bSilent = 0;
  int m_bChartTimerRunning = 0;
  std::string m_sPending801;
  std::string m_sCurrentFootballDrive;
  CTavrixInterfaceLink m_link;
  CTavrixFrameWebCast m_webCast;
  CTavrixFrameGame m_game;
  GTavrixLiveOutputFrame::CRegistration m_liveOutputFrame = GTavrixLiveOutputFrame::Install(this);
};
