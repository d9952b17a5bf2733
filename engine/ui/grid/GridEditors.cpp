/*
 * Ends the in-place editors along one path: whatever closes an editor moves the focus to the grid,
 * and the editor's focus-out handler then collects the value and calls End, which reports it.
 * Because the focus loss does the reporting, a cancel must be noted before the focus moves. The
 * combo box and the date edit also hold back while their own drop-down is open, and pass the focus
 * on only after it has closed.
 */
#include "engine/ui/grid/GridEditors.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QTimer>

bool CGridEditor::HandleEndKey(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    m_bCancelled = true;
  } else if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    return false;
  }
  GiveFocusToGrid();
  return true;
}

void CGridEditor::End(QWidget* self, const char* text, const SSubItemEditEnd& end) {
  if (m_bEnded) return;
  // Set before hide(), which can itself take the focus away and so lead back into End. Deletion is
  // deferred because the editor is still inside its own event handler.
  m_bEnded = true;
  self->hide();
  self->deleteLater();
  m_pGrid->OnEditorEnded(m_nRow, m_nColumn, m_bCancelled ? nullptr : text, end);
}

CEditIPE::CEditIPE(CQLGridListCtrl* grid, int row, int column) : CTextIPE(grid, row, column) {
  setTextMargins(3, 0, 3, 0);
}

CSpinnerIPE::CSpinnerIPE(CQLGridListCtrl* grid, int row, int column) : CTextIPE(grid, row, column) {
  setGroupSeparatorShown(false);
}

CComboBoxIPE::CComboBoxIPE(CQLGridListCtrl* grid, int row, int column)
    : QComboBox(grid->viewport()), CGridEditor(grid, row, column) {}

void CComboBoxIPE::showPopup() {
  // Set before the base call, so that a focus loss while the list opens does not end the edit.
  m_bListOpen = true;
  QComboBox::showPopup();
}

void CComboBoxIPE::hidePopup() {
  m_bListOpen = false;
  QComboBox::hidePopup();
  // Queued: the list sets the chosen index after it closes.
  QTimer::singleShot(0, this, [this] { GiveFocusToGrid(); });
}

void CComboBoxIPE::keyPressEvent(QKeyEvent* event) {
  if (!HandleEndKey(event)) QComboBox::keyPressEvent(event);
}

void CComboBoxIPE::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (!EndsEdit(event) || m_bListOpen) return;
  SSubItemEditEnd end;
  end.m_nIndex = currentIndex();
  const std::string value = currentText().toStdString();
  End(this, value.c_str(), end);
}

CDateTimeIPE::CDateTimeIPE(CQLGridListCtrl* grid, int row, int column)
    : QDateTimeEdit(grid->viewport()), CGridEditor(grid, row, column) {
  // Must come before calendarWidget() is used: that returns null while the calendar popup is off.
  setCalendarPopup(true);
  setFrame(false);
  calendarWidget()->window()->installEventFilter(this);
}

void CDateTimeIPE::keyPressEvent(QKeyEvent* event) {
  if (!HandleEndKey(event)) QDateTimeEdit::keyPressEvent(event);
}

bool CDateTimeIPE::eventFilter(QObject* watched, QEvent* event) {
  // The calendar closed: the edit ends once the choice is taken.
  if (event->type() == QEvent::Hide && watched == calendarWidget()->window()) {
    QTimer::singleShot(0, this, [this] {
      // The editor takes the focus first, so that handing it to the grid causes the focus loss
      // that ends the edit.
      setFocus(Qt::OtherFocusReason);
      GiveFocusToGrid();
    });
  }
  return QDateTimeEdit::eventFilter(watched, event);
}

void CDateTimeIPE::focusOutEvent(QFocusEvent* event) {
  QDateTimeEdit::focusOutEvent(event);
  if (!EndsEdit(event) || calendarWidget()->window()->isVisible()) return;
  SSubItemEditEnd end;
  end.m_date = dateTime();
  const std::string value = text().toStdString();
  End(this, value.c_str(), end);
}

CButtonIPE::CButtonIPE(CQLGridListCtrl* grid, int row, int column, const QString& caption)
    : QPushButton(caption, grid->viewport()), CGridEditor(grid, row, column) {
  connect(this, &QPushButton::clicked, this, [this] { GiveFocusToGrid(); });
}

void CButtonIPE::keyPressEvent(QKeyEvent* event) {
  if (!HandleEndKey(event)) QPushButton::keyPressEvent(event);
}

void CButtonIPE::focusOutEvent(QFocusEvent* event) {
  QPushButton::focusOutEvent(event);
  // A button has no text to report: a click and Escape both reach the grid as null text.
  if (EndsEdit(event)) End(this, nullptr);
}
