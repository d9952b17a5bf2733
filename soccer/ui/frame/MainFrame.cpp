#include "soccer/ui/frame/MainFrame.h"

#include <QMenu>

#include "engine/database/rules/RulesClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "soccer/sport/VXSocApp.h"

namespace {

struct SMenuItem {
  uint32_t id;  // 0: a separator
  const char* text;
};

constexpr SMenuItem kFileMenu[] = {
    {CVXSocApp::ID_FILE_NEW, "&New Game...\tCtrl+N"},
    {CVXSocApp::ID_FILE_OPEN, "&Open Game...\tCtrl+O"},
    {0, nullptr},
    {CTavrixMainFrame::kExitCommand, "E&xit"},
};

constexpr SMenuItem kHelpMenu[] = {
    {CVXSocApp::ID_HELP_USERS_MANUAL, "View Users Manual\tPDF File"},
    {CVXSocApp::ID_HELP_QUICK_START, "View Quick Start Guide\tPDF File"},
    {0, nullptr},
    {CVXSocApp::ID_APP_ABOUT, "&About VXSoc..."},
};

}  // namespace

CMainFrame::CMainFrame() : m_pViewFactory(std::make_unique<CTavrixViewFactory>()) {
  SetViewFactory(m_pViewFactory.get());
  GTavrixRulesClient::SetRules(&m_rules);
}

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

// The frame's own table first, then the application's command map.
bool CMainFrame::OnCommand(uint32_t id) {
  if (CTavrixMainFrame::OnCommand(id)) return true;
  CTavrixApp* app = GTavrixAppClient::GetApp();
  return app && app->OnCmdMsg(id);
}
