// The entry view of a game entered as a box score, by game totals (mode 0)
// or by period (mode 1): the line score at the top left with the period
// selector and the selected player beside it, the step, cards and scoring
// buttons at the top right, and below them the two team lists, the
// visitor's above the home team's, or one of them alone.
#pragma once

#include <array>
#include <cstdint>

#include "soccer/ui/view/SocView.h"

class CTavrixListCtrl;
class CTavrixStaticPlayer;
class CVXSocLineScoreListCtrl;
class CVXSocViewBoxListCtrl;
class QComboBox;
class QLabel;
class QPushButton;

class CVXSocViewBox : public CVXSocView {
 public:
  static constexpr int IDD = 104;
  enum : int {
    IDC_SCORING = 1538,
    IDC_CARDS = 1007,
    IDC_PERIOD_LABEL = 1536,
    IDC_PLAYER = 1178,
    IDC_VISITING_LIST = 1000,
    IDC_HOME_LIST = 1001,
    IDC_LINE_SCORE = 1534,
    IDC_PERIOD = 1535,
    IDC_STEP_UP = 1532,
    IDC_STEP_DOWN = 1533,
  };
  enum : uint32_t {
    ID_GAME_FINISHED = 32776,
    ID_HOME_TEAM_ONLY = 32780,
    ID_VISITING_TEAM_ONLY = 32781,
    ID_BOTH_TEAMS = 32782,
    ID_WIN_LOSS_TIE = 32847,
  };
  static constexpr const char* kCardsWarning =
      "Since the current Entry Mode is not the same as the current View Mode, you will not be able to edit the "
      "red/yellow cards.\t\t\n(i.e. If you are entering the game in Play by Play mode you can not use this button "
      "when viewing in Box mode to edit the cautions and ejections.)";
  static constexpr const char* kScoringWarning =
      "Since the current Entry Mode is not the same as the current View Mode, you will not be able to edit the Goal "
      "Summary.\t\t\n(i.e. If you are entering the game in Play by Play mode you can not use this button when "
      "viewing in Box mode to edit the Goal Summaries.)";

  CVXSocViewBox();
  ~CVXSocViewBox() override;

  void OnInitialUpdate() override;
  void GetLastEdit() override;
  intptr_t OnRecalc(uintptr_t wParam, intptr_t lParam) override;
  void UpdateView() override;
  void UpdateViewTeamControls(uint32_t teamId) override;
  void UpdateViewPlayerControls(uint32_t teamId) override;

  bool OnCommand(uint32_t id) override;
  std::optional<STavrixCommandState> GetCommandState(uint32_t id) const override;

  CVXSocViewBoxListCtrl& GetVisitingList() { return *m_pVisitingList; }
  CVXSocViewBoxListCtrl& GetHomeList() { return *m_pHomeList; }
  CVXSocLineScoreListCtrl& GetLineScore() { return *m_pLineScore; }
  int GetTeamMode() const { return m_eTeamViewMode; }
  // A layout rectangle: left, top, right, bottom in the view.
  using Rect = std::array<int, 4>;
  const Rect& GetBothVisitingRect() const { return m_bothVisiting; }
  const Rect& GetBothHomeRect() const { return m_bothHome; }
  const Rect& GetOneTeamRect() const { return m_oneTeam; }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void OnBothTeams();
  void OnVisitingTeamOnly();
  void OnHomeTeamOnly();
  void ShowOneTeam(QWidget& shown, QWidget& hidden);
  void OnStep(int n);
  void OnPeriodChanged(int index);
  void OnCards();
  void OnScoring();
  void OnGameFinished();
  void OnWinLossTie();
  // The warning when the game is entered in another mode; 1 when editable.
  int EditableOrWarn(const char* warning) const;
  void RefillLists();
  // Selects the open period's entry in the by-period selector (none without one).
  void ShowOpenPeriod();
  void EnableDetailButtons(bool enable);

  QPushButton* m_pScoring;
  QPushButton* m_pCards;
  QLabel* m_pPeriodLabel;
  CTavrixStaticPlayer* m_pPlayer;
  CVXSocViewBoxListCtrl* m_pVisitingList;
  CVXSocViewBoxListCtrl* m_pHomeList;
  CVXSocLineScoreListCtrl* m_pLineScore;
  QComboBox* m_pPeriod;
  QPushButton* m_pStepUp;
  QPushButton* m_pStepDown;
  CTavrixListCtrl* m_pFocusedList = nullptr;
  Rect m_bothVisiting{};
  Rect m_bothHome{};
  Rect m_oneTeam{};
};
