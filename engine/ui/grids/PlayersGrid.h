// The central-service reconciliation list: a row per current roster player
// with the previous-years player linked to it, chosen from a drop-down list;
// a yellow cell where the names differ.
#pragma once

#include <vector>

#include "engine/ui/gridmodels/PlayerReconciliation.h"
#include "engine/ui/grids/EditingGrid.h"

class QComboBox;

class CTavrixListControlWSPlayers : public CTavrixEditingGrid {
 public:
  using CTavrixEditingGrid::CTavrixEditingGrid;

  // The lists are the caller's and must outlive the grid's use of them.
  void Initialize(const std::vector<CTavrixDBPlayerRec>* current, const std::vector<CTavrixDBPlayerRec>* previous);
  int CheckForDuplicates() const { return m_links.CheckForDuplicates(); }
  int GetPlayerArrayForUpdates(const TTmID& team, std::vector<CTavrixDBPlayerRec>& players,
                               std::vector<uint32_t>& leagueIds) const {
    return m_links.GetPlayerArrayForUpdates(team, players, leagueIds);
  }

 protected:
  bool IsEditableColumn(int column) const override { return column == 2; }
  void OpenEditor(int row, int column, const std::string& text) override;
  void StoreEdit(int row, int column, const std::string& text, const SSubItemEditEnd& end) override;

 private:
  void MarkRow(int row);

  CTavrixPlayerReconciliation m_links;
  QComboBox* m_pCombo = nullptr;
};
