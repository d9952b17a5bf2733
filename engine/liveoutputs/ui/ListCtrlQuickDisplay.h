// The Quick Display grid on the in-house grid: a row-number column and five
// item cells per row, alternating row colours; a click sends the cell's item,
// the right button opens the cell's menu, and the keys run the cell commands.
// Thin over CTavrixQuickDisplayGridCtrl.
#pragma once

#include "engine/liveoutputs/QuickDisplayGridCtrl.h"
#include "engine/ui/grid/QLGridListCtrl.h"

class CTavrixListCtrlQuickDisplay : public CQLGridListCtrl,
                                    public ITavrixQuickDisplayGridView,
                                    public ITavrixQdItemEditor {
 public:
  static constexpr int kRowNumberWidth = 30;
  static constexpr int kCellWidth = 113;

  // Builds the columns; the logic reads the configuration and fills the rows.
  explicit CTavrixListCtrlQuickDisplay(QWidget* parent = nullptr);
  CTavrixQuickDisplayGridCtrl& GetCtrl() { return m_ctrl; }

  // ITavrixQuickDisplayGridView
  void ResetRows(int rows) override;
  void SetCellText(int row, int column, const std::string& text) override;
  // ITavrixQdItemEditor: the item configuration dialog.
  bool EditNewItem(CTavrixQuickDisplayItem& item) override;
  bool EditItem(CTavrixQuickDisplayItem& item) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The row and column under a point; -1 where there is none.
  std::pair<int, int> CellAt(const QPoint& point) const;

  CTavrixQuickDisplayGridCtrl m_ctrl{*this, *this};
};
