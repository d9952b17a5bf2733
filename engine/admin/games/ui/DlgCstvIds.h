// "Configure CSTV IDs": the CSTV codes of one season's teams and games, typed
// into two lists that write each code as it is left. A thin window over
// CTavrixCstvIds; every control carries its number as its object name. Only
// "&Done" closes it: Enter, Escape and the close box do nothing.
#pragma once

#include <QDialog>

#include "engine/admin/games/CstvIds.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CTavrixButtonST;
class CTavrixListControlCstvCompIds;
class CTavrixListControlCstvTeamIds;
class QComboBox;
class QRadioButton;

class CTavrixDlgCstvIds : public QDialog {
 public:
  static constexpr int IDD = 5126;
  static constexpr int kSeasonCombo = 6577;
  static constexpr int kTeamGrid = 6574;
  static constexpr int kCompetitionGrid = 6575;
  static constexpr int kAllCompetitions = 6578;
  static constexpr int kWebcastOnly = 6579;
  static constexpr int kDone = 6576;

  explicit CTavrixDlgCstvIds(QWidget* parent = nullptr);

  // IDOK, given by "&Done".
  int DoModal();
  void accept() override {}
  void reject() override {}

 private:
  void OnSelchangeSeason();
  void ShowCompetitions(int filter);

  CTavrixCstvIds m_codes;
  CQLDialogHeader m_banner;
  CQLDialogHeader::ImageList m_images;
  QComboBox* m_pSeasons;
  CTavrixListControlCstvTeamIds* m_pTeams;
  CTavrixListControlCstvCompIds* m_pCompetitions;
  QRadioButton* m_pAll;
  QRadioButton* m_pWebcast;
  CTavrixButtonST* m_pDone;
};
