// The two teams of the soccer play and game tests: home team 1 ("HOM")
// against visitor 2 ("VIS") with their pseudo-players, in game 412, which
// the engine's game-data double answers for as the open game (recording
// every statistics write); and the game's root, under which a test builds
// its periods.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/testing/GameDataDouble.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/sport/play/testing/NewSocPlay.h"

class SocTeamsFixture : public ::testing::Test {
 protected:
  enum : uint32_t { kHome = 1, kVisitor = 2, kHomeTeamPlayer = 19, kVisitorTeamPlayer = 29 };

  SocTeamsFixture() {
    m_data.m_nOpenCompID = 412;
    m_data.m_teams = {{kHome, {"Home", "HOM", kHomeTeamPlayer}},
                      {kVisitor, {"Visitor", "VIS", kVisitorTeamPlayer}}};
    m_data.m_players[kHomeTeamPlayer] = {kHome, "Home", "Team", "TM"};
    m_data.m_players[kVisitorTeamPlayer] = {kVisitor, "Visitor", "Team", "TM"};
    GActiveTeam::m_tmidH = TTmID(kHome);
    GActiveTeam::m_tmidV = TTmID(kVisitor);
  }
  ~SocTeamsFixture() override {
    GActiveTeam::m_tmidH = TTmID();
    GActiveTeam::m_tmidV = TTmID();
  }

  // A new detached play with the given player slots (0 for an empty slot),
  // by default at 10:00 of elapsed time.
  static CVXSocSegment* Play(int32_t playType, int32_t subPlayType,
                             std::initializer_list<uint32_t> players, int32_t seconds = 600) {
    return NewSocPlay(playType, subPlayType, players, seconds);
  }

  CGameDataDouble m_data;
  CTavrixCompetition m_game{412};
};
