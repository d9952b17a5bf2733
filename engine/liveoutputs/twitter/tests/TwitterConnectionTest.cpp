/*
 * Checks the two lookup tables of the Twitter connection object, markups and message templates,
 * without an open game or account. Markups come back in registration order and are found by
 * number, and templates are found by id or by exact name. An unknown number, id or name gives a
 * null pointer, which callers must test for.
 */
#include "engine/liveoutputs/twitter/TwitterConnection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

namespace {

TEST(TwitterConnectionTest, RegistersTheEngineMarkupsInOrderAndFindsTemplates) {
  testing_support::ScopedDataRoot root;
  CTavrixTwitter twitter;
  // The engine's own markups take numbers 1 to 17. Using 19 leaves 18 free, so the lookup below
  // can show that a gap is not filled.
  twitter.AddMarkup("CurHalfText", 19, "Current Half");
  std::vector<std::string> markups;
  for (const TwitterMarkup& markup : twitter.GetAvailableMarkups())
    markups.push_back(std::to_string(markup.m_nNumber) + " " + markup.m_sName);
  EXPECT_EQ(markups, (std::vector<std::string>{
                         "1 AbbrHome", "2 AbbrVisitor", "3 AbbrWinning", "4 AbbrLosing",
                         "5 LinkSchedule", "6 PbpText", "7 ScoreHome", "8 ScoreVisitor",
                         "9 ScoreWinning", "10 ScoreLosing", "11 Sport", "12 SportGender",
                         "13 SportGenderShort", "14 StartTime", "15 Clock", "16 LeagueSG",
                         "17 League", "19 CurHalfText"}));
  ASSERT_NE(twitter.GetMarkupById(5), nullptr);
  EXPECT_EQ(twitter.GetMarkupById(5)->m_sDisplayName, "Team Schedule Link");
  EXPECT_EQ(twitter.GetMarkupById(18), nullptr);

  EXPECT_FALSE(twitter.UpdateTweetText()) << "no play entry bar, no account";
  twitter.AddTwitterTemplate({4, "On Score", "<<AbbrHome>> scores", "", 1, "", 1});
  ASSERT_NE(twitter.GetTwitterTemplate(4), nullptr);
  EXPECT_EQ(twitter.GetTwitterTemplate(4)->m_sText, "<<AbbrHome>> scores");
  EXPECT_EQ(twitter.GetTwitterTemplate(5), nullptr);
  // Both lookups must return the same stored object, not two copies.
  EXPECT_EQ(twitter.GetTemplateByName("On Score"), twitter.GetTwitterTemplate(4));
  EXPECT_EQ(twitter.GetTemplateByName("on score"), nullptr) << "names are compared with case";
}

}  // namespace
