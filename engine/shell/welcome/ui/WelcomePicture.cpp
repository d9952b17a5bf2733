/*
 * Paints a soccer field into a transparent pixmap, layer over layer: grass, stripes, white lines,
 * then the ball. The order matters, as each layer covers part of the one before. Sizes follow from
 * the requested size, apart from the fixed margins of 4 and 6 pixels and the pen widths.
 */
#include "engine/shell/welcome/ui/WelcomePicture.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "engine/shell/welcome/WelcomeRules.h"

QPixmap DrawWelcomePicture(int pictureId, QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::transparent);
  // An empty size gives a null pixmap, which no painter can open, so this return must stay ahead
  // of the QPainter.
  if (pictureId != UTavrixWelcome::kSoccerPicture || size.isEmpty()) return picture;
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF field = QRectF(QPointF(0, 0), size).adjusted(4, 4, -4, -4);
  painter.fillRect(field, QColor(46, 139, 58));
  const qreal stripe = field.width() / 8;
  // Only the odd stripes are painted; the even ones keep the base green. A field 160 wide has
  // stripes of 20, the lighter ones starting at 20, 60, 100 and 140.
  for (int index = 1; index < 8; index += 2)
    painter.fillRect(QRectF(field.left() + index * stripe, field.top(), stripe, field.height()), QColor(56, 154, 68));

  painter.setPen(QPen(Qt::white, 2));
  painter.setBrush(Qt::NoBrush);
  const QRectF lines = field.adjusted(6, 6, -6, -6);
  painter.drawRect(lines);
  const QPointF centre = lines.center();
  painter.drawLine(QPointF(centre.x(), lines.top()), QPointF(centre.x(), lines.bottom()));
  const qreal circle = lines.height() / 5;
  painter.drawEllipse(centre, circle, circle);
  const qreal boxDepth = lines.width() / 7;
  const qreal boxHeight = lines.height() / 2;
  painter.drawRect(QRectF(lines.left(), centre.y() - boxHeight / 2, boxDepth, boxHeight));
  painter.drawRect(QRectF(lines.right() - boxDepth, centre.y() - boxHeight / 2, boxDepth, boxHeight));

  // The ball: white with a dark pentagon in the middle.
  const qreal radius = circle / 2.2;
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre, radius, radius);
  QPainterPath pentagon;
  for (int corner = 0; corner < 5; ++corner) {
    // y grows downwards, so -90 degrees points up; the corners follow at -18, 54, 126 and 198.
    const qreal angle = (-90 + corner * 72) * 3.14159265358979 / 180;
    const QPointF point(centre.x() + radius * 0.45 * std::cos(angle), centre.y() + radius * 0.45 * std::sin(angle));
    corner == 0 ? pentagon.moveTo(point) : pentagon.lineTo(point);
  }
  pentagon.closeSubpath();
  painter.setBrush(Qt::black);
  painter.drawPath(pentagon);
  return picture;
}
