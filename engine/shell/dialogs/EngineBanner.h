// The banner of the engine's own dialogs: its 138 x 51 picture (the
// white-branding "rb.bmp" beside the program in white-branded mode, else a
// picture drawn here) and its set-up on a dialog laid out by geometry.
#pragma once

#include <QPixmap>

#include "engine/shell/dialogs/DialogHeader.h"

class UTavrixEngineBanner {
 public:
  static constexpr int kImageWidth = 138;
  static constexpr int kImageHeight = 51;

  // "rb.bmp" beside the program when it runs white-branded; else a null picture.
  static QPixmap BrandedImage();
  static QPixmap Image();
  // Texts and picture (index 0 of the images), then the banner on top of the
  // dialog and its controls moved below it; at least `height` high, higher
  // when the description needs more lines at the dialog's width.
  static void SetUp(CQLDialogHeader& banner, QWidget& dialog, const char* title, const char* description,
                    const CQLDialogHeader::ImageList& images, int height);
};
