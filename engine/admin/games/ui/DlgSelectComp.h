// The Open Game dialog: a season, one of its games in date order, and OK,
// which opens the chosen game before the dialog closes. A thin window over
// CTavrixSelectComp; every control carries its number as its object name.
#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>

#include "engine/ui/dialogs/DialogHeader.h"
#include "engine/admin/games/SelectComp.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class CTavrixDlgSelectComp : public QDialog {
 public:
  static constexpr int IDD = 5002;
  static constexpr int kSeasonCombo = 6004;
  static constexpr int kPromptLabel = 6105;
  static constexpr int kGameCombo = 6002;
  static constexpr int kAscending = 6382;
  static constexpr int kDescending = 6383;
  static constexpr int kBannerHeight = 70;

  explicit CTavrixDlgSelectComp(QWidget* parent = nullptr);

  // The result is IDOK when the chosen game was opened, else 0.
  void accept() override;
  void reject() override;

 private:
  void OnSelchangeSeason();
  void OnSelchangeGame();
  void OnSortChange(int order, bool force);
  // The games of the open season in the order in force, none selected.
  void FillGames();

  CTavrixSelectComp m_select;
  CQLDialogHeader m_banner;
  CQLDialogHeader::ImageList m_images;
  QComboBox* m_pSeasons;
  QLabel* m_pPrompt;
  QComboBox* m_pGames;
  QRadioButton* m_pAscending;
  QRadioButton* m_pDescending;
  QPushButton* m_pOk;
};
