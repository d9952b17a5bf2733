// Field test helpers: a play entry bar that records what clicks tell it,
// one line a call ("point 4 5 5", "active team", "menu 4 1 at 10 20"), and
// the field drawn into a new picture of a given size.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/Graphics.h"
#include "platform/text/Text.h"
#include "soccer/sport/field/FieldEntryBar.h"
#include "soccer/sport/field/GdiField.h"

namespace soc_field_testing {

class RecordingFieldBar : public IVXSocFieldEntryBar {
 public:
  void SetFieldPoint(int code, int32_t x, int32_t y) override {
    m_log.push_back(platform::Format("point %d %d %d", code, x, y));
  }
  void ShowActiveTeam() override { m_log.push_back("active team"); }
  void ShowFieldMenu(int code, int mouseFlags, int screenX, int screenY) override {
    m_log.push_back(platform::Format("menu %d %d at %d %d", code, mouseFlags, screenX, screenY));
  }

  std::vector<std::string> m_log;
};

// The field drawn over a whole new 24-bit picture of the size.
inline platform::CBitmap DrawField(CVXSocGdiField& field, int width, int height) {
  platform::CBitmap picture(width, height, platform::CBitmap::ePixelFormat::kRgb24);
  {
    platform::CGraphics graphics(picture);
    field.Draw(graphics, {0, 0, width, height});
  }
  return picture;
}

}  // namespace soc_field_testing
