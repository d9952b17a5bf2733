// The banner of the soccer line-up dialogs: its picture, 138 x 51 (the
// white-branding picture "rb.bmp" beside the program in white-branded
// mode, else the program's own), and its set-up on a dialog laid out by
// geometry.
#pragma once

#include <QPixmap>

#include "engine/ui/dialogs/DialogHeader.h"

class UVXSocDialogBanner {
 public:
  static constexpr int kImageWidth = 138;
  static constexpr int kImageHeight = 51;

  static QPixmap Image();
  // A corner of a soccer field with a ball, drawn in code.
  static QPixmap Drawn();
  // Texts and picture, then the banner on top of the dialog and its
  // controls moved below it. The banner is at least `height` high, and
  // higher when the description needs more lines at the dialog's width.
  static void SetUp(CQLDialogHeader& banner, QWidget& dialog, const char* title, const char* description,
                    const CQLDialogHeader::ImageList& images, int height);
};
