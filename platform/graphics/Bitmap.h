// A picture in memory that the drawing surface draws into or from: a
// 24-bit RGB picture (window back buffers) or a 32-bit one with alpha
// (images, markers), read and written pixel by pixel, turned in steps of 90
// degrees and written as JPEG or PNG. Colours are 0xAARRGGBB.
//
// The pictures are those of the platform's Qt side (platform/graphics/qt),
// which defines this class; a program that draws links that module.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

using ARGB = uint32_t;

class CBitmap {
 public:
  enum class ePixelFormat { kRgb24, kArgb32 };
  // The platform's side of the picture (platform/graphics/qt/QtBitmap.h).
  struct Impl;

  // A null picture: no pixels, draws nothing.
  CBitmap();
  // A new picture at 96 dots per inch, every pixel 0 (black, and in the
  // 32-bit form transparent); null when the size is not positive or the
  // memory cannot be had.
  CBitmap(int width, int height, ePixelFormat format = ePixelFormat::kArgb32);
  CBitmap(const CBitmap& other);
  CBitmap& operator=(const CBitmap& other);
  CBitmap(CBitmap&& other) noexcept;
  CBitmap& operator=(CBitmap&& other) noexcept;
  ~CBitmap();

  bool IsNull() const;
  int GetWidth() const;
  int GetHeight() const;
  ePixelFormat GetPixelFormat() const;

  // 0 outside the picture; a 24-bit picture answers alpha 0xFF.
  ARGB GetPixel(int x, int y) const;
  // Nothing outside the picture.
  void SetPixel(int x, int y, ARGB colour);
  // Turns the picture clockwise by 90, 180 or 270 degrees; other values
  // leave it as it is.
  void RotateClockwise(int degrees);

  // The picture's file bytes; empty for a null picture or a failed encoding.
  std::vector<uint8_t> EncodeJpeg(int quality) const;
  std::vector<uint8_t> EncodePng() const;
  // Replace the file atomically: false (the old file unchanged) when the
  // picture cannot be encoded or the file cannot be written.
  bool SaveJpeg(const std::filesystem::path& file, int quality) const;
  bool SavePng(const std::filesystem::path& file) const;

  Impl& GetImpl() { return *m_impl; }
  const Impl& GetImpl() const { return *m_impl; }

 private:
  std::unique_ptr<Impl> m_impl;
};

}  // namespace platform
