// How a competition's statistics are entered (COMPETITIONS.ENTRYMODE, one byte).
#pragma once

#include <cstdint>

enum eEntryMode : uint8_t {
  EM_BOX_GAME_TOTALS = 0,
  EM_BOX_BY_PERIOD = 1,
  EM_PLAY_BY_PLAY = 2,  // simple mode
  EM_FULL_PLAY_BY_PLAY = 3,
  EM_TWO_CLICK = 10,
};
