// The arithmetic of field units and pixels shared by the field's drawing and
// its conversions: a float result rounded by adding 0.5 and truncating
// toward zero, so negative boxes round toward the centre.
#pragma once

namespace vxsoc_field {

inline int Round(float value) { return static_cast<int>(value + 0.5f); }

// `units` of a field length of `fieldUnits` drawn over `pixels`.
inline int Scale(int units, int pixels, int fieldUnits) {
  return Round(static_cast<float>(units) * static_cast<float>(pixels) / static_cast<float>(fieldUnits));
}

}  // namespace vxsoc_field
