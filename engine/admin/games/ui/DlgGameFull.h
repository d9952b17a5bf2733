// "Game Information": the engine's game dialog that creates the games of a
// season (mode 0) or edits, deletes, swaps and annotates them (mode 1).
// Every sport derives its own dialog and runs it through the application's
// game-dialog hook. The work is CTavrixGameFull's; the dialog moves values
// between its controls and that object, and runs its handlers only on the
// user's actions (a list filled or selected in code runs none). Enter,
// Escape and closing the window do nothing: only "&Done" ends the dialog.
#pragma once

#include <QDialog>
#include <QList>
#include <QPixmap>
#include <optional>
#include <cstdint>
#include <string>

#include "engine/admin/games/GameFull.h"
#include "engine/admin/games/GameValues.h"
#include "engine/ui/dialogs/DialogHeader.h"

class CTavrixButtonST;
class CTavrixDBCompRec;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class CTavrixDlgGameFull : public QDialog {
 public:
  static constexpr int IDD = 5026;
  enum eControl : int {
    kSeason = 6004, kEntryMode = 6124, kGameId = 6123, kGameIdLabel = 6132, kDate = 6129,
    kVisitor = 6125, kHome = 6126, kVisitorRecord = 6127, kHomeRecord = 6128, kSwap = 6477,
    kGameType = 6136, kGameTypeLabel = 6149, kStartTime = 6137, kEndTime = 6138, kEndTimeLabel = 6286,
    kTournament = 6167, kTournamentLabel = 6166, kNewTournament = 6168, kPeriods = 6170, kPeriodsSpin = 6171,
    kPeriodsLabel = 6169, kStadium = 6141, kStadiumLabel = 6140, kCity = 6143, kState = 6144,
    kAttendance = 6142, kTicketsSold = 6244, kTicketsSoldLabel = 6245, kSellOut = 6246, kNightGame = 6247,
    kNeutral = 6139, kHomeIsGuest = 6815, kWebcast = 6285, kForfeit = 6351,
    kReferee1 = 6152, kRefereeLabel1 = 6159,
    kTemperature = 6248, kWeather = 6250, kIntermission = 6257, kDoubleHeader = 6350,
    kNaturalSurface = 6253, kIndoorStadium = 6254, kExtraInnings = 6288,
    kSaveGame = 6133, kCancelGame = 6134, kDeleteGame = 6135, kDeleteAllGames = 6150,
    kNewSeason = 6130, kNewTeam = 6131, kGameNotes = 6581, kDone = 6145,
  };
  static constexpr int kRefereeCount = 7;
  static constexpr const char* kSelectNewTeam = "Select a new team...";

  // The groups of fields ResetFields handles: each clears what the next does
  // and more; the last loads the selected game instead.
  enum eFieldSet : int { eFieldsAll = 0, eFieldsHomeTeam = 1, eFieldsDetails = 2, eFieldsSelectedGame = 3 };

  CTavrixDlgGameFull(int mode, const std::string& season, uint32_t compId, QWidget* parent = nullptr);
  // Makes the open game's season the open season again.
  ~CTavrixDlgGameFull() override;

  // Prepares the controls (once), then runs the dialog: 1 (IDOK) from Done.
  int DoModal();
  // The initialisation alone, for a dialog shown without DoModal.
  void InitDialog();

  // Enter, Escape and the close box do nothing.
  void accept() override {}
  void reject() override {}

  // The dialog's operations in the order every sport's dialog keeps.
  virtual int AddComp(CTavrixDBCompRec& record);
  virtual void LimitTextLength();
  virtual void EnableControls(int enable);
  virtual void EnableButtons(int enable);
  virtual void ResetFields(eFieldSet fields);
  virtual void ShowTournaments();
  virtual void OnButtonDsDeleteAllgame();
  virtual void OnButtonDeleteGame();
  virtual void OnButtonSaveGame();

  void OnSelchangeComboSeason();
  void OnSelchangeComboGameSelect();
  void OnSelchangeComboHomeTeam();
  void OnSelchangeComboVisitingTeam();
  void OnSelchangeComboEntryMode();
  void OnDatetimechangeDatetimepickerDate();
  void OnButtonNewSeason();
  void OnButtonNewTeam();
  void OnButtonNewTourn();
  void OnBtnSwapHomeVis();
  // With Ctrl held the game's webcast id, else its notes.
  void OnBtnDsGameNotes(bool ctrlHeld);
  void OnButtonCancelGame();
  void OnButtonDone();

  void CheckEnableSave();
  void SetCompDesc();
  void ShowGameTypes();
  void ShowTeamsToList();
  // Selects the first entry whose text is the name, case ignored.
  static void ShowPreSelectedTeam(QComboBox* combo, const std::string& name);
  static bool CheckTeamExists(const QComboBox* combo, const std::string& name);
  // The league look-up for "Select a new team...": whether a team was taken.
  bool HandleAddNewTeam(QComboBox* chosen, QComboBox* other);

 protected:
  // The base initialisation; a sport's runs it first, then loads the season.
  virtual void OnInitDialog();
  // What a sport's initialisation does after the base's: the chosen season
  // opened and listed, and the starting game, when listed, selected and
  // loaded.
  void ShowSeasonAndStartingGame();
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The dialog's values as the save reads them.
  STavrixGameValues GetValues() const;
  // The item data of the Game ID selection; none without one.
  std::optional<uint32_t> SelectedGame() const;

  CTavrixGameFull m_game;
  bool m_bUpdating = true;

  QComboBox* m_pSeason;
  QComboBox* m_pEntryMode;
  QComboBox* m_pGameId;
  QLabel* m_pGameIdLabel;
  QDateTimeEdit* m_pDate;
  QComboBox* m_pVisitor;
  QComboBox* m_pHome;
  QLineEdit* m_pVisitorRecord;
  QLineEdit* m_pHomeRecord;
  CTavrixButtonST* m_pSwap;
  QComboBox* m_pGameType;
  QDateTimeEdit* m_pStartTime;
  QDateTimeEdit* m_pEndTime;
  QLabel* m_pEndTimeLabel;
  QComboBox* m_pTournament;
  QPushButton* m_pNewTournament;
  QLineEdit* m_pPeriods;
  QSpinBox* m_pPeriodsSpin;
  QLabel* m_pPeriodsLabel;
  QLineEdit* m_pStadium;
  QLabel* m_pStadiumLabel;
  QLineEdit* m_pCity;
  QLineEdit* m_pState;
  QLineEdit* m_pAttendance;
  QLineEdit* m_pTicketsSold;
  QCheckBox* m_pSellOut;
  QCheckBox* m_pNightGame;
  QCheckBox* m_pNeutral;
  QCheckBox* m_pHomeIsGuest;
  QCheckBox* m_pWebcast;
  QComboBox* m_pForfeit;
  QLineEdit* m_pReferees[kRefereeCount];
  QLabel* m_pRefereeLabels[kRefereeCount];
  QLineEdit* m_pTemperature;
  QLineEdit* m_pWeather;
  QLineEdit* m_pIntermission;
  QComboBox* m_pDoubleHeader;
  QCheckBox* m_pNaturalSurface;
  QCheckBox* m_pIndoorStadium;
  QCheckBox* m_pExtraInnings;
  QPushButton* m_pSaveGame;
  QPushButton* m_pCancelGame;
  QPushButton* m_pDeleteGame;
  QPushButton* m_pDeleteAllGames;
  QPushButton* m_pNewSeason;
  QPushButton* m_pNewTeam;
  QPushButton* m_pGameNotes;
  QPushButton* m_pDone;

 private:
  void CreateControls();
  void ConnectHandlers();
  // The hidden labels and fields the engine does not use.
  QList<QWidget*> UnusedControls() const;
  // Refills the Game ID list with the season's games.
  void ListGames();
  // A team chosen in one of the team lists.
  void TeamChosen(QComboBox* chosen, QComboBox* other);
  // After a delete: the list rebuilt, the entry at `position` (or the one
  // before it) selected.
  void ShowGamesAfterDelete(int position);

  bool m_bInitialized = false;
  bool m_bCtrlAtNotesClick = false;
  CQLDialogHeader m_banner;
  CQLDialogHeader::ImageList m_images;
};
