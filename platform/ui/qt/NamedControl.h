// A dialog's control carries its number as its object name, so tests and
// the dialog's own lookups find it by that number.
#pragma once

#include <QString>

template <typename Control>
Control* Named(Control* control, int id) {
  control->setObjectName(QString::number(id));
  return control;
}
