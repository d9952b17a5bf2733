#include "soccer/ui/frame/MainFrame.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/shell/frame/core/FrameGame.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/ui/frame/VentoraMenu.h"

namespace {

// The roster editor's positions: forward, midfielder, defender, goalkeeper.
const platform::StringArray kRosterPositions = {"F", "MF", "D", "G", "", ""};

}  // namespace

CMainFrame::CMainFrame() : m_pViewFactory(std::make_unique<CTavrixViewFactory>()) {
  SetViewFactory(m_pViewFactory.get());
  GTavrixRulesClient::SetRules(&m_rules);
}

CMainFrame::~CMainFrame() {
  if (GTavrixRulesClient::m_pRules == &m_rules) GTavrixRulesClient::SetRules(nullptr);
}

int CMainFrame::OnCreate() {
  // The menus stand before the engine frame looks for "Help" in them.
  AddMenus();
  if (CTavrixMainFrame::OnCreate() == -1) return -1;
  UpdateFrameTitle();
  return 0;
}

void CMainFrame::AddMenus() {
  AddMenu("&File", {{CVXSocApp::ID_FILE_NEW, "&New Game...\tCtrl+N"},
                    {CVXSocApp::ID_FILE_OPEN, "&Open Game...\tCtrl+O"},
                    {ID_FILE_CLOSE, "Close Game"},
                    {0, nullptr},
                    {ID_FILE_CAREER_REPORTS, "Print &Career Reports"},
                    {0, nullptr},
                    {ID_FILE_IMPORT, "&Import Game..."},
                    {ID_FILE_EXPORT, "&Export Game..."},
                    {ID_FILE_EXPORT_SEASON_TO_DATE, "Export &Season To Date..."},
                    {0, nullptr},
                    {CTavrixMainFrame::kExitCommand, "E&xit"}});
  AddMenu("&Configure", {{ID_CONFIGURE_SEASON, "&Season and System Preferences..."},
                         {0, nullptr},
                         {ID_CONFIGURE_TEAMS, "&Teams..."},
                         {ID_CONFIGURE_ROSTERS, "&Rosters..."},
                         {ID_CONFIGURE_CONFERENCES, "C&onferences..."},
                         {0, nullptr},
                         {ID_CONFIGURE_BUTTON_COLORS, "Play &Entry Button Colors..."},
                         {ID_CONFIGURE_MESSAGING, "&Messaging..."},
                         {ID_CONFIGURE_QUICK_DISPLAY, "Quick Display..."}});
  AddMenu("&View", {{CTavrixFrameGame::kViewPlaybyplay, "&Play by Play"},
                    {CTavrixFrameGame::kViewBoxByPeriod, "B&ox Score by Period"},
                    {CTavrixFrameGame::kViewBoxByGame, "Bo&x Score by Game"}});
  AddVentoraMenu(*this);
  AddMenu("&Help", {{CVXSocApp::ID_HELP_USERS_MANUAL, "View Users Manual\tPDF File"},
                    {CVXSocApp::ID_HELP_QUICK_START, "View Quick Start Guide\tPDF File"},
                    {0, nullptr},
                    {CVXSocApp::ID_APP_ABOUT, "&About VXSoc..."}});
}

void CMainFrame::UpdateFrameTitle() {
  std::string title = GTavrixNameGenerator::GetIsWhiteBranding() ? GTavrixNameGenerator::GetWhiteBrandingAppTitle()
                                                                 : std::string(CVXSocApp::kTitle);
  if (!GetGameStatus().empty()) title += " - " + GetGameStatus();
  setWindowTitle(QString::fromStdString(title));
}

// The frame's own table first, then the engine frame's, then the
// application's command map.
bool CMainFrame::OnCommand(uint32_t id) {
  switch (id) {
    case CVXSocApp::ID_FILE_OPEN:
      OpenCompetition(1);
      return true;
    case ID_FILE_CLOSE:
      CloseCompetition();
      ShowPlayByPlayDlgBars(0);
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
    case ID_CONFIGURE_CONFERENCES:
      ConfigureConferences();
      return true;
    case ID_CONFIGURE_BUTTON_COLORS:
      ConfigBtnColors();
      return true;
    case ID_CONFIGURE_MESSAGING:
      ConfigMessaging();
      return true;
    case ID_CONFIGURE_QUICK_DISPLAY:
      ConfigureQuick();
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
    default:
      break;
  }
  if (CTavrixMainFrame::OnCommand(id)) return true;
  CTavrixApp* app = GTavrixAppClient::GetApp();
  return app && app->OnCmdMsg(id);
}

STavrixCommandState CMainFrame::GetCommandState(uint32_t id) const {
  if (id == ID_FILE_CLOSE || id == ID_CONFIGURE_QUICK_DISPLAY)
    return STavrixCommandState::Enabled(GTavrixActiveCompClient::IsCompOpen() != 0);
  return CTavrixMainFrame::GetCommandState(id);
}
