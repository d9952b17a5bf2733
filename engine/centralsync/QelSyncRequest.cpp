/*
 * Holds one process-wide callback that opens the dialog and passes requests on to it.
 */
#include "engine/centralsync/QelSyncRequest.h"

#include <utility>

#include "platform/ui/Prompt.h"

namespace {

// Built on first use, so it is ready even during static initialisation.
GTavrixQelSyncDialog::Runner& InstalledRunner() {
  static GTavrixQelSyncDialog::Runner runner;
  return runner;
}

}  // namespace

GTavrixQelSyncDialog::Runner GTavrixQelSyncDialog::SetRunner(Runner runner) {
  return std::exchange(InstalledRunner(), std::move(runner));
}

int GTavrixQelSyncDialog::Run(const SQelSyncRequest& request, platform::IMainWindow* parent) {
  const Runner& runner = InstalledRunner();
  return runner ? runner(request, parent) : platform::IDCANCEL;
}
