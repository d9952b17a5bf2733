/*
 * Paints a whole line itself in a fixed order: background, red frame, text and last the focus
 * frame, so that no step covers a later one. The frame depends solely on the text's final "+".
 */
#include "engine/ui/lists/LBCompetitionDelegate.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int kTextIndent = 2;  // keeps the text clear of the frame

}  // namespace

void CTavrixLBCompetitionDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
  QString text = index.data(Qt::DisplayRole).toString();
  const bool marked = text.endsWith('+');
  if (marked) text.chop(1);
  const bool selected = option.state & QStyle::State_Selected;

  // The view uses the same painter for its other items, so the pen and font must be put back.
  painter->save();
  painter->fillRect(option.rect, selected ? option.palette.highlight() : QBrush(Qt::white));
  if (marked) {
    painter->setPen(QColor(255, 0, 0));
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
  }
  painter->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
  painter->setFont(option.font);
  painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                    text);
  painter->restore();

  if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_Active)) {
    QStyleOptionFocusRect focus;
    // Copies just the common part, such as rectangle, state and palette.
    focus.QStyleOption::operator=(option);
    focus.backgroundColor = selected ? option.palette.highlight().color() : QColor(Qt::white);
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
  }
}
