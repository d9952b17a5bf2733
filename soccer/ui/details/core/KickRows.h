// The rows of the shootout grid: the open game's penalty kicks in order.
#pragma once

#include "soccer/sport/tables/SocDBShootoutRec.h"
#include "soccer/ui/details/core/DetailTable.h"

class CVXSocKickRows : public CVXSocDetailTable<CVXSocDBShootoutRec> {
 public:
  enum EColumn { kTeam, kPlayer, kResult };
  enum : int32_t { RESULT_NO_SHOT = 3 };

  using CVXSocDetailTable::CVXSocDetailTable;

  // The open season has the SHOOTOUT table (older seasons lack it).
  static int HasShootoutTable();

  uint32_t GetOptions() const override { return 1552; }
  const std::vector<SDetailColumn>& GetColumns() const override;
  int CanEditCell(int row, int column) const override;

 protected:
  void LoadRecords(std::vector<CVXSocDBShootoutRec>& records) const override;
  CVXSocDBShootoutRec NewRecord() const override { return {}; }
  int IsStored(const CVXSocDBShootoutRec& kick) const override { return kick.m_nOrd > 0; }
  // A new kick is stored with the next order only with a kicker; a stored
  // kick is rewritten, with or without a kicker, and never deleted here.
  void SaveRecord(CVXSocDBShootoutRec& kick) const override;
  std::vector<std::string> RowTexts(const CVXSocDBShootoutRec& kick, int number) const override;
  void OpenEditor(int row, int column, SDetailEditor& editor) const override;
  void TakeEdit(int row, int column, const std::string& text, uint32_t value) override;
};
