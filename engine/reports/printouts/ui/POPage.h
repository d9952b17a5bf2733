// One page of the print-outs dialog's tab group: its share of a report
// collection, shown from and saved into the settings store under the
// collection's name ("" resets it on showing, and is the working set on
// saving). Enter and Escape inside a page neither run nor close the dialog.
#pragma once

#include <QWidget>
#include <string>

#include "engine/foundation/tree/Window.h"

// The control with its id as object name, as tests and the dialogs find it.
template <class Control>
Control* NamedControl(Control* control, int id) {
  control->setObjectName(QString::number(id));
  return control;
}

class CTavrixPOPage : public QWidget, public ITavrixWindow {
 public:
  explicit CTavrixPOPage(QWidget* parent = nullptr);

  virtual void ShowCollection(const std::string& name) = 0;
  virtual void SaveCollection(const std::string& name) = 0;

  void SetRectangle(const Rect& rectangle) override;
  // 0 hides, anything else shows; the previous visibility.
  int VXShowWindow(int show) override;
  void SetFocus() override { setFocus(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
