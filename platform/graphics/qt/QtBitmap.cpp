/*
 * Implements CBitmap on a QImage held in Impl, with encoding done in memory before a file is
 * touched. Every CBitmap method reaches its picture through m_impl without a null check, so
 * constructors and moves must leave an Impl behind, even for a null picture. Changing pixels also
 * drops m_keyed, the cached copy that colour-key drawing uses.
 */
#include "platform/graphics/qt/QtBitmap.h"

#include <QBuffer>
#include <QTransform>

#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"

namespace platform {

namespace {

// 96 dots per inch, in dots per metre (Qt rounds it back to 96).
constexpr int kDotsPerMetre = 3780;

// Gives an empty vector both for a null image and for a failed encoding, which Save then treats as
// failure.
std::vector<uint8_t> Encode(const QImage& image, const char* format, int quality) {
  if (image.isNull()) return {};
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format, quality)) return {};
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

bool Save(const std::vector<uint8_t>& bytes, const std::filesystem::path& file) {
  if (bytes.empty()) return false;
  try {
    // Reached only with complete bytes, so a failed encoding cannot damage the existing file.
    ReplaceFileBytes(file, bytes);
    return true;
  } catch (const CException&) {
    return false;
  }
}

}  // namespace

CBitmap::CBitmap() : m_impl(std::make_unique<Impl>()) {}

CBitmap::CBitmap(int width, int height, ePixelFormat format) : m_impl(std::make_unique<Impl>()) {
  if (width <= 0 || height <= 0) return;
  QImage image(width, height, format == ePixelFormat::kRgb24 ? QImage::Format_RGB888 : QImage::Format_ARGB32);
  if (image.isNull()) return;
  // QImage leaves new pixels uninitialised, so they must be cleared before anyone reads them.
  image.fill(0);
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  m_impl->m_image = image;
}

CBitmap::CBitmap(const CBitmap& other) : m_impl(std::make_unique<Impl>(*other.m_impl)) {}

CBitmap& CBitmap::operator=(const CBitmap& other) {
  if (this != &other) *m_impl = *other.m_impl;
  return *this;
}

// The swap leaves the source holding the fresh empty Impl, so it becomes a null picture that can
// still be used.
CBitmap::CBitmap(CBitmap&& other) noexcept : m_impl(std::make_unique<Impl>()) { std::swap(m_impl, other.m_impl); }

CBitmap& CBitmap::operator=(CBitmap&& other) noexcept {
  // The source receives this object's old picture instead of becoming null; moving an object onto
  // itself changes nothing.
  std::swap(m_impl, other.m_impl);
  return *this;
}

CBitmap::~CBitmap() = default;

bool CBitmap::IsNull() const { return m_impl->m_image.isNull(); }
int CBitmap::GetWidth() const { return m_impl->m_image.width(); }
int CBitmap::GetHeight() const { return m_impl->m_image.height(); }

CBitmap::ePixelFormat CBitmap::GetPixelFormat() const {
  // Derived from the image itself, so a decoded picture without an alpha channel also answers
  // kRgb24.
  return m_impl->m_image.hasAlphaChannel() ? ePixelFormat::kArgb32 : ePixelFormat::kRgb24;
}

ARGB CBitmap::GetPixel(int x, int y) const {
  const QImage& image = m_impl->m_image;
  if (!image.valid(x, y)) return 0;
  return image.pixel(x, y);
}

void CBitmap::SetPixel(int x, int y, ARGB colour) {
  QImage& image = m_impl->m_image;
  if (!image.valid(x, y)) return;
  image.setPixel(x, y, colour);
  m_impl->m_keyed = QImage();
}

void CBitmap::RotateClockwise(int degrees) {
  if ((degrees != 90 && degrees != 180 && degrees != 270) || IsNull()) return;
  QImage& image = m_impl->m_image;
  // QTransform::rotate turns clockwise on a y-down surface.
  QImage turned = image.transformed(QTransform().rotate(degrees));
  // Carries the resolution over to the turned image, since text sizes in points depend on it.
  turned.setDotsPerMeterX(image.dotsPerMeterX());
  turned.setDotsPerMeterY(image.dotsPerMeterY());
  image = turned;
  m_impl->m_keyed = QImage();
}

std::vector<uint8_t> CBitmap::EncodeJpeg(int quality) const { return Encode(m_impl->m_image, "JPG", quality); }
// A quality of -1 asks Qt for its default setting.
std::vector<uint8_t> CBitmap::EncodePng() const { return Encode(m_impl->m_image, "PNG", -1); }

bool CBitmap::SaveJpeg(const std::filesystem::path& file, int quality) const {
  return Save(EncodeJpeg(quality), file);
}

bool CBitmap::SavePng(const std::filesystem::path& file) const { return Save(EncodePng(), file); }

}  // namespace platform
