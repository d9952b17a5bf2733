/*
 * Compares the chart document built from the open game with a golden XML file. The fixture names
 * the sport, writes the season's rules file and installs a rules object; the test then adds one
 * player to each team and opens a game. BuildBaseChartGen is given only a date, so the game has to
 * be open before the call.
 */
#include <gtest/gtest.h>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/rules/Rules.h"
#include "engine/database/rules/RulesClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/liveoutputs/ChartGenDocument.h"
#include "tests/support/TempFolder.h"

namespace {

// The soccer program's name, which names the sport; set before the season is made.
class ScopedSoccerAppName {
 public:
  ScopedSoccerAppName() : m_previous(GTavrixNameGenerator::GetAppName()) {
    GTavrixNameGenerator::SetAppName("Tavrix Soccer");
  }
  ~ScopedSoccerAppName() { GTavrixNameGenerator::SetAppName(m_previous); }

 private:
  std::string m_previous;
};

// The name scope is the first base, so it is constructed before ActiveCompTest and destroyed after
// it. With the bases swapped, that fixture would be set up under the previous name.
class ChartGenDocumentTest : public ScopedSoccerAppName, public activecomp_testing::ActiveCompTest {
 protected:
  ChartGenDocumentTest() {
    GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods"});
    testing_support::WriteFile(GTavrixNameGenerator::GetRulesIniSeasonPath(kSeason),
                               "[RULES]\r\nNumberOfPeriods=2\r\n");
    GTavrixRulesClient::SetRules(&m_rules);
  }
  // The pointer is taken back here because m_rules is destroyed right after this body.
  ~ChartGenDocumentTest() override { GTavrixRulesClient::SetRules(nullptr); }

 private:
  CTavrixRules m_rules;
};

TEST_F(ChartGenDocumentTest, TheOpenGameWithBothRostersMatchesTheGoldenFile) {
  AddPlayer(m_home, "7", "M\xC3\xBCller", "Eva");
  AddPlayer(m_visitor, "10", "Stone", "Kim");
  const CTavrixDBCompRec game = AddGame(CS_COMPLETE, EM_PLAY_BY_PLAY);
  ASSERT_EQ(Game()->OpenComp(kSeason, game.GetAutoNumber(), 1), 1);
  // A fixed date keeps the text independent of the day the test runs.
  const std::string document =
      CTavrixChartGenDocument::BuildBaseChartGen(platform::COleDateTime(2026, 12, 27, 0, 0, 0));
  EXPECT_EQ(document, testing_support::ReadFile(std::filesystem::path(VX_LIVEOUTPUTS_TEST_DATA) /
                                                "ChartGenDocument.xml"))
      << document;
}

}  // namespace
