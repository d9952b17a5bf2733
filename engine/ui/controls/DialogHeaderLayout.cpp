/*
 * Keeps the measurements, colours and image settings of a dialog header and works out from them
 * where the title and description go. Each setter corrects its value where a limit applies, stores
 * it and calls RepaintHeader. The rectangles are not stored but computed from the current fields
 * on each call, so they follow every change of a setting.
 */
#include "engine/ui/controls/DialogHeaderLayout.h"

#include <algorithm>

CQLDialogHeaderLayout::CQLDialogHeaderLayout(int iconSize, int edge)
    : m_nImageWidth(iconSize), m_nImageHeight(iconSize), m_nBottomEdge(edge) {}

void CQLDialogHeaderLayout::SetHeaderHeight(const int& height) {
  // The minimum is taken from the image, offset and font sizes as they are now, so set those first
  // if the height is to allow for them.
  m_nHeaderHeight = std::max(height, MinimumHeight());
  RepaintHeader();
}

void CQLDialogHeaderLayout::SetImageOffset(const int& offset) {
  m_nImageOffset = std::max(offset, 2);
  RepaintHeader();
}

void CQLDialogHeaderLayout::SetTitleOffset(const int& offset) {
  m_nTitleOffset = std::max(offset, 2);
  RepaintHeader();
}

void CQLDialogHeaderLayout::SetDescOffset(const int& offset) {
  m_nDescOffset = offset;
  RepaintHeader();
}

void CQLDialogHeaderLayout::SetFontSizes(const int& title, const int& description) {
  m_nTitleFontSize = std::max(title, 10);
  m_nDescFontSize = std::max(description, 10);
  // Fonts made for the old sizes no longer count, so this has to be cleared before the repaint.
  m_bFontsMade = 0;
  RepaintHeader();
}

void CQLDialogHeaderLayout::SetTextAlign(const unsigned& align) {
  // 0, 1 and 2 are valid; anything above falls back to 0.
  m_nAlign = align <= 2 ? align : 0;
  RepaintHeader();
}

void CQLDialogHeaderLayout::SetBlankImage(const int& blank) {
  m_bBlankImage = blank;
  RepaintHeader();
}

void CQLDialogHeaderLayout::SetBackgroundColor(COLORREF color) {
  m_crBackground = color;
  RepaintHeader();
}

void CQLDialogHeaderLayout::SetGradientColors(COLORREF start, COLORREF end) {
  m_crGradientStart = start;
  m_crGradientEnd = end;
  RepaintHeader();
}

void CQLDialogHeaderLayout::GetGradientColors(COLORREF* start, COLORREF* end) const {
  // Either pointer may be null when only one colour is wanted.
  if (start) *start = m_crGradientStart;
  if (end) *end = m_crGradientEnd;
}

void CQLDialogHeaderLayout::SetImage(bool hasList, int index, int width, int height) {
  m_bHasImageList = hasList;
  m_nImageIndex = index;
  // A width or height of zero or less becomes 32, each on its own.
  m_nImageWidth = width > 0 ? width : 32;
  m_nImageHeight = height > 0 ? height : 32;
  RepaintHeader();
}

int CQLDialogHeaderLayout::MinimumHeight() const {
  const int base = m_nMargin + 2 * m_nImageOffset;
  // The taller of image and text decides. With margin 5, offset 4, a 32-pixel image and fonts of
  // 12 and 10, the base is 13, the image needs 45 and the text 37, so the result is 45.
  return std::max(m_nImageHeight + base, m_nDescFontSize + m_nTitleFontSize + 2 + base);
}

CQLDialogHeaderLayout::Rect CQLDialogHeaderLayout::TitleRect(int width) const {
  Rect title;
  title.left = m_nTitleOffset;
  // A blank image reserves the same room as a real one. With title offset 6, image offset 4 and
  // width 32, the title starts at 42.
  if (m_bHasImageList || m_bBlankImage) title.left += m_nImageOffset + m_nImageWidth;
  title.top = m_nImageOffset;
  title.right = width - m_nMargin - m_nImageOffset;
  title.bottom = title.top + m_nTitleFontSize;
  return title;
}

CQLDialogHeaderLayout::Rect CQLDialogHeaderLayout::DescRect(int width, int height) const {
  Rect desc = TitleRect(width);
  // The description starts where the title ends and runs to the given height. Its offset narrows
  // only the side the text is aligned to; alignment 1 uses none.
  desc.top = desc.bottom;
  desc.bottom = height;
  if (m_nAlign == 0) desc.left += m_nDescOffset;
  if (m_nAlign == 2) desc.right -= m_nDescOffset;
  return desc;
}

bool CQLDialogHeaderLayout::SurfaceFits(int heldWidth, int heldHeight, int width, int height) {
  // A held surface may be up to 64 pixels larger each way, so small size changes can reuse it. For
  // 100 x 50, widths from 100 to 164 and heights from 50 to 114 fit.
  return heldWidth >= width && heldHeight >= height && heldWidth <= width + 64 && heldHeight <= height + 64;
}
