// Draws the cells of a grid: background with the cell's colours, grid lines
// as the grid's flags allow, the row-header face and row marker of column 0,
// and the text (or a check box) with the column's justification.
#pragma once

#include <QStyledItemDelegate>

class CQLGridListCtrl;

class CGridDelegate : public QStyledItemDelegate {
 public:
  explicit CGridDelegate(CQLGridListCtrl* grid);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // Room for the text and the blanks the text is drawn inset by, so a column
  // fitted to its contents shows its texts whole.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  void DrawSubItemBackground(QPainter& painter, int row, int column, QRect rect, bool selected) const;
  void DrawSubItemText(QPainter& painter, int row, int column, const QRect& rect, bool selected) const;
  void DrawRowMarker(QPainter& painter, const QRect& rect, const QColor& color) const;
  static void DrawCheckBox(QPainter& painter, const QRect& cell, bool ticked, const QColor& inside,
                           const QColor& tick);

  CQLGridListCtrl* m_pGrid;
};
