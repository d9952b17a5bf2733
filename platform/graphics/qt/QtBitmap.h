// The Qt side of CBitmap: the QImage it holds, for the windows that copy a
// picture to the screen.
#pragma once

#include <QImage>

#include "platform/graphics/Bitmap.h"

namespace platform {

struct CBitmap::Impl {
  QImage m_image;
  // The picture with the pixels of m_key transparent, made on first use.
  mutable QImage m_keyed;
  mutable ARGB m_key = 0;
};

inline const QImage& QtImage(const CBitmap& bitmap) { return bitmap.GetImpl().m_image; }

}  // namespace platform
