/*
 * Applies goals while a test frame stands in as the process's main frame, and checks which tweet
 * texts reach the Twitter bar. The goal play requests the tweet, the open game finds the soccer
 * tweets through the frame, and these fill in a template and pass the text to the recording
 * Twitter object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/shell/frame/testing/IgnoredFrameCommands.h"
#include "soccer/sport/opengame/tests/SocOpenGameFixture.h"
#include "soccer/sport/tweets/SocTwitter.h"

namespace soc_opengame_testing {
namespace {

// A Twitter object whose account is ready and whose bar records each text.
class CReadyTwitter : public CTavrixTwitter {
 public:
  bool UpdateTweetText() override { return true; }
  void SetTwitterText(const std::string& text) override { m_texts.push_back(text); }
  std::vector<std::string> m_texts;
};

// The process's main frame for the test's life, holding the soccer tweets.
class CTweetingFrame : public frame_testing::TIgnoredFrameCommands<ITavrixFrameHooks>, GTavrixMainFrameClient {
 public:
  // The frame registers itself as the one the open game looks up, and the destructor clears the
  // pointer so that later tests don't reach a destroyed frame.
  explicit CTweetingFrame(CTavrixTwitter* twitter) : m_pTwitter(twitter) { m_pFrame = this; }
  ~CTweetingFrame() override { m_pFrame = nullptr; }
  int OpenCompetition(int) override { return 0; }
  void CloseCompetition() override {}
  int GetGameOpen() const override { return 1; }
  CTavrixTwitter* GetTwitterConnection() override { return m_pTwitter; }

 private:
  CTavrixTwitter* m_pTwitter;
};

class SocOpenGameTweetTest : public SocOpenGameTest {
 protected:
  SocOpenGameTweetTest() {
    // The two templates differ only in their last word, so the recorded text tells which variant
    // was picked.
    m_twitter.AddTwitterTemplate({CVXSocTwitter::kOnScore, "On Score", "<<CurHalfText>> <<Clock>> lead", "", 1, "", 1});
    m_twitter.AddTwitterTemplate({CVXSocTwitter::kOnScoreTied, "On Tied", "<<CurHalfText>> <<Clock>> level", "", 1, "", 1});
  }
  // Declared before m_tweets, which is built on it, so it is constructed first and destroyed last.
  CReadyTwitter m_twitter;
  CVXSocTwitter m_tweets{m_twitter};
};

TEST_F(SocOpenGameTweetTest, AGoalProposesItsTweetThroughTheMainWindowsTwitterConnection) {
  CTweetingFrame frame(&m_tweets);
  // The first goal makes it 1-0 and gives "lead" at 45:00 - 12:34 = 32:26. The second makes it 1-1
  // and gives "level" at 45:00 - 25:00 = 20:00.
  ASSERT_EQ(Add(Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {m_striker}, 754))->SetStats(1), 1);
  ASSERT_EQ(Add(Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {m_forward}, 1500))->SetStats(1), 1);
  // The clock counts down from the 45-minute period.
  EXPECT_EQ(m_twitter.m_texts, (std::vector<std::string>{"1st 32:26 lead", "1st 20:00 level"}))
      << "the game's score picks the tied variant";
}

TEST_F(SocOpenGameTweetTest, WithoutSoccerTweetsInTheMainWindowNothingIsProposed) {
  // This object is not a CVXSocTwitter, so the request ends early; the goal must still be credited
  // and scored.
  CTweetingFrame frame(&m_twitter);  // the engine's Twitter object alone
  ASSERT_EQ(Add(Play(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {m_striker}, 754))->SetStats(1), 1);
  EXPECT_EQ(m_twitter.m_texts, std::vector<std::string>());
  EXPECT_EQ(Score(m_home), "1");
}

}  // namespace
}  // namespace soc_opengame_testing
