#include <gtest/gtest.h>

#include <vector>

#include "engine/playbyplay/Event.h"
#include "soccer/sport/mediator/testing/SocMediatorFixture.h"
#include "soccer/sport/pbpcommands/PbpCommandRules.h"
#include "soccer/sport/play/SocPlayCodes.h"

namespace {

using Rules = UVXSocPbpCommandRules;

class DummyPlayTest : public soc_mediator_testing::SocMediatorTest {
 protected:
  // The types of the game's plays in tree order, starters left out.
  std::vector<int32_t> PlayTypes() {
    std::vector<int32_t> types;
    for (IQelLibEditableObject* node = m_document.GetRoot(); node; node = node->GetNextObject()) {
      auto* play = dynamic_cast<CTavrixSegment*>(node);
      if (play && play->GetPlayType() != SOC_PLAY_STARTER) types.push_back(play->GetPlayType());
    }
    return types;
  }
};

TEST_F(DummyPlayTest, ADummyPlayGoesBeforeOrAfterTheSelectedPlay) {
  ASSERT_TRUE(EnterBothStarters(2));
  CVXSocSegment* first = EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600);
  CVXSocSegment* second = EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[2]}, 1200);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(Rules::InsertDummyPlay(m_mediator, second, false), 1);
  EXPECT_EQ(PlayTypes(), (std::vector<int32_t>{SOC_PLAY_FOUL, SOC_PLAY_DUMMY, SOC_PLAY_FOUL}));
  EXPECT_EQ(Rules::InsertDummyPlay(m_mediator, first, true), 1);
  EXPECT_EQ(PlayTypes(), (std::vector<int32_t>{SOC_PLAY_FOUL, SOC_PLAY_DUMMY, SOC_PLAY_DUMMY, SOC_PLAY_FOUL}));
  // After the selected event's last play.
  auto* event = dynamic_cast<CTavrixEvent*>(second->GetParent());
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(Rules::InsertDummyPlay(m_mediator, event, true), 1);
  EXPECT_EQ(PlayTypes().back(), SOC_PLAY_DUMMY);
}

// Nothing, a period, or an event to insert before take no dummy play (and
// none is left behind: the leak check would say so).
TEST_F(DummyPlayTest, ASelectionThatTakesNoPlayEntersNone) {
  ASSERT_TRUE(EnterBothStarters(2));
  CVXSocSegment* foul = EnterPlay(SOC_PLAY_FOUL, SOC_SUB_NONE, {m_homePlayers[1]}, 600);
  ASSERT_NE(foul, nullptr);
  const std::vector<int32_t> before = PlayTypes();
  EXPECT_EQ(Rules::InsertDummyPlay(m_mediator, nullptr, true), 0);
  EXPECT_EQ(Rules::InsertDummyPlay(m_mediator, m_mediator.GetCurrentPeriod(), true), 0);
  EXPECT_EQ(Rules::InsertDummyPlay(m_mediator, dynamic_cast<CTavrixEvent*>(foul->GetParent()), false), 0);
  EXPECT_EQ(PlayTypes(), before);
}

}  // namespace
