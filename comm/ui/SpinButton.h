// The up-down arrows beside a number field: a small vertical bar whose
// steps write the number into its field, and which follows what is typed.
#pragma once

#include <QScrollBar>

class QLineEdit;

class CVxCommSpinButton : public QScrollBar {
 public:
  CVxCommSpinButton(QLineEdit* buddy, QWidget* parent);
  // The range, positioned at the field's current number.
  void SetRange(int lowest, int highest);

 private:
  QLineEdit* m_pBuddy;
};
