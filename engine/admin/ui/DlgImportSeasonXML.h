// "Import Season Stats Files": the season-to-date XML files of a game's home
// and guest teams imported into a chosen season through the application.
// The files' names are kept per season; imported files get ".bak" appended.
// Choosing a season opens it; the open game's seasons come back when the
// dialog goes. Controls carry their numbers as object names.
#pragma once

#include <QDialog>
#include <string>

#include "engine/ui/dialogs/DialogHeader.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

class CTavrixDlgImportSeasonXML : public QDialog {
 public:
  static constexpr int IDD = 5158;
  static constexpr int kSeasons = 6758;
  static constexpr int kHomeFile = 6762;
  static constexpr int kGuestFile = 6763;
  static constexpr int kBrowseHome = 6766;
  static constexpr int kBrowseGuest = 6767;
  static constexpr int kDefaultGame = 6775;
  static constexpr int kTournamentGame = 6776;

  explicit CTavrixDlgImportSeasonXML(QWidget* parent = nullptr);
  ~CTavrixDlgImportSeasonXML() override;

  int DoModal();

 private:
  void OnSelchangeSeason();
  void OnBrowse(QLineEdit* edit);
  void OnOK();

  std::string m_strSeason;
  CQLDialogHeader m_banner;
  CQLDialogHeader::ImageList m_images;
  QComboBox* m_pSeasons;
  QLineEdit* m_pHome;
  QLineEdit* m_pGuest;
  QRadioButton* m_pDefaultGame;
  QRadioButton* m_pTournamentGame;
};
