#include "soccer/main/SoccerProgram.h"

#include "engine/database/rules/ui/DlgSelectRules.h"
#include "engine/foundation/ui/AboutBox.h"
#include "soccer/main/PlaceholderMainFrame.h"

void ConnectSoccerApp(CVXSocApp& app) {
  std::string title = app.GetAppTitle();
  app.SetMainWindowFactory([title] { return std::make_unique<CPlaceholderMainFrame>(title); });
  CTavrixApp::SetAboutBoxShower(TavrixShowAboutBox);
  CTavrixDlgSelectRules::Install();
}
