// The career season set-up list: a row per season database with its print
// name and print order, both edited in place.
#pragma once

#include "engine/ui/gridmodels/CareerSeasons.h"
#include "engine/ui/grids/EditingGrid.h"

class CTavrixListCareerSeasonId : public CTavrixEditingGrid {
 public:
  explicit CTavrixListCareerSeasonId(ITavrixCareerSeasons& seasons, QWidget* parent = nullptr);
  void Initialize();

 protected:
  bool IsEditableColumn(int column) const override { return column == 2 || column == 3; }
  void StoreEdit(int row, int column, const std::string& text, const SSubItemEditEnd& end) override;

 private:
  CTavrixCareerSeasonEdits m_edits;
};
