/*
 * Paints flat column headings and reports clicks through a callback of its own. A left press puts
 * the column in m_pressed, which paintSection reads to choose the colours; the release empties the
 * set and reports what was in it. Both handlers still pass the event on to QHeaderView. A heading
 * too wide for its column is shortened with an ellipsis, and its tool tip is built from the full
 * text.
 */
#include "engine/ui/grid/FlatHdrCtrl.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <utility>

CFlatHdrCtrl::CFlatHdrCtrl(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // The heading reports its own clicks; it is no push button.
  setSectionsClickable(false);
  setHighlightSections(false);
  setMouseTracking(true);
  m_crText = palette().color(QPalette::ButtonText);
  m_crBackground = palette().color(QPalette::Button);
  m_crPressedText = palette().color(QPalette::HighlightedText);
}

void CFlatHdrCtrl::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  const bool pressed = m_pressed.count(logicalIndex) > 0;
  painter->save();
  painter->fillRect(rect, pressed ? m_crPressedBackground : m_crBackground);
  const QRect text = rect.adjusted(3, 1, -3, -1).normalized();
  // In a section 2 pixels wide the margins of 3 cross over, and the normalized rectangle starts
  // left of the section; no text is drawn then.
  if (!text.isEmpty() && text.left() >= rect.left()) {
    const QString heading = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    const int format = model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole).toInt();
    // Left is the fallback, also when the model gives no alignment; centred wins over right as it
    // is tested last.
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (format & Qt::AlignRight) horizontal = Qt::AlignRight;
    if (format & Qt::AlignHCenter) horizontal = Qt::AlignHCenter;
    painter->setPen(pressed ? m_crPressedText : m_crText);
    painter->drawText(text, int(horizontal | Qt::AlignVCenter) | Qt::TextSingleLine,
                      fontMetrics().elidedText(heading, Qt::ElideRight, text.width()));
  }
  painter->restore();
}

void CFlatHdrCtrl::mousePressEvent(QMouseEvent* event) {
  const int column = logicalIndexAt(event->position().toPoint());
  // The column is -1 where there is no section.
  if (event->button() == Qt::LeftButton && column >= 0) {
    m_pressed.insert(column);
    updateSection(column);
  }
  QHeaderView::mousePressEvent(event);
}

void CFlatHdrCtrl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    // Emptied before the loop, so the sections repaint unpressed and a callback that leads back
    // here finds nothing to report twice. The pressed column is reported, wherever the pointer is
    // at release.
    const std::set<int> pressed = std::exchange(m_pressed, {});
    for (int column : pressed) {
      updateSection(column);
      if (m_onColumnClick) m_onColumnClick(column);
    }
  }
  QHeaderView::mouseReleaseEvent(event);
}

QString CFlatHdrCtrl::TipText(int column) const {
  if (column < 0 || column >= count()) return {};
  const QString heading = model()->headerData(column, orientation(), Qt::DisplayRole).toString();
  // A heading that fits exactly gets no tip.
  if (fontMetrics().horizontalAdvance(heading) <= sectionSize(column)) return {};
  return TipOf(heading);
}

bool CFlatHdrCtrl::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QHeaderView::viewportEvent(event);
  auto* help = static_cast<QHelpEvent*>(event);
  const QString tip = TipText(logicalIndexAt(help->pos()));
  if (tip.isEmpty()) {
    QToolTip::hideText();
    event->ignore();
  } else {
    QToolTip::showText(help->globalPos(), tip, this);
  }
  // Handled either way, so the base class doesn't show a tip of its own.
  return true;
}
