/*
 * Builds the soccer main window and routes its commands. OnCreate fixes the order: menus first,
 * then the engine's own frame and bars, then the soccer toolbar, the game bar, the tweets and the
 * keys, since the later steps look up what the earlier ones made. Menus, toolbar and keys are
 * filled from the soccer_commands tables and meet again in one numeric command id. Running an id
 * and asking for its state are two parallel paths, OnCommand and GetCommandState, which search in
 * the same order and have to agree. Toggle settings are kept in CVxRegistry and read afresh each
 * time, not cached in the frame.
 */
#include "soccer/ui/frame/MainFrame.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/activecomp/PlaybyPlayMediatorClient.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/NotAvailable.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/playbyplay/mediator/PlaybyPlayMediator.h"
#include "engine/liveoutputs/twitter/ui/DlgBarTwitter.h"
#include "engine/shell/frame/core/FrameGame.h"
#include "platform/ui/qt/SlotGuard.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/ui/details/DetailDialogs.h"
#include "soccer/ui/frame/SocCommandTables.h"
#include "soccer/ui/frame/SocToolbarIcons.h"
#include "soccer/ui/frame/VentoraMenu.h"
#include "soccer/ui/games/DlgGameFull.h"
#include "soccer/ui/gip/SocDlgBarGameInProgress.h"
#include "soccer/ui/rules/SocDlgRulesCfg.h"
#include "soccer/ui/view/SocView.h"

namespace {

using Web = CTavrixFrameWebCast;
using Game = CTavrixFrameGame;

// The roster editor's positions: forward, midfielder, defender, goalkeeper.
const platform::StringArray kRosterPositions = {"F", "MF", "D", "G", "", ""};

// The windows later parts of the program bring; until then their stand-ins.
constexpr char kRetrieveGamesDialog[] = "Retrieve Games";

// The mode handed to the game dialog: New Game passes 0, Games passes 1.
enum { kGameFullNew = 0, kGameFullEdit = 1 };

// Can be null, so callers test the result before using it.
CTavrixApp* App() { return GTavrixAppClient::GetApp(); }

// New Game and Games run the soccer game dialog for the open game's season
// (else the last one opened), without a parent.
void RunGameDialog(int mode) { CVXSocDlgGameFull(mode, {}, 0, nullptr).DoModal(); }

// A setting read as off when it cannot be read.
int ReadFlag(int (CVxRegistry::*get)(int*)) {
  // The value starts at 0 and a failed getter returns 0 at once, so an unreadable setting and one
  // stored as 0 look the same to callers.
  int value = 0;
  if (!(CVxRegistry().*get)(&value)) return 0;
  return value;
}

}  // namespace

// The members are built before this body runs, so the engine is handed pointers to finished
// objects. Both pointers are borrowed: the frame keeps ownership of the view factory and the
// rules, and the destructor takes them back.
CMainFrame::CMainFrame() : m_pViewFactory(std::make_unique<CVXSocViewFactory>()) {
  SetViewFactory(m_pViewFactory.get());
  GTavrixRulesClient::SetRules(&m_rules);
}

// The members die after this body but before the engine base class and its child widgets. Whatever
// the base or a global still points at inside this object therefore has to be disconnected here.
CMainFrame::~CMainFrame() {
  // The link is cut from both ends: the tweets let go of the bar, then the bar drops its source,
  // because the bar outlives m_twitter.
  m_twitter.SetTwitterBar(nullptr);
  if (CTavrixDlgBarTwitter* bar = GetTwitterBar()) bar->SetTwitterSource({});
  SetViewFactory(nullptr);
  // Cleared only while the global still points at this frame's rules, so rules installed by
  // someone else in the meantime stay in place.
  if (GTavrixRulesClient::m_pRules == &m_rules) GTavrixRulesClient::SetRules(nullptr);
}

int CMainFrame::OnCreate() {
  // The menus stand before the engine frame looks for "Help" in them.
  AddMenus();
  // The steps below need the engine's bars: AddToolbar places itself before the quick display bar,
  // and the tweets take the Twitter bar's controller without a null test. On failure nothing
  // further is built.
  if (CTavrixMainFrame::OnCreate() == -1) return -1;
  AddToolbar();
  // The game-in-progress bar stands on a row of its own under the toolbars.
  m_pGameInProgressDock = new QToolBar("Game In Progress", this);
  // Qt's saveState and restoreState recognise a toolbar by its object name, so a changed name
  // would lose the bar's place in a stored layout.
  m_pGameInProgressDock->setObjectName("GameInProgressBar");
  m_pGameInProgressBar = new CVXSocDlgBarGameInProgress(m_pGameInProgressDock);
  m_pGameInProgressBar->setObjectName(QString::number(kGameInProgressBarId));
  m_pGameInProgressDock->addWidget(m_pGameInProgressBar);
  // The break has to be added before the bar, because it starts the new row that the next added
  // toolbar lands on.
  addToolBarBreak();
  addToolBar(m_pGameInProgressDock);
  // Stays hidden until ShowPlayByPlayDlgBars or ShowGameInProgressBar shows it.
  m_pGameInProgressDock->hide();
  m_twitter.SetTwitterBar(&GetTwitterBar()->Controller());
  AddAccelerators();
  // Runs after AddMenus, since it finds the two menu actions by id and would do nothing without
  // them.
  SetConfigureInterfaceCheck();
  UpdateFrameTitle();
  return 0;
}

// Menus appear in the order they are added, so the Ventora menu lands between View and Help.
void CMainFrame::AddMenus() {
  for (const soccer_commands::SMenu& table : soccer_commands::MenusBeforeVentora()) AddMenuTable(table);
  AddVentoraMenu(*this);
  for (const soccer_commands::SMenu& table : soccer_commands::MenusAfterVentora()) AddMenuTable(table);
}

void CMainFrame::AddMenuTable(const soccer_commands::SMenu& table) {
  QMenu* menu = AddMenu(table.title);
  for (const soccer_commands::SMenuItem& item : table.items) {
    // An id of 0 marks a separator; its text is null and must not reach AddSocCommand.
    if (!item.id) {
      menu->addSeparator();
      continue;
    }
    QAction* action = AddSocCommand(menu, item.id, item.text);
    // One flag sets both properties: an item marked true starts checkable and ticked. Other items
    // start plain, and SetCheck can make them checkable later.
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
  }
}

// Adds the engine's command action, then splits the prompt at the newline. For 32776, "End the
// Current Game\nEnd Game" gives the status tip "End the Current Game" and the tool tip "End Game".
QAction* CMainFrame::AddSocCommand(QWidget* owner, uint32_t id, const char* text) {
  QAction* action = AddCommand(owner, id, text);
  if (const char* prompt = soccer_commands::Prompt(id)) {
    const QStringList parts = QString::fromUtf8(prompt).split('\n');
    action->setStatusTip(parts.front());
    // A prompt without a newline, such as that of 32785, yields one part, so it sets the status
    // tip and leaves the tool tip alone.
    if (parts.size() > 1) action->setToolTip(parts.back());
  }
  return action;
}

// The toolbar shares the menu items' actions; its states follow the
// commands' whenever the frame is idle.
void CMainFrame::AddToolbar() {
  m_pToolbar = new QToolBar("Standard", this);
  m_pToolbar->setObjectName(QString::number(kToolbarId));
  m_pToolbar->setIconSize(kSocToolbarButtonSize);
  // The soccer toolbar comes first, before the engine's bars.
  if (QToolBar* first = GetQuickDisplayToolbar()) insertToolBar(first, m_pToolbar);
  else addToolBar(m_pToolbar);
  for (const uint32_t id : soccer_commands::Toolbar()) {
    if (!id) {
      m_pToolbar->addSeparator();
      continue;
    }
    // Finds the action a menu already created and uses it without a null test, so each nonzero id
    // in the toolbar table must also be in a menu, and the menus must be built first.
    QAction* action = FindCommand(id);
    action->setIcon(SocToolbarIcon(id));
    // The action is shared, so without this the toolbar icon would show up beside the menu item
    // too.
    action->setIconVisibleInMenu(false);
    m_pToolbar->addAction(action);
  }
  // Polls four times a second, so a button can lag a change by up to about 250 ms. The timer is a
  // child of the frame and is deleted with it.
  auto* idle = new QTimer(this);
  QObject::connect(idle, &QTimer::timeout, this, [this] { UpdateCommandStates(m_pToolbar); });
  idle->start(250);
}

// Only this table binds keys; the edit commands' keys are left to the
// focused widget (an edit field copies, cuts, pastes and undoes itself).
void CMainFrame::AddAccelerators() {
  for (const soccer_commands::SAccelerator& accelerator : soccer_commands::Accelerators()) {
    if (soccer_commands::IsEditCommand(accelerator.id)) continue;
    // Each key gets an action of its own, separate from the menu item's, named after the command:
    // F3 becomes "Accelerator32819". The names stay distinct because the ids with two keys are the
    // skipped edit commands.
    auto* action = new QAction(this);
    action->setObjectName("Accelerator" + QString::number(accelerator.id));
    action->setData(accelerator.id);
    action->setShortcut(accelerator.key);
    action->setShortcutContext(Qt::WindowShortcut);
    const uint32_t id = accelerator.id;
    // Keys go through RunCommand just as a command id from elsewhere would, instead of calling a
    // handler directly.
    platform::ConnectGuarded(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    // A QAction's shortcut works only once the action belongs to a widget, so adding it to the
    // frame is what makes the key live.
    addAction(action);
  }
}

void CMainFrame::UpdateFrameTitle() {
  std::string title = GTavrixNameGenerator::GetIsWhiteBranding() ? GTavrixNameGenerator::GetWhiteBrandingAppTitle()
                                                                 : std::string(CVXSocApp::kTitle);
  if (!GetGameStatus().empty()) title += " - " + GetGameStatus();
  setWindowTitle(QString::fromStdString(title));
}

CVXSocView* CMainFrame::GetSocView() const { return dynamic_cast<CVXSocView*>(GetView()); }

// The view in front first, then the frame's own table, then the engine
// frame's, then the application's command map.
bool CMainFrame::OnCommand(uint32_t id) {
  if (CVXSocView* view = GetSocView(); view && view->OnCommand(id)) return true;
  if (RunFrameCommand(id)) return true;
  if (CTavrixMainFrame::OnCommand(id)) return true;
  CTavrixApp* app = App();
  return app && app->OnCmdMsg(id);
}

STavrixCommandState CMainFrame::GetCommandState(uint32_t id) const {
  // An empty optional means the view does not know the id and the search goes on; a disabled state
  // is an answer and ends it.
  if (const CVXSocView* view = GetSocView())
    if (const std::optional<STavrixCommandState> state = view->GetCommandState(id)) return *state;
  if (IsFrameCommand(id)) return GetFrameCommandState(id);
  if (IsEngineOrAppCommand(id)) return CTavrixMainFrame::GetCommandState(id);
  // An id missing from the lists below ends here and stays disabled, even if some handler could
  // run it. A new command therefore needs an entry in IsFrameCommand or IsEngineOrAppCommand, or
  // an answer from the view.
  return STavrixCommandState::Enabled(false);
}

bool CMainFrame::IsEngineOrAppCommand(uint32_t id) {
  switch (id) {
    case kFreezeCommand:
    case kExitCommand:
    case CVXSocApp::ID_APP_ABOUT:
    case CVXSocApp::ID_HELP_USERS_MANUAL:
    case CVXSocApp::ID_HELP_QUICK_START:
      return true;
    default:
      return Web::IsWebCastCommand(id);
  }
}

// Must name the same ids as the switch in RunFrameCommand. One that is only there would stay
// disabled; one that is only here would be enabled by default and passed on when run.
bool CMainFrame::IsFrameCommand(uint32_t id) const {
  switch (id) {
    case CVXSocApp::ID_FILE_NEW:
    case CVXSocApp::ID_FILE_OPEN:
    case ID_CONFIGURE_RULES:
    case ID_CONFIGURE_SEASON:
    case ID_CONFIGURE_TEAMS:
    case ID_CONFIGURE_ROSTERS:
    case ID_CONFIGURE_GAMES:
    case ID_FILE_PRINT_SEASON:
    case ID_FILE_IMPORT:
    case ID_FILE_EXPORT:
    case ID_CONFIGURE_CONFERENCES:
    case ID_FILE_CLOSE:
    case ID_CONFIGURE_AUTO_TIMING:
    case ID_CONFIGURE_AUTO_START_INTERFACE:
    case ID_FILE_EXPORT_SEASON_TO_DATE:
    case ID_FILE_ZOVAZ_SYNC:
    case ID_FILE_LEAGUE_SYNC:
    case ID_FILE_CAREER_REPORTS:
    case ID_CONFIGURE_MESSAGING:
    case ID_GAME_EXPORT_XML:
    case ID_CONFIGURE_BUTTON_COLORS:
    case ID_VIEW_QUICK_DISPLAY_TOOLBAR:
    case ID_CONFIGURE_QUICK_DISPLAY:
    case ID_GAME_SHOOTOUT:
    case ID_CONFIGURE_OUTPUT_SEASON_XML:
    case ID_VIEW_TOOLBAR:
    case Game::kViewBoxByGame:
    case Game::kViewBoxByPeriod:
    case Game::kViewPlaybyplay:
      return true;
    default:
      return false;
  }
}

// Ids without a case of their own are enabled whether or not a game is open.
STavrixCommandState CMainFrame::GetFrameCommandState(uint32_t id) const {
  const bool compOpen = GTavrixActiveCompClient::IsCompOpen() != 0;
  const int entryMode = GTavrixActiveCompClient::GetEntryMode();
  const int viewMode = GetViewMode();
  switch (id) {
    case ID_FILE_CLOSE:
    case ID_CONFIGURE_QUICK_DISPLAY:
      return STavrixCommandState::Enabled(compOpen);
    case ID_GAME_SHOOTOUT:
    case ID_GAME_EXPORT_XML:
      return STavrixCommandState::Enabled(GetGameOpen() != 0);
    case Game::kViewBoxByGame:
      // The three view commands compare the game's entry mode with the view and rely on the EM_
      // values rising from game totals through by period to play by play. A game entered by period
      // thus offers the two box scores but not play by play. The tick follows the view now shown,
      // not the entry mode.
      return STavrixCommandState::Checked(compOpen && entryMode >= EM_BOX_GAME_TOTALS, viewMode == EM_BOX_GAME_TOTALS);
    case Game::kViewBoxByPeriod:
      return STavrixCommandState::Checked(entryMode > EM_BOX_GAME_TOTALS, viewMode == EM_BOX_BY_PERIOD);
    case Game::kViewPlaybyplay:
      return STavrixCommandState::Checked(entryMode > EM_BOX_BY_PERIOD, viewMode == EM_PLAY_BY_PLAY);
    case ID_VIEW_TOOLBAR:
      // Uses isHidden rather than isVisible, because isVisible is also false while the frame
      // itself is not shown.
      return STavrixCommandState::Checked(true, m_pToolbar && !m_pToolbar->isHidden());
    case ID_VIEW_QUICK_DISPLAY_TOOLBAR:
      return STavrixCommandState::Checked(compOpen, GetQuickDisplayToolbar() && !GetQuickDisplayToolbar()->isHidden());
    case ID_CONFIGURE_AUTO_TIMING:
      return STavrixCommandState::Checked(true, ReadFlag(&CVxRegistry::GetAutomaticTiming) != 0);
    case ID_CONFIGURE_AUTO_START_INTERFACE:
      // Greyed while Auto Timing is on, since turning that on switches this setting on as well;
      // the tick still shows the stored value.
      return STavrixCommandState::Checked(ReadFlag(&CVxRegistry::GetAutomaticTiming) == 0,
                                          ReadFlag(&CVxRegistry::GetAutoStartInterface) != 0);
    case ID_CONFIGURE_OUTPUT_SEASON_XML:
      return STavrixCommandState::Checked(true, ReadFlag(&CVxRegistry::GetOutputSeasonXml) != 0);
    default:
      return STavrixCommandState::Enabled(true);
  }
}

// True means the id belongs to the frame, not that the action succeeded: a null application still
// returns true, which keeps the engine and the application from seeing the id.
bool CMainFrame::RunFrameCommand(uint32_t id) {
  switch (id) {
    case CVXSocApp::ID_FILE_NEW:
      RunGameDialog(kGameFullNew);
      return true;
    case CVXSocApp::ID_FILE_OPEN:
      OpenCompetition(1);
      return true;
    case ID_FILE_CLOSE:
      CloseGame();
      return true;
    case ID_CONFIGURE_RULES:
      RunRulesConfigDialog(nullptr);
      return true;
    case ID_CONFIGURE_SEASON:
      ConfigureSystemPreferences();
      return true;
    case ID_CONFIGURE_TEAMS:
      ConfigureTeams();
      return true;
    case ID_CONFIGURE_ROSTERS:
      ConfigureRosters(kRosterPositions);
      return true;
    case ID_CONFIGURE_GAMES:
      RunGameDialog(kGameFullEdit);
      return true;
    case ID_CONFIGURE_CONFERENCES:
      ConfigureConferences();
      return true;
    case ID_CONFIGURE_BUTTON_COLORS:
      ConfigBtnColors();
      return true;
    case ID_CONFIGURE_AUTO_TIMING:
      ToggleAutoTiming();
      return true;
    case ID_CONFIGURE_AUTO_START_INTERFACE:
      ToggleAutoStartInterface();
      return true;
    case ID_CONFIGURE_OUTPUT_SEASON_XML:
      // An unreadable setting reads as 0, so the first toggle stores 1.
      CVxRegistry().SetOutputSeasonXml(!ReadFlag(&CVxRegistry::GetOutputSeasonXml));
      return true;
    case ID_CONFIGURE_MESSAGING:
      ConfigMessaging();
      return true;
    case ID_CONFIGURE_QUICK_DISPLAY:
      ConfigureQuick();
      return true;
    case ID_FILE_PRINT_SEASON:
      if (CTavrixApp* app = App()) app->PrintSportSpecificSeasonReports();
      return true;
    case ID_FILE_CAREER_REPORTS:
      CareerReports();
      return true;
    case ID_FILE_IMPORT:
      FileImport();
      return true;
    case ID_FILE_EXPORT:
      FileExport();
      return true;
    case ID_FILE_EXPORT_SEASON_TO_DATE:
      FileExportSeasonToDate();
      return true;
    case ID_FILE_ZOVAZ_SYNC:
      FileZovazSync();
      return true;
    case ID_FILE_LEAGUE_SYNC:
      FileTavrixSync();
      return true;
    case ID_GAME_SHOOTOUT:
      // The flag is true while the game is unfinished.
      RunShootoutDialog(nullptr, !GTavrixActiveCompClient::IsCompFinished());
      return true;
    case ID_GAME_EXPORT_XML:
      if (CTavrixApp* app = GTavrixAppClient::GetApp())
        app->ExportTavrixCompetitionFileXML({}, GTavrixActiveCompClient::GetOpenSeason(),
                                            GTavrixActiveCompClient::GetOpenCompIDValue());
      return true;
    case Game::kViewBoxByGame:
    case Game::kViewBoxByPeriod:
    case Game::kViewPlaybyplay:
      // Only the three ids above reach this choice, so the last branch can stand for play by play.
      SwitchEntryView(id == Game::kViewBoxByGame     ? EM_BOX_GAME_TOTALS
                      : id == Game::kViewBoxByPeriod ? EM_BOX_BY_PERIOD
                                                     : EM_PLAY_BY_PLAY);
      return true;
    case ID_VIEW_TOOLBAR:
      m_pToolbar->setVisible(m_pToolbar->isHidden());
      return true;
    case ID_VIEW_QUICK_DISPLAY_TOOLBAR:
      if (QToolBar* bar = GetQuickDisplayToolbar()) bar->setVisible(bar->isHidden());
      return true;
    default:
      return false;
  }
}

// The title is rebuilt from the game status, so the game is closed first.
void CMainFrame::CloseGame() {
  CloseCompetition();
  UpdateFrameTitle();
  ShowPlayByPlayDlgBars(0);
  m_twitter.SetTwitterText({});
}

// A box-score view hides the game-in-progress bar; play by play leaves it.
void CMainFrame::SwitchEntryView(int mode) {
  // The second test matters when the mode already matches but no view exists; the view is then
  // still created.
  if (GetViewMode() == mode && GetView()) return;
  SwitchToView(mode);
  if (mode != EM_PLAY_BY_PLAY) ShowGameInProgressBar(false);
}

bool CMainFrame::IsGameInProgressBarShown() const {
  return m_pGameInProgressDock && !m_pGameInProgressDock->isHidden();
}

void CMainFrame::ShowGameInProgressBar(bool show) {
  if (m_pGameInProgressDock) m_pGameInProgressDock->setVisible(show);
}

void CMainFrame::ToggleAutoTiming() {
  CVxRegistry registry;
  // A missing setting keeps this value, so it is stored off, as an unread one is.
  int automaticTime = 1;
  // A stored 0 becomes 1 and a stored 1 becomes 0; a failed read gives 0. This differs from
  // ToggleAutoStartInterface, where a failed read turns the setting on.
  const int newValue = registry.GetAutomaticTiming(&automaticTime) ? !automaticTime : 0;
  registry.SetAutomaticTiming(newValue);
  // Switching on also stores Auto Start Interface as on and starts the interface now. Switching
  // off leaves both as they are.
  if (newValue) {
    registry.SetAutoStartInterface(1);
    GetCore().StartInterface();
  }
  // Both ticks are refreshed because both settings may have changed, and an open play entry bar is
  // told of the new mode.
  SetConfigureInterfaceCheck();
  if (ITavrixPlayEntryBar* bar = GTavrixPlayDialogClient::GetDialog()) bar->UpdateInterfaceMode();
}

void CMainFrame::ToggleAutoStartInterface() {
  const int newValue = !ReadFlag(&CVxRegistry::GetAutoStartInterface);
  CVxRegistry().SetAutoStartInterface(newValue);
  if (newValue) GetCore().StartInterface();
  SetCheck(ID_CONFIGURE_AUTO_START_INTERFACE, newValue != 0);
}

void CMainFrame::SetCheck(uint32_t id, bool checked) {
  if (QAction* action = FindCommand(id)) {
    // A plain action shows no tick, so it is made checkable first.
    action->setCheckable(true);
    action->setChecked(checked);
  }
}

void CMainFrame::SetConfigureInterfaceCheck() {
  SetCheck(ID_CONFIGURE_AUTO_START_INTERFACE, ReadFlag(&CVxRegistry::GetAutoStartInterface) != 0);
  SetCheck(ID_CONFIGURE_AUTO_TIMING, ReadFlag(&CVxRegistry::GetAutomaticTiming) != 0);
}

void CMainFrame::VentoraRetrieveGameFileStep1(uint32_t, uint32_t) { GTavrixNotAvailable::Show(kRetrieveGamesDialog); }

void CMainFrame::ShowPlayByPlayDlgBars(int show) {
  QToolBar* gipBar = m_pGameInProgressDock;
  QToolBar* twitterBar = GetTwitterBar();
  if (!show) {
    for (QToolBar* bar : {gipBar, twitterBar})
      if (bar && !bar->isHidden()) bar->hide();
    return;
  }
  // The stored layout is loaded before the bars are shown, so that loading it cannot undo the show
  // calls below.
  LoadBarState();
  // A setting that cannot be read counts as on.
  CVxRegistry registry;
  int showGip = 1;
  int showTwitter = 1;
  // Set again because a failed read may have altered the variable.
  if (!registry.GetShowdlgbarGIP(&showGip)) showGip = 1;
  if (!registry.GetShowdlgbarTwitter(&showTwitter)) showTwitter = 1;
  if (gipBar && showGip) gipBar->show();
  if (twitterBar && showTwitter) twitterBar->show();
}

void CMainFrame::AutoRebuildStats() {
  if (CTavrixPlaybyPlayMediator* mediator = GTavrixPlaybyPlayMediatorClient::GetMediator()) mediator->RebuildComp(1);
}

void CMainFrame::SetCompetitionAsFinished() {
  // The command is sent only for an open, unfinished game, so calling this twice does not run it
  // again on a finished one.
  if (!GTavrixActiveCompClient::IsCompOpen() || GTavrixActiveCompClient::IsCompFinished()) return;
  // Goes straight to the view, past the frame's command search; with no soccer view in front
  // nothing happens.
  if (CVXSocView* view = GetSocView()) view->OnCommand(kGameFinishedCommand);
}

std::string CMainFrame::GetTavrixCompetitionFile(uint32_t compId) {
  CVXSocImportExportFile file;
  return file.GetTavrixCompetitionFile(compId);
}

int CMainFrame::AddWebCastMenu() {
  if (!CTavrixMainFrame::AddWebCastMenu() || !GetWebCastMenu()) return 0;
  QMenu* webCast = GetWebCastMenu();
  webCast->addSeparator();
  QMenu* status = webCast->addMenu("Game Status");
  AddItems(status, {{Web::kInProgress, "In Progress"},
                    {Web::kPregame, "Pregame"},
                    {Web::kHalftime, "Halftime"},
                    {Web::kDelayed, "Delayed"}});
  const QList<QAction*> items = status->actions();
  // Picks In Progress by position, so that entry has to stay first in the list above.
  items.front()->setCheckable(true);
  items.front()->setChecked(true);
  return 1;
}
