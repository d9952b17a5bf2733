/*
 * Edits a clock time as text, converting through TTime for each step or reformatting. Taking the
 * focus or a left click makes the cell the bar's active time cell, and a text change has the bar
 * check whether the play is finished.
 */
#include "engine/playbyplay/ui/PlayEntryTime.h"

#include <QKeyEvent>
#include <algorithm>

#include "engine/foundation/types/Time.h"
#include "engine/playbyplay/ui/PlayEntryDialog.h"
#include "platform/ui/qt/SlotGuard.h"

QWidget* CTavrixPlayEntryTime::SetItemFocus() {
  QWidget* previous = CTavrixPlayEntryEdit::SetItemFocus();
  if (IsItemEnabled())
    if (CTavrixPlayEntryDialog* bar = CTavrixPlayEntryDialog::GetBar()) bar->SetActiveTimeEdit(this);
  return previous;
}

int CTavrixPlayEntryTime::GetTime() const {
  if (!m_bEnabled) return -1;
  return TTime(Text(), 0).GetTotalSeconds();
}

void CTavrixPlayEntryTime::SetTime(int seconds) {
  setText(QString::fromStdString(TTime(seconds).GetFormattedTime(':')));
}

void CTavrixPlayEntryTime::SetTime(const std::string& text) { SetTime(TTime(text, 0).GetTotalSeconds()); }

// The floor is zero; a disabled cell, whose GetTime is -1, also ends at 0.
void CTavrixPlayEntryTime::DecrementTime() { SetTime(std::max(GetTime() - 1, 0)); }

void CTavrixPlayEntryTime::FormatTime() {
  if (!m_bFormatAllowed) return;
  // The flag blocks a nested call, since SetTime changes the text and so can set off further
  // handlers.
  m_bFormatAllowed = 0;
  SetTime(Text());
  m_bFormatAllowed = 1;
}

void CTavrixPlayEntryTime::keyPressEvent(QKeyEvent* event) {
  // "+" and "-" are used up here and never enter the text.
  if (event->text() == "+") return IncrementTime();
  if (event->text() == "-") return DecrementTime();
  CTavrixPlayEntryEdit::keyPressEvent(event);
}

void CTavrixPlayEntryTime::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton)
    if (CTavrixPlayEntryDialog* bar = CTavrixPlayEntryDialog::GetBar()) bar->SetActiveTimeEdit(this);
  CTavrixPlayEntryEdit::mousePressEvent(event);
}

void CTavrixPlayEntryTime::focusOutEvent(QFocusEvent* event) {
  platform::RunGuarded([this] { FormatTime(); });
  CTavrixPlayEntryEdit::focusOutEvent(event);
}

void CTavrixPlayEntryTime::OnEditChanged() {
  if (CTavrixPlayEntryDialog* bar = CTavrixPlayEntryDialog::GetBar()) bar->CheckPlayFinished();
}
