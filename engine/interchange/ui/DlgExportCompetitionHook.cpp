// Installs Export Competition where windows below this module open it.
#include "engine/interchange/ui/DlgExportCompetition.h"
#include "engine/shell/frame/core/InterchangeDialogs.h"

namespace {

const bool kInstalled = [] {
  GTavrixInterchangeDialogs::SetExportCompetition([](const std::string& season, TTmID team) {
    CTavrixDlgExportCompetition dialog(nullptr, season, team);
    dialog.DoModal();
  });
  return true;
}();

}  // namespace
