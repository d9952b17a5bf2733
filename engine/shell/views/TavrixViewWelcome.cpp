/*
 * Shows the start page and keeps its lists in step with the chosen season and team. The choice
 * lives in m_strSeason and m_selectedTeam, and changes run one way: season, then teams, then
 * roster and schedule. Each activation reloads the page through PopulateControls, which keeps an
 * earlier choice if it still exists. With messaging on, a worker fetches for the message centre
 * and posts its progress back as events; the page tells it whether a game is open and resumes it
 * when none is.
 */
#include "engine/shell/views/TavrixViewWelcome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "engine/centralsync/VentoraProfile.h"
#include "engine/centralsync/ui/ListCtrlMessageCenter.h"
#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/lists/ui/ItemSelection.h"
#include "engine/database/lists/ui/RecordLists.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/shell/frame/core/FrameHooks.h"
#include "engine/shell/views/ViewArea.h"
#include "engine/shell/welcome/MessageCenterWorker.h"
#include "engine/shell/welcome/WelcomeRules.h"
#include "engine/shell/welcome/ui/WelcomeControls.h"
#include "engine/ui/buttons/ButtonST.h"
#include "engine/ui/lists/LBCompetition.h"
#include "engine/ui/lists/ListMessage.h"
#include "platform/text/Text.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

std::string TextOf(const QComboBox* combo) { return combo->currentText().toStdString(); }

// The first entry equal to the text, without regard to case; -1 when none.
int FindNoCase(const QComboBox* combo, const std::string& text) {
  for (int index = 0; index < combo->count(); ++index)
    if (platform::EqualsNoCase(combo->itemText(index).toStdString(), text)) return index;
  return -1;
}

// The page comes active again when its window does, and when a dialog or
// message box over it closes (offscreen and under some window managers the
// window is not activated again then): both are watched application-wide.
class CActivationWatch : public QObject {
 public:
  // A child of the page, so it is deleted with it and the filter is removed then.
  CActivationWatch(QWidget* page, std::function<void()> activated)
      : QObject(page), m_pPage(page), m_activated(std::move(activated)) {
    // Installed on the application, the filter sees events for other widgets too, hence the early
    // exits in eventFilter.
    qApp->installEventFilter(this);
  }
  ~CActivationWatch() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::Hide) return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget) return false;
    const bool activated = event->type() == QEvent::WindowActivate && widget == m_pPage->window();
    // A modal window being hidden stands for its closing; child widgets and modeless windows are
    // ignored.
    const bool modalClosed = event->type() == QEvent::Hide && widget->isWindow() && widget->isModal();
    if (activated || modalClosed) m_activated();
    // Returning false lets the event go on to its own receiver.
    return false;
  }

 private:
  QWidget* m_pPage;
  std::function<void()> m_activated;
};

}  // namespace

CTavrixViewWelcome::CTavrixViewWelcome() : CTavrixView(IDD) {
  setObjectName(QString::number(IDD));
  m_pScroll = new QScrollArea(this);
  m_pScroll->setFrameShape(QFrame::NoFrame);
  m_pControls = new CTavrixWelcomeControls;
  m_pScroll->setWidget(m_pControls);
  m_pScroll->setBackgroundRole(QPalette::Window);
  m_pScroll->setPalette(m_pControls->palette());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_pScroll);
  // Lets Enter in the password field start the sync, through eventFilter.
  m_pControls->m_pPassword->installEventFilter(this);
  new CActivationWatch(this, [this] { ActivateLater(); });
  Connect();

  CVxRegistry().GetUseMessaging(&m_bMessaging);
  CTavrixQelSyncMessageManager& listManager = m_pControls->m_pMessages->GetMessageManager();
  if (!listManager.IsStoreOpen()) listManager.OpenMessageStore();
  m_pManager = GTavrixMessageCenterSource::GetInstalled();
  // An installed source takes precedence; otherwise the page shares the manager of its own message
  // list.
  if (!m_pManager) m_pManager = &listManager;
  if (m_bMessaging) {
    // The worker posts to the page; Qt delivers it on the interface thread.
    m_pWorker = std::make_unique<CTavrixMessageCenterWorker>(
        *m_pManager, [this](uint32_t message, uintptr_t wParam, intptr_t lParam) {
          // Qt owns the posted event and deletes it after delivery. A pointer in lParam is passed
          // as it is, so what it points to must live until the page has read it.
          QCoreApplication::postEvent(this, new CTavrixListMessage(static_cast<int>(message),
                                                                   static_cast<intptr_t>(wParam), lParam));
        },
        GTavrixMessageCenterSource::GetWaits());
    // The flag is set before the start, so the worker knows of an open game from its first step.
    KeepGameOpenFlag();
    m_pWorker->Start();
  }
}

CTavrixViewWelcome::~CTavrixViewWelcome() {
  // Stopped before the page's members go, because the worker uses the manager and its callback
  // posts to this page.
  if (m_pWorker) m_pWorker->Stop();
}

void CTavrixViewWelcome::Connect() {
  CTavrixWelcomeControls& c = *m_pControls;
  // Joins a signal to a handler without parameters, so arguments such as the chosen index are
  // dropped and handlers read the controls themselves.
  const auto on = [this](auto* sender, auto signal, void (CTavrixViewWelcome::*handler)()) {
    platform::ConnectGuarded(sender, signal, this, [this, handler] { (this->*handler)(); });
  };
  // activated is sent for a user's choice and not for setCurrentIndex, so filling the lists in
  // code does not call these handlers back.
  on(c.m_pSeasons, &QComboBox::activated, &CTavrixViewWelcome::OnSelchangeComboSeason);
  on(c.m_pTeams, &QComboBox::activated, &CTavrixViewWelcome::OnSelchangeComboTeam);
  on(c.m_pProfiles, &QComboBox::activated, &CTavrixViewWelcome::OnSelchangeComboProfile);
  on(c.m_pSchedule, &QListWidget::itemDoubleClicked, &CTavrixViewWelcome::OnBtnOpenComp);
  on(c.m_pRoster, &QListWidget::itemDoubleClicked, &CTavrixViewWelcome::OnBtnCfgRoster);
  // clicked, unlike toggled, is not sent by setChecked, so restoring the stored state does not set
  // off a reload.
  on(c.m_pShowAllGames, &QCheckBox::clicked, &CTavrixViewWelcome::OnCheckShowAllGames);
  on(c.m_pShowAllMessages, &QCheckBox::clicked, &CTavrixViewWelcome::OnCheckShowAllMessages);
  on(c.m_pDefaultTeam, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnSetDefaultTeam);
  on(c.m_pDefaultSeason, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnSetDefaultSeason);
  on(c.m_pCfgSeason, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnCfgSeason);
  on(c.m_pCfgTeam, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnCfgTeam);
  on(c.m_pCfgRoster, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnCfgRoster);
  on(c.m_pOpen, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnOpenComp);
  on(c.m_pCfgComp, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnCfgComp);
  on(c.m_pAddComp, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnAddComp);
  on(c.m_pPrintSeason, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnPrintSeason);
  on(c.m_pLineup, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnLineup);
  on(c.m_pImportGame, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnImportGame);
  on(c.m_pExportGame, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnExportGame);
  on(c.m_pSync, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnSync);
  on(c.m_pDownloadRoster, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnDownloadRoster);
  on(c.m_pDownloadSdhsaa, &QPushButton::clicked, &CTavrixViewWelcome::OnBtnDownloadSdhsaa);
}

void CTavrixViewWelcome::OnInitialUpdate() {
  // Laid out as if a clip were open; OpenAvi then corrects this and shows the picture if there is
  // none.
  m_pControls->ShowMessageCenter(false, true);
  m_pControls->m_pPicture->hide();
  OpenAvi();
}

int CTavrixViewWelcome::OpenAvi() {
  const CTavrixApp* app = GTavrixAppClient::GetApp();
  // Without an application object the title is empty, and the art is chosen from that and the
  // branding flag.
  const UTavrixWelcome::SArt art =
      UTavrixWelcome::GetAviFileName(app ? app->GetAppTitle() : std::string(), GTavrixNameGenerator::m_bWhiteBranding);
  m_nPicture = art.m_nPicture;
  // A clip would be a resource of the program; none ships with it.
  m_bAnimationOpen = QFile::exists(":/clips/" + QString::fromStdString(art.m_sClip));
  if (!m_bAnimationOpen) {
    m_pControls->ShowPicture(m_nPicture);
    m_pControls->ShowMessageCenter(false, false);
  }
  return m_bAnimationOpen;
}

void CTavrixViewWelcome::showEvent(QShowEvent* event) {
  CTavrixView::showEvent(event);
  // Spontaneous events come from the window system, such as restoring a minimised window. They do
  // not count as an activation; being shown by the program does.
  if (!event->spontaneous()) platform::RunGuarded([&] { OnActivateView(true); });
}

void CTavrixViewWelcome::hideEvent(QHideEvent* event) {
  CTavrixView::hideEvent(event);
  if (!event->spontaneous()) OnActivateView(false);
}

void CTavrixViewWelcome::OnActivateView(bool activate) {
  if (!activate) {
    // Nothing is reloaded on the way out, but the worker must learn if a game was opened.
    KeepGameOpenFlag();
    return;
  }
  // The clip never plays (none ships): the picture stays in its place.
  if (m_bFirstActivation) {
    // Cleared before the set-up, so an activation nested inside it takes the plain reload branch.
    m_bFirstActivation = 0;
    // The engine's factory makes this page for every mode, so it registers as the welcome view
    // only in its own mode. The factory sets the mode after Create, which is why this waits for
    // the first activation.
    if (GetViewMode() == kWelcomeMode)
      if (auto* area = dynamic_cast<CTavrixViewArea*>(parentWidget())) area->SetViewWelcome(this);
    PopulateControls();
    m_pControls->UpdateFonts();
    m_pControls->SetBtnColors();
    if (m_bMessaging) m_pControls->m_pMessages->InitColumns();
  } else {
    PopulateControls();
  }
  KeepGameOpenFlag();
  // Resumed after the flag is refreshed, and not while a game is open.
  if (m_pWorker && !GTavrixActiveCompClient::IsCompOpen()) m_pWorker->Resume();
  update();
}

void CTavrixViewWelcome::ActivateLater() {
  // Once the dialog's own handler has finished; a hidden page (a game open)
  // is not reloaded.
  if (m_bFirstActivation || m_bActivationPending || !isVisible()) return;
  // Closing one box can bring both a hide and a window activation; the flag merges them into one
  // reload.
  m_bActivationPending = 1;
  // With the page as context object, the call is dropped if the page is destroyed first.
  QTimer::singleShot(0, this, [this] {
    m_bActivationPending = 0;
    // Tested again because the page may have been hidden, for instance by opening a game, since
    // the call was queued.
    if (isVisible()) platform::RunGuarded([this] { OnActivateView(true); });
  });
}

void CTavrixViewWelcome::KeepGameOpenFlag() {
  // Without messaging there is no worker, and this does nothing.
  if (m_pWorker) m_pWorker->SetGameOpen(GTavrixActiveCompClient::IsCompOpen());
}

bool CTavrixViewWelcome::event(QEvent* event) {
  if (event->type() == static_cast<QEvent::Type>(CTavrixMessageCenterWorker::kUpdateProgress)) {
    const auto* message = static_cast<CTavrixListMessage*>(event);
    platform::RunGuarded([&] { OnThreadUpdateProgress(static_cast<uintptr_t>(message->m_wParam), message->m_lParam); });
    return true;
  }
  // Other events go to the base, which handles the recalculation message.
  return CTavrixView::event(event);
}

bool CTavrixViewWelcome::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_pControls->m_pPassword && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The key press is not consumed: the base filter returns false and the field still receives
    // it.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) platform::RunGuarded([&] { OnBtnSync(); });
  }
  return CTavrixView::eventFilter(watched, event);
}

void CTavrixViewWelcome::OnThreadUpdateProgress(uintptr_t wParam, intptr_t lParam) {
  if (!m_bMessaging || !m_pWorker) return;
  switch (wParam) {
    case CTavrixMessageCenterWorker::kHandOver: {
      // lParam is the address of a string on the worker's side, so it is copied before ReplyTaken
      // lets the worker go on. ReplyTaken also has to come after loading, as it reports the reply
      // as dealt with.
      const std::string reply = *reinterpret_cast<const std::string*>(lParam);
      m_pManager->LoadResponseXml(reply);
      m_pWorker->ReplyTaken();
      break;
    }
    case CTavrixMessageCenterWorker::kReloadList:
      m_pControls->m_pMessages->PopulateList(0);
      break;
    case CTavrixMessageCenterWorker::kShowCentre:
      m_pControls->ShowMessageCenter(true, m_bAnimationOpen);
      break;
    default:
      break;
  }
}

void CTavrixViewWelcome::PopulateControls() {
  CTavrixWelcomeControls& c = *m_pControls;
  // Showing all games is the starting value; the registry call may replace it.
  m_bShowAllGames = 1;
  CVxRegistry().GetShowAllComps(&m_bShowAllGames);
  c.m_pShowAllGames->setChecked(m_bShowAllGames != 0);
  ListSeasonDBs(c.m_pSeasons, m_strSeason.empty());
  // The default season is applied only while none is chosen, so coming back to the page keeps the
  // user's season.
  if (m_strSeason.empty() && c.m_pSeasons->count() > 0) {
    std::string defaultSeason;
    CVxRegistry().GetDefaultSeason(defaultSeason);
    defaultSeason = platform::Trim(defaultSeason);
    if (!defaultSeason.empty()) {
      for (int index = 0; index < c.m_pSeasons->count(); ++index) {
        // A prefix is enough: a default of "Fall" picks the first listed season that begins with
        // it, such as "Fall 2024".
        if (platform::StartsWithNoCase(c.m_pSeasons->itemText(index).toStdString(), defaultSeason)) {
          c.m_pSeasons->setCurrentIndex(index);
          break;
        }
      }
    }
  }
  // With seasons present, the season handler is called directly and carries on through teams,
  // roster and schedule, since setCurrentIndex does not trigger it.
  if (c.m_pSeasons->count() == 0)
    ClearView(1);
  else
    OnSelchangeComboSeason();
  LoadProfiles();
  UpdateVentoraButtons(UTavrixWelcome::OffersVentora(GTavrixNameGenerator::GetSportCode()));
  c.m_pLineup->setVisible(UTavrixWelcome::OffersLineupReports(GTavrixNameGenerator::GetSportCode()));
  update();
}

void CTavrixViewWelcome::OnSelchangeComboSeason() {
  CTavrixWelcomeControls& c = *m_pControls;
  const std::string text = TextOf(c.m_pSeasons);
  std::string defaultSeason;
  CVxRegistry().GetDefaultSeason(defaultSeason);
  // The button that makes this season the default is pointless when it already is, so it is hidden
  // then.
  if (!text.empty()) c.m_pDefaultSeason->setVisible(!platform::EqualsNoCase(text, defaultSeason));
  // A different season drops the team, whose id belongs to the old one. On a reload the text is
  // unchanged and the team is kept.
  if (!text.empty() && text != m_strSeason) {
    m_selectedTeam = TTmID(0);
    m_strSeason = text;
  }
  // Looks up the remembered season, not the shown text, so a combo without a selection gets its
  // entry back. If the season is no longer listed, the page is emptied.
  const int found = FindNoCase(c.m_pSeasons, m_strSeason);
  if (found < 0) {
    ClearView(1);
    return;
  }
  c.m_pSeasons->setCurrentIndex(found);
  // Opened before the default team, team list, roster and schedule are requested, as they are to
  // come from this season.
  GTavrixSeasonDBClient::OpenSeason(m_strSeason, GTavrixNameGenerator::GetCommonTavrixAppPath());
  c.m_pDownloadSdhsaa->setVisible(GetIsSdhsaaSeason(m_strSeason) != 0);
  // A team that was kept goes before the season's default.
  if (!m_selectedTeam.IsValid()) m_selectedTeam = TTmID(static_cast<uint32_t>(GetDefaultTeam(m_strSeason)));
  // Shown only if no team was kept and no default was found.
  c.m_pDefaultTeam->setVisible(!m_selectedTeam.IsValid());
  // The lookup above succeeded, so this happens only if the list holds an empty entry.
  if (m_strSeason.empty()) {
    ClearView(0);
    return;
  }
  RefillTeams();
}

void CTavrixViewWelcome::RefillTeams() {
  int showDisabled = 0;
  CVxRegistry().GetShowDisabledTeams(&showDisabled);
  ListTeams(m_pControls->m_pTeams, m_selectedTeam.GetValue(), 0, !showDisabled);
  // Sorted before the handler is called, which reads the current entry and loads its players and
  // games.
  m_pControls->m_pTeams->model()->sort(0);
  OnSelchangeComboTeam();
}

void CTavrixViewWelcome::OnSelchangeComboTeam() {
  const QComboBox* teams = m_pControls->m_pTeams;
  // If no entry is current, the team selected earlier stays in force.
  if (teams->currentIndex() >= 0) m_selectedTeam = TTmID(GetItemData(teams, teams->currentIndex()));
  LoadPlayers();
  LoadSchedule();
  update();
}

// Resets the choice and empties what depends on it. With clearTeams 0 the team entries stay listed
// but none is selected.
void CTavrixViewWelcome::ClearView(int clearTeams) {
  CTavrixWelcomeControls& c = *m_pControls;
  m_strSeason.clear();
  m_selectedTeam = TTmID(0);
  c.m_pSeasons->setCurrentIndex(-1);
  c.m_pTeams->setCurrentIndex(-1);
  c.m_pProfiles->setCurrentIndex(-1);
  c.m_pPassword->clear();
  c.m_pRoster->clear();
  c.m_pSchedule->clear();
  c.m_pDefaultTeam->show();
  c.m_pDefaultSeason->show();
  c.m_pDownloadSdhsaa->hide();
  if (clearTeams) c.m_pTeams->clear();
  // Comes after the lists are cleared, so that both counts show zero.
  UpdateCounts();
  update();
}

void CTavrixViewWelcome::LoadPlayers() {
  CTavrixWelcomeControls& c = *m_pControls;
  c.m_pRoster->clear();
  // Updated before the early return, or the previous team's count would stay beside an empty
  // roster.
  UpdateCounts();
  if (m_strSeason.empty() || !m_selectedTeam.IsValid()) return;
  // One value sets both the tab stop and the line format; reading it twice could let them
  // disagree.
  const int jerseyOrder = UTavrixWelcome::GetShowJerseyOrder();
  c.SetRosterTabStop(jerseyOrder ? UTavrixWelcome::kJerseyOrderTabStop : UTavrixWelcome::kNameOrderTabStop);
  FillWithEntries(c.m_pRoster, UTavrixWelcome::GetRosterLines(m_selectedTeam.GetValue(), jerseyOrder));
  UpdateCounts();
}

void CTavrixViewWelcome::LoadSchedule() {
  if (platform::Trim(m_strSeason).empty()) return;
  // Team 0 lists the games of all teams. m_bDuplicates is filled here and used later, when the
  // message centre is opened.
  ListCompetitions(m_pControls->m_pSchedule, m_bShowAllGames ? 0 : m_selectedTeam.GetValue(), 0, &m_bDuplicates);
  UpdateCounts();
}

void CTavrixViewWelcome::UpdateCounts() {
  m_pControls->m_pPlayerCount->setText(
      QString::fromStdString(UTavrixWelcome::PlayerCountText(m_pControls->m_pRoster->count())));
  m_pControls->m_pCompetitionCount->setText(
      QString::fromStdString(UTavrixWelcome::CompetitionCountText(m_pControls->m_pSchedule->count())));
}

uint32_t CTavrixViewWelcome::GetSelectedCompetition() const {
  const CTavrixLBCompetition* schedule = m_pControls->m_pSchedule;
  const int row = schedule->currentRow();
  // In Qt the current row need not be selected, so both are checked; 0 means no competition. The
  // row test comes first because item(-1) is null.
  return row >= 0 && schedule->item(row)->isSelected() ? GetItemData(schedule, row) : 0;
}

void CTavrixViewWelcome::ShowHideMessageCenter() {
  if (m_pControls->IsMessageCenterShown()) {
    m_pControls->ShowMessageCenter(false, m_bAnimationOpen);
    return;
  }
  m_pControls->ShowMessageCenter(true, m_bAnimationOpen);
  // Opening starts with hidden messages left out. setChecked does not run the click handler, so
  // SetShowHidden is called separately, and before the list is filled.
  m_pControls->m_pShowAllMessages->setChecked(false);
  m_pControls->m_pMessages->SetShowHidden(0);
  m_pControls->m_pMessages->PopulateList(m_bDuplicates);
}

void CTavrixViewWelcome::UpdateVentoraButtons(int enable) {
  CTavrixWelcomeControls& c = *m_pControls;
  // The casts give the list one element type, since the controls are of different classes.
  for (QWidget* control : {static_cast<QWidget*>(c.m_pDownloadRoster), static_cast<QWidget*>(c.m_pProfiles),
                           static_cast<QWidget*>(c.m_pPassword), static_cast<QWidget*>(c.m_pSync)})
    control->setEnabled(enable != 0);
}

void CTavrixViewWelcome::InvalidateViewWelcome() {
  update();
  m_pControls->update();
  // repaint draws at once, while the two update calls above wait for the event loop.
  m_pControls->m_pMessages->repaint();
}

