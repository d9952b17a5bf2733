/*
 * Passes four period rules, read from the season's rules or taken from a table of defaults, to the
 * installed webcast as text options.
 */
#include "soccer/sport/formats/SocRules.h"

#include "engine/database/activecomp/WebCastClient.h"
#include "engine/liveoutputs/WebCastClientBase.h"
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
  CTavrixWebCast* webCast = GTavrixWebCast::GetWebCast();
  if (!webCast) return 0;
  for (const WebCastRule& rule : kWebCastRules)
    webCast->SetOption(rule.option, platform::Format("%d", GetIntRule(rule.rule, rule.defaultValue)));
  // Takes the numeric overload of SetOption, while the rules above go as text.
  webCast->SetOption("xmlversion", 1);
  return 1;
}
