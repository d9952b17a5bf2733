/*
 * A push button drawn entirely from the palette, with either an icon or its text in the middle.
 * The enter and leave events keep the hover flag and ask for a repaint; paintEvent combines that
 * flag with the flat look and Qt's own down state to choose the frame.
 */
#include "engine/ui/buttons/FlatButton.h"

#include <QPainter>

namespace {

// A one-pixel frame: `topLeft` along the top and left, `bottomRight` along the others.
void DrawFrame(QPainter& painter, const QRect& frame, const QColor& topLeft, const QColor& bottomRight) {
  // The second pair of lines is drawn last, so the bottom left and top right corner pixels take
  // the `bottomRight` colour.
  painter.setPen(topLeft);
  painter.drawLine(frame.topLeft(), frame.topRight());
  painter.drawLine(frame.topLeft(), frame.bottomLeft());
  painter.setPen(bottomRight);
  painter.drawLine(frame.bottomLeft(), frame.bottomRight());
  painter.drawLine(frame.topRight(), frame.bottomRight());
}

}  // namespace

void CXQelFlatButton::SetIcon(const QIcon& icon, const QSize& size) {
  m_icon = icon;
  m_iconSize = size;
  update();
}

void CXQelFlatButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const QColor face = colours.color(QPalette::Button), light = colours.color(QPalette::Light),
               shadow = colours.color(QPalette::Mid), dark = colours.color(QPalette::Shadow);
  painter.fillRect(rect(), face);
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  const bool pressed = isDown();
  if (m_bFlat) {
    // Pressed is tested first, so a button held down is sunken even though the pointer is also
    // over it.
    if (pressed) {
      DrawFrame(painter, outer, shadow, light);
    } else if (m_bHover && isEnabled()) {
      DrawFrame(painter, outer, light, shadow);
    }
  } else {
    // The raised look uses two nested frames, light and dark outside, face and mid shade inside.
    // Pressing swaps the colours of both, so the button sinks without changing size.
    DrawFrame(painter, outer, pressed ? dark : light, pressed ? light : dark);
    DrawFrame(painter, outer.adjusted(1, 1, -1, -1), pressed ? shadow : face, pressed ? face : shadow);
  }
  if (!m_icon.isNull()) {
    QRect place(QPoint(0, 0), m_iconSize);
    place.moveCenter(rect().center());
    if (pressed) place.translate(1, 1);
    m_icon.paint(&painter, place, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    // An icon replaces the text altogether; a button with both shows only the icon.
    return;
  }
  painter.setPen(colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void CXQelFlatButton::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  // The flag is also set on a disabled button; paintEvent checks isEnabled() before it draws the
  // hover frame.
  m_bHover = true;
  update();
}

void CXQelFlatButton::leaveEvent(QEvent* event) {
  QPushButton::leaveEvent(event);
  m_bHover = false;
  update();
}
