/*
 * Paints the grass tile pixel by pixel and the shot markers from filled shapes, each into a new
 * bitmap returned by value.
 */
#include "soccer/sport/field/FieldImages.h"

#include "platform/graphics/Graphics.h"

namespace vxsoc_field {

namespace {

constexpr int kGrassWidth = 96;
constexpr int kGrassHeight = 72;

// The key colour fills the whole bitmap first, and the smaller disc is drawn over the ring,
// leaving a border of 2 pixels. A ring in the key colour means no shapes at all.
platform::CBitmap Marker(platform::ARGB ring, platform::ARGB disc) {
  platform::CBitmap marker(kMarkerWidth, kMarkerHeight);
  platform::CGraphics graphics(marker);
  graphics.FillRectangle(kMarkerKey, 0, 0, kMarkerWidth, kMarkerHeight);
  if (ring != kMarkerKey) {
    graphics.FillEllipse(ring, 1, 0, 14, 14);
    graphics.FillEllipse(disc, 3, 2, 10, 10);
  }
  return marker;
}

}  // namespace

platform::CBitmap MakeGrassTexture() {
  platform::CBitmap grass(kGrassWidth, kGrassHeight, platform::CBitmap::ePixelFormat::kRgb24);
  for (int y = 0; y < kGrassHeight; ++y) {
    for (int x = 0; x < kGrassWidth; ++x) {
      // Two shades in bands 24 pixels wide, with a fixed speckle of blades.
      const int band = (x / 24) % 2 == 0 ? 0 : 6;
      // The remainder of 0 to 8 less 4 gives -4 to 4, computed from the position alone, so every
      // call paints the same tile. Green thus runs from 141 to 155.
      const int speckle = static_cast<int>((static_cast<unsigned>(x * 7919 + y * 104729) >> 3) % 9) - 4;
      const int red = 67 + band / 2 + speckle / 2;
      const int green = 145 + band + speckle;
      const int blue = 56 + band / 2 + speckle / 2;
      grass.SetPixel(x, y, 0xFF000000u | static_cast<platform::ARGB>(red << 16 | green << 8 | blue));
    }
  }
  return grass;
}

platform::CBitmap MakeBallMarker() { return Marker(0xFF000000, 0xFFFFFFFF); }
platform::CBitmap MakeGoalMarker() { return Marker(0xFFFFFFFF, 0xFF000000); }
platform::CBitmap MakeDeadBallMarker() { return Marker(kMarkerKey, kMarkerKey); }

}  // namespace vxsoc_field
