// The season-to-date import log verification list: the log as a table, a
// column per section and a row per key, with the game counts coloured.
#pragma once

#include <filesystem>

#include "engine/ui/grids/EditingGrid.h"

class CTavrixListControlImport : public CQLGridListCtrl {
 public:
  using CQLGridListCtrl::CQLGridListCtrl;
  // Nothing is edited; a log whose season does not open is shown unrefreshed.
  void Initialize(const std::filesystem::path& file, int refresh);
};
