// The pictures of the field, drawn in code: the tiled grass and the three
// 16 x 15 shot markers on pure green, the colour the field leaves out.
#pragma once

#include "platform/graphics/Bitmap.h"

namespace vxsoc_field {

constexpr platform::ARGB kMarkerKey = 0xFF00FF00;
constexpr int kMarkerWidth = 16;
constexpr int kMarkerHeight = 15;

// 96 x 72 pixels of grass around RGB 67, 145, 56, in mown stripes.
platform::CBitmap MakeGrassTexture();
// A white disc with a black ring.
platform::CBitmap MakeBallMarker();
// A black disc with a white ring.
platform::CBitmap MakeGoalMarker();
// Pure green alone: drawn with the key, it leaves nothing.
platform::CBitmap MakeDeadBallMarker();

}  // namespace vxsoc_field
