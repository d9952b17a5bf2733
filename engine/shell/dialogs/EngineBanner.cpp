/*
 * Supplies the picture of a dialog header and sets that header up. Image takes the branded bitmap
 * when it loads and otherwise paints a blue gradient, so a missing or unreadable file falls back
 * just as an unbranded run does.
 */
#include "engine/shell/dialogs/EngineBanner.h"

#include <QCoreApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>

#include "engine/foundation/naming/NameGenerator.h"

QPixmap UTavrixEngineBanner::BrandedImage() {
  if (!GTavrixNameGenerator::GetIsWhiteBranding()) return {};
  return QPixmap(QDir(QCoreApplication::applicationDirPath()).filePath("rb.bmp"));
}

QPixmap UTavrixEngineBanner::Image() {
  const QPixmap branded = BrandedImage();
  if (!branded.isNull()) return branded;
  QPixmap image(kImageWidth, kImageHeight);
  QPainter painter(&image);
  QLinearGradient shade(0, 0, image.width(), 0);
  shade.setColorAt(0, QColor(24, 64, 128));
  shade.setColorAt(1, QColor(96, 144, 208));
  // A new pixmap's pixels are undefined, so the fill covers its whole rectangle.
  painter.fillRect(image.rect(), shade);
  return image;
}

void UTavrixEngineBanner::SetUp(CQLDialogHeader& banner, QWidget& dialog, const char* title, const char* description,
                                const CQLDialogHeader::ImageList& images, int height) {
  banner.SetTitleText(title);
  banner.SetDescText(description);
  banner.SetImageList(&images, 0);
  // Fitted after SetDescText, because the height depends on the description.
  banner.FitHeightToDescription(dialog.width(), height);
  banner.Init(&dialog);
  banner.MoveCtrls(&dialog);
}
