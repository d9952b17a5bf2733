// The keyboard table and the row layout of the play entry bar.
#include <QKeyEvent>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/playbyplay/editor/ui/ArrowKey.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "engine/playbyplay/ui/PlayEntryDialog.h"
#include "platform/ui/qt/SlotGuard.h"

// Installed as a filter, this sees a key before the watched widget does, and a true result ends
// the event there. handled starts as false, so a key that PreTranslateKey declines goes on to the
// widget.
bool CTavrixPlayEntryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  bool handled = false;
  platform::RunGuarded([&] { handled = PreTranslateKey(static_cast<const QKeyEvent&>(*event)); });
  return handled;
}

// True means the key is used up, even when a null mediator or a disabled button leaves nothing to
// do.
bool CTavrixPlayEntryDialog::PreTranslateKey(const QKeyEvent& key) {
  CTavrixPlaybyPlayMediator* mediator = GTavrixPlaybyPlayMediatorClient::GetMediator();
  const bool repeat = key.isAutoRepeat();
  if (key.modifiers() & Qt::ControlModifier) {
    switch (key.key()) {
      case Qt::Key_L:
        if (mediator) mediator->EditLastPlay();
        return true;
      case Qt::Key_X:
        // In edit mode Ctrl+X is left to the focused widget, where a line edit uses it to cut
        // text.
        if (InEditMode()) return false;
        if (mediator) mediator->DeleteLastPlay(1);
        return true;
      case Qt::Key_E:
        // A held Ctrl+E is still swallowed but selects just once.
        if (!repeat && mediator) mediator->SelectLastPlay();
        return true;
    }
    return false;
  }
  // Past this point auto-repeat is declined, so holding Enter or Space cannot enter a play or
  // toggle the clock again and again.
  if (repeat) return false;
  const bool shift = key.modifiers() & Qt::ShiftModifier;
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      if (shift || key.key() == Qt::Key_Backtab) {
        TabPrevWindow();
      } else {
        TabNextWindow();
      }
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (m_btnEnter.isEnabled()) OnEnter();
      return true;
    case Qt::Key_Escape:
      if (m_btnCancel.isEnabled()) OnCancel();
      return true;
    case Qt::Key_Space:
      if (GTavrixNameGenerator::GetSportCode() == "BA") return false;
      TimeStartStop(kClockToggle);
      return true;
    case Qt::Key_QuoteLeft:  // VK_OEM_3
      ToggleCapturePEDClock();
      return true;
  }
  if (const uint32_t arrow = ArrowVirtualKey(key.key())) {
    // Outside edit mode the arrows stay with the focused widget.
    if (!InEditMode()) return false;
    if (mediator) mediator->OnKeyDown(arrow, 1, 0);
    return true;
  }
  // Letters and digits are their own virtual keys; the accelerators are offered the rest too.
  return key.key() > 0 && key.key() < 0x80 && m_btnSet.TranslateMsg(key.key(), shift);
}

void CTavrixPlayEntryDialog::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  platform::RunGuarded([this] { CalculateLayout(); });
}

// m_nRows is a divisor and must not be zero. With a height of 108, 4 rows and a spacing of 2, each
// row is 25 high: row 1 has top 4 + 27 = 31 and bottom 4 + 50 + 2 = 56, stored as 55 because QRect
// corners are inclusive.
void CTavrixPlayEntryDialog::CalculateLayout() {
  const QRect inset = rect().adjusted(4, 4, -4, -4);
  const int height = (rect().height() - 8) / m_nRows;
  m_arrRowRects.clear();
  for (int i = 0; i < m_nRows; ++i) {
    const int top = inset.top() + i * (height + m_nRowSpacing);
    const int bottom = inset.top() + (i + 1) * height + i * m_nRowSpacing;
    m_arrRowRects.emplace_back(QPoint(inset.left(), top), QPoint(inset.right(), bottom - 1));
  }
  m_btnEnter.show();
}
