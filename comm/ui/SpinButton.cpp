/*
 * Keeps a scroll bar and a number field in step, each following the other.
 */
#include "comm/ui/SpinButton.h"

#include <QLineEdit>
#include <QSignalBlocker>

CVxCommSpinButton::CVxCommSpinButton(QLineEdit* buddy, QWidget* parent)
    : QScrollBar(Qt::Vertical, parent), m_pBuddy(buddy) {
  // Up raises the number, as an up-down control does.
  setInvertedAppearance(true);
  setInvertedControls(true);
  setPageStep(1);
  connect(this, &QScrollBar::valueChanged, this, [this](int value) {
    // Equal numbers are left alone, so "007" is not rewritten as "7".
    if (m_pBuddy->text().toInt() != value) m_pBuddy->setText(QString::number(value));
  });
  connect(buddy, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Blocked, since setValue clamps: 300 typed with a highest value of 255 would otherwise become
    // 255.
    const QSignalBlocker block(this);
    setValue(text.toInt());
  });
}

void CVxCommSpinButton::SetRange(int lowest, int highest) {
  const QSignalBlocker block(this);
  setRange(lowest, highest);
  setValue(m_pBuddy->text().toInt());
}
