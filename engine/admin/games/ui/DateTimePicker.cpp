/*
 * Collects typed keys into a date or time and sets it as one change. Printable keys skip Qt's own
 * editing: the first one stores the current value in m_before, digits gather in m_sDigits, and
 * each closed section moves its number to m_typed. Typed() lays those numbers over m_before, which
 * lets NextSection show progress silently and FinishTyping set the result. Other keys, clicks, the
 * wheel and loss of focus finish the typing before Qt handles them, so Qt works on the value just
 * typed.
 */
#include "engine/admin/games/ui/DateTimePicker.h"

#include <QKeyEvent>
#include <algorithm>
#include <QLineEdit>
#include <QSignalBlocker>

CTavrixDateTimePicker::CTavrixDateTimePicker(QWidget* parent) : QDateTimeEdit(parent) {
  // Clicks on the text go to the inner line edit and not to mousePressEvent, so they have to be
  // caught by a filter.
  lineEdit()->installEventFilter(this);
}

bool CTavrixDateTimePicker::IsTwelveHour() const { return displayFormat().contains("ap", Qt::CaseInsensitive); }

CTavrixDateTimePicker::SRange CTavrixDateTimePicker::RangeOf(Section section) const {
  switch (section) {
    case MonthSection:
      return {1, 12, 2};
    case DaySection:
      return {1, 31, 2};
    case YearSection:
      // With a four-digit year a short entry such as 25 is below 100 and gets refused, not read as
      // 2025.
      return displayFormat().contains("yyyy") ? SRange{100, 9999, 4} : SRange{0, 99, 2};
    case HourSection:
      return IsTwelveHour() ? SRange{1, 12, 2} : SRange{0, 23, 2};
    case MinuteSection:
    case SecondSection:
      return {0, 59, 2};
    // Sections that take no digits, such as AM/PM; a digit count of 0 makes TypeDigit ignore the
    // key.
    default:
      return {0, 0, 0};
  }
}

void CTavrixDateTimePicker::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (text.size() != 1 || command || !text[0].isPrint()) {
    // Enter, Tab, the arrows, Ctrl+A...: the value typed so far is taken first.
    FinishTyping();
    QDateTimeEdit::keyPressEvent(event);
    return;
  }
  if (!m_bTyping) BeginTyping();
  const QChar typed = text[0];
  // In "10/5/2024" the 10 is full at its second digit and moves on by itself, so the "/" after it
  // finds no digits and is skipped. That way separators can be typed or left out.
  if (typed.isDigit()) {
    TypeDigit(typed.digitValue());
  } else if (typed.toUpper() == 'A' || typed.toUpper() == 'P') {
    TypeHalfOfDay(typed.toUpper() == 'P');
  } else if (!typed.isLetter() && !m_sDigits.isEmpty()) {
    NextSection();  // a separator ends the section being typed
  }
  event->accept();
}

void CTavrixDateTimePicker::mousePressEvent(QMouseEvent* event) {
  FinishTyping();
  QDateTimeEdit::mousePressEvent(event);
}

void CTavrixDateTimePicker::wheelEvent(QWheelEvent* event) {
  FinishTyping();
  QDateTimeEdit::wheelEvent(event);
}

void CTavrixDateTimePicker::focusOutEvent(QFocusEvent* event) {
  FinishTyping();
  QDateTimeEdit::focusOutEvent(event);
}

bool CTavrixDateTimePicker::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress) FinishTyping();
  return QDateTimeEdit::eventFilter(watched, event);
}

void CTavrixDateTimePicker::BeginTyping() {
  m_bTyping = true;
  m_bRefused = false;
  m_before = dateTime();
  m_typed.clear();
  m_afternoon.reset();
  m_sDigits.clear();
  const QLineEdit* edit = lineEdit();
  const bool whole = edit->hasSelectedText() && edit->selectedText().size() == edit->text().size();
  m_nSection = whole ? 0 : std::max(currentSectionIndex(), 0);
}

void CTavrixDateTimePicker::TypeDigit(int digit) {
  const SRange range = RangeOf(sectionAt(m_nSection));
  if (range.m_nDigits == 0) return;
  // In a month a 1 stays open, as 10 to 12 can follow, while a 2 closes at once because 20 is over
  // 12.
  m_sDigits += QChar('0' + digit);
  // Full once it has its digits or no further digit can follow.
  if (m_sDigits.size() >= range.m_nDigits || m_sDigits.toInt() * 10 > range.m_nHigh) NextSection();
}

void CTavrixDateTimePicker::TypeHalfOfDay(bool afternoon) {
  if (!IsTwelveHour()) return;
  m_afternoon = afternoon;
  if (!m_sDigits.isEmpty()) NextSection();
  // The call above may have ended the typing at the last section, hence the test of m_bTyping
  // before moving on.
  if (m_bTyping && sectionAt(m_nSection) == AmPmSection) NextSection();
}

void CTavrixDateTimePicker::CloseSection() {
  if (m_sDigits.isEmpty()) return;
  const Section section = sectionAt(m_nSection);
  const SRange range = RangeOf(section);
  const int value = m_sDigits.toInt();
  // One bad number, such as month 13, refuses the whole entry, and the mark stays until the next
  // BeginTyping.
  if (value < range.m_nLow || value > range.m_nHigh) m_bRefused = true;
  m_typed[section] = value;
  m_sDigits.clear();
}

void CTavrixDateTimePicker::NextSection() {
  CloseSection();
  if (++m_nSection >= sectionCount()) {
    FinishTyping();
    return;
  }
  // A half-typed value can be invalid for a moment: month 2 typed over January 31 gives none, so
  // the display waits until the day is typed too.
  if (const std::optional<QDateTime> typed = Typed()) {
    const QSignalBlocker blocker(this);
    setDateTime(*typed);
  }
  setCurrentSectionIndex(m_nSection);
}

void CTavrixDateTimePicker::FinishTyping() {
  if (!m_bTyping) return;
  CloseSection();
  // Cleared before the value is set, so a slot that runs on the change and moves the focus finds
  // nothing left to finish.
  m_bTyping = false;
  const std::optional<QDateTime> typed = Typed();
  {
    const QSignalBlocker blocker(this);
    // NextSection may already show the final value, and setting an equal one sends no signal.
    // Going back to m_before first makes the real change visible to listeners.
    setDateTime(m_before);
  }
  // Only a change from the value before typing is signalled.
  if (typed) setDateTime(*typed);
}

std::optional<QDateTime> CTavrixDateTimePicker::Typed() const {
  if (m_bRefused) return std::nullopt;
  int year = m_before.date().year(), month = m_before.date().month(), day = m_before.date().day();
  int hour = m_before.time().hour(), minute = m_before.time().minute();
  // A time typed without seconds has none.
  int second = displayedSections() & SecondSection ? m_before.time().second() : 0;
  bool afternoon = hour >= 12;
  for (const auto& [section, value] : m_typed) {
    switch (section) {
      case YearSection:
        year = RangeOf(section).m_nDigits == 2 ? 2000 + value : value;
        break;
      case MonthSection:
        month = value;
        break;
      case DaySection:
        day = value;
        break;
      case HourSection:
        hour = value;
        break;
      case MinuteSection:
        minute = value;
        break;
      case SecondSection:
        second = value;
        break;
      default:
        break;
    }
  }
  if (IsTwelveHour()) {
    if (m_afternoon) afternoon = *m_afternoon;
    // 12 counts as 0 here: 12 AM gives 0, 12 PM gives 12 and 7 PM gives 19. An hour left untyped,
    // such as 15, comes out as 15 again.
    hour = hour % 12 + (afternoon ? 12 : 0);
  }
  const QDate date(year, month, day);
  const QTime time(hour, minute, second);
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  return QDateTime(date, time);
}
