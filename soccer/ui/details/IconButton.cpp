/*
 * Draws the small button icons with painter strokes and lays a button's icon over the picture its
 * base class paints. Icon answers a null pixmap for an index it does not draw, and paintEvent then
 * adds nothing to the button.
 */
#include "soccer/ui/details/IconButton.h"

#include <QPainter>
#include <QPainterPath>

QPixmap CVXSocIconButton::Icon(int index) {
  if (index != kIconAdd && index != kIconOK && index != kIconCancel && index != kIconDelete) return {};
  QPixmap icon(kIconSize, kIconSize);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  const bool green = index == kIconAdd || index == kIconOK;
  painter.setPen(QPen(green ? QColor(0, 140, 0) : QColor(200, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  switch (index) {
    case kIconAdd:
      painter.drawLine(8, 3, 8, 13);
      painter.drawLine(3, 8, 13, 8);
      break;
    case kIconOK: {
      QPainterPath check;
      check.moveTo(3, 8);
      check.lineTo(7, 12);
      check.lineTo(13, 4);
      painter.drawPath(check);
      break;
    }
    case kIconCancel:
      // The circle spans 2.5 to 13.5. Half of the 3-wide pen adds 1.5 on each side, so the stroke
      // reaches from 1 to 15 and fits the 16-pixel icon.
      painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
      painter.drawLine(QPointF(4.5, 11.5), QPointF(11.5, 4.5));
      break;
    default:
      painter.drawLine(4, 4, 12, 12);
      painter.drawLine(4, 12, 12, 4);
  }
  return icon;
}

void CVXSocIconButton::paintEvent(QPaintEvent* event) {
  CTavrixButtonST::paintEvent(event);
  if (m_icon.isNull()) return;
  QPainter painter(this);
  if (!isEnabled()) painter.setOpacity(0.4);
  // Centred vertically: in a button 24 high the icon starts at (24 - 16) / 2 = 4.
  painter.drawPixmap(5, (height() - kIconSize) / 2, m_icon);
}
