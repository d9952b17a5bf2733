// The soccer program's views: the box-score view for entry modes 0 and 1, the
// play-by-play view for mode 2; every other mode is the engine's.
#pragma once

#include "engine/shell/views/TavrixViewFactory.h"

class CVXSocViewFactory : public CTavrixViewFactory {
 public:
  // The dialog templates of the box-score and play-by-play views.
  static constexpr int kBoxTemplate = 104;
  static constexpr int kPbpTemplate = 148;

  std::unique_ptr<CTavrixView> NewView(eEntryMode mode) override;
  int GetWndResource(eEntryMode mode) override;
};
