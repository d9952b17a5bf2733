// The "Career Reports" dialog: a season among the included ones, a team of
// it, the team's active players with the other seasons they are linked to,
// and the buttons that set up the included seasons, update the season's
// career rows (automatically or by hand) and show the career reports. A thin
// window over CTavrixCareerReports; only "Close" ends it.
#pragma once

#include <QDialog>

#include "engine/admin/careers/CareerReports.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CQLGridListCtrl;
class CTavrixButtonST;
class QComboBox;

class CTavrixDlgCareer : public QDialog {
 public:
  static constexpr int IDD = 5132;
  static constexpr int kSeasonCombo = 6591;
  static constexpr int kTeamCombo = 6592;
  static constexpr int kSeasonSetup = 6593;
  static constexpr int kReconcileTeams = 6594;
  static constexpr int kPlayerGrid = 6595;
  static constexpr int kClose = 6596;
  static constexpr int kReconcilePlayers = 6597;
  static constexpr int kManual = 6598;
  static constexpr int kAutomatic = 6599;
  static constexpr int kPrint = 6600;

  explicit CTavrixDlgCareer(QWidget* parent = nullptr);
  ~CTavrixDlgCareer() override;

  void OnSelchangeSeason();
  void OnSelchangeTeam();
  void OnBtnSeasonSetup();
  void OnBtnStatsManual();
  void OnBtnStatsAuto();
  void OnBtnPrint();
  void OnBtnClose();

  // Enter, Escape and the close box leave the dialog open.
  void accept() override {}
  void reject() override {}

 private:
  void InitializePlayerList();
  void PopulateSeasonList(int selectLastOpen);
  void ShowPlayersToList();
  void EnableControls();
  void ClearGrid();
  bool HasTeam() const;

  CTavrixCareerReports m_reports;
  QComboBox* m_pSeasons;
  QComboBox* m_pTeams;
  CQLGridListCtrl* m_pPlayers;
  CTavrixButtonST* m_pSetup;
  CTavrixButtonST* m_pClose;
  CTavrixButtonST* m_pManual;
  CTavrixButtonST* m_pAutomatic;
  CTavrixButtonST* m_pPrint;
  CQLDialogHeader::ImageList m_images;
  CQLDialogHeader m_banner;
};
