#include <gtest/gtest.h>

#include <vector>

#include "engine/database/rules/testing/RulesFixture.h"
#include "platform/text/Text.h"
#include "soccer/sport/formats/SocRules.h"

namespace {

// Keeps every option set, as "name=text" or "name#number".
class RecordingWebCast : public ITavrixWebCastOptions {
 public:
  int SetOption(const std::string& name, const std::string& text) override {
    m_options.push_back(name + "=" + text);
    return 1;
  }
  int SetOption(const std::string& name, int32_t number) override {
    m_options.push_back(platform::Format("%s#%d", name.c_str(), number));
    return 1;
  }
  std::vector<std::string> m_options;
};

class SocRulesTest : public RulesFixture {
 protected:
  ~SocRulesTest() override { CVXSocRules::m_pWebCast = nullptr; }

  RecordingWebCast m_webcast;
  CVXSocRules m_rules;
};

TEST_F(SocRulesTest, WithoutAWebcastNothingIsPushed) { EXPECT_EQ(m_rules.SetCstvXmlOptions(), 0); }

TEST_F(SocRulesTest, ThePeriodRulesGoToTheWebcastWithTheirDefaults) {
  CVXSocRules::m_pWebCast = &m_webcast;
  EXPECT_EQ(m_rules.SetCstvXmlOptions(), 1);
  EXPECT_EQ(m_webcast.m_options,
            (std::vector<std::string>{"TotPeriods=2", "PeriodLen=45", "OTLen=10", "UpDown=0",
                                      "xmlversion#1"}));

  WriteRules("Fall", "NumberOfPeriods=4\r\nOvertimeLength=5\r\n");
  m_rules.LoadRules("Fall");
  m_webcast.m_options.clear();
  EXPECT_EQ(m_rules.SetCstvXmlOptions(), 1);
  EXPECT_EQ(m_webcast.m_options, (std::vector<std::string>{"TotPeriods=4", "PeriodLen=45",
                                                           "OTLen=5", "UpDown=0", "xmlversion#1"}));
}

TEST_F(SocRulesTest, TheClockCountsDownUnlessTheRuleSaysUp) {
  EXPECT_EQ(CVXSocRules::GetCountUpOrDown(m_rules), 0);
  WriteRules("Fall", "CountUpOrDown=1\r\n");
  m_rules.LoadRules("Fall");
  EXPECT_EQ(CVXSocRules::GetCountUpOrDown(m_rules), 1);
  WriteRules("Fall", "CountUpOrDown=-1\r\n");
  m_rules.LoadRules("Fall");
  EXPECT_EQ(CVXSocRules::GetCountUpOrDown(m_rules), 0);
}

}  // namespace
