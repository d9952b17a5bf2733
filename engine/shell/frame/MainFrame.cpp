/*
 * Joins the Qt main window to the frame core: timer ticks, posted messages and most commands go
 * down to the core, which calls back to open dialogs, switch views and change menus. A triggered
 * menu action goes to RunCommand, which asks GetCommandState and then calls OnCommand. The
 * constructor makes the view area and the message links; OnCreate must follow to build the bars
 * and show the welcome page. Closing asks the core first, and the destructor cuts the message
 * links.
 */
#include "engine/shell/frame/MainFrame.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>
#include <QUrl>
#include <utility>

#include "engine/admin/careers/ui/DlgCareer.h"
#include "engine/admin/colours/ui/DlgButtonColor.h"
#include "engine/admin/colours/ui/DlgColorPickerTmButton.h"
#include "engine/admin/games/ui/DlgCstvIds.h"
#include "engine/admin/games/ui/DlgSelectComp.h"
#include "engine/admin/notes/ui/DlgCfgPlrNotes.h"
#include "engine/admin/teams/ui/DlgConferenceCfg.h"
#include "engine/admin/teams/ui/DlgTeamCfg.h"
#include "engine/admin/teams/ui/RosterCfgDlg.h"
#include "engine/admin/ui/DlgExportSeasonToDate.h"
#include "engine/admin/ui/DlgImportSeasonXML.h"
#include "engine/centralsync/QelSyncRequest.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/records/DBBase.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/NotAvailable.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/ui/DlgImportCompetition.h"
#include "engine/liveoutputs/twitter/ui/DlgBarTwitter.h"
#include "engine/liveoutputs/ui/DlgMessaging.h"
#include "engine/liveoutputs/ui/DlgQuickDisplay.h"
#include "engine/liveoutputs/ui/QuickDisplayToolbar.h"
#include "engine/liveoutputs/ui/RTDFreezeToolbar.h"
#include "engine/liveoutputs/twitter/ui/TwitterAuthorize.h"
#include "engine/shell/frame/SystemPreferences.h"
#include "engine/shell/frame/core/InterchangeDialogs.h"
#include "engine/shell/views/TavrixView.h"
#include "engine/shell/views/TavrixViewWelcome.h"
#include "engine/shell/views/ViewArea.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/ModalDialog.h"
#include "platform/ui/qt/QtPrompt.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

// AddCommand names an action with this text and FindCommand searches for it, so both must use the
// same form: id 46011 gives "46011".
QString IdName(uint32_t id) { return QString::number(id); }

using Web = CTavrixFrameWebCast;

// Marks a menu whose items already follow their commands' states.
constexpr const char* kFollowsStates = "followsCommandStates";

}  // namespace

// m_ports is declared before m_core in the class, so it is already built when the core receives
// its address. Keep that order.
CTavrixMainFrame::CTavrixMainFrame() : m_core(*this, &m_ports) {
  setObjectName("MainFrame");
  if (GTavrixNameGenerator::GetIsWhiteBranding())
    m_webCasts.WebCast().SetWhiteBrandProperties(GTavrixNameGenerator::GetWhiteBrandingSyncUrl(),
                                                 GTavrixNameGenerator::GetWhiteBrandingLocalUrl());
  UpdateProfileIdsForMessages();
  // Pairs each timer with the id the core's OnTimer expects. Only the intervals are set here:
  // OnCreate starts the status timer if the core wants it, the AddWebCast methods start the
  // webcast timer, and RunChartTimer the chart timer.
  const std::pair<QTimer*, uint32_t> timers[] = {{&m_statusTimer, CTavrixFrameCore::kStatusTimer},
                                                  {&m_webCastStatusTimer, CTavrixFrameCore::kWebCastStatusTimer},
                                                  {&m_chartTimer, CTavrixFrameCore::kChartTimer}};
  m_statusTimer.setInterval(CTavrixFrameCore::kStatusPeriodMs);
  m_webCastStatusTimer.setInterval(CTavrixFrameCore::kWebCastStatusPeriodMs);
  m_chartTimer.setInterval(CTavrixFrameCore::kChartPeriodMs);
  for (const auto& [timer, id] : timers)
    platform::ConnectGuarded(timer, &QTimer::timeout, this, [this, id] { m_core.OnTimer(id); });
  // Made before the frame registers for messages, because the view methods below use m_pViewArea
  // unconditionally.
  m_pViewArea = new CTavrixViewArea(this);
  setCentralWidget(m_pViewArea);

  // Posted messages and the other programs' messages reach the change hub.
  if (auto prompt = std::dynamic_pointer_cast<platform::QtPrompt>(platform::Prompt())) {
    // The receiver captures this frame, so the destructor has to take it away again.
    prompt->SetMainWindowReceiver(
        [this](uint32_t message, uintptr_t wParam, intptr_t lParam) { ReceivePosted(message, wParam, lParam); });
    // Held weakly, so the frame does not prolong the prompt's life, yet the destructor clears the
    // very prompt that was registered.
    m_receiverPrompt = prompt;
  }
  m_bus.Join();
}

// Both message links are cut here, before the members they lead to are destroyed. If the prompt
// has already gone, lock gives null and there is no receiver left to clear.
CTavrixMainFrame::~CTavrixMainFrame() {
  m_bus.Leave();
  if (auto prompt = m_receiverPrompt.lock()) prompt->SetMainWindowReceiver(nullptr);
}

// Goes through the virtual PreTranslateMessage, so a derived frame's override sees these messages
// too. Whether the message was consumed is not passed back.
void CTavrixMainFrame::ReceivePosted(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  PreTranslateMessage(MSG{message, wParam, lParam});
}

// The menu bar must already hold a "Help" entry, and not as its first, or the two webcast menus
// are not inserted.
int CTavrixMainFrame::OnCreate() {
  if (m_core.WantsStatusTimer()) m_statusTimer.start();
  AddWebCastMenu();
  AddWebCastPdaMenu();

  m_pQuickDisplayToolbar = new CTavrixQuickDisplayToolbar(this);
  addToolBar(m_pQuickDisplayToolbar);
  m_pQuickDisplayToolbar->LoadQuickDisplayButtons();
  m_pFreezeToolbar = new CTavrixRTDFreezeToolbar(this);
  addToolBar(m_pFreezeToolbar);
  m_pFreezeToolbar->InitButtons();
  // The freeze button takes the same route as a menu item, so the state check in RunCommand
  // applies to it as well.
  platform::ConnectGuarded(m_pFreezeToolbar->GetFreezeAction(), &QAction::triggered, this,
                           [this] { RunCommand(kFreezeCommand); });
  InstallTwitterAuthorizeDialog();
  m_pTwitterBar = new CTavrixDlgBarTwitter(this);
  // The bar is given a function instead of a connection, so GetTwitterConnection is asked at the
  // time the bar calls it.
  m_pTwitterBar->SetTwitterSource([this] { return GetTwitterConnection(); });
  addToolBar(m_pTwitterBar);
  // The bar starts hidden. It was added after the freeze bar, so the insert below moves it in
  // front.
  m_pTwitterBar->hide();
  // The bars keep their order: quick display, Twitter, freeze.
  insertToolBar(m_pFreezeToolbar, m_pTwitterBar);
  RecalcLayout();

  SwitchToView(CTavrixFrameCore::kWelcomeView);
  return 0;
}

int CTavrixMainFrame::PreTranslateMessage(const MSG& message) { return m_core.PreTranslateMessage(message); }

// Exit goes through close(), so closeEvent still lets the core refuse. True means the command was
// handled here, even if the window stays open.
bool CTavrixMainFrame::OnCommand(uint32_t id) {
  switch (id) {
    case kFreezeCommand:
      ToggleFreeze();
      return true;
    case kExitCommand:
      close();
      return true;
    default:
      return m_core.OnCommand(id);
  }
}

// The title is written whatever the core returns, so a failed or cancelled opening refreshes it
// too.
int CTavrixMainFrame::OpenCompetition(int showDialog) {
  const int opened = m_core.OpenCompetition(showDialog);
  UpdateFrameTitle();
  return opened;
}

void CTavrixMainFrame::CloseCompetition() {
  m_core.CloseCompetition();
  UpdateFrameTitle();
}

// Exit is not answered here although OnCommand handles it: its state comes from the core, and
// RunCommand closes the window only if the core enables it.
STavrixCommandState CTavrixMainFrame::GetCommandState(uint32_t id) const {
  if (id == kFreezeCommand) return STavrixCommandState::Enabled(true);
  return m_core.GetCommandState(id);
}

void CTavrixMainFrame::ToggleFreeze() {
  // The toolbar is null until OnCreate has built it, so an earlier call does nothing.
  if (m_pFreezeToolbar) m_pFreezeToolbar->ToggleFreeze();
}

void CTavrixMainFrame::ReloadQuickDisplay() {
  if (m_pQuickDisplayToolbar) m_pQuickDisplayToolbar->LoadQuickDisplayButtons();
  RecalcLayout();
}

// Returns 1 only when this call added the menu. The timer starts before the checks, so it runs
// even when the client is not installed. A second call finds the menu in place, leaves it alone
// and returns 0.
int CTavrixMainFrame::AddWebCastMenu() {
  m_webCastStatusTimer.start();
  if (!m_webCasts.WebCast().IsInstalled() || m_pWebCastMenu) return 0;
  m_pWebCastMenu = InsertBeforeHelp("&Webcast", {{Web::kStart, "&Start"},
                                                 {Web::kStop, "Sto&p"},
                                                 {Web::kRestart, "&Restart"},
                                                 {0, nullptr},
                                                 {Web::kConfigure, "&Configure..."},
                                                 {Web::kAutoStart, "&Auto Start"},
                                                 {Web::kLog, "&Log"},
                                                 {0, nullptr},
                                                 {Web::kBuild, "&Build Index..."},
                                                 {Web::kCstvId, "&Set CSTV IDs..."},
                                                 {Web::kFinalUpload, "&Final Upload"}});
  // Without a place in the menu bar the client is not loaded. The pointer stays null, so a later
  // call can try again.
  if (!m_pWebCastMenu) return 0;
  m_webCasts.WebCast().Load({});
  m_pWebCastMenu->addSeparator();
  QMenu* status = m_pWebCastMenu->addMenu("Game Status");
  AddItems(status, {{Web::kInProgress, "In Progress"}, {Web::kPregame, "Pregame"}});
  // Chosen once, while the menu is being built; the item is not swapped here if GetHalftime
  // changes later.
  if (m_core.GetWebCast().GetHalftime()) AddItems(status, {{Web::kHalftime, "Halftime"}});
  else AddItems(status, {{Web::kIntermission, "Intermission"}});
  AddItems(status, {{Web::kDelayed, "Delayed"}});
  return 1;
}

// Follows the same rules as AddWebCastMenu with its own client and menu. Both share one timer, so
// calling this second begins that timer's period anew.
int CTavrixMainFrame::AddWebCastPdaMenu() {
  m_webCastStatusTimer.start();
  if (!m_webCasts.WebCastPda().IsInstalled() || m_pWebCastPdaMenu) return 0;
  m_pWebCastPdaMenu = InsertBeforeHelp("&Webcast Pda", {{Web::kPdaStart, "&Start"},
                                                        {Web::kPdaStop, "Sto&p"},
                                                        {Web::kPdaRestart, "&Restart"},
                                                        {0, nullptr},
                                                        {Web::kPdaConfigure, "&Configure..."},
                                                        {Web::kPdaAutoStart, "&Auto Start"},
                                                        {Web::kPdaLog, "&Log"}});
  if (!m_pWebCastPdaMenu) return 0;
  m_webCasts.WebCastPda().Load({});
  return 1;
}

// With "File", "Edit", "&Help" the match is at index 2, giving File, Edit, Webcast, Help; a second
// insertion then lands between Webcast and Help. The match is case-sensitive and needs the
// unbroken text "Help", so "H&elp" would not be found.
QMenu* CTavrixMainFrame::InsertBeforeHelp(const char* title, std::initializer_list<SMenuItem> items) {
  const QList<QAction*> entries = menuBar()->actions();
  for (qsizetype index = 0; index < entries.size(); ++index) {
    if (!entries[index]->text().contains("Help")) continue;
    // The first match decides: when it leads the bar, the search ends without looking at later
    // entries.
    if (index == 0) return nullptr;
    // The frame is the parent because insertMenu does not take ownership. The menu is created only
    // once its place is known, so the null returns leave no stray menu behind.
    auto* menu = new QMenu(QString::fromUtf8(title), this);
    AddItems(menu, items);
    menuBar()->insertMenu(entries[index], menu);
    return menu;
  }
  return nullptr;
}

// An id that is neither the status nor the chart timer's gives the webcast status timer, unknown
// ids included.
const QTimer& CTavrixMainFrame::GetTimer(uint32_t id) const {
  if (id == CTavrixFrameCore::kStatusTimer) return m_statusTimer;
  return id == CTavrixFrameCore::kChartTimer ? m_chartTimer : m_webCastStatusTimer;
}

void CTavrixMainFrame::RunChartTimer(bool run) {
  // Starting a timer that is already running begins its period again.
  if (run) m_chartTimer.start();
  else m_chartTimer.stop();
}

QMenu* CTavrixMainFrame::AddMenu(const char* title) {
  QMenu* menu = menuBar()->addMenu(QString::fromUtf8(title));
  FollowCommandStates(menu);
  return menu;
}

QMenu* CTavrixMainFrame::AddMenu(const char* title, std::initializer_list<SMenuItem> items) {
  QMenu* menu = AddMenu(title);
  AddItems(menu, items);
  return menu;
}

void CTavrixMainFrame::FollowCommandStates(QMenu* menu) {
  // AddMenu and AddItems both come here for the same menu; the property keeps it to one
  // connection, so the states are worked out once per opening.
  if (menu->property(kFollowsStates).toBool()) return;
  menu->setProperty(kFollowsStates, true);
  QObject::connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateCommandStates(menu); });
}

void CTavrixMainFrame::AddItems(QMenu* menu, std::initializer_list<SMenuItem> items) {
  FollowCommandStates(menu);
  for (const SMenuItem& item : items) {
    // The id is tested first, so the null text of a separator entry never reaches AddCommand.
    if (item.id) AddCommand(menu, item.id, item.text);
    else menu->addSeparator();
  }
}

void CTavrixMainFrame::UpdateCommandStates(const QWidget* owner) const {
  platform::RunGuarded([&] {
    for (QAction* action : owner->actions()) {
      // Separators and submenu entries carry no command id. A submenu filled by AddItems refreshes
      // its own items when it opens.
      if (action->isSeparator() || action->menu()) continue;
      const STavrixCommandState state = GetCommandState(action->data().toUInt());
      action->setEnabled(state.m_bEnabled);
      // Checkable is set before checked, since only a checkable action shows a mark. setChecked
      // does not emit triggered, so refreshing a menu does not run its commands.
      action->setCheckable(state.m_bCheckable);
      action->setChecked(state.m_bChecked);
    }
  });
}

// The id is kept in three places: the object name for FindCommand, the data for
// UpdateCommandStates and the lambda for RunCommand. They must agree, or an action would show one
// command's state and run another.
QAction* CTavrixMainFrame::AddCommand(QWidget* owner, uint32_t id, const char* text) {
  QAction* action = owner->addAction(QString::fromUtf8(text));
  action->setObjectName(IdName(id));
  action->setData(id);
  platform::ConnectGuarded(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
  return action;
}

void CTavrixMainFrame::RunCommand(uint32_t id) {
  // The state is asked again at this moment, because an action's enabled flag dates from the last
  // time its menu opened.
  if (GetCommandState(id).m_bEnabled) OnCommand(id);
}

// Searches all descendants of the frame and returns one match, so a command shown in two places
// yields only one of its actions.
QAction* CTavrixMainFrame::FindCommand(uint32_t id) const { return findChild<QAction*>(IdName(id)); }

void CTavrixMainFrame::SetViewFactory(CTavrixViewFactory* factory) { m_pViewArea->SetViewFactory(factory); }

CTavrixView* CTavrixMainFrame::GetView() const { return m_pViewArea->GetView(); }

CTavrixView* CTavrixMainFrame::GetViewWelcome() const { return m_pViewArea->GetViewWelcome(); }

void CTavrixMainFrame::SetViewWelcome(CTavrixView* view) { m_pViewArea->SetViewWelcome(view); }

void CTavrixMainFrame::SwitchToView(int mode) { m_pViewArea->SwitchToView(mode); }

void CTavrixMainFrame::DestroyGameViews() { m_pViewArea->DestroyGameViews(); }

int CTavrixMainFrame::GetViewMode() const { return m_pViewArea->GetViewMode(); }

int CTavrixMainFrame::IsViewEntryMode() const { return m_pViewArea->IsViewEntryMode(); }

void CTavrixMainFrame::CommitActiveViewEdit() {
  if (CTavrixView* view = GetView()) view->GetLastEdit();
}

void CTavrixMainFrame::RefreshWelcomePage() {
  // The cast gives null both when there is no welcome view and when the view is of another class;
  // either way there is nothing to refresh.
  auto* welcome = dynamic_cast<CTavrixViewWelcome*>(GetViewWelcome());
  if (!welcome) return;
  welcome->SetRefresh(1);
  welcome->PopulateControls();
}

int CTavrixMainFrame::RunSelectCompDialog() {
  CTavrixDlgSelectComp dialog(this);
  return platform::RunModalDialog(dialog);
}

void CTavrixMainFrame::RunCstvIdsDialog() { CTavrixDlgCstvIds(this).DoModal(); }

// Places the page 50 pixels left of and above the client area's centre, in the frame's own
// coordinates, not the screen's. An area at (0, 60) of 800 x 600 has its centre at (399, 359),
// which gives (349, 309).
void CTavrixMainFrame::ShowWebCastPropertyPage(CTavrixWebCastClientBase& client) {
  const QRect area = centralWidget() ? centralWidget()->geometry() : rect();
  client.ShowPropertyPage(this, area.center().x() - 50, area.center().y() - 50);
}

void CTavrixMainFrame::ClearTempDatabaseTables() { CTavrixFrameGame::ClearTempDatabaseTables(); }

void CTavrixMainFrame::ConfigureSystemPreferences() {
  CTavrixDlgSystemPreferences sheet(this);
  platform::RunModalDialog(sheet);
}

// The other subsystems' dialogs come later: each is the shared stand-in.
void CTavrixMainFrame::ConfigureConferences() {
  CTavrixDlgConferenceCfg dialog;
  platform::RunModalDialog(dialog);
}
void CTavrixMainFrame::ConfigureRosters(const platform::StringArray& positions) {
  CTavrixDlgRosterCfg dialog(positions);
  dialog.DoModal();
}
void CTavrixMainFrame::ConfigureTeams() { CTavrixDlgTeamCfg().DoModal(); }
// The player messages, colour and career dialogs open without a parent window.
void CTavrixMainFrame::ConfigurePlayerMessages() {
  CTavrixDlgCfgPlrNotes dialog;
  platform::RunModalDialog(dialog);
}
void CTavrixMainFrame::ConfigBtnColors() {
  CTavrixDlgButtonColor dialog;
  platform::RunModalDialog(dialog);
}
void CTavrixMainFrame::ConfigBtnColorsTeam() {
  CTavrixDlgColorPickerTmButton dialog;
  platform::RunModalDialog(dialog);
}
void CTavrixMainFrame::CareerReports() {
  CTavrixDlgCareer dialog;
  platform::RunModalDialog(dialog);
}
void CTavrixMainFrame::ConfigMessaging() {
  CTavrixDlgMessaging dialog(this);
  platform::RunModalDialog(dialog);
}
void CTavrixMainFrame::FileZovazSync() { GTavrixNotAvailable::Show("ZOVAZ Synchronization", this); }
void CTavrixMainFrame::FileTavrixSync() { GTavrixQelSyncDialog::Run(SQelSyncRequest()); }
void CTavrixMainFrame::FileExport() { GTavrixInterchangeDialogs::RunExportCompetition({}, TTmID()); }
void CTavrixMainFrame::FileImport() { CTavrixDlgImportCompetition().DoModal(); }
void CTavrixMainFrame::FileImportSeasonXML() { CTavrixDlgImportSeasonXML().DoModal(); }
// Opened with no parent window, as the export dialog of a season's office.
void CTavrixMainFrame::FileExportSeasonToDate() { CTavrixDlgExportSeasonToDate().DoModal(); }
void CTavrixMainFrame::ConfigureQuick() {
  CTavrixDlgQuickDisplay dialog(this);
  platform::RunModalDialog(dialog);
}

// Flips the stored setting: 0 becomes 1 and any other value becomes 0. If the read leaves the
// variable untouched, it counts as off and the setting is turned on.
void CTavrixMainFrame::ConfigStartTriggering() {
  CVxRegistry registry;
  int enabled = 0;
  registry.GetEnableTriggering(&enabled);
  registry.SetEnableTriggering(!enabled);
}

// Qt lays the frame's bars and client area out itself.
void CTavrixMainFrame::RecalcLayout() { m_pViewArea->RecalcActiveView(); }

void CTavrixMainFrame::RelayToActiveView(const MSG& message) {
  // With no view in front the message is dropped.
  if (CTavrixView* view = GetView()) view->RelayEvent(&message);
}

void CTavrixMainFrame::closeEvent(QCloseEvent* event) {
  // Starts as 1, so the window still closes if the guarded call ends before it assigns an answer.
  int close = 1;
  platform::RunGuarded([&] { close = m_core.OnClose(); });
  if (!close) {
    // A refusal leaves the window open and must return before OnDestroy, so the frame goes on
    // working.
    event->ignore();
    return;
  }
  // Runs while the window is still up: Qt hides it only after the event is accepted, so hideEvent
  // comes after OnDestroy.
  OnDestroy();
  event->accept();
}

// As the window system tells a window it is being shown or hidden: the bars
// hear TRUE when the window is hidden and FALSE when it is shown.
void CTavrixMainFrame::showEvent(QShowEvent* event) {
  CPersistentFrame::showEvent(event);
  platform::RunGuarded([&] { ShowPlayByPlayDlgBars(0); });
}

// Qt also sends hide and show events when the window system minimises and restores the window, so
// the bars are told then too.
void CTavrixMainFrame::hideEvent(QHideEvent* event) {
  CPersistentFrame::hideEvent(event);
  platform::RunGuarded([&] { ShowPlayByPlayDlgBars(1); });
}

// Schedules a repaint instead of painting at once; several calls before the next paint are merged
// into one.
void CTavrixMainFrame::UpdateWindow() { update(); }

bool CTavrixMainFrame::SetIconFromFile(const std::filesystem::path& iconFile) {
  QPixmap icon;
  // Loaded as a pixmap first so that failure can be reported; the window then keeps the icon it
  // had.
  if (!icon.load(QString::fromStdString(iconFile.string()))) return false;
  setWindowIcon(QIcon(icon));
  return true;
}

bool CTavrixMainFrame::SetClipboardText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  // fromStdString reads the bytes as UTF-8, so the text must be in that encoding.
  clipboard->setText(QString::fromStdString(text));
  return true;
}

bool CTavrixMainFrame::OpenWithShell(const std::filesystem::path& file) {
  // fromLocalFile builds a file URL, so spaces or a drive letter in the path are not misread as
  // URL syntax. True means the system accepted the request; the program it starts may still fail
  // to open the file.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

// Ignores the path and reports that no document was opened.
bool CTavrixMainFrame::OpenDocumentFile(const std::filesystem::path&) { return false; }
