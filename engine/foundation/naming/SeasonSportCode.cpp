#include "engine/foundation/naming/NameGenerator.h"

void GTavrixNameGenerator::SetSeasonBoolRuleSource(SeasonBoolRuleSource source) {
  m_pfnSeasonBoolRule = source;
}

// Lacrosse seasons are men's or women's by their rules file; every other
// sport keeps the code the sport program set.
std::string GTavrixNameGenerator::GetSportCode(const std::string& season) {
  if (m_ourNames.m_sSportCode != "LA" || season.empty() || !m_pfnSeasonBoolRule)
    return m_ourNames.m_sSportCode;
  return m_pfnSeasonBoolRule(season, "GenderMale", 1) ? "ML" : "WL";
}
