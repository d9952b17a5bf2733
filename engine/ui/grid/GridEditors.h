// The in-place editors a grid opens over one cell. Each ends exactly once,
// when it loses the focus (Return, Escape, a choice in a drop-down or a
// button click give the focus back to the grid), reports to the grid alone
// and then deletes itself.
#pragma once

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <string>

#include "engine/ui/grid/QLGridListCtrl.h"

class CGridEditor {
 public:
  CGridEditor(CQLGridListCtrl* grid, int row, int column) : m_pGrid(grid), m_nRow(row), m_nColumn(column) {}
  virtual ~CGridEditor() = default;

 protected:
  // Return and Escape (which cancels) give the focus to the grid; true when
  // the key was one of them.
  bool HandleEndKey(QKeyEvent* event);
  void GiveFocusToGrid() const { m_pGrid->setFocus(Qt::OtherFocusReason); }
  // Reports the end once and deletes the editor.
  void End(QWidget* self, const char* text, const SSubItemEditEnd& end = {});
  // A focus loss to the editor's own drop-down (list or calendar) is no end.
  static bool EndsEdit(const QFocusEvent* event) { return event->reason() != Qt::PopupFocusReason; }

 private:
  CQLGridListCtrl* m_pGrid;
  int m_nRow;
  int m_nColumn;
  bool m_bCancelled = false;
  bool m_bEnded = false;
};

// An editor that ends with its own text: the edit, and the edit with spin
// buttons.
template <typename Widget>
class CTextIPE : public Widget, public CGridEditor {
 public:
  CTextIPE(CQLGridListCtrl* grid, int row, int column) : Widget(grid->viewport()), CGridEditor(grid, row, column) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (!HandleEndKey(event)) Widget::keyPressEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    Widget::focusOutEvent(event);
    if (!EndsEdit(event)) return;
    const std::string value = this->text().toStdString();
    End(this, value.c_str());
  }
};

class CEditIPE : public CTextIPE<QLineEdit> {
 public:
  CEditIPE(CQLGridListCtrl* grid, int row, int column);
};

class CSpinnerIPE : public CTextIPE<QSpinBox> {
 public:
  CSpinnerIPE(CQLGridListCtrl* grid, int row, int column);
};

class CComboBoxIPE : public QComboBox, public CGridEditor {
 public:
  CComboBoxIPE(CQLGridListCtrl* grid, int row, int column);
  void showPopup() override;
  // Closing the list gives the focus to the grid once the choice is made.
  void hidePopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  bool m_bListOpen = false;
};

class CDateTimeIPE : public QDateTimeEdit, public CGridEditor {
 public:
  CDateTimeIPE(CQLGridListCtrl* grid, int row, int column);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class CButtonIPE : public QPushButton, public CGridEditor {
 public:
  CButtonIPE(CQLGridListCtrl* grid, int row, int column, const QString& caption);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};
