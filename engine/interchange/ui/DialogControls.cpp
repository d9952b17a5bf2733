/*
 * Makes the push buttons and text labels of the dialogs as children of the given parent, so Qt
 * deletes them with it.
 */
#include "engine/interchange/ui/DialogControls.h"

#include <QLabel>
#include <QPushButton>

QPushButton* NamedButton(QWidget* parent, const char* text, const QRect& place) {
  auto* button = new QPushButton(text, parent);
  // "&Change Import\nDirectory..." gives the name "Change Import Directory...".
  button->setObjectName(QString(text).remove('&').replace('\n', ' '));
  button->setAutoDefault(false);
  button->setGeometry(place);
  return button;
}

QLabel* NamedText(QWidget* parent, const char* name, const QString& text, const QRect& place, Qt::Alignment align) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(align | Qt::AlignTop);
  label->setGeometry(place);
  return label;
}
