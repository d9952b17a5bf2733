#include "engine/shell/frame/MainFrame.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>
#include <QUrl>
#include <utility>

#include "engine/database/records/DBBase.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/shell/views/TavrixView.h"
#include "engine/shell/views/ViewArea.h"
#include "platform/ui/Prompt.h"
#include "platform/ui/qt/QtPrompt.h"
#include "platform/ui/qt/SlotGuard.h"

namespace {

QString IdName(uint32_t id) { return QString::number(id); }

}  // namespace

CTavrixMainFrame::CTavrixMainFrame() : m_core(*this, &m_ports) {
  setObjectName("MainFrame");
  if (GTavrixNameGenerator::GetIsWhiteBranding())
    m_webCasts.WebCast().SetWhiteBrandProperties(GTavrixNameGenerator::GetWhiteBrandingSyncUrl(),
                                                 GTavrixNameGenerator::GetWhiteBrandingLocalUrl());
  const std::pair<QTimer*, uint32_t> timers[] = {{&m_statusTimer, CTavrixFrameCore::kStatusTimer},
                                                  {&m_webCastStatusTimer, CTavrixFrameCore::kWebCastStatusTimer},
                                                  {&m_chartTimer, CTavrixFrameCore::kChartTimer}};
  m_statusTimer.setInterval(CTavrixFrameCore::kStatusPeriodMs);
  m_webCastStatusTimer.setInterval(CTavrixFrameCore::kWebCastStatusPeriodMs);
  m_chartTimer.setInterval(CTavrixFrameCore::kChartPeriodMs);
  for (const auto& [timer, id] : timers)
    QObject::connect(timer, &QTimer::timeout, this, [this, id] { platform::RunGuarded([&] { m_core.OnTimer(id); }); });
  m_pViewArea = new CTavrixViewArea(this);
  setCentralWidget(m_pViewArea);

  // Posted messages and the other programs' messages reach the change hub.
  if (auto prompt = std::dynamic_pointer_cast<platform::QtPrompt>(platform::Prompt())) {
    prompt->SetMainWindowReceiver(
        [this](uint32_t message, uintptr_t wParam, intptr_t lParam) { ReceivePosted(message, wParam, lParam); });
    m_receiverPrompt = prompt;
  }
  m_bus.Join();
}

CTavrixMainFrame::~CTavrixMainFrame() {
  m_bus.Leave();
  if (auto prompt = m_receiverPrompt.lock()) prompt->SetMainWindowReceiver(nullptr);
}

void CTavrixMainFrame::ReceivePosted(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  PreTranslateMessage(MSG{message, wParam, lParam});
}

int CTavrixMainFrame::OnCreate() {
  if (m_core.WantsStatusTimer()) m_statusTimer.start();
  AddWebCastMenu();
  AddWebCastPdaMenu();

  m_pQuickDisplayToolbar = AddBar(kQuickDisplayToolbar, "Quick Display");
  m_pFreezeToolbar = AddBar(kFreezeToolbar, "Freeze");
  QAction* freeze = AddCommand(m_pFreezeToolbar, kFreezeCommand, "Freeze");
  freeze->setCheckable(true);
  freeze->setChecked(ITavrixDBBase::GetPausedFlag() != 0);
  m_pTwitterBar = AddBar(kTwitterBar, "Twitter");
  m_pTwitterBar->hide();
  // The bars keep their order: quick display, Twitter, freeze.
  insertToolBar(m_pFreezeToolbar, m_pTwitterBar);
  RecalcLayout();

  SwitchToView(CTavrixFrameCore::kWelcomeView);
  return 0;
}

QToolBar* CTavrixMainFrame::AddBar(uint32_t id, const char* title) {
  QToolBar* bar = addToolBar(QString::fromUtf8(title));
  bar->setObjectName(IdName(id));
  return bar;
}

int CTavrixMainFrame::PreTranslateMessage(const MSG& message) { return m_core.PreTranslateMessage(message); }

bool CTavrixMainFrame::OnCommand(uint32_t id) {
  switch (id) {
    case kFreezeCommand:
      ToggleFreeze();
      return true;
    case kExitCommand:
      close();
      return true;
    default:
      return false;
  }
}

void CTavrixMainFrame::ToggleFreeze() {
  ITavrixDBBase::SetPausedFlag(ITavrixDBBase::GetPausedFlag() ? 0 : 1);
  if (QAction* freeze = FindCommand(kFreezeCommand)) freeze->setChecked(ITavrixDBBase::GetPausedFlag() != 0);
}

int CTavrixMainFrame::AddWebCastMenu() {
  m_webCastStatusTimer.start();
  return 0;
}

int CTavrixMainFrame::AddWebCastPdaMenu() {
  m_webCastStatusTimer.start();
  return 0;
}

const QTimer& CTavrixMainFrame::GetTimer(uint32_t id) const {
  if (id == CTavrixFrameCore::kStatusTimer) return m_statusTimer;
  return id == CTavrixFrameCore::kChartTimer ? m_chartTimer : m_webCastStatusTimer;
}

void CTavrixMainFrame::RunChartTimer(bool run) {
  if (run) m_chartTimer.start();
  else m_chartTimer.stop();
}

QMenu* CTavrixMainFrame::AddMenu(const char* title) { return menuBar()->addMenu(QString::fromUtf8(title)); }

QAction* CTavrixMainFrame::AddCommand(QWidget* owner, uint32_t id, const char* text) {
  QAction* action = owner->addAction(QString::fromUtf8(text));
  action->setObjectName(IdName(id));
  action->setData(id);
  QObject::connect(action, &QAction::triggered, this, [this, id] { platform::RunGuarded([&] { OnCommand(id); }); });
  return action;
}

QAction* CTavrixMainFrame::FindCommand(uint32_t id) const { return findChild<QAction*>(IdName(id)); }

void CTavrixMainFrame::SetViewFactory(CTavrixViewFactory* factory) { m_pViewArea->SetViewFactory(factory); }

CTavrixView* CTavrixMainFrame::GetView() const { return m_pViewArea->GetView(); }

CTavrixView* CTavrixMainFrame::GetViewWelcome() const { return m_pViewArea->GetViewWelcome(); }

void CTavrixMainFrame::SetViewWelcome(CTavrixView* view) { m_pViewArea->SetViewWelcome(view); }

void CTavrixMainFrame::SwitchToView(int mode) { m_pViewArea->SwitchToView(mode); }

// Qt lays the frame's bars and client area out itself.
void CTavrixMainFrame::RecalcLayout() { m_pViewArea->RecalcActiveView(); }

void CTavrixMainFrame::RelayToActiveView(const MSG& message) {
  if (CTavrixView* view = GetView()) view->RelayEvent(&message);
}

void CTavrixMainFrame::closeEvent(QCloseEvent* event) {
  int close = 1;
  platform::RunGuarded([&] { close = m_core.OnClose(); });
  if (!close) {
    event->ignore();
    return;
  }
  OnDestroy();
  event->accept();
}

// As the window system tells a window it is being shown or hidden: the bars
// hear TRUE when the window is hidden and FALSE when it is shown.
void CTavrixMainFrame::showEvent(QShowEvent* event) {
  CPersistentFrame::showEvent(event);
  platform::RunGuarded([&] { ShowPlayByPlayDlgBars(0); });
}

void CTavrixMainFrame::hideEvent(QHideEvent* event) {
  CPersistentFrame::hideEvent(event);
  platform::RunGuarded([&] { ShowPlayByPlayDlgBars(1); });
}

void CTavrixMainFrame::UpdateWindow() { update(); }

bool CTavrixMainFrame::SetIconFromFile(const std::filesystem::path& iconFile) {
  QPixmap icon;
  if (!icon.load(QString::fromStdString(iconFile.string()))) return false;
  setWindowIcon(QIcon(icon));
  return true;
}

bool CTavrixMainFrame::SetClipboardText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return false;
  clipboard->setText(QString::fromStdString(text));
  return true;
}

bool CTavrixMainFrame::OpenWithShell(const std::filesystem::path& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

bool CTavrixMainFrame::OpenDocumentFile(const std::filesystem::path&) { return false; }
