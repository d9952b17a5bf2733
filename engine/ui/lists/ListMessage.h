// The messages the statistics lists post to their parent, as Qt events whose
// type numbers are the message numbers.
#pragma once

#include <QEvent>
#include <cstdint>

class CTavrixListMessage : public QEvent {
 public:
  // wParam: the new current row.
  static constexpr int kCellSelected = 0x8163;
  // wParam: the list control.
  static constexpr int kListFocused = 0x838F;
  // lParam of both.
  static constexpr intptr_t kListParam = 330;

  CTavrixListMessage(int type, intptr_t wParam, intptr_t lParam)
      : QEvent(static_cast<QEvent::Type>(type)), m_wParam(wParam), m_lParam(lParam) {}

  const intptr_t m_wParam;
  const intptr_t m_lParam;
};
