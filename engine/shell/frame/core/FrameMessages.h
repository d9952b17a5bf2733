// The window messages of the main frame: the 27 names it registers, in the
// order it registers them, shared with the interface program, and the two
// fixed message numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/liveoutputs/LiveOutputFrame.h"

class CTavrixFrameMessages {
 public:
  // The records' change message (WM_APP + 2000).
  static constexpr uint32_t kChangeMessage = 0x87D0;
  // Posted when the quick-display buttons may have changed (WM_APP + 450).
  static constexpr uint32_t kReloadQuickDisplay = kReloadQuickDisplayMessage;

  enum EName : size_t {
    kGameClock,
    kPlayClock,
    kGameStartStop,
    kPlayStartStop,
    kExitInterface,
    kUpdateMessage,
    kLastPlayString,
    kLastOpenSeason,
    kLastOpenComp,
    kNumOfPeriods,
    kMlb,
    kBaseballBallsStrikesOuts,
    kBaseballHitError,
    k801,
    k802,
    kFootballCurDrive,
    kEntryMode,
    kExitTwoClick,
    kBullpen,
    kRemainingPitchers,
    kUpdateTwoClickClock,
    kTwoClickAutoRebuild,
    kMessaging,
    kUpdateSeasonCompid,
    kBaseballCurrentBatter,
    kGameOpenChange,
    kStandingsUpdated,
    kCount
  };

  static const std::array<const char*, kCount>& Names();

  // Registers every name in order.
  CTavrixFrameMessages();

  uint32_t operator[](EName name) const { return m_ids[name]; }
  const std::array<uint32_t, kCount>& Ids() const { return m_ids; }

 private:
  std::array<uint32_t, kCount> m_ids{};
};
