/*
 * Draws a coloured frame over a line edit, swapping it with the edit's own frame.
 */
#include "engine/ui/dialogs/BorderEditCtrl.h"

#include <QPainter>

CTavrixBorderEditCtrl::CTavrixBorderEditCtrl(QWidget* parent) : QLineEdit(parent) {}

void CTavrixBorderEditCtrl::SetPrimaryBorderColor(uint8_t red, uint8_t green, uint8_t blue) {
  m_crPrimary = QColor(red, green, blue);
}

void CTavrixBorderEditCtrl::SetSecondaryBorderColor(uint8_t red, uint8_t green, uint8_t blue) {
  m_crSecondary = QColor(red, green, blue);
}

void CTavrixBorderEditCtrl::ShowBorder(int show, int primary) {
  // Compared as truth values, so 1 and 2 count as the same state.
  if ((show != 0) == (m_bBorderShown != 0) && (primary != 0) == (m_bPrimary != 0)) return;
  m_bBorderShown = show != 0;
  m_bPrimary = primary != 0;
  setFrame(!m_bBorderShown);
  repaint();
}

void CTavrixBorderEditCtrl::paintEvent(QPaintEvent* event) {
  // The edit paints first, or it would cover the frame.
  QLineEdit::paintEvent(event);
  if (!m_bBorderShown) return;
  QPainter painter(this);
  painter.setPen(m_bPrimary ? m_crPrimary : m_crSecondary);
  // A one-pixel pen draws one pixel beyond the rectangle's size, hence the -1.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
