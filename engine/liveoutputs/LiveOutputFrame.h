// What the live-output dialogs and bars ask of the main frame, which installs
// itself for its life, and the freeze of every live output.
#pragma once

#include <cstdint>
#include <string>

#include "engine/foundation/types/Installed.h"

class ITavrixLiveOutputFrame {
 public:
  virtual ~ITavrixLiveOutputFrame() = default;
  // The quick-display request sent on the next TAVRIX_801 change message.
  virtual void SetPending801(const std::string& request) = 0;
  // Switches the messaging mode (1: same machine); with `broadcast` the other
  // programs are told. The mode in force set again does nothing.
  virtual void SetSameMachineMessageMode(int mode, int broadcast) = 0;
};

using GTavrixLiveOutputFrame = TInstalled<ITavrixLiveOutputFrame>;

// Freezes live output, or releases it: then the main window is sent the
// change codes of rosters (32) and of single statistics (1), so the interface
// program gets both updates. Returns the new flag.
int ToggleLiveOutputFreeze();

// Posted to the main window when the quick-display buttons may have changed
// (WM_APP + 450): the frame rebuilds its quick-display toolbar.
inline constexpr uint32_t kReloadQuickDisplayMessage = 0x81C2;
