// A comm-event list of the port configuration: with no transaction to
// offer it does not open but says so.
#pragma once

#include <QComboBox>

class CVxCommEventCombo : public QComboBox {
 public:
  explicit CVxCommEventCombo(QWidget* parent) : QComboBox(parent) {}
  void showPopup() override;
};
