#include <filesystem>

#include "platform/sys/MessagePump.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/qt/GuardedApplication.h"
#include "platform/ui/qt/QtPrompt.h"
#include "platform/ui/qt/SlotGuard.h"
#include "soccer/main/SoccerProgram.h"

int main(int argc, char** argv) {
  // The program works in its own folder, where its templates, rules files and
  // system database lie, whatever folder it was started from.
  std::error_code ignored;
  std::filesystem::current_path(platform::GetProgramFolder(), ignored);
  platform::CGuardedApplication application(argc, argv);
  QApplication::setApplicationDisplayName(CVXSocApp::kTitle);
  // Without a display nobody could answer a message box: messages then go to
  // standard error only and take their default answer. Posted messages reach
  // the main window either way.
  platform::InstallQtPrompt(QGuiApplication::platformName() == "offscreen");

  int exitCode = 1;
  {
    CVXSocApp app;
    app.SetCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    ConnectSoccerApp(app);
    platform::RunGuarded(RegisterInstalledComponents);
    platform::RunGuarded(LayDownDefaultRulesFile);
    if (app.InitInstance()) {
      application.exec();
      exitCode = app.ExitInstance();
    } else {
      app.ExitInstance();
    }
  }
  // The Qt prompt and the Qt message pump go before the QApplication.
  platform::InstallPrompt(nullptr);
  platform::SetMessagePump(nullptr);
  return exitCode;
}
