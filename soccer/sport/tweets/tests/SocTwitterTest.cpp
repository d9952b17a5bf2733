#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/IniFile.h"
#include "platform/text/Text.h"
#include "soccer/sport/tweets/SocTwitter.h"
#include "tests/support/TempFolder.h"

namespace {

// The Twitter object: keeps what it is given; its own markups stand for the
// team abbreviations only.
class RecordingTwitter : public ITavrixTwitter {
 public:
  void AddMarkup(const std::string& name, int32_t number, const std::string& display) override {
    m_markups.push_back(platform::Format("%s %d %s", name.c_str(), number, display.c_str()));
  }
  // The pointer leads into m_templates, so adding a template can invalidate it. Tests may keep one
  // across a second load because that load finds the seven held templates and adds none.
  TwitterTemplate* GetTwitterTemplate(int32_t situation) override {
    for (TwitterTemplate& held : m_templates)
      if (held.m_nSituation == situation) return &held;
    return nullptr;
  }
  // Appends without looking for the same situation, so a load that added instead of updating would
  // show up as more than seven templates.
  void AddTwitterTemplate(const TwitterTemplate& added) override { m_templates.push_back(added); }
  void ReplaceMarkups(std::string& text, const std::string&) override {
    platform::ReplaceAll(text, "<<AbbrHome>>", "HOM");
    platform::ReplaceAll(text, "<<AbbrVisitor>>", "VIS");
  }
  // The answer is the test's to choose through m_bReady; false makes a proposal stop before a text
  // is set.
  bool UpdateTweetText() override { return m_bReady; }
  void SetTwitterText(const std::string& text) override { m_proposed.push_back(text); }

  std::vector<std::string> m_markups;
  std::vector<TwitterTemplate> m_templates;
  std::vector<std::string> m_proposed;
  bool m_bReady = true;
};

class SocTwitterTest : public ::testing::Test {
 protected:
  static constexpr char kSeason[] = "Fall 2026";

  // Makes the season's folder but not the INI file, so a test can still prove that nothing was
  // written by finding the file absent.
  SocTwitterTest() {
    std::filesystem::create_directories(ConfigPath().parent_path());
    m_tweets = std::make_unique<CVXSocTwitter>(m_twitter);
  }

  static std::filesystem::path ConfigPath() {
    return GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason);
  }
  // Reads the file anew on each call and so sees what was last written. The fallback is a text no
  // test expects, which makes a missing key fail the comparison.
  std::string Stored(const std::string& key) const {
    return platform::IniFile(ConfigPath()).GetString("TWITTER", key, "<absent>");
  }
  // Proposes a tweet for the situation at the score in the period.
  bool Propose(int32_t situation, int32_t home, int32_t visitor, int32_t period = 1) {
    SocTweetFacts facts;
    facts.m_nHomeScore = home;
    facts.m_nVisitorScore = visitor;
    facts.m_nPeriod = period;
    return m_tweets->UpdateTweetText(facts, situation);
  }

  // The order of these members matters: the data root stands before the constructor asks for the
  // configuration path, and the recorder outlives m_tweets, which holds a reference to it.
  testing_support::ScopedDataRoot m_root;
  RecordingTwitter m_twitter;
  std::unique_ptr<CVXSocTwitter> m_tweets;
};

TEST_F(SocTwitterTest, ConstructionAddsTheCurrentHalfMarkup) {
  EXPECT_EQ(m_twitter.m_markups, (std::vector<std::string>{"CurHalfText 19 Current Half"}));
}

TEST_F(SocTwitterTest, AFreshSeasonGivesTheSevenDefaultTemplates) {
  m_tweets->LoadTemplates(kSeason);
  // The names are in the order of the situation numbers, which start at 1: index 3, "On Score", is
  // situation 4.
  const std::vector<std::string> names = {
      "On Open",       "On Gameover",      "On Gameover Tied",     "On Score",
      "On Score Tied", "On End of Period", "On End of Period Tied"};
  ASSERT_EQ(m_twitter.m_templates.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    const TwitterTemplate& loaded = m_twitter.m_templates[i];
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(loaded.m_nSituation, static_cast<int32_t>(i) + 1);
    EXPECT_EQ(loaded.m_sName, names[i]);
    EXPECT_EQ(loaded.m_sText, loaded.m_sDefaultText);
    EXPECT_EQ(loaded.m_sText, CVXSocTwitter::GetDefaultText(loaded.m_nSituation));
    EXPECT_EQ(loaded.m_bEnabled, 1);
  }
  // Index 5 is situation 6. A loaded text still has its markups; they are replaced only when a
  // tweet is proposed.
  EXPECT_EQ(m_twitter.m_templates[5].m_sText,
            "End of <<CurHalfText>> half, <<AbbrWinning>> leads <<ScoreWinning>> - "
            "<<ScoreLosing>>.");
}

TEST_F(SocTwitterTest, StoredTemplatesReplaceTheHeldOnesAndLongTextsAreCut) {
  platform::IniFile ini(ConfigPath());
  // Two keys differ by a space alone: "OnScore" holds the text and "On Score" the display name.
  // The 3000 letters are more than a template takes, and the load keeps the first 2055.
  ini.WriteString("TWITTER", "OnScore", std::string(3000, 'g'));
  ini.WriteString("TWITTER", "On Score", "Goal!");
  ini.WriteString("TWITTER", "OnScoreEnabled", "0");
  m_tweets->LoadTemplates(kSeason);
  m_tweets->LoadTemplates(kSeason);  // a second load updates in place
  ASSERT_EQ(m_twitter.m_templates.size(), 7u);
  const TwitterTemplate& score = m_twitter.m_templates[3];
  EXPECT_EQ(score.m_sName, "Goal!");
  EXPECT_EQ(score.m_sText, std::string(2055, 'g'));
  EXPECT_EQ(score.m_bEnabled, 0);
  // The default text stays the built-in one even when the file supplies another text.
  EXPECT_EQ(score.m_sDefaultText, CVXSocTwitter::GetDefaultText(4));
}

TEST_F(SocTwitterTest, SaveWritesAndDefaultsRestoreTheFile) {
  m_tweets->LoadTemplates(kSeason);
  TwitterTemplate* open = m_twitter.GetTwitterTemplate(CVXSocTwitter::kOnOpen);
  open->m_sText = "We start";
  open->m_bEnabled = 0;
  m_tweets->SaveTemplates(kSeason);
  EXPECT_EQ(Stored("OnOpen"), "We start");
  EXPECT_EQ(Stored("On Open"), "On Open");
  EXPECT_EQ(Stored("OnOpenEnabled"), "0");

  // Restoring defaults rewrites the file and switches the held template on at once, but leaves its
  // text alone. That is why the checks below look at memory and file separately.
  m_tweets->SetDefaults(kSeason);
  EXPECT_EQ(open->m_sText, "We start");  // memory keeps the text until the next load
  EXPECT_EQ(open->m_bEnabled, 1);
  EXPECT_EQ(Stored("OnOpen"), CVXSocTwitter::GetDefaultText(CVXSocTwitter::kOnOpen));
  EXPECT_EQ(Stored("OnOpenEnabled"), "1");
  m_tweets->LoadTemplates(kSeason);
  EXPECT_EQ(open->m_sText, CVXSocTwitter::GetDefaultText(CVXSocTwitter::kOnOpen));
}

TEST_F(SocTwitterTest, AnEmptySeasonLeavesTemplatesAndFilesAlone) {
  m_tweets->LoadTemplates("");
  EXPECT_TRUE(m_twitter.m_templates.empty());
  // Added by hand because the load above brought none; with an empty list, saving and restoring
  // could leave the file absent merely for lack of templates.
  m_twitter.AddTwitterTemplate({1, "On Open", "x", "x", 1, "", 1});
  m_tweets->SaveTemplates("");
  m_tweets->SetDefaults("");
  EXPECT_EQ(m_twitter.m_templates[0].m_sText, "x");
  EXPECT_FALSE(std::filesystem::exists(ConfigPath()));
}

TEST_F(SocTwitterTest, ALevelScoreProposesTheTiedVariant) {
  m_tweets->LoadTemplates(kSeason);
  struct Case {
    int32_t situation, home, visitor;
    const char* expected;
  };
  // The caller always names the plain situation and the score picks the variant: 1-1 gives the
  // tied text, 2-1 the leading one, and 0-0 counts as level too.
  for (const Case& c : std::vector<Case>{
           {CVXSocTwitter::kOnScore, 1, 1,
            "HOM and VIS tied at <<ScoreHome>>. 1st half #<<LeagueSG>>"},
           {CVXSocTwitter::kOnScore, 2, 1,
            "1st - <<PbpText>>. <<AbbrWinning>> leads <<ScoreWinning>> - <<ScoreLosing>>. "
            "#<<LeagueSG>>"},
           {CVXSocTwitter::kOnEndPeriod, 0, 0,
            "End of 1st half, HOM and VIS tied at <<ScoreHome>>."},
           {CVXSocTwitter::kOnGameover, 3, 3,
            "HOM and VIS tied at <<ScoreHome>>. Final Boxscore at <<LinkSchedule>>. #<<Sport>>"},
       }) {
    // Each case must record exactly one text, so those of the case before are dropped first.
    m_twitter.m_proposed.clear();
    EXPECT_TRUE(Propose(c.situation, c.home, c.visitor));
    EXPECT_EQ(m_twitter.m_proposed, (std::vector<std::string>{c.expected}));
  }
}

TEST_F(SocTwitterTest, TheEndOfTheSecondHalfFillsTheHalfText) {
  m_tweets->LoadTemplates(kSeason);
  EXPECT_TRUE(Propose(CVXSocTwitter::kOnEndPeriod, 0, 1, 2));
  ASSERT_EQ(m_twitter.m_proposed.size(), 1u);
  EXPECT_EQ(m_twitter.m_proposed[0],
            "End of 2nd half, <<AbbrWinning>> leads <<ScoreWinning>> - <<ScoreLosing>>.");
}

TEST_F(SocTwitterTest, NothingIsProposedWhenDisabledMissingOrNotReady) {
  m_tweets->LoadTemplates(kSeason);
  m_twitter.GetTwitterTemplate(CVXSocTwitter::kOnEndPeriod)->m_bEnabled = 0;
  // The score is 0-1 on purpose: a level score would look up the tied variant, which is still
  // enabled.
  EXPECT_FALSE(Propose(CVXSocTwitter::kOnEndPeriod, 0, 1));
  // The loaded situations run from 1 to 7, so 8 finds no template.
  EXPECT_FALSE(Propose(8, 0, 1));
  m_twitter.m_bReady = false;
  EXPECT_FALSE(Propose(CVXSocTwitter::kOnScore, 2, 1));
  EXPECT_TRUE(m_twitter.m_proposed.empty());
}

// An empty clock removes its markup and leaves nothing in its place. Periods after the second
// count as overtimes, so period 3 reads "OT1".
TEST_F(SocTwitterTest, TheClockMarkupTakesThePlaysClockOrNothing) {
  std::string text = "<<Clock>>|<<CurHalfText>>";
  SocTweetFacts opening;
  m_tweets->ReplaceMarkups(text, opening);
  EXPECT_EQ(text, "|1st");
  text = "<<Clock>> <<CurHalfText>>";
  SocTweetFacts play;
  play.m_nPeriod = 3;
  play.m_sClockText = "12:34";
  m_tweets->ReplaceMarkups(text, play);
  EXPECT_EQ(text, "12:34 OT1");
}

}  // namespace
