/*
 * Draws a toolbar command's picture from a small table that pairs command ids with a short label
 * and a colour. An id outside the table yields a null icon, so a new toolbar command needs a row
 * here before its button has a picture.
 */
#include "soccer/ui/frame/SocToolbarIcons.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

struct SFace {
  uint32_t id;
  const char* label;
  QColor colour;
};

const SFace kFaces[] = {{57600, "New", QColor(40, 110, 40)},    {57601, "Open", QColor(40, 110, 40)},
                        {57607, "Prt", QColor(60, 60, 60)},     {32808, "Shot", QColor(60, 60, 60)},
                        {32780, "H", QColor(30, 70, 150)},      {32781, "V", QColor(150, 40, 40)},
                        {32782, "H+V", QColor(90, 50, 120)},    {32809, "Swap", QColor(30, 90, 110)},
                        {32826, "Fld", QColor(30, 120, 50)},    {32828, "Ref", QColor(30, 120, 50)},
                        {32812, "GIP", QColor(140, 90, 20)},    {32777, "Bal", QColor(140, 30, 30)}};

}  // namespace

QIcon SocToolbarIcon(uint32_t id) {
  const SFace* face = nullptr;
  for (const SFace& candidate : kFaces)
    if (candidate.id == id) face = &candidate;
  if (!face) return {};
  QPixmap picture(kSocToolbarButtonSize);
  // A new QPixmap holds undefined pixels; without this fill the corners outside the rounded frame
  // would show them.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(face->colour.darker(130));
  painter.setBrush(QColor(250, 250, 245));
  // The half-pixel inset puts the one-pixel outline on pixel centres: across the 29-pixel width it
  // runs from 0.5 to 28.5.
  painter.drawRoundedRect(QRectF(0.5, 0.5, picture.width() - 1, picture.height() - 1), 3, 3);
  QFont font = painter.font();
  font.setPixelSize(9);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(face->colour);
  painter.drawText(picture.rect(), Qt::AlignCenter, QString::fromUtf8(face->label));
  return QIcon(picture);
}
