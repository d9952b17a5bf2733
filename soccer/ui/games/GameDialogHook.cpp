// Installs the soccer game dialog as the soccer application's game dialog
// when the program's windows load.
#include <QWidget>

#include "platform/app/MainWindow.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/ui/games/DlgGameFull.h"

namespace {

const bool kInstalled = [] {
  CVXSocApp::SetGameDialog([](int mode, const std::string& season, uint32_t compId, platform::IMainWindow* parent) {
    CVXSocDlgGameFull dialog(mode, season, compId, dynamic_cast<QWidget*>(parent));
    return dialog.DoModal();
  });
  return true;
}();

}  // namespace
