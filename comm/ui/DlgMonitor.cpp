/*
 * Shows a port's traffic in two panes, fed by a model that other threads change. A change wakes
 * the window through a call queued on the application's event loop; the call finds the window by
 * number and has it draw a snapshot, so widgets are touched on the user-interface thread only. The
 * rest is layout: the receive pane's bottom edge is the border the user drags, the send pane
 * follows it, and the window's place is saved under its title when it is destroyed.
 */
#include "comm/ui/DlgMonitor.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <map>

#include "comm/monitor/MonitorPlacement.h"
#include "comm/ui/MonitorPaneView.h"
#include "comm/ui/StaticIndicator.h"
#include "platform/settings/AppProfile.h"
#include "platform/ui/qt/NamedControl.h"

namespace {

// The open monitor windows by number, on the user-interface thread only.
std::map<uint64_t, CVxCommDlgMonitor*>& Windows() {
  static std::map<uint64_t, CVxCommDlgMonitor*> windows;
  return windows;
}

// Numbers are not reused, so a late wake for a destroyed window cannot reach a newer one, as it
// could with a reused address.
uint64_t NextNumber() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

constexpr int kGap = 3;

CVxCommMonitorPaneView* MakePane(QWidget* parent, int id) {
  auto* pane = Named(new CVxCommMonitorPaneView(parent), id);
  // Makes a right-click emit a signal, which the window answers with its own menu.
  pane->setContextMenuPolicy(Qt::CustomContextMenu);
  return pane;
}

}  // namespace

CVxCommDlgMonitor::CVxCommDlgMonitor(std::shared_ptr<CVxCommMonitorModel> model, QWidget* parent)
    : QDialog(parent), m_pModel(std::move(model)), m_nNumber(NextNumber()) {
  setObjectName(QString::number(kTemplate));
  setWindowTitle(tr("Monitor Port"));
  setModal(false);
  // Delivers mouse moves with no button held, which the bar needs to notice the pointer.
  setMouseTracking(true);
  resize(420, 320);
  m_pRx = MakePane(this, kRxPane);
  m_pTx = MakePane(this, kTxPane);
  const char* const names[] = {"Rlsd", "Cts", "Dsr"};
  CVxCommStaticIndicator** indicators[] = {&m_pRlsd, &m_pCts, &m_pDsr};
  const int ids[] = {kRlsd, kCts, kDsr};
  for (int i = 0; i < 3; ++i) {
    // Label and indicator pairs are 70 pixels apart: the second label starts at 73 and its
    // indicator at 105. They stay hidden until a snapshot reports line states.
    m_labels[i] = new QLabel(tr(names[i]), this);
    m_labels[i]->setGeometry(kGap + 70 * i, kGap, 30, 16);
    *indicators[i] = Named(new CVxCommStaticIndicator(this), ids[i]);
    (*indicators[i])->setGeometry(kGap + 70 * i + 32, kGap, 30, 16);
    m_labels[i]->hide();
    (*indicators[i])->hide();
  }
  for (CVxCommMonitorPaneView* pane : {m_pRx, m_pTx}) {
    connect(pane, &QWidget::customContextMenuRequested, this, [this, pane](const QPoint& at) {
      QMenu menu(pane);
      AddCommands(menu);
      menu.exec(pane->mapToGlobal(at));
    });
  }
  // Three gaps: above, between and below. At height 320 each pane gets (320 - 9) / 2 = 155, so the
  // receive pane covers rows 3 to 157 and the send pane starts at 161.
  const int half = (height() - 3 * kGap) / 2;
  m_pRx->setGeometry(kGap, kGap, width() - 2 * kGap, half);
  m_pTx->setGeometry(kGap, 2 * kGap + half, width() - 2 * kGap, half);
  Windows()[m_nNumber] = this;
  // The port's threads wake the window through the event loop; a wake for a
  // window already gone finds nothing.
  const uint64_t number = m_nNumber;
  QObject* loop = QCoreApplication::instance();
  // Captures the number and the application object, not the window, because the call may run after
  // the window is gone.
  m_pModel->SetWake([number, loop] {
    QMetaObject::invokeMethod(loop, [number] {
      if (CVxCommDlgMonitor* window = Find(number)) window->Draw();
    }, Qt::QueuedConnection);
  });
  // The layout code reads both panes, so it is let in only now that they exist and have a place.
  m_bInitialised = true;
  AdjustControlsToDialog();
  AdjustTxToRx(0);
}

CVxCommDlgMonitor::~CVxCommDlgMonitor() {
  // The wake goes first so that no new calls are queued through it; those already queued find
  // nothing once the number is erased.
  m_pModel->SetWake(nullptr);
  Windows().erase(m_nNumber);
  SavePlacement();
}

CVxCommDlgMonitor* CVxCommDlgMonitor::Find(uint64_t number) {
  const auto found = Windows().find(number);
  return found == Windows().end() ? nullptr : found->second;
}

void CVxCommDlgMonitor::Draw() {
  CVxCommMonitorModel::SSnapshot snapshot = m_pModel->TakeSnapshot();
  // The mode comes from the snapshot, so the text and the dropped count below are worked out in
  // the same mode even if the model is switched meanwhile.
  m_bHex = snapshot.m_bHex;
  CVxCommMonitorPaneView* panes[] = {m_pRx, m_pTx};
  for (int i = 0; i < 2; ++i) {
    const CVxCommMonitorPane::SDraw& draw = snapshot.m_panes[i];
    const QString text = QString::fromStdString(CVxCommMonitorPane::FormatText(draw.m_added, m_bHex));
    // A reset replaces the whole text. Otherwise only the change is applied: 5 dropped bytes count
    // as 15 characters in hex and 5 in text.
    if (draw.m_bReset) {
      panes[i]->SetText(text);
    } else if (!text.isEmpty() || draw.m_nDropped) {
      // A shown byte takes one character, or three in hex.
      panes[i]->Append(static_cast<qsizetype>(draw.m_nDropped) * (m_bHex ? 3 : 1), text);
    }
  }
  if (snapshot.m_bStatusShown != m_bStatusShown) {
    m_bStatusShown = snapshot.m_bStatusShown;
    for (QWidget* widget : {static_cast<QWidget*>(m_labels[0]), static_cast<QWidget*>(m_labels[1]),
                            static_cast<QWidget*>(m_labels[2]), static_cast<QWidget*>(m_pRlsd),
                            static_cast<QWidget*>(m_pCts), static_cast<QWidget*>(m_pDsr)}) {
      widget->setVisible(m_bStatusShown);
    }
    // The receive pane's top depends on whether the line indicators show.
    AdjustControlsToDialog();
  }
  // The snapshot's order is DSR, CTS, RLSD, the reverse of the order on screen.
  m_pDsr->SetStatus(snapshot.m_lines[0]);
  m_pCts->SetStatus(snapshot.m_lines[1]);
  m_pRlsd->SetStatus(snapshot.m_lines[2]);
}

void CVxCommDlgMonitor::AddCommands(QMenu& menu) {
  // With an empty menu this is null, and Qt then appends instead of inserting before an action.
  QAction* first = menu.actions().isEmpty() ? nullptr : menu.actions().front();
  QAction* clearRx = new QAction(tr("Clear Rx Data"), &menu);
  QAction* clearTx = new QAction(tr("Clear Tx Data"), &menu);
  QAction* hex = new QAction(tr("Hex mode"), &menu);
  clearRx->setObjectName(QString::number(kClearRx));
  clearTx->setObjectName(QString::number(kClearTx));
  hex->setObjectName(QString::number(kHexMode));
  hex->setCheckable(true);
  // The check mark is read from the model each time a menu is built, since the command only
  // toggles the model.
  hex->setChecked(m_pModel->IsHex());
  connect(clearRx, &QAction::triggered, this, [this] { ClearRx(); });
  connect(clearTx, &QAction::triggered, this, [this] { ClearTx(); });
  connect(hex, &QAction::triggered, this, [this] { m_pModel->ToggleHex(); });
  menu.insertActions(first, {clearRx, clearTx, hex});
  menu.insertSeparator(first);
}

// Serves clicks outside the panes, which have their own menu connection.
void CVxCommDlgMonitor::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  AddCommands(menu);
  menu.exec(event->globalPos());
}

// Esc: the window hides and its histories go; the port makes a new one
// the next time it shows its monitor.
void CVxCommDlgMonitor::reject() {
  // Only hides: the base reject is not called, so the dialog's finished and rejected signals are
  // not sent.
  m_pModel->Detach();
  *m_pVisible = false;
  hide();
}

void CVxCommDlgMonitor::showEvent(QShowEvent* event) {
  *m_pVisible = true;
  QDialog::showEvent(event);
}

void CVxCommDlgMonitor::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  AdjustControlsToDialog();
}

void CVxCommDlgMonitor::AdjustControlsToDialog() {
  // A resize event may come before the panes are set up.
  if (!m_bInitialised) return;
  // With the lines shown, the indicators end at row 18, so the edge is 19 and the receive pane
  // starts at 22; without them it starts at 3.
  const int edge = m_bStatusShown ? m_pDsr->geometry().bottom() + 1 : 0;
  QRect rx = m_pRx->geometry();
  rx.setTop(edge + kGap);
  rx.setRight(width() - kGap - 1);
  m_pRx->setGeometry(rx);
  QRect tx = m_pTx->geometry();
  tx.setRight(width() - kGap - 1);
  // Only the send pane takes up a change in height; the border between the panes stays put. At
  // height 320 its last row is 316, leaving 3 free below.
  tx.setBottom(height() - kGap - 1);
  m_pTx->setGeometry(tx);
}

void CVxCommDlgMonitor::AdjustTxToRx(int bottom) {
  QRect rx = m_pRx->geometry();
  // Zero keeps the receive pane's height and only lines up the send pane below it.
  if (bottom) {
    rx.setBottom(bottom);
    m_pRx->setGeometry(rx);
  }
  QRect tx = m_pTx->geometry();
  tx.setTop(rx.bottom() + 1 + kGap);
  m_pTx->setGeometry(tx);
}

bool CVxCommDlgMonitor::IsPointOnBar(const QPoint& point) const {
  const QRect rx = m_pRx->geometry();
  // The bar takes in the gap and one row of each pane: with edges at 157 and 161 it covers rows
  // 157 to 161, five in all.
  const QRect bar(rx.left(), rx.bottom(), rx.width(), m_pTx->geometry().top() - rx.bottom() + 1);
  return bar.contains(point);
}

void CVxCommDlgMonitor::mousePressEvent(QMouseEvent* event) {
  m_lastMouse = event->position().toPoint();
  m_bButtonDown = event->button() == Qt::LeftButton;
  QDialog::mousePressEvent(event);
}

void CVxCommDlgMonitor::mouseReleaseEvent(QMouseEvent* event) {
  m_bButtonDown = false;
  QDialog::mouseReleaseEvent(event);
}

// Works in two stages. Reaching the bar grabs the mouse and sets m_bDragging, even with no button
// held; moving off it with the button up lets go. Only while m_bButtonDown is set does a move
// shift the border, by the distance since the last event.
void CVxCommDlgMonitor::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!m_bDragging) {
    if (!IsPointOnBar(at)) return QDialog::mouseMoveEvent(event);
    grabMouse(Qt::SplitVCursor);
    m_bDragging = true;
    return;
  }
  if (!m_bButtonDown) {
    if (!IsPointOnBar(at)) {
      releaseMouse();
      m_bDragging = false;
    }
    return;
  }
  QRect rx = m_pRx->geometry();
  int bottom = rx.bottom() + at.y() - m_lastMouse.y();
  m_lastMouse = at;
  const int txBottom = m_pTx->geometry().bottom();
  // With the send pane's bottom at 316 the border stops at 301. Hitting a limit also clears
  // m_bButtonDown, so the pull ends there until the next press.
  if (bottom > txBottom - kBarLimit) {
    bottom = txBottom - kBarLimit;
    m_bButtonDown = false;
  }
  // Tested last, so this limit wins when the room is too small for both. With the receive pane's
  // top at 3, the border stops at 18.
  if (bottom < rx.top() + kBarLimit) {
    bottom = rx.top() + kBarLimit;
    m_bButtonDown = false;
  }
  AdjustTxToRx(bottom);
}

void CVxCommDlgMonitor::SavePlacement() {
  monitor_placement::SPlacement placement;
  // Kept apart from the show command, so a window minimised while maximised still records that it
  // was maximised.
  placement.m_nFlags = isMaximized() ? monitor_placement::kRestoreToMaximized : 0;
  placement.m_nShowCmd = isMinimized()   ? monitor_placement::kShowMinimized
                         : isMaximized() ? monitor_placement::kShowMaximized
                                         : monitor_placement::kShowNormal;
  // A maximised or minimised window saves the place it would return to, not the one it has now.
  const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
  placement.m_nLeft = normal.left();
  placement.m_nTop = normal.top();
  // One past the last column, where QRect::right() would give one less.
  placement.m_nRight = normal.left() + normal.width();
  placement.m_nBottom = normal.top() + normal.height();
  // Written only when it moved: each write replaces the profile on disk.
  const std::string section = monitor_placement::Section(windowTitle().toStdString());
  const std::string value = monitor_placement::Format(placement);
  if (platform::AppProfile::GetString(section, monitor_placement::kEntry) != value) {
    platform::AppProfile::WriteString(section, monitor_placement::kEntry, value);
  }
}

// Moves to the saved place, keeping the window's size.
void CVxCommDlgMonitor::RestoreLocation() {
  // The section is built from the window title, so the title has to be the one in use when the
  // place was saved.
  const auto placement = monitor_placement::Parse(platform::AppProfile::GetString(
      monitor_placement::Section(windowTitle().toStdString()), monitor_placement::kEntry));
  if (!placement) return;
  // Set before maximising, so that the saved place is the one the window returns to. A place saved
  // as minimised opens as a normal window.
  setGeometry(placement->m_nLeft, placement->m_nTop, width(), height());
  if (placement->m_nShowCmd == monitor_placement::kShowMaximized) setWindowState(Qt::WindowMaximized);
}
