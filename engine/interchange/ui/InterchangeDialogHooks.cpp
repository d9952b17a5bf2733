/*
 * Registers two callbacks with the frame's dialog hooks; each one builds its dialog without a
 * parent window and runs it modally, so the dialog object lives just for that call.
 */
#include "engine/interchange/ui/InterchangeDialogHooks.h"

#include "engine/interchange/ui/DlgExportCompetition.h"
#include "engine/interchange/ui/DlgImportCompetition.h"
#include "engine/shell/frame/core/InterchangeDialogs.h"

void InstallInterchangeDialogs() {
  GTavrixInterchangeDialogs::SetImportCompetition([](const std::string& season) {
    CTavrixDlgImportCompetition dialog(nullptr, season);
    dialog.DoModal();
  });
  GTavrixInterchangeDialogs::SetExportCompetition([](const std::string& season, TTmID team) {
    CTavrixDlgExportCompetition dialog(nullptr, season, team);
    dialog.DoModal();
  });
}
