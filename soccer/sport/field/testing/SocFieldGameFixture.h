// A soccer game open for live entry (the soccer mediator's fixture) in which
// a test enters shots with field points, both line-ups on the field, and
// finds where the field draws them.
#pragma once

#include "soccer/sport/field/GdiField.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"

namespace soc_field_testing {

class SocFieldGameTest : public soc_mediator_testing::SocMediatorTest {
 protected:
  SocFieldGameTest() {
    EXPECT_EQ(EnterBothStarters(), 1);
    ClearLogs();
  }

  // Enters a play of the player at the field point: 1 when it is in the game.
  int EnterShot(int32_t playType, int32_t subPlayType, uint32_t player, int32_t x, int32_t y, int32_t seconds = 60) {
    CVXSocSegment* play = Play(playType, subPlayType, {player}, seconds);
    play->SetCoordinates(x, y);
    return Enter(play);
  }
  // A field player of the team (not the keeper).
  uint32_t Shooter(uint32_t team, int index = 9) const {
    return (team == m_home ? m_homePlayers : m_visitorPlayers)[static_cast<size_t>(index)];
  }
};

}  // namespace soc_field_testing
