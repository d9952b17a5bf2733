/*
 * Order matters here: the texts are set before the height is fitted to them, and Init grows the
 * dialog before MoveCtrls shifts its controls.
 */
#include "engine/ui/dialogs/EngineBanner.h"

void UTavrixEngineBanner::SetUp(CQLDialogHeader& banner, QWidget& dialog, const char* title, const char* description,
                                const CQLDialogHeader::ImageList& images, int height) {
  banner.SetTitleText(title);
  banner.SetDescText(description);
  banner.SetImageList(&images, 0);
  banner.FitHeightToDescription(dialog.width(), height);
  banner.Init(&dialog);
  banner.MoveCtrls(&dialog);
}
