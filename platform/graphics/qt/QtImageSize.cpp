/*
 * Decodes picture files with QImageReader; the size is taken from the fully decoded picture, so
 * both functions accept the same files.
 */
#include <QImageReader>

#include "platform/graphics/ImageSize.h"
#include "platform/graphics/qt/QtBitmap.h"

namespace platform {

bool ReadImageFile(const std::filesystem::path& file, CBitmap& picture, std::string& format) {
  QImageReader reader(QString::fromStdString(file.string()));
  const std::string name = reader.format().toStdString();  // known before reading only
  const QImage image = reader.read();
  if (image.isNull()) return false;
  picture.GetImpl().m_image = image;
  // The caller's picture may have been drawn with a colour key before; its cached copy would show
  // the old image.
  picture.GetImpl().m_keyed = QImage();
  format = name;
  return true;
}

bool ReadImageSize(const std::filesystem::path& file, int& width, int& height) {
  CBitmap picture;
  std::string format;
  if (!ReadImageFile(file, picture, format)) return false;
  width = picture.GetWidth();
  height = picture.GetHeight();
  return true;
}

}  // namespace platform
