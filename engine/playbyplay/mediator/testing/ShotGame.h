// A game of shots on goal for the rebuild's tests: two shots of the home
// player in period 1, one of the visitor's in period 2, each period and play
// applied as live entry applies it.
#pragma once

#include <stdexcept>
#include <string>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/Segment.h"

namespace mediator_testing {

// A shot on goal by its player ("SOG"); applying it raises while
// `m_bRaise` is set.
struct CShotPlay : CTavrixSegment {
  explicit CShotPlay(const TPlrID& player) {
    SetPlayer(0, player);
    SetPlayType(2);
  }
  int SetStats(int n) override {
    if (n > 0 && m_bRaise) throw std::runtime_error("The shot cannot be credited.");
    if (n > 0 && !GetStatsSet()) AddToStat(GetPlayer(0), "SOG", 1);
    if (n < 0 && GetStatsSet()) AddToStat(GetPlayer(0), "SOG", -1);
    return CTavrixSegment::SetStats(n);
  }
  std::string GetString() const override { return "Shot by " + std::to_string(GetPlayer(0).GetValue()); }
  static inline bool m_bRaise = false;
};

inline void EnterShotGame(CTavrixPbpDoc& document, const TTmID& home, const TPlrID& homePlayer,
                          const TPlrID& visitorPlayer) {
  CTavrixCompetition* root = document.GetCompetition();
  const TPlrID shooters[][2] = {{homePlayer, homePlayer}, {visitorPlayer, TPlrID()}};
  for (int32_t number = 1; number <= 2; ++number) {
    auto* period = new CTavrixPeriod(number);
    root->AddPeriod(period, root->GetTailPeriod());
    GTavrixActiveCompClient::SetOpenPeriod(number);
    period->SetStats(1);
    auto* event = new CTavrixEvent(kEventStartOfPlay, home);
    period->AddEvent(event, nullptr);
    for (const TPlrID& shooter : shooters[number - 1]) {
      if (!shooter.IsValid()) continue;
      auto* play = new CShotPlay(shooter);
      event->AddSegment(play, nullptr);
      play->SetStats(1);
    }
  }
}

}  // namespace mediator_testing
