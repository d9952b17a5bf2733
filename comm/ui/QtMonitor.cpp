/*
 * Connects the port monitor to Qt by registering a maker that wraps a CVxCommDlgMonitor in the
 * monitor window interface. The wrapper passes calls on to the dialog and owns it.
 */
#include "comm/ui/QtMonitor.h"

#include <QCoreApplication>
#include <QThread>

#include "comm/monitor/MonitorWindow.h"
#include "comm/ui/DlgMonitor.h"

namespace {

class CQtMonitorWindow : public IVxCommMonitorWindow {
 public:
  explicit CQtMonitorWindow(std::shared_ptr<CVxCommMonitorModel> model)
      : m_pDialog(new CVxCommDlgMonitor(std::move(model))), m_pVisible(m_pDialog->VisibleFlag()) {}
  // A port closed on another thread hands the window to its own thread.
  ~CQtMonitorWindow() override {
    // A widget may be deleted only on its own thread; elsewhere deleteLater queues the deletion
    // for that thread's event loop.
    if (QThread::currentThread() == m_pDialog->thread()) {
      delete m_pDialog;
    } else {
      m_pDialog->deleteLater();
    }
  }

  void Show() override {
    m_pDialog->show();
    m_pDialog->raise();
  }
  bool IsVisible() const override { return *m_pVisible; }
  void SetTitle(const std::string& title) override { m_pDialog->setWindowTitle(QString::fromStdString(title)); }
  void RestoreLocation() override { m_pDialog->RestoreLocation(); }

 private:
  // Must stay declared before m_pVisible, whose initialiser calls the dialog.
  CVxCommDlgMonitor* m_pDialog;
  std::shared_ptr<std::atomic<bool>> m_pVisible;
};

}  // namespace

void InstallQtMonitor() {
  InstallMonitorWindowMaker([](std::shared_ptr<CVxCommMonitorModel> model) -> std::unique_ptr<IVxCommMonitorWindow> {
    // Windows belong to the user-interface thread.
    QCoreApplication* application = QCoreApplication::instance();
    // Without an application object, or on another thread, no dialog is made and the caller gets
    // null.
    if (!application || QThread::currentThread() != application->thread()) return nullptr;
    return std::make_unique<CQtMonitorWindow>(std::move(model));
  });
}
