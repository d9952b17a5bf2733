// Draws the lines of the competition list box: black on white, a line whose
// text ends in "+" without the "+" and in a one-pixel red frame, the
// selected line in the highlight colours, a focus frame on the current line
// while the list has the focus.
#pragma once

#include <QStyledItemDelegate>

class CTavrixLBCompetitionDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
