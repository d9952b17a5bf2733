// The set-up of a dialog's banner on a dialog laid out by geometry: texts and
// picture, then the banner on top and the dialog's controls moved below it.
#pragma once

#include "engine/ui/dialogs/DialogHeader.h"

class UTavrixEngineBanner {
 public:
  // The picture is index 0 of the images; the banner is at least `height`
  // high, higher when the description needs more lines at the dialog's width.
  static void SetUp(CQLDialogHeader& banner, QWidget& dialog, const char* title, const char* description,
                    const CQLDialogHeader::ImageList& images, int height);
};
