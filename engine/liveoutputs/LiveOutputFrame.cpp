/*
 * Flips the pause flag kept by ITavrixDBBase; a release first posts two change messages to the
 * main window.
 */
#include "engine/liveoutputs/LiveOutputFrame.h"

#include "engine/database/records/DBBase.h"
#include "platform/ui/Prompt.h"

namespace {

constexpr uintptr_t kRostersChanged = 32;
constexpr uintptr_t kStatisticsChanged = 1;

}  // namespace

int ToggleLiveOutputFreeze() {
  if (ITavrixDBBase::GetPausedFlag()) {
    // Each code goes out as both message arguments, 32 first.
    for (uintptr_t code : {kRostersChanged, kStatisticsChanged})
      platform::PostToMainWindow(ITavrixDBBase::kChangeMessage, code, static_cast<intptr_t>(code));
    ITavrixDBBase::SetPausedFlag(0);
  } else {
    ITavrixDBBase::SetPausedFlag(1);
  }
  return ITavrixDBBase::GetPausedFlag();
}
