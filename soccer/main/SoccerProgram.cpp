#include "soccer/main/SoccerProgram.h"

#include <QApplication>

#include "engine/foundation/ui/AboutDlg.h"
#include "engine/foundation/ui/ProgramVersion.h"
#include "soccer/main/PlaceholderMainFrame.h"

namespace {

void ShowAboutBox(const std::string& title) {
  CQelAboutDlg about(QApplication::activeWindow());
  about.FillForProgram(title, kTavrixProgramVersion);
  about.exec();
}

}  // namespace

void ConnectSoccerApp(CVXSocApp& app) {
  std::string title = app.GetAppTitle();
  app.SetMainWindowFactory([title] { return std::make_unique<CPlaceholderMainFrame>(title); });
  CTavrixApp::SetAboutBoxShower(ShowAboutBox);
}
