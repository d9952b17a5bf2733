// The play-by-play view (entry mode 2): two team rows (team button and
// in-game strip), the field with the open period's shots, the soccer play
// entry bar, the play-by-play tree, the line score and both teams'
// statistics lists in tabs. It owns the soccer mediator, the entry bar, the
// tree's editor and the field for its life, lays its children out by fixed
// proportions (SVXSocPbpLayout), carries the editing, period, team and
// display commands of play-by-play entry, and answers the mediator's and
// the bar's requests.
#pragma once

#include <QPushButton>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/database/formulas/ColumnArray.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/playbyplay/editor/ui/QtPbpTree.h"
#include "engine/ui/tabs/TabListGroup.h"
#include "soccer/sport/mediator/SocMediatorPanes.h"
#include "soccer/sport/mediator/SocPlaybyPlayMediator.h"
#include "soccer/sport/periods/SocPeriodCommands.h"
#include "soccer/ui/dialogs/SocLineupDialogsQt.h"
#include "soccer/ui/lists/SocInGameListCtrl.h"
#include "soccer/ui/lists/SocLineScoreListCtrl.h"
#include "soccer/ui/lists/SocPbpStatListCtrl.h"
#include "soccer/ui/view/SocView.h"

class CVXSocDlgBarGameInProgress;
class CVXSocDlgBarPlayEntry;
class CVXSocWndField;

class CVXSocViewPbp : public CVXSocView, public IVXSocPbpView, private IVXSocPeriodWindows {
 public:
  static constexpr int IDD = 148;
  enum : int {
    IDC_FIELD = 34,
    IDC_ENTRY_BAR = 149,
    IDC_HOME = 1022,
    IDC_VISITOR = 1023,
    IDC_HOME_IN_GAME = 1024,
    IDC_VISITOR_IN_GAME = 1025,
    IDC_LINE_SCORE = 1026,
    IDC_TREE = 1027,
    IDC_TABS = 1053,
    IDC_VISITOR_STATS = 1541,
    IDC_HOME_STATS = 1542,
  };
  enum : uint32_t {
    ID_INSERT_PLAY = 32813,
    ID_ADD_PLAY = 32814,
    ID_DELETE_PLAY = 32815,
    ID_DELETE_EVENT = 32835,
    ID_INSERT_PERIOD = 32817,
    ID_DELETE_PERIOD = 32818,
    ID_INSERT_SUB = 32850,
    ID_REBUILD_STATS = 32819,
    ID_START_NEXT_PERIOD = 32820,
    ID_GAME_FINISHED = 32776,
    ID_WIN_LOSS_TIE = 32847,
    ID_PREVIOUS_STARTERS = 32831,
    ID_SWAP_TEAMS = 32809,
    ID_TOGGLE_ACTIVE_TEAM = 32824,
    ID_PRINT_SHOT_CHART = 32808,
    ID_HOME_TEAM_ONLY = 32780,
    ID_VISITING_TEAM_ONLY = 32781,
    ID_BOTH_TEAMS = 32782,
    ID_GAME_IN_PROGRESS = 32812,
    ID_TWITTER = 32864,
    ID_FIELD = 32826,
    ID_FIELD_REFRESH = 32828,
  };
  // The frame's recalculation code the view lays itself out for.
  static constexpr intptr_t kRecalcCode = 330;

  CVXSocViewPbp();
  ~CVXSocViewPbp() override;

  void OnInitialUpdate() override;
  // Lays the view out for code 330 once initialised; 0 for any other code.
  intptr_t OnRecalc(uintptr_t wParam, intptr_t lParam) override;
  // The change message the frame relays and "TAVRIX_UPDATE_MESSAGE": a team
  // (16), player (32) or competition (64) changed.
  void RelayEvent(const MSG* message) override;
  void UpdateView() override;
  void UpdateViewTeamControls(uint32_t teamId) override;
  void UpdateViewPlayerControls(uint32_t teamId) override;
  void SetActiveTeam(const TTmID& team) override;

  bool OnCommand(uint32_t id) override;
  std::optional<STavrixCommandState> GetCommandState(uint32_t id) const override;

  // IVXSocPbpView.
  void DrawShot(const CVXSocShot& shot) override;
  // The team whose button lies higher; the home team when unknown.
  TTmID GetTopTeam() const override;
  void RefreshField() override { OnFieldRefresh(); }
  int GetInGamePlayers(const TTmID& team, std::vector<CTavrixDBPlayerRec>& players) override;
  void SelectTeam(const TTmID& team) override;

  // Reloads the field's shots when it is shown.
  void OnFieldRefresh();

  CVXSocPlaybyPlayMediator& GetMediator() { return m_mediator; }
  CVXSocDlgBarPlayEntry* GetEntryBar() const { return m_pEntryBar.get(); }
  CVXSocWndField* GetFieldWindow() const { return m_pField.get(); }
  CTavrixQtPbpTree& GetTree() { return m_tree; }

 private:
  // IVXSocPeriodWindows.
  bool AskEndTime(std::string& text) override;
  void RunGoalieDecision() override;

  void LayOut();
  void BuildColumns();
  void ShowTeamNames();
  void OnTeamButton(const TTmID& team);
  void OnSwapTeams();
  void ShowLists(int mode, int tab);
  // The main window's bars: null when the view is not in one.
  CVXSocDlgBarGameInProgress* FindGIPBar() const;
  QWidget* FindTwitterBar() const;
  void LoadTwitterAccount();
  static bool IsFinished();
  ITavrixEditableObject* Selected() const;

  CTavrixColumnArray m_columns;
  CVXSocPlaybyPlayMediator m_mediator;
  int m_nListMode = 2;
  int m_bInitialized = 0;
  uint32_t m_nUpdateMessage = 0;
  QPushButton m_home{"Home", this};
  QPushButton m_visitor{"Visitor", this};
  CVXSocInGameListCtrl m_homeInGame{this};
  CVXSocInGameListCtrl m_visitorInGame{this};
  CVXSocPbpLineScoreListCtrl m_lineScore{this};
  CTavrixTabListGroup m_tabs{this};
  CVXSocPbpStatListCtrl m_homeStats{this};
  CVXSocPbpStatListCtrl m_visitorStats{this};
  CTavrixQtPbpTree m_tree{this};
  CVXSocLineupDialogs m_lineupDialogs{m_mediator, this};
  CVXSocPeriodCommands m_periods{m_mediator, *this};
  std::unique_ptr<CVXSocDlgBarPlayEntry> m_pEntryBar;
  std::unique_ptr<CVXSocWndField> m_pField;
  CVXSocDlgBarGameInProgress* m_pGIPBar = nullptr;  // the frame's
  CTavrixPlaybyPlayMediator::ViewRegistration m_viewRegistration;
};
