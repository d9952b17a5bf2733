// The rows of the goals grid: the open game's goals with scorer and assists.
#pragma once

#include "soccer/sport/tables/SocDbGoalRec.h"
#include "soccer/ui/details/core/DetailTable.h"

// Describes the goals grid to the shared table code: its columns, which cells may be edited, and
// how goal records are loaded, shown and changed. Records and saving stay with the base classes,
// which do not store a new goal without a scorer.
class CVXSocGoalRows : public CVXSocAutoNumberTable<CVXSocDbGoalRec> {
 public:
  // The values are cell indexes, so their order must match GetColumns and RowTexts; scorer and
  // assists must stay adjacent for CanEditCell.
  enum EColumn { kNumber, kTime, kPeriod, kTeam, kScorer, kAssist1, kAssist2, kDescription };

  using CVXSocAutoNumberTable::CVXSocAutoNumberTable;

  uint32_t GetOptions() const override { return 1555; }
  const std::vector<SDetailColumn>& GetColumns() const override;
  int CanEditCell(int row, int column) const override;

 protected:
  void LoadRecords(std::vector<CVXSocDbGoalRec>& records) const override;
  CVXSocDbGoalRec NewRecord() const override;
  std::vector<std::string> RowTexts(const CVXSocDbGoalRec& goal, int number) const override;
  void OpenEditor(int row, int column, SDetailEditor& editor) const override;
  void TakeEdit(int row, int column, const std::string& text, uint32_t value) override;
};
