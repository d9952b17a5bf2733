// Rebuilding an open game's statistics in the season database: the rows
// come out as one replay of the document leaves them, with one change
// message for the whole rebuild.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MediatorFixture.h"
#include "engine/database/records/DBBase.h"
#include "engine/database/stats/testing/StatsFixture.h"

namespace {

using Strings = std::vector<std::string>;

// A shot on goal by its player.
struct CShotPlay : CTavrixSegment {
  explicit CShotPlay(const TPlrID& player) {
    SetPlayer(0, player);
    SetPlayType(2);
  }
  int SetStats(int n) override {
    if (n > 0 && !GetStatsSet()) AddToStat(GetPlayer(0), "SOG", 1);
    if (n < 0 && GetStatsSet()) AddToStat(GetPlayer(0), "SOG", -1);
    return CTavrixSegment::SetStats(n);
  }
};

class RebuildComp : public stats_testing::StatsTest {
 protected:
  // Two shots of the home player in period 1, one of the visitor's in
  // period 2, each period and play applied as live entry applies it.
  void EnterGame() {
    CTavrixCompetition* root = m_document.GetCompetition();
    const TPlrID shooters[][2] = {{m_player, m_player}, {m_other, TPlrID()}};
    for (int32_t number = 1; number <= 2; ++number) {
      auto* period = new CTavrixPeriod(number);
      root->AddPeriod(period, root->GetTailPeriod());
      GTavrixActiveCompClient::SetOpenPeriod(number);
      period->SetStats(1);
      auto* event = new CTavrixEvent(kEventStartOfPlay, TTmID(m_home));
      period->AddEvent(event, nullptr);
      for (const TPlrID& shooter : shooters[number - 1]) {
        if (!shooter.IsValid()) continue;
        auto* play = new CShotPlay(shooter);
        event->AddSegment(play, nullptr);
        play->SetStats(1);
      }
    }
  }

  CTestMediator m_mediator;
};

TEST_F(RebuildComp, ReplaysTheDocumentIntoClearedRowsWithOneChangeMessage) {
  EnterGame();
  const Strings entered = Rows("SOG");
  const std::string home = std::to_string(m_player.GetValue()), visitor = std::to_string(m_other.GetValue());
  ASSERT_THAT(entered, ::testing::IsSupersetOf({home + " 1 2", visitor + " 2 1"}));
  // A stray row that the document does not hold goes with the clearing.
  AddRow(m_player.GetValue(), 3, "SOG", "5");
  m_prompt->Clear();

  m_mediator.RebuildComp(1);
  EXPECT_EQ(Rows("SOG"), entered);
  EXPECT_EQ(Changes(), (std::vector<std::pair<uintptr_t, intptr_t>>{{2048, 2048}}));
  EXPECT_EQ(ITavrixDBBase::GetRebuildFlag(), 0);
  EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 2);
}

}  // namespace
