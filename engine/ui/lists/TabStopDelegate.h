// Draws a list line's text up to its first tab at the start and the rest at
// a tab stop, as a list box with tab stops shows it.
#pragma once

#include <QStyledItemDelegate>

class CTavrixTabStopDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void SetTabStop(int pixels) { m_nTabStop = pixels; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  int m_nTabStop = 0;
};
