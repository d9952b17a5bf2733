#include "engine/database/rules/RulesClient.h"

#include <gtest/gtest.h>

#include "engine/database/rules/testing/RulesFixture.h"
#include "engine/foundation/opengame/testing/OpenGameSeasonDouble.h"

namespace {

class RulesClientTest : public RulesFixture {
 protected:
  RulesClientTest() {
    // The season is static and outlives a test, so a name left by an earlier one could suppress
    // the first load.
    GTavrixRulesClient::m_sSeason.clear();
    GTavrixRulesClient::SetRules(&m_rules);
  }
  // The client does not own the rules object, so the pointer is cleared before m_rules is
  // destroyed.
  ~RulesClientTest() override { GTavrixRulesClient::SetRules(nullptr); }
  static int Periods() { return GTavrixRulesClient::GetRules()->GetIntRule("NumberOfPeriods", 0); }

  COpenGameSeasonDouble m_openGame;
  CTavrixRules m_rules;
};

TEST_F(RulesClientTest, ReloadsWhenTheOpenSeasonChanges) {
  WriteRules("Fall", "NumberOfPeriods=2\n");
  WriteRules("Spring", "NumberOfPeriods=4\n");
  m_openGame.m_sSeason = "Fall";
  EXPECT_EQ(GTavrixRulesClient::GetRules(), &m_rules);
  EXPECT_EQ(Periods(), 2);

  // Unchanged season: the loaded rules are kept.
  WriteRules("Fall", "NumberOfPeriods=3\n");
  EXPECT_EQ(Periods(), 2);

  m_openGame.m_sSeason = "Spring";
  // The query itself notices the new season name and loads the other file, with no Refresh in
  // between.
  EXPECT_EQ(Periods(), 4);
  EXPECT_EQ(GTavrixRulesClient::m_sSeason, "Spring");
}

TEST_F(RulesClientTest, RefreshReloadsTheRememberedSeason) {
  WriteRules("Fall", "NumberOfPeriods=2\n");
  m_openGame.m_sSeason = "Fall";
  GTavrixRulesClient::Refresh();  // nothing loaded yet: takes the open season
  EXPECT_EQ(m_rules.GetIntRule("NumberOfPeriods", 0), 2);

  WriteRules("Fall", "NumberOfPeriods=3\n");
  GTavrixRulesClient::Refresh();
  EXPECT_EQ(Periods(), 3);
}

TEST_F(RulesClientTest, WithoutAnOpenSeasonReadsTheCommonFoldersFile) {
  int asked = 0;
  CTavrixRules::SetRulesFileSelector([&](const std::filesystem::path&) { ++asked; });
  // Both season names are empty here, so the load, and the question, come from the object not
  // being initialized yet.
  EXPECT_EQ(Periods(), 0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(GTavrixRulesClient::GetRules(), &m_rules);
  EXPECT_EQ(asked, 1) << "loaded once, even without a file";

  WriteRules("", "NumberOfPeriods=5\n");
  GTavrixRulesClient::Refresh();  // no season to reload
  // Still 0 and not 5: Refresh skips an empty season, and GetRules sees an initialized object with
  // an unchanged name.
  EXPECT_EQ(Periods(), 0);
}

TEST_F(RulesClientTest, IntRuleFallsBackToTheDefault) {
  WriteRules("Fall", "NumberOfPeriods=4\n");
  m_openGame.m_sSeason = "Fall";
  EXPECT_EQ(GTavrixRulesClient::GetIntRule("NumberOfPeriods", 2), 4);
  EXPECT_EQ(GTavrixRulesClient::GetIntRule("PeriodLength", 45), 45) << "missing rule";

  GTavrixRulesClient::SetRules(nullptr);
  EXPECT_EQ(GTavrixRulesClient::GetIntRule("NumberOfPeriods", 2), 2) << "no rules object";
}

}  // namespace
