/*
 * Registers a callback that builds a soccer game dialog for each request, runs it modally and
 * hands back its result.
 */
#include "soccer/ui/games/GameDialogHook.h"

#include <QWidget>

#include "platform/app/MainWindow.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/ui/games/DlgGameFull.h"

void InstallSoccerGameDialog() {
  CVXSocApp::SetGameDialog([](int mode, const std::string& season, uint32_t compId, platform::IMainWindow* parent) {
    CVXSocDlgGameFull dialog(mode, season, compId, dynamic_cast<QWidget*>(parent));
    return dialog.DoModal();
  });
}
