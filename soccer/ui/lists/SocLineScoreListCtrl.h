// The soccer line scores: the periods of the season's "NumberOfPeriods",
// named as soccer names them ("1", "2", "OT1", ...), and "Total". The
// play-by-play line score also marks the open period and, with the ball,
// the team that is active; focus given to it returns to the entry bar.
#pragma once

#include <string>

#include "engine/playbyplay/ui/lists/LineScoreListCtrl.h"

class CVXSocLineScoreListCtrl : public CTavrixLineScoreListCtrl {
 public:
  using CTavrixLineScoreListCtrl::CTavrixLineScoreListCtrl;

  // The regular periods and the overtime columns shown.
  int GetPeriodColumnCount() const override;
  std::string GetPeriodString(int period) const override;
  std::string GetTotalColumnText() const override { return "Total"; }
};

class CVXSocPbpLineScoreListCtrl : public CVXSocLineScoreListCtrl {
 public:
  // The active team is the home team at first.
  explicit CVXSocPbpLineScoreListCtrl(QWidget* parent = nullptr);

  // Not editable, totals summed; the argument is not used.
  void InitializeList(int unused);
  // The active team's row shows the ball (image 0), the other none (1).
  void SetActiveTeam(const TTmID& team) override;
  // Refills, sizes the team column to the wider abbreviation and marks the
  // active team again.
  void UpdateStatsList() override;
  const TTmID& GetActiveTeam() const { return m_activeTeam; }
  void SetRowImage(int row, int image) override;

 protected:
  void focusInEvent(QFocusEvent* event) override;

 private:
  // The team column as wide as the wider abbreviation, the active team marked.
  void ShowTeams();

  TTmID m_activeTeam;
};
