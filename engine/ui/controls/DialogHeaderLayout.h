// The settings of a dialog's banner and the rules that place what it draws:
// the least height that holds the image or both text lines, the title and
// description rectangles, and when its off-screen surface must be remade.
// Setters that change the picture call RepaintHeader, which the window
// showing the banner overrides.
#pragma once

#include <cstdint>

using COLORREF = uint32_t;  // 0x00BBGGRR

constexpr COLORREF RGB(uint8_t red, uint8_t green, uint8_t blue) {
  return red | (green << 8) | (uint32_t(blue) << 16);
}

enum eDhBkgndMode { kDhSolid = 0, kDhGradient = 1, kDhParent = 2 };

class CQLDialogHeaderLayout {
 public:
  struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
  };

  // Icon size and edge width of the system the banner is shown on.
  CQLDialogHeaderLayout(int iconSize, int edge);
  virtual ~CQLDialogHeaderLayout() = default;

  void SetHeaderHeight(const int& height);
  void SetImageOffset(const int& offset);
  void SetTitleOffset(const int& offset);
  void SetDescOffset(const int& offset);
  void SetFontSizes(const int& title, const int& description);
  void SetTextAlign(const unsigned& align);
  void SetBlankImage(const int& blank);
  void SetBackgroundColor(COLORREF color);
  void SetGradientColors(COLORREF start, COLORREF end);
  void SetTextColor(const COLORREF& color) { m_crText = color; }
  void SetBkgndMode(eDhBkgndMode mode) { m_eBkgndMode = mode; }

  unsigned GetAlign() const { return m_nAlign; }
  COLORREF GetBackgroundColor() const { return m_crBackground; }
  eDhBkgndMode GetBkgndMode() const { return m_eBkgndMode; }
  int GetBlankImage() const { return m_bBlankImage; }
  int GetDescFontSize() const { return m_nDescFontSize; }
  int GetDescOffset() const { return m_nDescOffset; }
  void GetGradientColors(COLORREF* start, COLORREF* end) const;
  int GetHeaderHeight() const { return m_nHeaderHeight; }
  int GetImageIndex() const { return m_nImageIndex; }
  int GetImageOffset() const { return m_nImageOffset; }
  COLORREF GetTextColor() const { return m_crText; }
  int GetTitleFontSize() const { return m_nTitleFontSize; }
  int GetTitleOffset() const { return m_nTitleOffset; }
  int GetMargin() const { return m_nMargin; }
  int GetBottomEdge() const { return m_nBottomEdge; }
  int GetImageWidth() const { return m_nImageWidth; }
  int GetImageHeight() const { return m_nImageHeight; }

  // The larger of the image and the two text lines, with margin and offsets.
  int MinimumHeight() const;
  // Where the title and the description go in a client area of that size.
  Rect TitleRect(int width) const;
  Rect DescRect(int width, int height) const;

  // Whether a surface of the held size serves a picture of the needed size:
  // at least as large and at most 64 pixels larger each way. A new one is
  // made 32 pixels larger than needed each way.
  static bool SurfaceFits(int heldWidth, int heldHeight, int width, int height);
  static constexpr int kSurfaceSpare = 32;

 protected:
  // The image list (or none) and the image of it drawn; its size, or 32 x 32
  // when the list cannot tell.
  void SetImage(bool hasList, int index, int width, int height);
  bool HasImageList() const { return m_bHasImageList; }
  int FontsMade() const { return m_bFontsMade; }
  void SetFontsMade() { m_bFontsMade = 1; }
  virtual void RepaintHeader() {}

 private:
  int m_nTitleFontSize = 15;
  int m_nDescFontSize = 13;
  int m_nHeaderHeight = 60;
  int m_nImageWidth;
  int m_nImageHeight;
  int m_nBottomEdge;
  int m_nMargin = 1;
  int m_nImageOffset = 5;
  int m_nTitleOffset = 10;
  int m_nDescOffset = 10;
  unsigned m_nAlign = 0;
  int m_bFontsMade = 0;
  int m_bBlankImage = 1;
  bool m_bHasImageList = false;
  int m_nImageIndex = 0;
  COLORREF m_crBackground = RGB(255, 255, 255);
  COLORREF m_crGradientStart = RGB(240, 240, 240);
  COLORREF m_crGradientEnd = RGB(255, 255, 255);
  COLORREF m_crText = RGB(0, 0, 0);
  eDhBkgndMode m_eBkgndMode = kDhSolid;
};
