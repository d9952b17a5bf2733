// "Import As": which definition format a roster file is in. It lists the
// names of the choice sorted, preselects the one the choice names, and gives
// the chosen name's index among the names. It is the program's format
// chooser (Install).
#pragma once

#include <QDialog>

#include "engine/interchange/formats/FormatChooser.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class CTavrixDlgFFSelect : public QDialog {
 public:
  enum { IDD = 5059, IDC_IMPORTFF = 6260, IDC_CANCELFF = 6261, IDC_LIST_FF = 6259, IDC_NOTE = 6263,
         IDC_FORMAT_LABEL = 6264, IDC_FF_NAME = 6262 };

  explicit CTavrixDlgFFSelect(const STavrixFormatChoice& choice, QWidget* parent = nullptr);

  // Fills the list and selects the preselected name; with nothing to list
  // it says so and leaves "Import" disabled.
  void OnInitDialog();
  // The index among the names of the row taken; -1 until one is taken.
  int GetFFSelected() const { return m_nSelected; }

  // Makes this dialog the process's format chooser.
  static void Install();

 private:
  void OnSelchangeListFf();
  void OnImportff();

  platform::StringArray m_aNames;
  int m_nPreselected;
  int m_nSelected = -1;
  QPushButton* m_pImport;
  QPushButton* m_pCancel;
  QLabel* m_pName;
  QListWidget* m_pList;
};
