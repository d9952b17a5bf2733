/*
 * Methods that change what is shown do so under the lock and call Wake after releasing it. Wake
 * lets one call through to the window until TakeSnapshot collects the changes and clears the flag.
 * Detach ends this by dropping the callback and the panes' bytes.
 */
#include "comm/monitor/MonitorModel.h"

void CVxCommMonitorModel::SetWake(std::function<void()> wake) {
  std::lock_guard<std::mutex> hold(m_lock);
  m_wake = std::move(wake);
}

void CVxCommMonitorModel::Wake() {
  if (m_bWakePending.exchange(true)) return;
  // Called from a copy with the lock released: a callback that took a snapshot directly would
  // otherwise deadlock on m_lock.
  std::function<void()> wake;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    wake = m_wake;
  }
  if (wake) {
    wake();
  } else {
    // Nobody was woken, so the flag must not stay set, or a callback installed later would not be
    // called.
    m_bWakePending = false;
  }
}

void CVxCommMonitorModel::Show(Pane pane, const char* bytes, int length) {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    if (m_bDetached) return;
    m_panes[pane].Append(bytes, length, m_bHex);
  }
  Wake();
}

void CVxCommMonitorModel::Clear(Pane pane) {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_panes[pane].Clear();
  }
  Wake();
}

bool CVxCommMonitorModel::SetLines(int dsr, int cts, int rlsd) {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    if (!m_bStatusShown) return false;
    m_lines = {dsr ? 1 : 0, cts ? 1 : 0, rlsd ? 1 : 0};
  }
  Wake();
  return true;
}

void CVxCommMonitorModel::ShowStatus(bool show) {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_bStatusShown = show;
  }
  Wake();
}

void CVxCommMonitorModel::ToggleHex() {
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_bHex = !m_bHex;
    for (CVxCommMonitorPane& pane : m_panes) pane.Redraw();
  }
  Wake();
}

void CVxCommMonitorModel::Detach() {
  std::lock_guard<std::mutex> hold(m_lock);
  m_bDetached = true;
  m_wake = nullptr;
  for (CVxCommMonitorPane& pane : m_panes) pane.Clear();
}

CVxCommMonitorModel::SSnapshot CVxCommMonitorModel::TakeSnapshot() {
  std::lock_guard<std::mutex> hold(m_lock);
  // Cleared under the lock: a change made after this snapshot finds the flag down and wakes the
  // window again.
  m_bWakePending = false;
  SSnapshot snapshot;
  for (int i = 0; i < 2; ++i) snapshot.m_panes[i] = m_panes[i].TakeDraw();
  snapshot.m_bHex = m_bHex;
  snapshot.m_bStatusShown = m_bStatusShown;
  snapshot.m_lines = m_lines;
  return snapshot;
}

bool CVxCommMonitorModel::IsHex() const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_bHex;
}

std::string CVxCommMonitorModel::GetHistory(Pane pane) const {
  std::lock_guard<std::mutex> hold(m_lock);
  return m_panes[pane].GetHistory();
}
