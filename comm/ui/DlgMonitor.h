// Window 4010 "Monitor Port": the bytes a port receives (5074) and sends
// (5075), each in its own pane, as text or hexadecimal, and for serial ports
// the DSR, CTS and RLSD lines. It draws its model on the user-interface
// thread; the port's threads only change the model. A bar between the panes
// moves their border. Esc hides the window and drops its histories.
#pragma once

#include <QDialog>
#include <QPoint>
#include <atomic>
#include <cstdint>
#include <memory>

#include "comm/monitor/MonitorModel.h"

class QMenu;
class CVxCommMonitorPaneView;
class QLabel;
class CVxCommStaticIndicator;

class CVxCommDlgMonitor : public QDialog {
 public:
  static constexpr int kTemplate = 4010;
  static constexpr int kRxPane = 5074;
  static constexpr int kTxPane = 5075;
  static constexpr int kRlsd = 5101;
  static constexpr int kCts = 5113;
  static constexpr int kDsr = 5112;
  static constexpr int kClearRx = 45008;
  static constexpr int kClearTx = 45024;
  static constexpr int kHexMode = 45040;
  // The closest the bar comes to either end of its room.
  static constexpr int kBarLimit = 15;

  explicit CVxCommDlgMonitor(std::shared_ptr<CVxCommMonitorModel> model, QWidget* parent = nullptr);
  ~CVxCommDlgMonitor() override;

  // The window of that number, if it still exists (user-interface thread).
  static CVxCommDlgMonitor* Find(uint64_t number);
  // Draws what the model changed since the last draw.
  void Draw();
  void RestoreLocation();
  // Shown and not cancelled; readable from any thread.
  std::shared_ptr<std::atomic<bool>> VisibleFlag() const { return m_pVisible; }

  void ClearRx() { m_pModel->Clear(CVxCommMonitorModel::kRx); }
  void ClearTx() { m_pModel->Clear(CVxCommMonitorModel::kTx); }

 protected:
  void reject() override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void AdjustControlsToDialog();
  void AdjustTxToRx(int bottom);
  bool IsPointOnBar(const QPoint& point) const;
  // The three commands and a separator at the top of the menu.
  void AddCommands(QMenu& menu);
  void SavePlacement();

  std::shared_ptr<CVxCommMonitorModel> m_pModel;
  uint64_t m_nNumber;
  std::shared_ptr<std::atomic<bool>> m_pVisible = std::make_shared<std::atomic<bool>>(false);
  CVxCommMonitorPaneView* m_pRx;
  CVxCommMonitorPaneView* m_pTx;
  CVxCommStaticIndicator* m_pRlsd;
  CVxCommStaticIndicator* m_pCts;
  CVxCommStaticIndicator* m_pDsr;
  QLabel* m_labels[3];
  bool m_bHex = false;
  bool m_bStatusShown = false;
  bool m_bInitialised = false;
  bool m_bDragging = false;
  bool m_bButtonDown = false;
  QPoint m_lastMouse;
};
