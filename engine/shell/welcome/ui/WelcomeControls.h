// The welcome page's controls, laid out in dialog units on a grey sheet the
// page scrolls: season and team, roster, schedule, the Ventora profile and
// password, the common tasks, and the animation, picture and message centre
// sharing the top right corner. Every control's object name is its id.
#pragma once

#include <QWidget>

class CTavrixButtonST;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class CTavrixLBCompetition;
class CTavrixListCtrlMessageCenter;

class CTavrixWelcomeControls : public QWidget {
 public:
  // The sheet's size in dialog units.
  static constexpr int kWidthUnits = 651;
  static constexpr int kHeightUnits = 324;

  explicit CTavrixWelcomeControls(QWidget* parent = nullptr);

  // The bold labels' font (Arial, 14 pixels, bold).
  void UpdateFonts();
  // The 15 buttons' grey colours, their border and the two download tips.
  void SetBtnColors();
  // Shows or hides the message centre's six controls; the animation, or the
  // picture when the clip did not open, takes the other state.
  void ShowMessageCenter(bool show, bool clipOpen);
  bool IsMessageCenterShown() const;
  // The roster's tab stop, in dialog units from the line's start.
  void SetRosterTabStop(int units);
  // Hides the animation and shows the picture of the program.
  void ShowPicture(int pictureId);

  QLabel* m_pAnimation;        // 6080
  QLabel* m_pPicture;          // 6177
  QComboBox* m_pSeasons;       // 6638
  QComboBox* m_pTeams;         // 6639
  CTavrixButtonST* m_pCfgSeason;      // 6640
  CTavrixButtonST* m_pCfgTeam;        // 6641
  CTavrixButtonST* m_pDefaultTeam;    // 6642
  CTavrixButtonST* m_pDefaultSeason;  // 6645
  QListWidget* m_pRoster;      // 6659
  QLabel* m_pPlayerCount;      // 6643
  CTavrixLBCompetition* m_pSchedule;   // 6652
  QLabel* m_pCompetitionCount;        // 6644
  QCheckBox* m_pShowAllGames;         // 6650
  CTavrixButtonST* m_pCfgRoster;      // 6646
  CTavrixButtonST* m_pDownloadRoster;  // 6651
  CTavrixButtonST* m_pDownloadSdhsaa;  // 6665
  CTavrixButtonST* m_pOpen;           // 6653
  CTavrixButtonST* m_pCfgComp;        // 6654
  CTavrixButtonST* m_pAddComp;        // 6655
  QComboBox* m_pProfiles;      // 6647
  QLineEdit* m_pPassword;      // 6648
  CTavrixButtonST* m_pSync;    // 6649
  CTavrixButtonST* m_pPrintSeason;  // 6656
  CTavrixButtonST* m_pImportGame;   // 6657
  CTavrixButtonST* m_pExportGame;   // 6658
  CTavrixButtonST* m_pLineup;       // 6664
  QLabel* m_pMessageCenterLabel;    // 6680
  QGroupBox* m_pMessageCenterFrame;  // 6681
  CTavrixListCtrlMessageCenter* m_pMessages;  // 6675
  QCheckBox* m_pShowAllMessages;     // 6676
  QLabel* m_pRightClickHint;         // 6682
  QLabel* m_pDoubleClickHint;        // 6683

 private:
  QList<QWidget*> MessageCenter() const;
  QList<CTavrixButtonST*> Buttons() const;
  QList<QLabel*> m_boldLabels;
  class CTavrixTabStopDelegate* m_pRosterDelegate;
};
