/*
 * Builds the engine's short About box entirely in the constructor, so its figures are those of
 * that moment. The logo size known to the base class decides the layout: how far right the texts
 * begin and which of two heights is used. Positions are dialog units that UDialogUnits converts to
 * pixels, except the picture's place, which is in pixels already.
 */
#include "engine/foundation/ui/TavrixAbout.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "platform/ui/qt/DialogUnits.h"
#include "engine/foundation/ui/SystemInfo.h"

namespace {
const QPoint kPictureAt(14, 14);
constexpr int kWidthUnits = 262;
constexpr int kHeightUnits = 167;
constexpr int kHeightWithoutPictureUnits = 112;  // the texts and the button alone
constexpr int kMarginUnits = 10;
constexpr int kCaptionUnits = 70;
}  // namespace

CTavrixAbout::CTavrixAbout(const std::string& productName, const std::string& version, QWidget* parent)
    : CQelAboutDialogBase(parent, kPictureAt) {
  const UDialogUnits units(*this);
  setWindowTitle(QString::fromStdString("About " + productName));

  // The texts stand right of the picture, or from the left margin without one.
  const int pictureUnits =
      GetLogoSize().isEmpty() ? 0 : (kPictureAt.x() + GetLogoSize().width()) * 4 / std::max(units.X(4), 1);
  // The picture's right edge is converted from pixels to units first: if 4 units are 8 pixels, a
  // picture 86 pixels wide ends at 14 + 86 = 100 pixels, or 50 units, so left is 60 and width is
  // 262 - 60 - 10 = 192.
  const int left = pictureUnits + kMarginUnits;
  const int width = kWidthUnits - left - kMarginUnits;
  const int height = GetLogoSize().isEmpty() ? kHeightWithoutPictureUnits : kHeightUnits;
  setFixedSize(units.Size(kWidthUnits, height));
  std::error_code error;
  // This form reports failure through the error code instead of throwing; the disk line then shows
  // "Unavailable".
  const std::filesystem::path currentFolder = std::filesystem::current_path(error);
  AddText(IDC_PRODUCT_NAME, productName, left, 14, width)->setStyleSheet("font-weight: bold");
  AddText(IDC_VERSION, "Version " + version, left, 28, width);
  AddText(0, "Physical memory:", left, 60, kCaptionUnits);
  AddText(IDC_PHYSICAL_MEMORY,
          UQelSystemInfo::FormatPhysicalMemory(UQelSystemInfo::ReadMemoryFigures().totalPhysical),
          left + kCaptionUnits, 60, width - kCaptionUnits);
  AddText(0, "Free disk space:", left, 74, kCaptionUnits);
  AddText(IDC_FREE_DISK_SPACE,
          UQelSystemInfo::FormatFreeDiskSpace(error ? std::nullopt
                                                    : UQelSystemInfo::ReadAvailableDiskBytes(currentFolder)),
          left + kCaptionUnits, 74, width - kCaptionUnits);

  auto* ok = new QPushButton("OK", this);
  ok->setObjectName(QString::number(IDOK));
  ok->setGeometry(units.Rect(kWidthUnits - 57, height - 21, 50, 14));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* CTavrixAbout::AddText(int id, const std::string& text, int x, int y, int width) {
  const UDialogUnits units(*this);
  auto* label = new QLabel(QString::fromStdString(text), this);
  // The captions pass 0 and stay unnamed, so a search by id cannot find them.
  if (id != 0) label->setObjectName(QString::number(id));
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(units.Rect(x, y, width, 10));
  return label;
}
