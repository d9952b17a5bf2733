// The two lists of "Configure CSTV IDs": competitions (all or webcast only)
// and active teams, each with its CSTV code edited in place.
#pragma once

#include "engine/ui/gridmodels/CstvCodes.h"
#include "engine/ui/grids/EditingGrid.h"

class CTavrixListControlCstvCompIds : public CTavrixEditingGrid {
 public:
  using CTavrixEditingGrid::CTavrixEditingGrid;
  void Initialize(int filter);
  // Refills the list unless the filter is the one shown.
  void ShowCompetitions(int filter);

 protected:
  bool IsEditableColumn(int column) const override { return column == 2; }
  void StoreEdit(int row, int column, const std::string& text, const SSubItemEditEnd& end) override;

 private:
  CTavrixCstvCompCodes m_codes;
};

class CTavrixListControlCstvTeamIds : public CTavrixEditingGrid {
 public:
  using CTavrixEditingGrid::CTavrixEditingGrid;
  void Initialize();

 protected:
  bool IsEditableColumn(int column) const override { return column == 2; }
  void StoreEdit(int row, int column, const std::string& text, const SSubItemEditEnd& end) override;
};
