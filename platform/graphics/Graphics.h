// The drawing surface: lines, rectangles, ellipses and arcs with a pen,
// filled shapes with a colour or a tiled picture, text in a box, and
// pictures with an optional colour key, all drawn into a CBitmap. Drawing is
// aliased, as a surface's default is, so pixels can be predicted. Angles are
// degrees measured clockwise from the x axis (y grows downward). Drawing on
// a null picture does nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"

namespace platform {

struct SPoint {
  int x = 0;
  int y = 0;
  bool operator==(const SPoint&) const = default;
};

// A rectangle by its edges; right and bottom lie just outside it.
struct SRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  // Left and top edges inside, right and bottom edges outside.
  bool Contains(const SPoint& p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
  bool operator==(const SRect&) const = default;
};

struct SPen {
  ARGB colour = 0xFF000000;
  float width = 1.0f;
};

// A font by family and size in points; at the bitmaps' 96 dots per inch a
// point is 4/3 of a pixel.
struct SFont {
  std::string family;
  float points = 10.0f;
  bool bold = false;
};

enum class eTextAlign { kNear, kCenter, kFar };

class CGraphics {
 public:
  // Draws into the bitmap, which must outlive the surface.
  explicit CGraphics(CBitmap& target);
  CGraphics(const CGraphics&) = delete;
  CGraphics& operator=(const CGraphics&) = delete;
  ~CGraphics();

  void FillRectangle(ARGB colour, int x, int y, int width, int height);
  // Tiled with the texture, whose tiles start at the surface's origin.
  void FillRectangle(const CBitmap& texture, int x, int y, int width, int height);
  void FillEllipse(ARGB colour, int x, int y, int width, int height);

  void DrawLine(const SPen& pen, int x1, int y1, int x2, int y2);
  // Joined line segments through the points.
  void DrawLines(const SPen& pen, const std::vector<SPoint>& points);
  void DrawRectangle(const SPen& pen, int x, int y, int width, int height);
  void DrawEllipse(const SPen& pen, int x, int y, int width, int height);
  // The part of the ellipse in the box from the start angle over the sweep
  // (negative: counter-clockwise).
  void DrawArc(const SPen& pen, int x, int y, int width, int height, float startAngle, float sweepAngle);

  // UTF-8 text in the box, aligned across it and from its top, one line.
  void DrawString(const std::string& text, const SFont& font, float x, float y, float width, float height,
                  ARGB colour, eTextAlign align);

  // The picture at its own size with its top-left corner at (x, y).
  void DrawImage(const CBitmap& image, int x, int y);
  // The same, leaving out the pixels of the key colour.
  void DrawImage(const CBitmap& image, int x, int y, ARGB colourKey);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace platform
