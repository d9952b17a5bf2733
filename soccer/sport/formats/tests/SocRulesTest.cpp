/*
 * Checks what the soccer rules push to a webcast, using a scripted one that logs each option as
 * "name=text" or, for a number, "name#number".
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/database/rules/testing/RulesFixture.h"
#include "engine/liveoutputs/WebCastClients.h"
#include "engine/liveoutputs/testing/ScriptedWebCast.h"
#include "soccer/sport/formats/SocRules.h"

namespace {

class SocRulesTest : public RulesFixture {
 protected:
  CVXSocRules m_rules;
};

TEST_F(SocRulesTest, WithoutAWebcastNothingIsPushed) {
  EXPECT_EQ(m_rules.SetCstvXmlOptions(), 0);
  // Webcast clients alone, without the component, still count as no webcast.
  CTavrixWebCastClients notInstalled;
  EXPECT_EQ(m_rules.SetCstvXmlOptions(), 0);
}

TEST_F(SocRulesTest, ThePeriodRulesGoToTheWebcastWithTheirDefaults) {
  CScopedWebCastComponent component;
  CTavrixWebCastClients clients;
  // A reference to the live log, so clearing it later separates the second push from the first.
  std::vector<std::string>& options = component.Object().m_options;
  EXPECT_EQ(m_rules.SetCstvXmlOptions(), 1);
  EXPECT_EQ(options,
            (std::vector<std::string>{"TotPeriods=2", "PeriodLen=45", "OTLen=10", "UpDown=0",
                                      "xmlversion#1"}));

  // PeriodLength and CountUpOrDown are left out, so they stay at 45 and 0.
  WriteRules("Fall", "NumberOfPeriods=4\r\nOvertimeLength=5\r\n");
  m_rules.LoadRules("Fall");
  options.clear();
  EXPECT_EQ(m_rules.SetCstvXmlOptions(), 1);
  EXPECT_EQ(options, (std::vector<std::string>{"TotPeriods=4", "PeriodLen=45",
                                                           "OTLen=5", "UpDown=0", "xmlversion#1"}));
}

}  // namespace
