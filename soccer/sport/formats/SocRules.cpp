#include "soccer/sport/formats/SocRules.h"

#include "platform/text/Text.h"

namespace {

struct WebCastRule {
  const char* option;
  const char* rule;
  int defaultValue;
};

constexpr WebCastRule kWebCastRules[] = {
    {"TotPeriods", "NumberOfPeriods", 2},
    {"PeriodLen", "PeriodLength", 45},
    {"OTLen", "OvertimeLength", 10},
    {"UpDown", "CountUpOrDown", 0},
};

}  // namespace

int CVXSocRules::SetCstvXmlOptions() {
  if (!m_pWebCast) return 0;
  for (const WebCastRule& rule : kWebCastRules)
    m_pWebCast->SetOption(rule.option,
                          platform::Format("%d", GetIntRule(rule.rule, rule.defaultValue)));
  m_pWebCast->SetOption("xmlversion", 1);
  return 1;
}
