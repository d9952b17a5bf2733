// What a port's monitor window shows, shared between the port's threads and
// the window: both panes, the hex mode and the line states, behind one lock
// (the monitor lock). The threads change the model and never wait for the
// window; the model wakes the window at most once until it has drawn.
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <mutex>

#include "comm/monitor/MonitorPane.h"

class CVxCommMonitorModel {
 public:
  enum Pane { kRx = 0, kTx = 1 };
  // The line indicators in the window's order: DSR, CTS, RLSD.
  using Lines = std::array<int, 3>;

  // Called on the port's thread, without the lock, once per batch of
  // changes; it must only post to the window's thread.
  void SetWake(std::function<void()> wake);

  void Show(Pane pane, const char* bytes, int length);
  void Clear(Pane pane);
  // Stores the lines (1 for non-zero, else 0) while the status is shown;
  // false when it is not.
  bool SetLines(int dsr, int cts, int rlsd);
  void ShowStatus(bool show);
  void ToggleHex();
  // The window is gone for good: later blocks are not kept.
  void Detach();

  // What the window draws on its own thread.
  struct SSnapshot {
    CVxCommMonitorPane::SDraw m_panes[2];
    bool m_bHex = false;
    bool m_bStatusShown = false;
    Lines m_lines{0, 0, 0};
  };
  SSnapshot TakeSnapshot();
  bool IsHex() const;
  // For tests: the bytes a pane holds.
  std::string GetHistory(Pane pane) const;

 private:
  void Wake();

  mutable std::mutex m_lock;
  CVxCommMonitorPane m_panes[2];
  bool m_bHex = false;
  bool m_bStatusShown = false;
  bool m_bDetached = false;
  Lines m_lines{0, 0, 0};
  std::function<void()> m_wake;
  std::atomic<bool> m_bWakePending{false};
};
