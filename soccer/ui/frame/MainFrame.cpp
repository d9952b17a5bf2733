#include "soccer/ui/frame/MainFrame.h"

#include <QMenu>

#include "engine/database/rules/RulesClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/Prompt.h"
#include "soccer/sport/VXSocApp.h"

namespace {

struct SMenuItem {
  uint32_t id;  // 0: a separator
  const char* text;
};

constexpr SMenuItem kFileMenu[] = {
    {CMainFrame::kNewGame, "&New Game...\tCtrl+N"},
    {CMainFrame::kOpenGame, "&Open Game...\tCtrl+O"},
    {0, nullptr},
    {CTavrixMainFrame::kExitCommand, "E&xit"},
};

constexpr SMenuItem kHelpMenu[] = {
    {CMainFrame::kUsersManual, "View Users Manual\tPDF File"},
    {CMainFrame::kQuickStartGuide, "View Quick Start Guide\tPDF File"},
    {0, nullptr},
    {CMainFrame::kAbout, "&About VXSoc..."},
};

}  // namespace

CMainFrame::CMainFrame() { GTavrixRulesClient::SetRules(&m_rules); }

CMainFrame::~CMainFrame() {
  if (GTavrixRulesClient::m_pRules == &m_rules) GTavrixRulesClient::SetRules(nullptr);
}

int CMainFrame::OnCreate() {
  if (CTavrixMainFrame::OnCreate() == -1) return -1;
  AddMenus();
  OnUpdateFrameTitle();
  return 0;
}

void CMainFrame::AddMenus() {
  const auto add = [this](const char* title, const auto& items) {
    QMenu* menu = AddMenu(title);
    for (const SMenuItem& item : items) {
      if (item.id) AddCommand(menu, item.id, item.text);
      else menu->addSeparator();
    }
  };
  add("&File", kFileMenu);
  add("&Help", kHelpMenu);
}

void CMainFrame::OnUpdateFrameTitle() {
  const std::string title = GTavrixNameGenerator::GetIsWhiteBranding() ? GTavrixNameGenerator::GetWhiteBrandingAppTitle()
                                                                       : std::string(CVXSocApp::kTitle);
  setWindowTitle(QString::fromStdString(title));
}

bool CMainFrame::OnCommand(uint32_t id) {
  CTavrixApp* app = GTavrixAppClient::GetApp();
  switch (id) {
    case kNewGame:
      platform::ShowMessage("New Game is not available yet.");
      return true;
    case kOpenGame:
      platform::ShowMessage("Open Game is not available yet.");
      return true;
    case kAbout:
      if (app) app->DoAbout();
      return true;
    case kUsersManual:
    case kQuickStartGuide:
      if (app) app->WinHelpA(0, 0);
      return true;
    default:
      return CTavrixMainFrame::OnCommand(id);
  }
}
