// The "Tournaments " page of System Preferences: a season (6011), its
// tournaments sorted by name (6003), and Add (6005), Edit (6006) and Delete
// (6007). Each time the page is shown the seasons are listed again without a
// selection and the tournament list is empty until a season is chosen.
#pragma once

#include <QWidget>
#include <cstdint>

class QComboBox;
class QListWidget;
class QPushButton;

class CTavrixDlgTournaments : public QWidget {
 public:
  static constexpr char kCaption[] = "Tournaments ";

  explicit CTavrixDlgTournaments(QWidget* parent = nullptr);
  // The open game's season is the open database again.
  ~CTavrixDlgTournaments() override;

  void ListTournaments();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillSeasons();
  void OnSelchangeSeason();
  void EnableTournamentButtons(bool add, bool change);
  void RunNameDialog(int mode);
  void OnButtonDelete();

  QComboBox* m_pSeasons;
  QListWidget* m_pList;
  QPushButton* m_pAdd;
  QPushButton* m_pEdit;
  QPushButton* m_pDelete;
};
