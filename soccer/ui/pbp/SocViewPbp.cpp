/*
 * Builds the view, keeps its children placed and passes database changes on to them.
 * OnInitialUpdate creates the bar and field once, hands the lists to the mediator and sets
 * m_bInitialized last; until then OnRecalc lays nothing out and RelayEvent drops its messages.
 * LayOut is the common path for placing children, run at start, on the frame's recalculation and
 * after a team update. Which team is on top is stored nowhere but in the buttons' positions, which
 * OnSwapTeams exchanges and GetTopTeam reads.
 */
#include "soccer/ui/pbp/SocViewPbp.h"

#include <QHeaderView>
#include <algorithm>
#include <QToolBar>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/records/ChangeCodes.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "engine/shell/frame/MainFrame.h"
#include "engine/shell/frame/core/FrameHooks.h"
#include "platform/sys/WindowMessageRegistry.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/qt/SlotGuard.h"
#include "soccer/sport/play/SocClock.h"
#include "soccer/ui/entry/DlgBarPlayEntry.h"
#include "soccer/ui/field/WndField.h"
#include "soccer/ui/gip/SocDlgBarGameInProgress.h"
#include "soccer/ui/pbp/PbpLayout.h"

namespace {

// The view decides the sizes of its children: a list that keeps its own
// height (the strips, the line score) takes the layout's.
void Place(QWidget& widget, const SVXSocPbpLayout::SRect& rect) {
  // Qt holds setGeometry within a widget's minimum and maximum size, so a list with a fixed height
  // would ignore the layout unless both limits are lifted first.
  widget.setMinimumSize(0, 0);
  widget.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  widget.setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// A strip's one row fills it.
void PlaceStrip(CVXSocInGameListCtrl& strip, const SVXSocPbpLayout::SRect& rect) {
  Place(strip, rect);
  // The frame takes its width at top and bottom. The floor of 1 keeps the height valid when the
  // rectangle is smaller than the frame.
  const int row = std::max(1, rect.bottom - rect.top - 2 * strip.frameWidth());
  // The default height serves rows added later, and the explicit call below serves a row that is
  // already there.
  strip.verticalHeader()->setDefaultSectionSize(row);
  if (strip.rowCount() > 0) strip.setRowHeight(0, row);
}

ITavrixWindow::Rect WindowRect(const SVXSocPbpLayout::SRect& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// The value starts as the fallback and the reader's result is not looked at, so a setting the
// reader leaves untouched yields the fallback.
int ReadFlag(int (CVxRegistry::*read)(int*), int fallback) {
  int value = fallback;
  (CVxRegistry().*read)(&value);
  return value;
}

}  // namespace

CVXSocViewPbp::CVXSocViewPbp() : CVXSocView(IDD) {
  const std::pair<QWidget*, int> controls[] = {
      {&m_home, IDC_HOME},
      {&m_visitor, IDC_VISITOR},
      {&m_homeInGame, IDC_HOME_IN_GAME},
      {&m_visitorInGame, IDC_VISITOR_IN_GAME},
      {&m_lineScore, IDC_LINE_SCORE},
      {&m_tabs, IDC_TABS},
      {&m_homeStats, IDC_HOME_STATS},
      {&m_visitorStats, IDC_VISITOR_STATS},
      {&m_tree, IDC_TREE},
  };
  // With the numeric id as object name, findChild can reach each control by its IDC number.
  for (const auto& [control, id] : controls) control->setObjectName(QString::number(id));
  for (QPushButton* button : {&m_home, &m_visitor}) button->setCheckable(true);
  // The team is looked up at the click, not here, so the button follows whatever game is open by
  // then.
  platform::ConnectGuarded(&m_home, &QPushButton::clicked, this, [this] { OnTeamButton(GActiveTeam::GetHomeTMID()); });
  platform::ConnectGuarded(&m_visitor, &QPushButton::clicked, this,
                           [this] { OnTeamButton(GActiveTeam::GetVisitorTMID()); });
}

CVXSocViewPbp::~CVXSocViewPbp() = default;

void CVXSocViewPbp::OnInitialUpdate() {
  // Cleared first so that a recalculation or a change message arriving during the set-up finds the
  // view not ready.
  m_bInitialized = 0;
  CVXSocView::OnInitialUpdate();
  m_viewRegistration = CVXSocPlaybyPlayMediator::InstallSocView(this);
  m_mediator.SetGameScore(&m_lineScore);
  m_pGIPBar = FindGIPBar();
  if (ITavrixFrameHooks* frame = GTavrixMainFrameClient::GetFrame()) frame->ShowPlayByPlayDlgBars(1);

  // A repeated initial update keeps the existing bar and field. The bar is made first because the
  // field is given a pointer to it.
  if (!m_pEntryBar) {
    m_pEntryBar = std::make_unique<CVXSocDlgBarPlayEntry>(this);
    m_pEntryBar->setObjectName(QString::number(IDC_ENTRY_BAR));
    m_pEntryBar->Initialize();
    if (UVXSocClock::CountsUp()) m_pEntryBar->SetCountDownDirection(0);
    m_pEntryBar->move(0, 0);
    m_pEntryBar->show();
    m_pField = std::make_unique<CVXSocWndField>();
    m_pField->Create(this, QRect(0, 0, 100, 200));
    m_pField->SetEntryBar(m_pEntryBar.get());
  }

  const TTmID home = GTavrixActiveCompClient::GetActiveComp()->GetHomeTMID();
  const TTmID visitor = GTavrixActiveCompClient::GetActiveComp()->GetVisitorTMID();
  m_tabs.AddList(&m_homeStats, QString::fromStdString(GTavrixActiveCompClient::GetActiveComp()->GetTeamAbbr(home)));
  m_tabs.AddList(&m_visitorStats,
                 QString::fromStdString(GTavrixActiveCompClient::GetActiveComp()->GetTeamAbbr(visitor)));
  m_tabs.InitializeGroup();

  m_lineScore.InitializeList(0);
  SetActiveTeam(GActiveTeam::GetActiveTMID());
  // The setting is a flag, while the list mode is 2 for both teams and 1 for a single one; without
  // a stored setting both are shown.
  m_nListMode = ReadFlag(&CVxRegistry::GetShowBothTeams, 1) ? 2 : 1;
  ShowLists(m_nListMode, 0);
  LayOut();

  // The two statistics lists receive a pointer to m_columns, so the columns are filled before the
  // lists are initialised with them.
  BuildColumns();
  m_visitorStats.InitializeList(visitor, &m_columns);
  m_homeStats.InitializeList(home, &m_columns);
  const int compTotals = ReadFlag(&CVxRegistry::GetShowCompTotals, 0);
  for (CVXSocPbpStatListCtrl* list : {&m_visitorStats, &m_homeStats}) list->SetShowCompTotals(compTotals);

  m_visitorInGame.InitializeList(visitor);
  m_homeInGame.InitializeList(home);
  m_mediator.SetLists(&m_homeInGame, &m_visitorInGame, &m_homeStats, &m_visitorStats);
  m_mediator.SetGIPBar(m_pGIPBar);
  m_mediator.SetLineupDialogs(&m_lineupDialogs);
  if (m_pGIPBar) m_pGIPBar->ResetGIP();
  // The home team starts on the left to match the first layout, which puts its row on top.
  m_pField->SetLeftTeam(static_cast<int>(home.GetValue()));

  m_nUpdateMessage = platform::CWindowMessageRegistry::RegisterWindowMessage("TAVRIX_UPDATE_MESSAGE");
  LoadTwitterAccount();
  m_bInitialized = 1;
}

void CVXSocViewPbp::BuildColumns() {
  m_columns.RemoveAllColumns();
  // This column names no database field: its value comes from the formula, while the columns below
  // each read a field and add it up.
  m_columns.AddColumn("Shots", "", CTavrixColumnArray::kCalculatedColumn | CTavrixColumnArray::kLeftJustify,
                      "Total Shots", SQL_NONE, 0, "SOG + SNOG + POST + CROSSBAR");
  const struct {
    const char* header;
    const char* field;
    const char* name;
  } stats[] = {{"SOG", "SOG", "Shots on Goal"},
               {"G", "G", "Goals"},
               {"Assist", "A", "Assists"},
               {"GA", "GA", "Goals Allowed"},
               {"Saves", "SV", "Saves"}};
  for (const auto& stat : stats)
    m_columns.AddColumn(stat.header, stat.field, CTavrixColumnArray::kStatColumn | CTavrixColumnArray::kLeftJustify,
                        stat.name, SQL_SUM);
}

intptr_t CVXSocViewPbp::OnRecalc(uintptr_t wParam, intptr_t lParam) {
  // Other codes stop here and do not reach the base class either.
  if (lParam != kRecalcCode) return 0;
  if (m_bInitialized) {
    LayOut();
    m_mediator.RestoreState();
  }
  return CVXSocView::OnRecalc(wParam, kRecalcCode);
}

void CVXSocViewPbp::LayOut() {
  const bool withField = m_pField && ReadFlag(&CVxRegistry::GetShowdlgbarFieldCourt, 1);
  const SVXSocPbpLayout layout = SVXSocPbpLayout::Compute(width(), height(), withField);
  // This has to be read before the buttons are moved below, since GetTopTeam compares their
  // present positions. That is how a swap survives a new layout. During the set-up the positions
  // mean nothing yet, so the home team goes on top.
  const bool homeOnTop = !m_bInitialized || GetTopTeam() == GActiveTeam::GetHomeTMID();
  Place(homeOnTop ? m_home : m_visitor, layout.m_topButton);
  PlaceStrip(homeOnTop ? m_homeInGame : m_visitorInGame, layout.m_topList);
  Place(homeOnTop ? m_visitor : m_home, layout.m_secondButton);
  PlaceStrip(homeOnTop ? m_visitorInGame : m_homeInGame, layout.m_secondList);
  if (m_pField) {
    // A hidden field keeps its old geometry, because the layout without a field leaves that
    // rectangle empty.
    if (withField) Place(*m_pField, layout.m_field);
    m_pField->setVisible(withField);
  }
  if (m_pEntryBar) {
    Place(*m_pEntryBar, layout.m_entryBar);
    m_pEntryBar->ArrangeControls(layout.m_nNineRows);
  }
  Place(m_tree, layout.m_tree);
  Place(m_lineScore, layout.m_lineScore);
  m_tabs.SetRectangle(WindowRect(layout.m_tabs));
  ShowLists(m_nListMode, -1);
  // Each layout hands the home team to the mediator as the active one, whichever team was active
  // before. The bar is refreshed afterwards so that it shows the result.
  m_mediator.SetActiveTeam(GActiveTeam::GetHomeTMID());
  if (m_pEntryBar) m_pEntryBar->ShowActiveTeam();
}

// Mode 2 returns before the tab is looked at. Otherwise the tab picks the list in the order they
// were added: 0 for the home team, 1 for the visitors.
void CVXSocViewPbp::ShowLists(int mode, int tab) {
  m_nListMode = mode;
  if (mode == 2) {
    m_tabs.ShowAllLists();
    return;
  }
  m_tabs.ShowSingleList();
  m_tabs.ShowList(tab);
}

void CVXSocViewPbp::RelayEvent(const MSG* message) {
  if (!message || (message->message != ITavrixDBBase::kChangeMessage && message->message != m_nUpdateMessage) ||
      !m_bInitialized)
    return;
  // The message carries the kind of record in wParam and the record's id in lParam.
  const uint32_t id = static_cast<uint32_t>(message->lParam);
  switch (message->wParam) {
    case kChangeTeam: {
      const TTmID team(id);
      CTavrixDBTeamRec record(id);
      // A record that can't be read leaves the names on screen as they were.
      if (!record.GetRecord()) return;
      if (team == GActiveTeam::GetHomeTMID()) m_home.setText(QString::fromStdString(record.m_sAbbrev));
      if (team == GActiveTeam::GetVisitorTMID()) m_visitor.setText(QString::fromStdString(record.m_sAbbrev));
      // The bar takes both names at once, though only one may have changed, so the other comes
      // from its button.
      if (m_pGIPBar) m_pGIPBar->SetTeamNames(m_home.text().toStdString(), m_visitor.text().toStdString());
      break;
    }
    case kChangePlayer: {
      CTavrixDBPlayerRec player(id);
      if (!player.GetRecord()) return;
      const TTmID team(static_cast<uint32_t>(player.m_lTmID));
      CVXSocPbpStatListCtrl* list = team == GActiveTeam::GetHomeTMID()      ? &m_homeStats
                                    : team == GActiveTeam::GetVisitorTMID() ? &m_visitorStats
                                                                            : nullptr;
      // Players of teams outside this game are ignored.
      if (!list) return;
      // A negative position means the player is not listed yet, as after being added to the roster
      // during the game, and needs a new row instead of an update.
      if (list->FindPlayer(TPlrID(id)) < 0)
        list->AddPlayer(TPlrID(id), 1);
      else
        list->UpdatePlayer(TPlrID(id));
      break;
    }
    case kChangeCompetition:
      m_lineScore.UpdateStatsList();
      break;
    default:
      break;
  }
}

void CVXSocViewPbp::ShowTeamNames() {
  CTavrixDBActiveComp& game = *GTavrixActiveCompClient::GetActiveComp();
  const std::string home = game.GetTeamAbbr(GActiveTeam::GetHomeTMID());
  const std::string visitor = game.GetTeamAbbr(GActiveTeam::GetVisitorTMID());
  m_home.setText(QString::fromStdString(home));
  m_visitor.setText(QString::fromStdString(visitor));
  if (m_pGIPBar) m_pGIPBar->SetTeamNames(home, visitor);
}

// The id is ignored and both teams are done. The lists get their teams before LayOut, so the
// strips' rows are there to be sized, and the mediator is initialised last, over lists that
// already match the game.
void CVXSocViewPbp::UpdateViewTeamControls(uint32_t) {
  ShowTeamNames();
  const TTmID home = GActiveTeam::GetHomeTMID();
  const TTmID visitor = GActiveTeam::GetVisitorTMID();
  m_homeStats.SetTMID(home);
  m_visitorStats.SetTMID(visitor);
  m_homeInGame.InitializeList(home);
  m_visitorInGame.InitializeList(visitor);
  m_lineScore.UpdateStatsList();
  LayOut();
  m_mediator.Initialize();
}

void CVXSocViewPbp::UpdateViewPlayerControls(uint32_t teamId) {
  platform::CWaitCursor wait;
  const std::pair<CVXSocPbpStatListCtrl*, CVXSocInGameListCtrl*> teams[] = {{&m_homeStats, &m_homeInGame},
                                                                            {&m_visitorStats, &m_visitorInGame}};
  for (const auto& [stats, inGame] : teams) {
    // An id of 0 means both teams. The comparison uses the team the statistics list holds, so that
    // list must have been given its team first.
    if (teamId != 0 && teamId != stats->GetTMID().GetValue()) continue;
    stats->UpdateRoster();
    stats->UpdateStats();
    inGame->ReshowPlayers();
  }
  m_mediator.UpdateEditor();
}

// The team pass comes first because it sets the teams whose players the second pass loads.
void CVXSocViewPbp::UpdateView() {
  UpdateViewTeamControls(0);
  UpdateViewPlayerControls(0);
}

void CVXSocViewPbp::SetActiveTeam(const TTmID& team) {
  // Both checks are set from the one team, so a team that is neither home nor visitor leaves both
  // buttons up.
  m_home.setChecked(team == GActiveTeam::GetHomeTMID());
  m_visitor.setChecked(team == GActiveTeam::GetVisitorTMID());
}

void CVXSocViewPbp::DrawShot(const CVXSocShot& shot) {
  if (m_pField) m_pField->DrawShot(shot);
}

// Window coordinates grow downward, so the smaller y is the higher button.
TTmID CVXSocViewPbp::GetTopTeam() const {
  return m_home.y() < m_visitor.y() ? GActiveTeam::GetHomeTMID() : GActiveTeam::GetVisitorTMID();
}

// Any team other than the home strip's gets the visitors' players. The vector is emptied first, so
// nothing from an earlier call is counted.
int CVXSocViewPbp::GetInGamePlayers(const TTmID& team, std::vector<CTavrixDBPlayerRec>& players) {
  players.clear();
  (team == m_homeInGame.GetTeam() ? m_homeInGame : m_visitorInGame).GetPlayersInGame(players);
  return static_cast<int>(players.size());
}

void CVXSocViewPbp::SelectTeam(const TTmID& team) {
  // The team changes only while the bar is at its start state, so a play that is half entered
  // keeps its team. Choosing the active team again does nothing.
  if (!m_pEntryBar || !m_pEntryBar->IsAtStartState() || GActiveTeam::TeamIsActive(team)) return;
  OnTeamButton(team);
}

void CVXSocViewPbp::OnTeamButton(const TTmID& team) {
  // The mediator changes the team first, and the bar then shows the one now active.
  m_mediator.SetActiveTeam(team);
  if (m_pEntryBar) m_pEntryBar->ShowActiveTeam();
}

void CVXSocViewPbp::OnFieldRefresh() {
  if (m_pField && !m_pField->isHidden()) m_pField->RefreshShots();
}

// Buttons and strips trade places without a new layout. The strips share one size, so their row
// heights still fit.
void CVXSocViewPbp::OnSwapTeams() {
  const QRect homeList = m_homeInGame.geometry();
  m_homeInGame.setGeometry(m_visitorInGame.geometry());
  m_visitorInGame.setGeometry(homeList);
  const QRect homeButton = m_home.geometry();
  m_home.setGeometry(m_visitor.geometry());
  m_visitor.setGeometry(homeButton);
  // Asked after the buttons have moved, so GetTopTeam already gives the new upper team, which
  // becomes the field's left one.
  if (m_pField) m_pField->SetLeftTeam(static_cast<int>(GetTopTeam().GetValue()));
  update();
}

CVXSocDlgBarGameInProgress* CVXSocViewPbp::FindGIPBar() const {
  IVXSocFrameBars* bars = GetFrameBars();
  return bars ? bars->GetGameInProgressBar() : nullptr;
}

// The open season's tweet templates and Twitter account, and the bar's
// button for them.
void CVXSocViewPbp::LoadTwitterAccount() {
  ITavrixFrameHooks* frame = GTavrixMainFrameClient::GetFrame();
  CTavrixTwitter* twitter = frame ? frame->GetTwitterConnection() : nullptr;
  // Without a main frame or a connection there is nothing to load, and the view works on without
  // it.
  if (!twitter) return;
  const std::string season = GTavrixActiveCompClient::GetOpenSeason();
  twitter->LoadTemplates(season);
  twitter->LoadCredentials(season);
  // The bar is refreshed last, once the season's templates and credentials have been loaded.
  twitter->RefreshTwitterBar();
}

QWidget* CVXSocViewPbp::FindTwitterBar() const {
  QWidget* frame = window();
  // window() returns the widget itself when it has no parent window, which means there is no main
  // window to search.
  return frame == this ? nullptr : frame->findChild<QToolBar*>(QString::number(CTavrixMainFrame::kTwitterBar));
}
