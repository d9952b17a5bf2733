/*
 * Paints the small list pictures at run time and hands them out as two shared sets, one for the
 * in-game list and one for the line score. Each set is drawn on the first call of its accessor, so
 * the application object must exist by then. Show puts a picture on a table item by index.
 */
#include "soccer/ui/lists/SocListImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QTableWidgetItem>

namespace {

// A shirt in the colour; the goalkeeper's carries a "G".
QPixmap Shirt(const QColor& colour, bool goalkeeper) {
  // The size matches the 15 x 16 icon size of the in-game list, so the view has no need to scale
  // it.
  QPixmap pixmap(15, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shirt;
  shirt.moveTo(4.5, 1.5);
  shirt.lineTo(10.5, 1.5);
  shirt.lineTo(14, 5);
  shirt.lineTo(12, 7);
  shirt.lineTo(11, 6);
  shirt.lineTo(11, 14.5);
  shirt.lineTo(4, 14.5);
  shirt.lineTo(4, 6);
  shirt.lineTo(3, 7);
  shirt.lineTo(1, 5);
  shirt.closeSubpath();
  // The outline is a darker shade of the shirt's own colour, so it suits either shirt.
  painter.setPen(colour.darker(170));
  painter.setBrush(colour);
  painter.drawPath(shirt);
  if (goalkeeper) {
    QFont font("Arial");
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The letter is centred in x 4 to 11, the same span as the shirt's body.
    painter.drawText(QRect(4, 5, 7, 9), Qt::AlignCenter, "G");
  }
  return pixmap;
}

// A white ball with dark patches.
QPixmap Ball() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(40, 40, 40));
  painter.setBrush(Qt::white);
  painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
  painter.setBrush(QColor(40, 40, 40));
  painter.drawEllipse(QRectF(6, 6, 4, 4));
  for (const QPointF& patch : {QPointF(8, 2.5), QPointF(3, 7), QPointF(13, 7), QPointF(5, 13), QPointF(11, 13)})
    painter.drawEllipse(patch, 1.3, 1.3);
  return pixmap;
}

// A transparent picture still takes up the ball's 16 x 16 space, so the team names stay aligned
// whichever row has the ball.
QPixmap Blank() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

}  // namespace

// The images live as long as the program: pixmaps must not outlive the
// application object, so they are never destroyed.
const CVXSocListImages& CVXSocListImages::InGame() {
  static const auto* images =
      new CVXSocListImages({Shirt(QColor(190, 200, 215), false), Shirt(QColor(255, 200, 0), true)});
  return *images;
}

const CVXSocListImages& CVXSocListImages::LineScore() {
  static const auto* images = new CVXSocListImages({Ball(), Blank()});
  return *images;
}

void CVXSocListImages::Show(QTableWidgetItem& item, int image) const {
  // The index is tested first because GetImage throws for one out of range; an empty QVariant, as
  // for -1, removes the earlier picture.
  item.setData(Qt::DecorationRole, image == 0 || image == 1 ? QVariant(GetImage(image)) : QVariant());
}
