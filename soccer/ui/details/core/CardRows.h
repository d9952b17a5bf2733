// The rows of the cards grid: the open game's yellow and red cards.
#pragma once

#include "soccer/sport/tables/SocDbCardRec.h"
#include "soccer/ui/details/core/DetailTable.h"

// Describes the cards grid to the shared table code: its columns, which cells may be edited, and
// how card records are loaded, shown and changed. The base classes keep the records and save them;
// a new card without a player is not stored.
class CVXSocCardRows : public CVXSocAutoNumberTable<CVXSocDbCardRec> {
 public:
  // The values are cell indexes, so their order must match GetColumns and RowTexts.
  enum EColumn { kNumber, kType, kTeam, kPlayer, kPeriod, kTime, kDescription };

  using CVXSocAutoNumberTable::CVXSocAutoNumberTable;

  uint32_t GetOptions() const override { return 1555; }
  const std::vector<SDetailColumn>& GetColumns() const override;
  int CanEditCell(int row, int column) const override;

 protected:
  void LoadRecords(std::vector<CVXSocDbCardRec>& records) const override;
  CVXSocDbCardRec NewRecord() const override;
  std::vector<std::string> RowTexts(const CVXSocDbCardRec& card, int number) const override;
  void OpenEditor(int row, int column, SDetailEditor& editor) const override;
  void TakeEdit(int row, int column, const std::string& text, uint32_t value) override;
};
