/*
 * Passes new button colours on to an open play-by-play game; callers must store the colours first.
 */
#include "engine/admin/colours/ui/PlayButtonSetUp.h"

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"

namespace {

// The entry modes of play-by-play entry.
constexpr int kPlayByPlayModes[] = {2, 3};

}  // namespace

void SetUpOpenGameButtons() {
  if (!GTavrixActiveCompClient::IsCompOpen()) return;
  const int mode = static_cast<int>(GTavrixActiveCompClient::GetEntryMode());
  if (mode != kPlayByPlayModes[0] && mode != kPlayByPlayModes[1]) return;
  // The dialog may be absent even in these modes, so a null bar is skipped.
  if (ITavrixPlayEntryBar* bar = GTavrixPlayDialogClient::GetDialog()) bar->SetUpPlayEntryButtons();
}
