// The port's monitor window: made over a model that the port's threads feed
// with every block received or sent, and with the line states.
#include "comm/monitor/MonitorModel.h"
#include "comm/monitor/MonitorWindow.h"
#include "comm/port/CommPort.h"
#include "platform/ui/Prompt.h"

int CVxCommPort::ViewMonitor(int show) {
  if (!show) {
    DestroyMonitor();
    return 1;
  }
  if (!IsOpen()) {
    platform::ShowMessage("Port is not open.");
    return 0;
  }
  // The window is made, shown and destroyed on this (the controlling)
  // thread; the lock only guards the pointers the port's threads read.
  const std::string title = GetDescription();
  std::unique_ptr<IVxCommMonitorWindow> cancelled;
  IVxCommMonitorWindow* window = nullptr;
  std::shared_ptr<CVxCommMonitorModel> model;
  {
    std::lock_guard<std::mutex> hold(m_monitorLock);
    if (m_pMonitor && !m_pMonitor->IsVisible()) {
      // Cancelled by its user: replaced by a new one.
      cancelled = std::move(m_pMonitor);
      m_pMonitorModel.reset();
    }
    window = m_pMonitor.get();
    model = m_pMonitorModel;
  }
  cancelled.reset();
  if (!window) {
    model = std::make_shared<CVxCommMonitorModel>();
    std::unique_ptr<IVxCommMonitorWindow> made = MakeMonitorWindow(model);
    if (!made) return 0;
    made->SetTitle(title);
    made->RestoreLocation();
    window = made.get();
    std::lock_guard<std::mutex> hold(m_monitorLock);
    m_pMonitor = std::move(made);
    m_pMonitorModel = model;
  }
  model->ShowStatus(GetType() == kSerial);
  window->Show();
  SetCommStatus();
  return 1;
}

int CVxCommPort::IsViewMonitorOn() const {
  std::lock_guard<std::mutex> hold(m_monitorLock);
  return m_pMonitor && m_pMonitor->IsVisible() ? 1 : 0;
}

// The window goes outside the lock, so a thread showing a block never
// waits for it to close.
void CVxCommPort::DestroyMonitor() {
  std::unique_ptr<IVxCommMonitorWindow> window;
  std::shared_ptr<CVxCommMonitorModel> model;
  {
    std::lock_guard<std::mutex> hold(m_monitorLock);
    window = std::move(m_pMonitor);
    model = std::move(m_pMonitorModel);
  }
  if (model) model->Detach();
}

int CVxCommPort::ShowRx(const char* bytes, int length, const char*) {
  std::lock_guard<std::mutex> hold(m_monitorLock);
  if (!m_pMonitorModel) return 0;
  m_pMonitorModel->Show(CVxCommMonitorModel::kRx, bytes, length);
  return 1;
}

int CVxCommPort::ShowTx(const char* bytes, int length, const char*) {
  std::lock_guard<std::mutex> hold(m_monitorLock);
  if (!m_pMonitorModel) return 0;
  m_pMonitorModel->Show(CVxCommMonitorModel::kTx, bytes, length);
  return 1;
}

int CVxCommPort::PassLinesToMonitor(int dsr, int cts, int rlsd) {
  std::lock_guard<std::mutex> hold(m_monitorLock);
  return m_pMonitorModel && m_pMonitorModel->SetLines(dsr, cts, rlsd) ? 1 : 0;
}
