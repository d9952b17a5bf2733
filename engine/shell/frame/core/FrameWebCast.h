// The main frame's webcast commands without their menus: starting, stopping
// and restarting the webcast component and the PDA webcast, their settings,
// the game status the webcast publishes, the last upload before a game
// closes, and the state (enabled, checked) of every webcast command.
#pragma once

#include <cstdint>
#include <string>

#include "engine/shell/frame/core/CommandState.h"

class CTavrixWebCastClientBase;
class ITavrixFrameWindow;

// The time the final-upload wait measures; tests give their own.
class ITavrixWaitClock {
 public:
  virtual ~ITavrixWaitClock() = default;
  virtual int64_t NowMs() = 0;
  virtual void SleepMs(int milliseconds) = 0;
};

class CTavrixFrameWebCast {
 public:
  // Webcast menu commands.
  static constexpr uint32_t kBuild = 5067;
  static constexpr uint32_t kStart = 5069;
  static constexpr uint32_t kStop = 5070;
  static constexpr uint32_t kRestart = 5071;
  static constexpr uint32_t kConfigure = 5072;
  static constexpr uint32_t kAutoStart = 5073;
  static constexpr uint32_t kCstvId = 5099;
  static constexpr uint32_t kLog = 6478;
  static constexpr uint32_t kFinalUpload = 6580;
  // PDA webcast menu commands.
  static constexpr uint32_t kPdaStart = 6518;
  static constexpr uint32_t kPdaStop = 6519;
  static constexpr uint32_t kPdaRestart = 6520;
  static constexpr uint32_t kPdaConfigure = 6521;
  static constexpr uint32_t kPdaAutoStart = 6522;
  static constexpr uint32_t kPdaLog = 6523;
  // Game status commands.
  static constexpr uint32_t kInProgress = 6743;
  static constexpr uint32_t kPregame = 6744;
  static constexpr uint32_t kIntermission = 6745;
  static constexpr uint32_t kHalftime = 6746;
  static constexpr uint32_t kDelayed = 6747;
  // The final-upload wait: "Process" read every 500 ms for at most 15 s.
  static constexpr int kUploadPollMs = 500;
  static constexpr int kUploadWaitMs = 15000;

  explicit CTavrixFrameWebCast(ITavrixFrameWindow& window);

  // Runs a webcast, PDA or game-status command; false when the id is none of them.
  bool OnCommand(uint32_t id);
  STavrixCommandState GetCommandState(uint32_t id) const;
  static bool IsWebCastCommand(uint32_t id);

  void OnWebcastStart();
  void OnWebcastStop();
  void OnWebcastRestart();
  void OnWebcastFinalUpload();
  void OnWebcastPdaRestart();
  void OnWebcastPdaStop();

  // The status text for a game-status command; empty for another id.
  static std::string GameStatusText(uint32_t id);
  // Sets the status and the webcast's "CurGameStatus", then the title.
  void SetGameStatus(uint32_t id);
  const std::string& GetGameStatus() const { return m_sGameStatus; }
  void SetGameStatusText(const std::string& status) { m_sGameStatus = status; }
  // Chooses "Halftime" (TRUE) or "Intermission" for the menu.
  int GetHalftime() const { return m_bHalftime; }

  // Offers or waits for the last upload before the game closes.
  void ShouldDoFinalWebcastUpload();
  // Before a game closes or the program ends: the last upload, stop, and the
  // settings saved without the automatic file name.
  void CloseWebCast();
  // "Auto Start Webcast" (default TRUE) and "Auto Start Webcast Pda"
  // (default FALSE), each FALSE when the client is not enabled.
  static int ShouldAutoStartWebCast();
  static int ShouldAutoStartWebCastPda();
  int SetWebcastPdaProperties();
  void WebCastFailStart();
  void WebCastPdaFailStart();

  // Null: the steady clock.
  void SetWaitClock(ITavrixWaitClock* clock) { m_pClock = clock; }

 private:
  void StartOrRestart(bool restart);
  void OnWebcastPdaStart();
  void ToggleLog(CTavrixWebCastClientBase* client);
  static void ToggleAutoStart(int pda);

  ITavrixFrameWindow& m_window;
  ITavrixWaitClock* m_pClock = nullptr;  // not owned
  std::string m_sGameStatus;
  int m_bHalftime = 1;
};
