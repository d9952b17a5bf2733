/*
 * Draws a check and a cross from line paths into two small pixmaps that the list then keeps.
 */
#include "engine/foundation/ui/BalanceImageList.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

const QColor kCheckColor(0, 140, 0);
const QColor kNoCheckColor(200, 0, 0);
constexpr qreal kStroke = 2.5;

QPixmap Draw(const QColor& color, const QPainterPath& shape) {
  QPixmap image(CTavrixBalanceImageList::kImageSize, CTavrixBalanceImageList::kImageSize);
  // A new pixmap has undefined content, so it is cleared before the strokes cover part of it.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(color, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(shape);
  return image;
}

QPainterPath CheckShape() {
  QPainterPath path(QPointF(3, 8.5));
  path.lineTo(6.5, 12);
  path.lineTo(13, 4);
  return path;
}

QPainterPath CrossShape() {
  QPainterPath path(QPointF(4, 4));
  path.lineTo(12, 12);
  // Lifts the pen; a line here would join the two diagonals.
  path.moveTo(12, 4);
  path.lineTo(4, 12);
  return path;
}

}  // namespace

// The getters pick images by position, so this order has to stay.
CTavrixBalanceImageList::CTavrixBalanceImageList()
    : m_images{Draw(kCheckColor, CheckShape()), Draw(kNoCheckColor, CrossShape())} {}
