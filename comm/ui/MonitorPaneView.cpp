/*
 * Paints one string as a grid of equally wide characters: row r starts at character r * Columns(),
 * so no line layout is stored. SetText and Append change the string and then call
 * UpdateScrollRange, which counts the rows, sets the scroll bar and asks for a repaint. paintEvent
 * takes the bar's value as the first row to draw.
 */
#include "comm/ui/MonitorPaneView.h"

#include <QFontDatabase>
#include <QPainter>
#include <QScrollBar>

CVxCommMonitorPaneView::CVxCommMonitorPaneView(QWidget* parent) : QAbstractScrollArea(parent) {
  // The terminal's face where installed, else the system's fixed-pitch font.
  QFont font("Terminal");
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  if (!QFontInfo(font).fixedPitch()) font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  setFont(font);
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
}

int CVxCommMonitorPaneView::Columns() const {
  // Two pixels stay free on each side, the left ones matching the x of 2 in paintEvent. The result
  // is at least 1 because UpdateScrollRange divides by it.
  return std::max(1, (viewport()->width() - 4) / std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('M'))));
}

void CVxCommMonitorPaneView::SetText(const QString& text) {
  m_text = text;
  UpdateScrollRange(true);
}

void CVxCommMonitorPaneView::Append(qsizetype dropped, const QString& text) {
  m_text.remove(0, dropped);
  m_text += text;
  UpdateScrollRange(true);
}

void CVxCommMonitorPaneView::UpdateScrollRange(bool toEnd) {
  const int columns = Columns();
  // Rounded up, so a part-filled row counts: 161 characters in 80 columns give 240 / 80 = 3 rows.
  const int rows = (static_cast<int>(m_text.size()) + columns - 1) / columns;
  const int visible = std::max(1, viewport()->height() / std::max(1, fontMetrics().lineSpacing()));
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, std::max(0, rows - visible));
  bar->setPageStep(visible);
  if (toEnd) bar->setValue(bar->maximum());
  viewport()->update();
}

void CVxCommMonitorPaneView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setFont(font());
  const int columns = Columns();
  const int line = std::max(1, fontMetrics().lineSpacing());
  const int first = verticalScrollBar()->value();
  // One row more than fits, so that a row cut off by the lower edge is drawn too.
  const int rows = viewport()->height() / line + 1;
  for (int row = 0; row < rows; ++row) {
    const qsizetype at = static_cast<qsizetype>(first + row) * columns;
    if (at >= m_text.size()) break;
    painter.drawText(2, row * line + fontMetrics().ascent(), m_text.mid(at, columns));
  }
}

void CVxCommMonitorPaneView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRange(false);
}

// Focus into a pane shows its end.
void CVxCommMonitorPaneView::focusInEvent(QFocusEvent* event) {
  QAbstractScrollArea::focusInEvent(event);
  UpdateScrollRange(true);
}
