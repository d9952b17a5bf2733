// An off-screen picture a window paints into before it copies it to the
// screen, so that it paints without flicker. The picture is kept while it is
// at least as large as needed and at most 64 pixels larger each way.
#pragma once

#include <QPixmap>

class QPainter;
class QWidget;

class CQLWndSurface {
 public:
  virtual ~CQLWndSurface() = default;

  // The picture for a window of that size (0 x 0: the window's own size); a
  // null picture when none can be made.
  QPixmap* GetDC(const QWidget& window, int width = 0, int height = 0);
  // Copies the rectangle of the picture to the same place of the target.
  void Copy(QPainter& target, const QRect& rectangle) const;
  void Release() { m_bitmap = QPixmap(); }
  const QPixmap& Bitmap() const { return m_bitmap; }

 private:
  QPixmap m_bitmap;
};
