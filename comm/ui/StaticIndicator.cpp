/*
 * Fills the whole widget with one colour chosen by the status's sign; SetStatus requests the
 * repaint and paintEvent does it.
 */
#include "comm/ui/StaticIndicator.h"

#include <QPainter>

void CVxCommStaticIndicator::SetStatus(int status) {
  m_nStatus = status;
  update();
}

QColor CVxCommStaticIndicator::StatusColor(int status) {
  if (status < 0) return QColor(255, 224, 32);
  return status == 0 ? QColor(255, 0, 0) : QColor(0, 255, 0);
}

void CVxCommStaticIndicator::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), StatusColor(m_nStatus));
}
