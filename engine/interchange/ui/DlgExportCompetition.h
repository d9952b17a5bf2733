// "Export Competition": the user picks a season, a team and one of its
// competitions, a format and a folder, and exports the game to a file named
// from the sport, the date, the team and the competition id
// (CTavrixExportCompetition does the work).
#pragma once

#include <QDialog>
#include <string>

#include "engine/foundation/types/TmID.h"
#include "engine/interchange/competition/ExportCompetition.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CTavrixLBCompetition;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;

class CTavrixDlgExportCompetition : public QDialog {
 public:
  enum {
    IDD = 5037, IDC_COMBO_EXP_SEASON = 6184, IDC_COMBO_EXP_TEAMS = 6185, IDC_LIST_EXP_COMPETITIONS = 6186,
    IDC_RADIO_EXP_ALL = 6187, IDC_BUTTON_EXPORT = 6194, IDC_BUTTON_EXP_PATH = 6195, IDC_STATIC_EXP_PATH = 6196,
    IDC_COMBO_EXPORT = 6265
  };

  // The frame passes no season and team 0; the welcome page its own.
  CTavrixDlgExportCompetition(QWidget* parent, const std::string& season, const TTmID& team);

  // Fills the lists and selects the season, the team and the latest game.
  void OnInitDialog();
  int DoModal();

 private:
  void OnSelchangeComboExpSeason();
  void OnSelchangeComboExpTeams();
  void OnSelchangeListExpCompetitions();
  void OnButtonExport();
  void OnButtonExpPath();
  void OnRadioFilter(int filter);
  void ShowTeamsToList();
  void ShowCompetitionsToList(uint32_t team);
  void SelectDesiredCompetitions();
  void BuildFileName();
  uint32_t SelectedCompetition() const;

  CTavrixExportCompetition m_export;
  std::string m_sSeasonName;
  TTmID m_tmTeam;
  TTmID m_tmStartTeam;
  int m_nFilter = CTavrixExportCompetition::kNone;
  int m_bApplyingFilter = 0;

  CQLDialogHeader m_banner;
  CQLDialogHeader::ImageList m_images;
  QComboBox* m_pSeasons;
  QComboBox* m_pTeams;
  CTavrixLBCompetition* m_pComps;
  QComboBox* m_pFormats;
  QPushButton* m_pExport;
  QLabel* m_pPath;
  QButtonGroup* m_pFilters;
};
