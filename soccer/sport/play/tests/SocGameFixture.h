// A soccer game for the play tests: the two teams of SocTeamsFixture, their
// players, and a tree of one period that begins with both starting line-ups
// (goalkeepers 11 and 21) followed by a plays event. CARDS rows are recorded
// by the card-table double below.
#pragma once

#include <memory>
#include <vector>

#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/playbyplay/Event.h"
#include "engine/playbyplay/Period.h"
#include "soccer/sport/play/PlayGameData.h"
#include "soccer/sport/play/testing/SocTeamsFixture.h"

// Records CARDS rows; hands out CARDIDs from m_nNextCardID, or fails to add.
// It plays the soccer play's open game while it lives.
class CCardTableDouble : public IVXSocPlayGameData {
 public:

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

 private:
  CScopedOpenGameRoles m_installed{CTavrixOpenGameRoles().Add<IVXSocPlayGameData>(this)};
};

class SocGameFixture : public SocTeamsFixture {
 protected:
  enum : uint32_t {
    kHomeKeeper = 11,
    kStriker = 12,
    kWinger = 13,
    kBack = 14,
    kVisitorKeeper = 21,
    kForward = 22,
  };

  SocGameFixture() {
    m_data.m_players.insert({
        {kHomeKeeper, {kHome, "Ann", "Keeper", "1"}},
        {kStriker, {kHome, "Bea", "Striker", "9"}},
        {kWinger, {kHome, "Cat", "Winger", "7"}},
        {kBack, {kHome, "Dee", "Back", "4"}},
        {kVisitorKeeper, {kVisitor, "Eve", "Goalie", "1"}},
        {kForward, {kVisitor, "Fay", "Forward", "10"}},
    });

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

  CCardTableDouble m_cards;
  CTavrixPeriod* m_period = nullptr;
  CTavrixEvent* m_plays = nullptr;
};
