// Rebuilding an open game's statistics in the season database: the rows
// come out as one replay of the document leaves them, with one change
// message for the whole rebuild.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "MediatorFixture.h"
#include "engine/database/records/DBBase.h"
#include "engine/database/stats/testing/StatsFixture.h"
#include "engine/playbyplay/DocIterator.h"
#include "engine/playbyplay/mediator/StatsReplay.h"
#include "engine/playbyplay/mediator/testing/FileSaves.h"
#include "engine/playbyplay/mediator/testing/ShotGame.h"

namespace {

using Strings = std::vector<std::string>;

class RebuildComp : public stats_testing::StatsTest {
 protected:
  void EnterGame() { mediator_testing::EnterShotGame(m_document, TTmID(m_home), m_player, m_other); }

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

// A rebuild that the user leaves after three steps, or in which a node
// raises, keeps nothing: the rows as they were, the replayed plays as they
// were, the file unsaved, and still the restored state and one change.
TEST_F(RebuildComp, AnUnfinishedOrFailedReplayKeepsNothing) {
  struct Case {
    const char* name;
    CTavrixStatsReplay::Runner runner;
    bool raises;
  } const cases[] = {
      {"left after three steps",
       [](CTavrixPbpDoc* document, int, CTavrixPlaybyPlayMediator* mediator) {
         CTavrixStatsReplay replay(document, mediator);
         for (int step = 0; step < 3; ++step) replay.Step();
         UTavrixDocIterator(document).GetLastSegment()->SetPlayer(0, TPlrID(77));
         return false;
       },
       false},
      {"a node raises",
       [](CTavrixPbpDoc* document, int, CTavrixPlaybyPlayMediator* mediator) -> bool {
         CTavrixStatsReplay(document, mediator).Go();
         UTavrixDocIterator(document).GetLastSegment()->SetPlayer(0, TPlrID(77));
         throw std::runtime_error("a node fails");
       },
       true},
  };
  EnterGame();
  const Strings entered = Rows("SOG");
  const uint32_t shooter = UTavrixDocIterator(&m_document).GetLastSegment()->GetPlayer(0).GetValue();
  for (const Case& c : cases) {
    m_prompt->Clear();
    CTavrixStatsReplay::SetRunner(c.runner);
    CFileSaves saves(PbpFile(m_comp));
    if (c.raises)
      EXPECT_THROW(m_mediator.RebuildComp(0), std::runtime_error) << c.name;
    else
      m_mediator.RebuildComp(0);
    CTavrixStatsReplay::SetRunner(nullptr);
    EXPECT_EQ(Rows("SOG"), entered) << c.name;
    EXPECT_EQ(UTavrixDocIterator(&m_document).GetLastSegment()->GetPlayer(0).GetValue(), shooter) << c.name;
    EXPECT_EQ(saves.Count(), 0) << c.name;
    EXPECT_EQ(Changes(), (std::vector<std::pair<uintptr_t, intptr_t>>{{2048, 2048}})) << c.name;
    EXPECT_EQ(GTavrixActiveCompClient::GetOpenPeriod(), 2) << c.name << ": the state restored";
    EXPECT_EQ(ITavrixDBBase::GetRebuildFlag(), 0) << c.name;
  }
}

}  // namespace
