// The white lines of the field, lengthwise (the first half's goal at the
// left edge) and upright (the goal at the top edge). Points and sizes are
// field units scaled to the field rectangle; upright, the pitch's width runs
// left to right and its length downward.
#include "soccer/sport/field/FieldUnits.h"
#include "soccer/sport/field/GdiField.h"

using platform::SPoint;
using vxsoc_field::Scale;

namespace {

constexpr platform::ARGB kWhite = 0xFFFFFFFF;
constexpr platform::SPen kLinePen{kWhite, 3.0f};
constexpr int kWidth = CVXSocShot::kFieldWidth;

}  // namespace

void CVXSocGdiField::DrawHorizontalLines(platform::CGraphics& graphics) const {
  const platform::SRect& field = m_rcField;
  const int length = FieldLength();
  const auto px = [&](int x) { return field.left + Scale(x, field.Width(), length); };
  const auto py = [&](int y) { return field.top + Scale(y, field.Height(), kWidth); };
  const auto sx = [&](int x) { return Scale(x, field.Width(), length); };
  const auto sy = [&](int y) { return Scale(y, field.Height(), kWidth); };
  // An area in front of a goal: from the goal line `edge` to depth `x`,
  // between y1 and y2.
  const auto area = [&](int edge, int x, int y1, int y2) {
    graphics.DrawLines(kLinePen, {SPoint{edge, py(y1)}, SPoint{px(x), py(y1)}, SPoint{px(x), py(y2)},
                                  SPoint{edge, py(y2)}});
  };

  graphics.DrawRectangle(kLinePen, field.left, field.top, field.Width(), field.Height());
  if (m_bFullField) {
    const int halfway = m_rcClient.Width() / 2;
    graphics.DrawLine(kLinePen, halfway, field.top, halfway, field.bottom);
  }
  area(field.left, 648, 552, 2136);
  area(field.left, 216, 984, 1704);
  if (m_bFullField) {
    area(field.right, 3672, 552, 2136);
    area(field.right, 4104, 984, 1704);
  }
  graphics.DrawArc(kLinePen, px(1800), py(984), sx(720), sy(720), 0.0f, 360.0f);
  graphics.FillEllipse(kWhite, px(432) - 3, py(1356) - 3, 6, 6);
  if (m_bFullField) graphics.FillEllipse(kWhite, px(3888) - 3, py(1356) - 3, 6, 6);
  graphics.DrawArc(kLinePen, px(72), py(996), sx(720), sy(720), -53.13f, 106.26f);
  if (m_bFullField) graphics.DrawArc(kLinePen, px(3528), py(996), sx(720), sy(720), 126.87f, 106.26f);
  graphics.DrawArc(kLinePen, px(-108), py(-108), sx(216), sy(216), 0.0f, 90.0f);
  graphics.DrawArc(kLinePen, px(-108), py(2592), sx(216), sy(216), 0.0f, -90.0f);
  if (m_bFullField) {
    graphics.DrawArc(kLinePen, px(4212), py(-108), sx(216), sy(216), 90.0f, 90.0f);
    graphics.DrawArc(kLinePen, px(4212), py(2592), sx(216), sy(216), 180.0f, 90.0f);
  }
}

void CVXSocGdiField::DrawVerticalLines(platform::CGraphics& graphics) const {
  const platform::SRect& field = m_rcField;
  const int length = FieldLength();
  const auto qx = [&](int y) { return field.left + Scale(y, field.Width(), kWidth); };
  const auto qy = [&](int x) { return field.top + Scale(x, field.Height(), length); };
  const auto sx = [&](int y) { return Scale(y, field.Width(), kWidth); };
  const auto sy = [&](int x) { return Scale(x, field.Height(), length); };
  // An area in front of the top goal: between y1 and y2, to depth `x`.
  const auto area = [&](int y1, int y2, int x) {
    graphics.DrawLines(kLinePen, {SPoint{qx(y1), field.top}, SPoint{qx(y1), qy(x)}, SPoint{qx(y2), qy(x)}});
    graphics.DrawLine(kLinePen, qx(y2), field.top, qx(y2), qy(x));
  };

  graphics.DrawRectangle(kLinePen, field.left, field.top, field.Width(), field.Height());
  if (m_bFullField) {
    const int halfway = (field.top + field.bottom) / 2;
    graphics.DrawLine(kLinePen, field.left, halfway, field.right, halfway);
  }
  area(552, 2136, 648);
  area(984, 1704, 216);
  graphics.FillEllipse(kWhite, qx(1356) - 3, qy(432) - 3, 6, 6);
  graphics.DrawArc(kLinePen, qx(996), qy(72), sx(720), sy(720), 36.87f, 106.26f);
  graphics.DrawArc(kLinePen, qx(-144), qy(-144), sx(252), sy(252), 0.0f, 90.0f);
  graphics.DrawArc(kLinePen, qx(2556), qy(-144), sx(252), sy(252), 90.0f, 90.0f);
  graphics.DrawArc(kLinePen, qx(984), qy(1800), sx(720), sy(720), 180.0f, 180.0f);
}
