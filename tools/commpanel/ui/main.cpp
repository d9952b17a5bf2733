// commpanel <record file>: a window over one port kept in a port record
// file (made on the first save when missing). Its settings profile is
// "commpanel.ini" in the data root.
#include <QApplication>
#include <cstdio>
#include <filesystem>

#include "comm/ui/QtMonitor.h"
#include "platform/settings/AppProfile.h"
#include "platform/settings/DataRoot.h"
#include "platform/ui/qt/GuardedApplication.h"
#include "platform/ui/qt/QtFileDialog.h"
#include "platform/ui/qt/QtPrompt.h"
#include "tools/commpanel/ui/CommPanel.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: commpanel <port record file>\n");
    return 2;
  }
  platform::CGuardedApplication application(argc, argv);
  std::error_code ignored;
  std::filesystem::create_directories(platform::GetDataRoot(), ignored);
  platform::AppProfile::SetAppName("commpanel");
  platform::AppProfile::SetIniPath(platform::GetDataRoot() / "commpanel.ini");
  platform::InstallQtPrompt();
  platform::InstallQtFileDialog();
  InstallQtMonitor();
  CCommPanel panel(argv[1]);
  panel.show();
  return application.exec();
}
