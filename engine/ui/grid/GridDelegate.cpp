/*
 * Paints grid cells one at a time, asking the grid for flags, colours, text and selection on each
 * call and keeping nothing but the pointer to it. paint settles whether the cell counts as
 * selected, lays down the background with its lines and row header, and then puts the text or
 * check box on top; the reverse order would wipe the text out. The selection comes from the grid
 * and not from the style option, because the view selects whole rows while the grid may mark a
 * single column.
 */
#include "engine/ui/grid/GridDelegate.h"

#include <QPainter>

#include "engine/ui/grid/QLGridListCtrl.h"
#include "platform/text/Text.h"

CGridDelegate::CGridDelegate(CQLGridListCtrl* grid) : QStyledItemDelegate(grid), m_pGrid(grid) {}

QSize CGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  // The three blanks match the inset in DrawSubItemText: one on the left, two on the right. Change
  // both together, or a fitted column will cut its texts.
  size.setWidth(size.width() + 3 * QFontMetrics(m_pGrid->font()).horizontalAdvance(' '));
  return size;
}

void CGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int row = index.row();
  const int column = index.column();
  // The selection stays shown while the grid has no focus.
  const bool selected = m_pGrid->IsCellSelected(row, column) != 0;
  painter->save();
  DrawSubItemBackground(*painter, row, column, option.rect, selected);
  DrawSubItemText(*painter, row, column, option.rect, selected);
  painter->restore();
}

// rect is a copy on purpose: the row header shrinks it, and the row marker is then placed within
// the smaller face.
void CGridDelegate::DrawSubItemBackground(QPainter& painter, int row, int column, QRect rect, bool selected) const {
  const uint32_t flags = m_pGrid->GetGridFlags();
  const QPalette& palette = m_pGrid->palette();
  painter.fillRect(rect, selected ? m_pGrid->GetSubItemSelBkColor(row, column) : m_pGrid->GetSubItemBkColor(row, column));
  // With both flags set no line is drawn; with only one of them, the last row or column still gets
  // its line, which closes the outer edge of the grid.
  const bool noLines = (flags & CQLGridListCtrl::kNoRowLines) && (flags & CQLGridListCtrl::kNoColumnLines);
  if (!noLines) {
    painter.setPen(m_pGrid->GetGridPen());
    const bool lastRow = row == m_pGrid->rowCount() - 1;
    const bool lastColumn = column == m_pGrid->columnCount() - 1;
    if (!(flags & CQLGridListCtrl::kNoRowLines) || lastRow) {
      painter.drawLine(rect.left() - 1, rect.bottom(), rect.right(), rect.bottom());
    }
    if (!(flags & CQLGridListCtrl::kNoColumnLines) || lastColumn) {
      painter.drawLine(rect.right(), rect.bottom(), rect.right(), rect.top() - 1);
    }
  }
  if (column != 0) return;
  if (flags & CQLGridListCtrl::kRowHeader) {
    // The light colour stays visible as a strip one pixel wide at the right and bottom, since the
    // face painted over it is one pixel smaller. It also covers the grid lines there.
    painter.fillRect(rect, palette.color(QPalette::Light));
    rect.adjust(0, 0, -1, -1);
    painter.fillRect(rect, palette.color(QPalette::Button));
    painter.setPen(palette.color(QPalette::Button));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
  }
  if ((flags & CQLGridListCtrl::kRowMarker) && row == m_pGrid->GetFocusedRow()) {
    const QColor color = (flags & CQLGridListCtrl::kRowHeader) ? palette.color(QPalette::ButtonText)
                         : selected                            ? m_pGrid->GetSubItemSelTextColor(row, column)
                                                               : m_pGrid->GetSubItemTextColor(row, column);
    DrawRowMarker(painter, rect, color);
  }
}

// A right-pointing triangle: columns one pixel shorter at both ends each step.
void CGridDelegate::DrawRowMarker(QPainter& painter, const QRect& rect, const QColor& color) const {
  const QRect inner = rect.adjusted(1, 1, -1, -1);
  const int h = inner.height();
  painter.setPen(color);
  // Example: a rect 20 high gives h = 18, so x starts 8 pixels left of the right edge and the
  // strokes of 9, 7, 5, 3 and 1 pixels start 4 to 8 pixels below the top. With h under 2 nothing
  // is drawn.
  int x = rect.right() + 1 - h / 4 - 5;
  for (int top = rect.top() + h / 4, length = h / 2; length > 0; ++x, ++top, length -= 2) {
    painter.drawLine(x, top, x, top + length - 1);
  }
}

void CGridDelegate::DrawCheckBox(QPainter& painter, const QRect& cell, bool ticked, const QColor& inside,
                                 const QColor& tick) {
  const QRect box(cell.left() + (cell.width() - 11) / 2, cell.top() + (cell.height() - 11) / 2, 11, 11);
  painter.fillRect(box, inside);
  painter.setPen(Qt::black);
  // A rectangle drawn with a one-pixel pen covers one pixel more than its size each way, so it is
  // shrunk to keep the frame on the 11 by 11 box.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  if (!ticked) return;
  painter.setPen(tick);
  // Seven strokes of three pixels: three stepping down, four stepping up.
  for (int i = 0; i < 7; ++i) {
    const int x = box.left() + 2 + i;
    // The strokes start 4, 5, 6, 5, 4, 3 and 2 pixels below the top of the box.
    const int top = i < 3 ? box.top() + 4 + i : box.top() + 6 - (i - 2);
    painter.drawLine(x, top, x, top + 2);
  }
}

void CGridDelegate::DrawSubItemText(QPainter& painter, int row, int column, const QRect& rect, bool selected) const {
  const uint32_t flags = m_pGrid->GetGridFlags();
  const bool header = column == 0 && (flags & CQLGridListCtrl::kRowHeader);
  const QColor color = header     ? m_pGrid->palette().color(QPalette::ButtonText)
                       : selected ? m_pGrid->GetSubItemSelTextColor(row, column)
                                  : m_pGrid->GetSubItemTextColor(row, column);
  std::string text;
  m_pGrid->GetCellText(row, column, text);
  if (flags & CQLGridListCtrl::kCheckBoxes) {
    const bool ticked = platform::EqualsNoCase(text, "TRUE");
    // Only the words TRUE and FALSE, in either case, become boxes; other texts in such a grid, the
    // empty one included, are drawn as text below.
    if (ticked || platform::EqualsNoCase(text, "FALSE")) {
      DrawCheckBox(painter, rect,
                   ticked, selected ? m_pGrid->GetSubItemSelBkColor(row, column) : m_pGrid->GetSubItemBkColor(row, column),
                   color);
      return;
    }
  }
  const QFontMetrics metrics(m_pGrid->font());
  const int space = metrics.horizontalAdvance(' ');
  const QRect textRect = rect.adjusted(space, 0, -2 * space, 0);
  if (textRect.width() <= 0) return;
  int alignment = Qt::AlignLeft;
  switch (m_pGrid->GetColumnJustification(column)) {
    case CQLGridListCtrl::kRight: alignment = Qt::AlignRight; break;
    case CQLGridListCtrl::kCenter: alignment = Qt::AlignHCenter; break;
    case CQLGridListCtrl::kLeft: break;
  }
  painter.setPen(color);
  painter.setFont(m_pGrid->font());
  painter.drawText(textRect, alignment | Qt::AlignVCenter | Qt::TextSingleLine,
                   metrics.elidedText(QString::fromStdString(text), Qt::ElideRight, textRect.width()));
}
