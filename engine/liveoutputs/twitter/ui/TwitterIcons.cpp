/*
 * Draws the icons and the TWEET picture with QPainter at run time, so no image files are needed.
 * Both public functions start from a transparent pixmap made by Blank and paint on top of it.
 */
#include "engine/liveoutputs/twitter/ui/TwitterIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kIconSize = 16;
const QColor kInk(30, 90, 160);

QPixmap Blank(int width, int height) {
  QPixmap pixmap(width, height);
  // A new QPixmap holds undefined pixels, so it has to be filled before the first stroke.
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

QIcon TwitterIcon(int id) {
  QPixmap pixmap = Blank(kIconSize, kIconSize);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kInk, 1.6));
  switch (id) {
    case 5110:  // a pencil over a line of text
      painter.drawLine(3, 13, 12, 4);
      painter.drawLine(12, 4, 14, 6);
      painter.drawLine(14, 6, 5, 15);
      painter.drawLine(2, 15, 14, 15);
      break;
    case 5076:  // an arrow turning back
      // Angles are in sixteenths of a degree: the arc starts at 30 degrees and runs 270
      // counter-clockwise, to 300.
      painter.drawArc(QRectF(3, 3, 10, 10), 30 * 16, 270 * 16);
      painter.drawLine(12, 2, 12, 6);
      painter.drawLine(12, 6, 8, 6);
      break;
    case 5115:  // a gear
      // Each tooth is the same short line turned about the centre (8, 8); for i = 2, at 90
      // degrees, it runs from (4, 8) to (1, 8). save and restore keep the turns from adding up.
      for (int i = 0; i < 8; ++i) {
        painter.save();
        painter.translate(8, 8);
        painter.rotate(45.0 * i);
        painter.drawLine(0, 4, 0, 7);
        painter.restore();
      }
      painter.drawEllipse(QRectF(4, 4, 8, 8));
      break;
    // An id without a case of its own gets this page too.
    default:  // 5153: a page with a corner turned
      painter.drawRect(QRectF(3, 2, 10, 12));
      painter.drawLine(5, 6, 11, 6);
      painter.drawLine(5, 9, 11, 9);
      break;
  }
  return QIcon(pixmap);
}

QPixmap TwitterTweetBitmap() {
  constexpr int kWidth = 85;
  constexpr int kHeight = 20;
  QPixmap pixmap = Blank(kWidth, kHeight);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 6, 6);
  painter.fillPath(shape, QColor(29, 161, 242));
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(pixmap.rect(), Qt::AlignCenter, "TWEET");
  return pixmap;
}
