/*
 * Draws an item in two passes: the style paints it without text, then its text is drawn over that
 * in up to two pieces.
 */
#include "engine/ui/lists/TabStopDelegate.h"

#include <QApplication>
#include <QPainter>

void CTavrixTabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const {
  QStyleOptionViewItem item = option;
  initStyleOption(&item, index);
  const QStringList parts = item.text.split('\t');
  // Left in, the text would be drawn by the style as well, under the pieces.
  item.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
  const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
  painter->save();
  painter->setPen(
      item.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
  const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  painter->drawText(text, flags, parts.value(0));
  // With a tab stop of 60, "A\tB\tC" gives "A" at the start and "B C" 60 pixels further right.
  if (parts.size() > 1) painter->drawText(text.adjusted(m_nTabStop, 0, 0, 0), flags, parts.mid(1).join(' '));
  painter->restore();
}
