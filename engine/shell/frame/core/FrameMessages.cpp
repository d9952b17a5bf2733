/*
 * Holds the table of window message names and registers them at construction, so that the object
 * can turn an EName into the message id obtained for that name.
 */
#include "engine/shell/frame/core/FrameMessages.h"

#include "platform/sys/WindowMessageRegistry.h"

const std::array<const char*, CTavrixFrameMessages::kCount>& CTavrixFrameMessages::Names() {
  // The order must match EName, as the enum value is the index: kPlayClock is 1, so operator[]
  // gives the id of the second name here. A name left out would shift the later ones and leave a
  // null pointer at the end.
  static constexpr std::array<const char*, kCount> kNames = {
      "TAVRIX_GAME_CLOCK",
      "TAVRIX_PLAY_CLOCK",
      "TAVRIX_GAME_START_STOP",
      "TAVRIX_PLAY_START_STOP",
      "TAVRIX_EXIT_INTERFACE",
      "TAVRIX_UPDATE_MESSAGE",
      "TAVRIX_LAST_PLAY_STRING",
      "TAVRIX_LAST_OPEN_SEASON",
      "TAVRIX_LAST_OPEN_COMP",
      "TAVRIX_NUM_OF_PERIODS",
      "TAVRIX_MLB",
      "TAVRIX_BASEBALL_BALLS_STRIKES_OUTS",
      "TAVRIX_BASEBALL_HIT_ERROR",
      "TAVRIX_801",
      "TAVRIX_802",
      "TAVRIX_FOOTBALL_CUR_DRIVE",
      "TAVRIX_ENTRY_MODE",
      "TAVRIX_EXIT_TWO_CLICK",
      "TAVRIX_BULLPEN",
      "TAVRIX_REMAINING_PITCHERS",
      "TAVRIX_UPDATE_TWO_CLICK_CLOCK",
      "TAVRIX_TWO_CLICK_AUTO_REBUILD",
      "TAVRIX_MESSAGING",
      "UpdateSeasonCompid",
      "TAVRIX_BASEBALL_CURRENT_BATTER",
      "TAVRIX_GAME_OPEN_CHANGE",
      "StandingsUpdated",
  };
  return kNames;
}

CTavrixFrameMessages::CTavrixFrameMessages() {
  for (size_t i = 0; i < kCount; ++i)
    m_ids[i] = platform::CWindowMessageRegistry::RegisterWindowMessage(Names()[i]);
}
