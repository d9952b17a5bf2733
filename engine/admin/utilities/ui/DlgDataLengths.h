// The "Data Lengths" dialog: the longest first and last names of players and
// the longest nickname, short name and city/school/location of teams, each
// a whole number from 0 to 50. OK checks every field and keeps the lengths
// for the caller; a field out of range is refused with its message and the
// dialog stays open on it. Edits 6072, 6073, 6071, 6070, 6069.
#pragma once

#include <QDialog>
#include <array>

class QLineEdit;

class CTavrixDlgDataLengths : public QDialog {
 public:
  explicit CTavrixDlgDataLengths(QWidget* parent = nullptr);

  int m_nPlayerFirstNameLength = 0;
  int m_nPlayerLastNameLength = 0;
  int m_nTeamNicknameLength = 0;
  int m_nShortTeamNameLength = 0;
  int m_nTeamLocationLength = 0;

  // Shows the members in the fields.
  void OnInitDialog();
  void OnOK();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The members in the order of the fields.
  std::array<int*, 5> Members();

  std::array<QLineEdit*, 5> m_edits{};
};
