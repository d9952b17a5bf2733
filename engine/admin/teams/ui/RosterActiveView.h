// Tells the main window's view in front that a team's players changed, so
// it reloads that team's player controls (0: both teams). Nothing happens
// without a main window.
#pragma once

#include <cstdint>

void UpdateActiveViewPlayerControls(uint32_t team);
