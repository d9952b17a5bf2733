// Installs the import dialog where windows below this module open it: the
// welcome page's "Import Game".
#include "engine/interchange/ui/DlgImportCompetition.h"
#include "engine/shell/frame/core/InterchangeDialogs.h"

namespace {

const bool kInstalled = [] {
  GTavrixInterchangeDialogs::SetImportCompetition([](const std::string& season) {
    CTavrixDlgImportCompetition dialog(nullptr, season);
    dialog.DoModal();
  });
  return true;
}();

}  // namespace
