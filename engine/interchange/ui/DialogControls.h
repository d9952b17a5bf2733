// Controls of the interchange dialogs, placed by geometry and named for tests:
// a control with a text is named by it, without "&" and line breaks.
#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// A push button that is not a default button unless made one.
QPushButton* NamedButton(QWidget* parent, const char* text, const QRect& place);
// A text aligned at the top as asked.
QLabel* NamedText(QWidget* parent, const char* name, const QString& text, const QRect& place, Qt::Alignment align);
