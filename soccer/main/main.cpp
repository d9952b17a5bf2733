#include <QApplication>

#include "platform/ui/qt/QtPrompt.h"
#include "soccer/main/SoccerProgram.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName(CVXSocApp::kTitle);
  // Without a display nobody could answer a message box: messages then go to
  // standard error only and take their default answer.
  if (QGuiApplication::platformName() != "offscreen") platform::InstallQtPrompt();

  int exitCode = 1;
  {
    CVXSocApp app;
    app.SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    ConnectSoccerApp(app);
    if (app.InitInstance()) {
      application.exec();
      exitCode = app.ExitInstance();
    } else {
      app.ExitInstance();
    }
  }
  platform::InstallPrompt(nullptr);  // the Qt prompt goes before the QApplication
  return exitCode;
}
