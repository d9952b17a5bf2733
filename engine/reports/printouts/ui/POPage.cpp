/*
 * Places, shows and hides a page for its tab group, and stops Enter and Escape from travelling up
 * to the dialog.
 */
#include "engine/reports/printouts/ui/POPage.h"

#include <QKeyEvent>

CTavrixPOPage::CTavrixPOPage(QWidget* parent) : QWidget(parent) {}

void CTavrixPOPage::SetRectangle(const Rect& rectangle) {
  setGeometry(rectangle.left, rectangle.top, rectangle.right - rectangle.left, rectangle.bottom - rectangle.top);
}

int CTavrixPOPage::VXShowWindow(int show) {
  // Read before the change; it is also 0 for a page whose parent is hidden.
  const int wasVisible = isVisible();
  setVisible(show != 0);
  if (show) raise();
  return wasVisible;
}

void CTavrixPOPage::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->accept();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}
