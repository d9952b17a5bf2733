// CGraphics on QPainter. Angles turn from the surface's clockwise degrees
// into Qt's counter-clockwise ones; the colour key becomes transparency in
// a copy of the picture kept with it.
#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>

#include "platform/graphics/Graphics.h"
#include "platform/graphics/qt/QtBitmap.h"

namespace platform {

namespace {

// fromRgba keeps the alpha byte, whereas building a QColor straight from the number would ignore
// it.
QColor Colour(ARGB colour) { return QColor::fromRgba(colour); }

QPen Pen(const SPen& pen) {
  QPen qtPen(Colour(pen.colour));
  qtPen.setWidthF(pen.width);
  // Mitred joins keep the corners of rectangles sharp, and flat caps end a line at its end points
  // instead of half a pen width beyond them.
  qtPen.setJoinStyle(Qt::MiterJoin);
  qtPen.setCapStyle(Qt::FlatCap);
  return qtPen;
}

// The picture with the key colour's pixels transparent.
const QImage& Keyed(const CBitmap& image, ARGB key) {
  const CBitmap::Impl& impl = image.GetImpl();
  // The cache holds one key at a time: asking for another key rebuilds the copy, and asking for
  // the same one again reuses it until a pixel change or a new surface clears it.
  if (impl.m_keyed.isNull() || impl.m_key != key) {
    // The loop reads each pixel as one 32-bit value, so a 24-bit picture must be widened first.
    // Its pixels then get alpha 0xFF, and a key matches only if its alpha byte is equal too:
    // 0xFF00FF00 matches opaque green, 0x0000FF00 does not.
    QImage keyed = impl.m_image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
      for (int x = 0; x < keyed.width(); ++x)
        if (line[x] == key) line[x] = 0;
    }
    impl.m_keyed = keyed;
    impl.m_key = key;
  }
  return impl.m_keyed;
}

}  // namespace

// Holds the painter for the surface's whole life. For a null image begin is never called, so
// isActive stays false, and the drawing methods test that to do nothing.
struct CGraphics::Impl {
  explicit Impl(QImage& image) {
    if (!image.isNull()) m_painter.begin(&image);
  }
  QPainter m_painter;
};

CGraphics::CGraphics(CBitmap& target) : m_impl(std::make_unique<Impl>(target.GetImpl().m_image)) {
  // Drawing changes the picture: a keyed copy made before is stale.
  target.GetImpl().m_keyed = QImage();
}

CGraphics::~CGraphics() = default;

void CGraphics::FillRectangle(ARGB colour, int x, int y, int width, int height) {
  if (!m_impl->m_painter.isActive()) return;
  m_impl->m_painter.fillRect(x, y, width, height, Colour(colour));
}

void CGraphics::FillRectangle(const CBitmap& texture, int x, int y, int width, int height) {
  if (!m_impl->m_painter.isActive() || texture.IsNull()) return;
  // The brush origin is left at (0, 0), so the texture does not shift with the rectangle: with a
  // tile 2 wide, a fill starting at x = 3 begins with the tile's column 1.
  m_impl->m_painter.fillRect(x, y, width, height, QBrush(QtImage(texture)));
}

void CGraphics::FillEllipse(ARGB colour, int x, int y, int width, int height) {
  QPainter& painter = m_impl->m_painter;
  if (!painter.isActive()) return;
  // Pen and brush persist in the painter between calls, so without NoPen the ellipse would be
  // outlined with whatever pen was used last.
  painter.setPen(Qt::NoPen);
  painter.setBrush(Colour(colour));
  painter.drawEllipse(x, y, width, height);
}

void CGraphics::DrawLine(const SPen& pen, int x1, int y1, int x2, int y2) {
  QPainter& painter = m_impl->m_painter;
  if (!painter.isActive()) return;
  painter.setPen(Pen(pen));
  painter.drawLine(x1, y1, x2, y2);
}

void CGraphics::DrawLines(const SPen& pen, const std::vector<SPoint>& points) {
  QPainter& painter = m_impl->m_painter;
  // A single point makes no segment, so nothing is drawn.
  if (!painter.isActive() || points.size() < 2) return;
  QPolygon line;
  for (const SPoint& point : points) line << QPoint(point.x, point.y);
  painter.setPen(Pen(pen));
  painter.drawPolyline(line);
}

void CGraphics::DrawRectangle(const SPen& pen, int x, int y, int width, int height) {
  QPainter& painter = m_impl->m_painter;
  if (!painter.isActive()) return;
  painter.setPen(Pen(pen));
  // Clears a brush left by FillEllipse, which would otherwise fill the inside.
  painter.setBrush(Qt::NoBrush);
  // The outline runs along the far edges as well: with a pen 1 wide, x = 5 and width = 10 mark
  // columns 5 and 15, one column more than FillRectangle covers.
  painter.drawRect(x, y, width, height);
}

void CGraphics::DrawEllipse(const SPen& pen, int x, int y, int width, int height) {
  QPainter& painter = m_impl->m_painter;
  if (!painter.isActive()) return;
  painter.setPen(Pen(pen));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(x, y, width, height);
}

void CGraphics::DrawArc(const SPen& pen, int x, int y, int width, int height, float startAngle, float sweepAngle) {
  QPainter& painter = m_impl->m_painter;
  if (!painter.isActive()) return;
  const QRectF box(x, y, width, height);
  QPainterPath arc;
  // Starts the path on the ellipse itself; otherwise arcTo would join the path's initial point (0,
  // 0) to the arc with a straight line. Both angles are negated: start 0 and sweep 90 become 0 and
  // -90, which runs from the right edge to the bottom.
  arc.arcMoveTo(box, -startAngle);
  arc.arcTo(box, -startAngle, -sweepAngle);
  painter.setPen(Pen(pen));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(arc);
}

void CGraphics::DrawString(const std::string& text, const SFont& font, float x, float y, float width, float height,
                           ARGB colour, eTextAlign align) {
  QPainter& painter = m_impl->m_painter;
  if (!painter.isActive()) return;
  QFont qtFont(QString::fromStdString(font.family));
  // Points are scaled by the target's resolution: at 96 dots per inch, 16 points give about 21
  // pixels.
  qtFont.setPointSizeF(font.points);
  qtFont.setBold(font.bold);
  painter.setFont(qtFont);
  painter.setPen(Colour(colour));
  const Qt::Alignment across =
      align == eTextAlign::kCenter ? Qt::AlignHCenter : align == eTextAlign::kFar ? Qt::AlignRight : Qt::AlignLeft;
  // TextSingleLine treats line breaks as spaces, so the text stays on one line.
  painter.drawText(QRectF(x, y, width, height), static_cast<int>(across | Qt::AlignTop | Qt::TextSingleLine),
                   QString::fromStdString(text));
}

void CGraphics::DrawImage(const CBitmap& image, int x, int y) {
  if (!m_impl->m_painter.isActive() || image.IsNull()) return;
  m_impl->m_painter.drawImage(x, y, QtImage(image));
}

void CGraphics::DrawImage(const CBitmap& image, int x, int y, ARGB colourKey) {
  if (!m_impl->m_painter.isActive() || image.IsNull()) return;
  m_impl->m_painter.drawImage(x, y, Keyed(image, colourKey));
}

}  // namespace platform
