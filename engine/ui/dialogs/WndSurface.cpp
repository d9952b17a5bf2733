/*
 * Keeps one pixmap between paints and remakes it when its size no longer suits; a new one must be
 * painted before it is copied.
 */
#include "engine/ui/dialogs/WndSurface.h"

#include <QPainter>
#include <QWidget>

#include "engine/ui/controls/DialogHeaderLayout.h"

QPixmap* CQLWndSurface::GetDC(const QWidget& window, int width, int height) {
  if (width == 0 && height == 0) {
    width = window.width();
    height = window.height();
  }
  if (width <= 0 || height <= 0) return nullptr;
  if (m_bitmap.isNull() ||
      !CQLDialogHeaderLayout::SurfaceFits(m_bitmap.width(), m_bitmap.height(), width, height)) {
    Release();
    // 300 x 60 makes 332 x 92, which still serves 320 x 80.
    m_bitmap = QPixmap(width + CQLDialogHeaderLayout::kSurfaceSpare, height + CQLDialogHeaderLayout::kSurfaceSpare);
  }
  return m_bitmap.isNull() ? nullptr : &m_bitmap;
}

void CQLWndSurface::Copy(QPainter& target, const QRect& rectangle) const {
  target.drawPixmap(rectangle, m_bitmap, rectangle);
}
