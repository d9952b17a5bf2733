// "Add/Edit Tournament Name": the name (6014) of a new tournament (mode 0) or
// of the tournament being edited (mode 1). A tournament of the central
// service keeps its name: the field is disabled.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class QLineEdit;

class CTavrixDlgEditTournament : public QDialog {
 public:
  CTavrixDlgEditTournament(int mode, const std::string& name, uint32_t tournId, QWidget* parent = nullptr);

  // IDOK when the row was written; 3 without an open season or when the
  // write failed; IDCANCEL on Cancel.
  int DoModal();
  void accept() override;

  int m_nMode;
  std::string m_sName;
  uint32_t m_tournID;

 private:
  QLineEdit* m_pName;
};
