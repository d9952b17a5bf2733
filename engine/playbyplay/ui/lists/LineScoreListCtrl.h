// The line score of the open game: the list control over the line-score
// logic (CTavrixLineScoreGrid). The sport derives it and gives the number of
// period columns and the caption of the total column. It keeps itself two
// rows high and, while highlighting, marks the open period's column.
#pragma once

#include <memory>
#include <string>

#include "engine/playbyplay/lists/LineScoreGrid.h"
#include "engine/playbyplay/mediator/LineScore.h"
#include "engine/ui/lists/ListCtrl.h"

class CTavrixLineScoreListCtrl : public CTavrixListCtrl, public ITavrixLineScore {
 public:
  // Reads the open game's record, which must be open.
  explicit CTavrixLineScoreListCtrl(QWidget* parent = nullptr);
  ~CTavrixLineScoreListCtrl() override;

  virtual int GetPeriodColumnCount() const = 0;
  virtual std::string GetTotalColumnText() const = 0;
  virtual std::string GetPeriodString(int period) const;

  CTavrixLineScoreGrid& GetLineScore() { return *m_pLogic; }
  void SetView(ITavrixEditableView* view) { m_pLogic->SetView(view); }
  void InitializeList(int editable, int sumScores);
  void SetHighlightCurrentPeriod(int highlight) { SetEnableColoring(highlight); }
  int GetHighlightCurrentPeriod() const { return GetEnableColoring(); }
  int IncrementStat(int n) override;
  int DecrementStat() override;

  // ITavrixLineScore.
  void RedrawBackground() override;
  // Selects the team's row in column 0.
  void SetActiveTeam(const TTmID& team) override;
  void UpdateStatsList() override;

  int SetItemColors(int row, int column, QColor& text, QColor& background) override;
  int IsEditable() override { return m_pLogic->IsEditable(GetSelectedRow(), GetSelectedColumn()); }
  int SetEditCell(const std::string& value) override;

 protected:
  void OnChar(char character) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  class CLogic;
  // Two rows, the header and the frame, with the scroll bar when the columns
  // do not fit.
  void KeepTwoRowsHigh();

  std::unique_ptr<CTavrixLineScoreGrid> m_pLogic;
};
