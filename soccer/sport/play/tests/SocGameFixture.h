// A soccer game for the play tests: home team 1 ("HOM") against visitor 2
// ("VIS"), their players, and a tree of one period that begins with both
// starting line-ups (goalkeepers 11 and 21) followed by a plays event.
// Statistics writes are recorded by the engine's game-data double, CARDS
// rows by the card-table double below.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/foundation/types/ActiveTeam.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/Period.h"
#include "engine/playbyplay/testing/GameDataDouble.h"
#include "soccer/sport/play/PlayGameData.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/SocSegment.h"

// Records CARDS rows; hands out CARDIDs from m_nNextCardID, or fails to add.
class CCardTableDouble : public IVXSocPlayGameData {
 public:
  CCardTableDouble() { IVXSocPlayGameData::SetGameData(this); }
  ~CCardTableDouble() override { IVXSocPlayGameData::SetGameData(nullptr); }

  int GetOpenPeriod() const override { return m_nOpenPeriod; }
  int AddCardRow(const SVXSocCardRow& row, uint32_t& cardId) override {
    if (!m_bAddSucceeds) return 0;
    m_added.push_back(row);
    cardId = m_nNextCardID;
    return 1;
  }
  int DeleteCardRow(uint32_t cardId) override {
    m_deleted.push_back(cardId);
    return 1;
  }

  int m_nOpenPeriod = 1;
  bool m_bAddSucceeds = true;
  uint32_t m_nNextCardID = 77;
  std::vector<SVXSocCardRow> m_added;
  std::vector<uint32_t> m_deleted;
};

class SocGameFixture : public ::testing::Test {
 protected:
  enum : uint32_t {
    kHome = 1,
    kVisitor = 2,
    kHomeKeeper = 11,
    kStriker = 12,
    kWinger = 13,
    kBack = 14,
    kHomeTeamPlayer = 19,
    kVisitorKeeper = 21,
    kForward = 22,
    kVisitorTeamPlayer = 29,
  };

  SocGameFixture() {
    m_data.m_nOpenCompID = 412;
    m_data.m_teams = {{kHome, {"Home", "HOM", kHomeTeamPlayer}},
                      {kVisitor, {"Visitor", "VIS", kVisitorTeamPlayer}}};
    m_data.m_players = {
        {kHomeKeeper, {kHome, "Ann", "Keeper", "1"}},
        {kStriker, {kHome, "Bea", "Striker", "9"}},
        {kWinger, {kHome, "Cat", "Winger", "7"}},
        {kBack, {kHome, "Dee", "Back", "4"}},
        {kHomeTeamPlayer, {kHome, "Home", "Team", "TM"}},
        {kVisitorKeeper, {kVisitor, "Eve", "Goalie", "1"}},
        {kForward, {kVisitor, "Fay", "Forward", "10"}},
        {kVisitorTeamPlayer, {kVisitor, "Visitor", "Team", "TM"}},
    };
    GActiveTeam::m_tmidH = TTmID(kHome);
    GActiveTeam::m_tmidV = TTmID(kVisitor);

    m_period = new CTavrixPeriod(1);
    m_game.AddPeriod(m_period, nullptr);
    CTavrixEvent* homeStarters = AddEvent(kEventHomeStarters, kHome);
    homeStarters->AddSegment(Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {kHomeKeeper}),
                             nullptr);
    homeStarters->AddSegment(Play(SOC_PLAY_STARTER, SOC_SUB_POS_FORWARD, {kStriker}), nullptr);
    AddEvent(kEventVisitorStarters, kVisitor)
        ->AddSegment(Play(SOC_PLAY_STARTER, SOC_SUB_POS_GOALKEEPER, {kVisitorKeeper}), nullptr);
    m_plays = AddEvent(kEventStartOfPlay, 0);
    m_data.m_writes.clear();
  }
  ~SocGameFixture() override {
    GActiveTeam::m_tmidH = TTmID();
    GActiveTeam::m_tmidV = TTmID();
  }

  // A new detached play with the given player slots (0 for an empty slot).
  static CVXSocSegment* Play(int32_t playType, int32_t subPlayType,
                             std::initializer_list<uint32_t> players, int32_t seconds = 600) {
    TPlrIDArray slots;
    for (uint32_t player : players) slots.Add(TPlrID(player));
    return new CVXSocSegment(&slots, playType, subPlayType, seconds);
  }
  CTavrixEvent* AddEvent(eEventClass eventClass, uint32_t team) {
    auto* event = new CTavrixEvent(eventClass, TTmID(team));
    m_period->AddEvent(event, nullptr);
    return event;
  }
  // Links the play as the last play of the event (the plays event by default).
  CVXSocSegment* Add(CVXSocSegment* play, CTavrixEvent* event = nullptr) {
    (event ? event : m_plays)->AddSegment(play, nullptr);
    return play;
  }

  CGameDataDouble m_data;
  CCardTableDouble m_cards;
  CTavrixCompetition m_game{412};
  CTavrixPeriod* m_period = nullptr;
  CTavrixEvent* m_plays = nullptr;
};
