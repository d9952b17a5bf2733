/*
 * Supplies the picture for the soccer dialogs' banner and passes the rest of the banner's setup on
 * to the engine. Image prefers a bitmap beside the program when white branding is on and otherwise
 * has the pitch painted in code, so a picture needs no file. Pixmaps need a running Qt
 * application.
 */
#include "soccer/ui/dialogs/SocDialogBanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/ui/dialogs/EngineBanner.h"

QPixmap UVXSocDialogBanner::Image() {
  if (GTavrixNameGenerator::GetIsWhiteBranding()) {
    const QPixmap branded(QDir(QCoreApplication::applicationDirPath()).filePath("rb.bmp"));
    // A missing or unreadable file gives a null pixmap, and the drawn picture is used instead.
    if (!branded.isNull()) return branded;
  }
  return Drawn();
}

QPixmap UVXSocDialogBanner::Drawn() {
  QPixmap image(kImageWidth, kImageHeight);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Mown stripes of the grass.
  for (int x = 0, stripe = 0; x < kImageWidth; x += 23, ++stripe)
    painter.fillRect(x, 0, 23, kImageHeight, stripe % 2 ? QColor(46, 139, 60) : QColor(56, 156, 70));
  // The halfway line with its circle, and the penalty area on the right.
  painter.setPen(QPen(Qt::white, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(46, 0, 46, kImageHeight);
  painter.drawEllipse(QPoint(46, kImageHeight / 2), 17, 17);
  painter.drawRect(108, 9, 32, kImageHeight - 18);
  painter.drawRect(128, 18, 12, kImageHeight - 36);
  // The ball: white with black patches.
  const QPointF ball(84, 30);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::white);
  painter.drawEllipse(ball, 10, 10);
  painter.setBrush(Qt::black);
  painter.drawEllipse(ball, 3.5, 3.5);
  // The five offsets lie about 8 pixels from the centre; with a radius of 2.2 the patches just
  // reach the ball's rim at 10.
  for (const QPointF& patch : {QPointF(0, -8), QPointF(7.5, -2.5), QPointF(4.8, 6.5), QPointF(-4.8, 6.5),
                               QPointF(-7.5, -2.5)})
    painter.drawEllipse(ball + patch, 2.2, 2.2);
  return image;
}

void UVXSocDialogBanner::SetUp(CQLDialogHeader& banner, QWidget& dialog, const char* title, const char* description,
                               const CQLDialogHeader::ImageList& images, int height) {
  UTavrixEngineBanner::SetUp(banner, dialog, title, description, images, height);
}
