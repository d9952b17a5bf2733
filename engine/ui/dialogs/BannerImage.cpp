/*
 * Supplies the banner picture, from a file when white-branded and otherwise painted as a
 * left-to-right shade.
 */
#include "engine/ui/dialogs/BannerImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>

#include "engine/foundation/naming/NameGenerator.h"

QPixmap EngineBannerImage() {
  if (GTavrixNameGenerator::GetIsWhiteBranding()) {
    // A file that is absent or unreadable gives a null pixmap, and the drawn picture serves
    // instead.
    const QPixmap branded(QDir(QCoreApplication::applicationDirPath()).filePath("rb.bmp"));
    if (!branded.isNull()) return branded;
  }
  QPixmap image(kBannerImageWidth, kBannerImageHeight);
  QPainter painter(&image);
  QLinearGradient shade(0, 0, image.width(), 0);
  shade.setColorAt(0, QColor(24, 64, 128));
  shade.setColorAt(1, QColor(96, 144, 208));
  // A new QPixmap holds undefined pixels, so the fill must cover all of it.
  painter.fillRect(image.rect(), shade);
  return image;
}
