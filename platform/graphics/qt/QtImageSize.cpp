#include <QImageReader>

#include "platform/graphics/ImageSize.h"

namespace platform {

bool ReadImageSize(const std::filesystem::path& file, int& width, int& height) {
  QImageReader reader(QString::fromStdString(file.string()));
  const QImage image = reader.read();
  if (image.isNull()) return false;
  width = image.width();
  height = image.height();
  return true;
}

}  // namespace platform
