// A soccer game open on a real season: the process's open game installed
// with its soccer roles, home and visitor rosters, and a play-by-play
// tree whose first period begins with both starting line-ups (goalkeepers
// in goal) followed by a plays event. Helpers read SEASON, GOALS, CARDS and
// PERIODS back from the season file.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/Event.h"
#include "soccer/sport/opengame/SocOpenGame.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"
#include "soccer/sport/play/testing/NewSocPlay.h"

namespace soc_opengame_testing {

// Player id and column -> the column's sum over the game's SEASON rows.
using StatCells = std::map<std::pair<uint32_t, std::string>, int>;

class SocOpenGameTest : public activecomp_testing::ActiveCompTest {
 protected:
  SocOpenGameTest()
      : m_striker(AddPlayer(m_home, "9", "Striker").GetAutoNumber()),
        m_winger(AddPlayer(m_home, "7", "Winger").GetAutoNumber()),
        m_back(AddPlayer(m_home, "4", "Back").GetAutoNumber()),
        m_forward(AddPlayer(m_visitor, "10", "Forward").GetAutoNumber()),
        m_comp(AddGame(CS_INCOMPLETE, EM_BOX_BY_PERIOD).GetAutoNumber()) {
    EXPECT_EQ(Game()->OpenComp(kSeason, m_comp, 1), 1);
    m_homeTeamPlayer = Game()->GetTeamPlayer(TTmID(m_home)).GetValue();
    m_visitorTeamPlayer = Game()->GetTeamPlayer(TTmID(m_visitor)).GetValue();
    m_homeGk = m_homeKeeper.GetAutoNumber();
    m_visitorGk = m_visitorKeeper.GetAutoNumber();

    m_period = AddTreePeriod(1);
    AddEvent(m_period, kEventHomeStarters, m_home)
        ->AddSegment(Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {m_homeGk}), nullptr);
    AddEvent(m_period, kEventVisitorStarters, m_visitor)
        ->AddSegment(Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {m_visitorGk}), nullptr);
    m_plays = AddEvent(m_period, kEventStartOfPlay, 0);
  }
  CTavrixPeriod* AddTreePeriod(int number) {
    auto* period = new CTavrixPeriod(number);
    m_document.GetCompetition()->AddPeriod(period, nullptr);
    return period;
  }
  static CTavrixEvent* AddEvent(CTavrixPeriod* period, eEventClass eventClass, uint32_t team) {
    auto* event = new CTavrixEvent(eventClass, TTmID(team));
    period->AddEvent(event, nullptr);
    return event;
  }
  // A new detached play with the given player slots (0 for an empty slot).
  static CVXSocSegment* Play(int32_t playType, int32_t subPlayType, const std::vector<uint32_t>& players,
                             int32_t seconds = 754) {
    return NewSocPlay(playType, subPlayType, players, seconds);
  }
  // Links the play as the last play of the event (the plays event by default).
  CVXSocSegment* Add(CVXSocSegment* play, CTavrixEvent* event = nullptr) {
    (event ? event : m_plays)->AddSegment(play, nullptr);
    return play;
  }

  // Every non-zero credited cell of the game among the crediting columns.
  StatCells Cells() const {
    static const char* const kColumns[] = {"SNOG", "SOG", "POST", "CROSSBAR", "B",  "CK",  "F",   "OFFSIDE",
                                           "G",    "A",   "GA",   "SV",       "PKA", "PKM", "PKB", "YC",
                                           "RC",   "GWG", "SHO",  "STARTED",  "STARTED_GL"};
    StatCells cells;
    for (const char* column : kColumns)
      for (const std::string& row : Query(platform::Format(
               "SELECT PLRID || ' ' || SUM(%s) FROM SEASON WHERE COMPID=%u GROUP BY PLRID HAVING SUM(%s)<>0",
               column, m_comp, column))) {
        const size_t blank = row.find(' ');
        cells[{static_cast<uint32_t>(std::stoul(row.substr(0, blank))), column}] = std::stoi(row.substr(blank + 1));
      }
    return cells;
  }
  std::string Cell(uint32_t player, const std::string& column) const {
    return QueryOne(platform::Format("SELECT SUM(%s) FROM SEASON WHERE COMPID=%u AND PLRID=%u", column.c_str(),
                                     m_comp, player));
  }
  std::string Score(uint32_t team, int period = 1) const {
    return QueryOne(platform::Format("SELECT SCORE FROM PERIODS WHERE COMPID=%u AND TMID=%u AND PERIODNUM=%d",
                                     m_comp, team, period));
  }

  CScopedOpenGameRoles m_soccerRoles{CVXSocOpenGame::GetRoles()};
  const uint32_t m_striker;
  const uint32_t m_winger;
  const uint32_t m_back;
  const uint32_t m_forward;
  const uint32_t m_comp;
  uint32_t m_homeGk = 0;
  uint32_t m_visitorGk = 0;
  uint32_t m_homeTeamPlayer = 0;
  uint32_t m_visitorTeamPlayer = 0;
  CTavrixPeriod* m_period = nullptr;
  CTavrixEvent* m_plays = nullptr;
};

}  // namespace soc_opengame_testing
