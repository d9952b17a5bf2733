// The welcome page's message-centre worker: it refreshes the central
// service's messages after a short wait, then after each long one, pausing
// while a game is open. A reply is handed to the user-interface thread by a
// posted message (kUpdateProgress, kHandOver, the reply's address), and the
// worker waits until ReplyTaken, then merges it and tells the page to reload
// its list and, unless every message is hidden, to show the message centre.
// The worker never touches a window; the page stops and joins it in any state.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/centralsync/QelSyncMessageManager.h"

// The worker's waits: before the first refresh, then between refreshes.
struct STavrixMessageCenterWaits {
  std::chrono::milliseconds first{5000};
  std::chrono::milliseconds later{300000};
};

class CTavrixMessageCenterWorker {
 public:
  // WM_USER+258: the message the worker posts to the page.
  static constexpr uint32_t kUpdateProgress = 0x0502;
  // Its wParam: the reply to take (lParam: its std::string), the list to
  // reload, the message centre to show.
  enum : uintptr_t { kHandOver = 0, kReloadList = 1, kShowCentre = 2 };

  using SWaits = STavrixMessageCenterWaits;
  // Delivers a message to the page on the user-interface thread.
  using Poster = std::function<void(uint32_t message, uintptr_t wParam, intptr_t lParam)>;

  // The manager's request and merge run on the worker.
  CTavrixMessageCenterWorker(CTavrixQelSyncMessageManager& manager, Poster post, SWaits waits = {});
  ~CTavrixMessageCenterWorker();
  CTavrixMessageCenterWorker(const CTavrixMessageCenterWorker&) = delete;
  CTavrixMessageCenterWorker& operator=(const CTavrixMessageCenterWorker&) = delete;

  void Start();
  // Ends the worker, whether it waits, is paused, refreshes or hands over,
  // and joins it.
  void Stop();
  bool IsRunning() const { return m_thread.joinable(); }

  // Kept by the user-interface thread; the worker pauses at the start of a
  // cycle while it is set.
  void SetGameOpen(bool open) { m_bGameOpen = open; }
  // Lets a paused worker go on.
  void Resume();
  // The page has taken the reply; counts even when given before the worker waits.
  void ReplyTaken();

  // Where the worker blocks, and how many of its timed waits have begun: a
  // caller that sees it blocked knows it will do nothing more on its own.
  enum class EPhase { kRunning, kPaused, kWaiting, kHandingOver };
  EPhase GetPhase() const { return m_phase; }
  int GetWaitsBegun() const { return m_nWaitsBegun; }

 private:
  void Run();
  // One refresh: false when the worker is stopped meanwhile.
  bool UpdateMessageCenterXml();

  CTavrixQelSyncMessageManager& m_manager;
  Poster m_post;
  SWaits m_waits;
  std::atomic<bool> m_bGameOpen{false};
  std::atomic<EPhase> m_phase{EPhase::kRunning};
  std::atomic<int> m_nWaitsBegun{0};
  std::mutex m_lock;  // guards the three flags below
  std::condition_variable m_wake;
  bool m_bStop = false;
  bool m_bResumed = false;
  bool m_bReplyTaken = false;
  std::thread m_thread;
};

// A manager (and waits) that takes the place of the message list's own
// manager in the workers of the pages made while it is installed: tests
// script the service with it.
class GTavrixMessageCenterSource {
 public:
  static void Install(CTavrixQelSyncMessageManager* manager, STavrixMessageCenterWaits waits = {}) {
    s_pInstalled = manager;
    s_waits = waits;
  }
  static CTavrixQelSyncMessageManager* GetInstalled() { return s_pInstalled; }
  static STavrixMessageCenterWaits GetWaits() { return s_waits; }

 private:
  static inline CTavrixQelSyncMessageManager* s_pInstalled = nullptr;
  static inline STavrixMessageCenterWaits s_waits;
};
