/*
 * Draws the three webcast dots once, at construction, and shows the one for the current status on
 * a label that is handed in later. An event filter sits on the bar itself and on its direct child
 * widgets, so a Tab, Enter or Esc typed in a field is taken before the field sees it and the focus
 * goes to the play entry bar.
 */
#include "engine/playbyplay/ui/DlgBarGameInProgress.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QPainter>

#include "engine/playbyplay/ui/PlayEntryDialog.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// An 11 x 11 dot: grey not available, red stopped, green running.
QPixmap StatusImage(const QColor& colour) {
  QPixmap pixmap(11, 11);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(colour.darker(150));
  painter.setBrush(colour);
  painter.drawEllipse(1, 1, 9, 9);
  return pixmap;
}

}  // namespace

CTavrixDlgBarGameInProgress::CTavrixDlgBarGameInProgress(QWidget* parent)
    : QWidget(parent),
      m_imgWebCast{StatusImage(QColor(160, 160, 160)), StatusImage(QColor(200, 0, 0)), StatusImage(QColor(0, 170, 0))} {
  installEventFilter(this);
}

void CTavrixDlgBarGameInProgress::SetWebCastImageWindowControl(QLabel* control) {
  if (!control || m_pWebCastImage) return;
  m_pWebCastImage = control;
  control->setToolTip("Webcast status");
}

void CTavrixDlgBarGameInProgress::SetWebCastStatus(int status, int redraw) {
  // The stored status starts at -1, so a first call with 0 still passes this check and sets the
  // grey dot and its tip.
  if (status == m_eWebCastStatus) return;
  m_eWebCastStatus = status;
  if (!m_pWebCastImage) return;
  // A status outside 0 to 2, such as -1, falls back to index 0, the grey dot.
  m_pWebCastImage->setPixmap(m_imgWebCast[status >= 0 && status <= 2 ? status : 0]);
  m_pWebCastImage->setToolTip(status == kStopped   ? "Webcast stopped"
                              : status == kRunning ? "Webcast running"
                                                   : "Webcast not available");
  if (redraw) UpdateImage();
}

void CTavrixDlgBarGameInProgress::UpdateImage() const {
  if (m_pWebCastImage) m_pWebCastImage->update();
}

bool CTavrixDlgBarGameInProgress::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const int code = key.key();
  // Repeats of a held key are passed on to the widget like the keys not listed here.
  if (key.isAutoRepeat() || (code != Qt::Key_Tab && code != Qt::Key_Backtab && code != Qt::Key_Return &&
                             code != Qt::Key_Enter && code != Qt::Key_Escape))
    return false;
  platform::RunGuarded([] {
    if (CTavrixPlayEntryDialog* bar = CTavrixPlayEntryDialog::GetBar()) {
      bar->UpdateAllTimeEditCells();
      bar->SetFocus();
    }
  });
  // Taking the event also keeps Qt from moving the focus for Tab by its own rule.
  return true;
}

void CTavrixDlgBarGameInProgress::childEvent(QChildEvent* event) {
  QWidget::childEvent(event);
  if (event->added() && event->child()->isWidgetType()) event->child()->installEventFilter(this);
}
