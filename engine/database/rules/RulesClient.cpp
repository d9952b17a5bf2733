/*
 * Hands out the installed rules object, loading it on demand when it has never been loaded or when
 * the open season differs from the remembered one.
 */
#include "engine/database/rules/RulesClient.h"

#include "engine/database/rules/Rules.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/opengame/OpenGameSeason.h"

CTavrixRules* GTavrixRulesClient::GetRules() {
  if (!m_pRules) return nullptr;
  const std::string open = OpenSeason();
  // The season alone is not enough: with no open season both names are empty on the first query,
  // and only the initialized flag then triggers the load.
  if (!m_pRules->IsInitialized() || m_sSeason != open) {
    m_sSeason = open;
    m_pRules->LoadRules(m_sSeason);
  }
  return m_pRules;
}

int GTavrixRulesClient::GetIntRule(const std::string& name, int defaultValue) {
  const CTavrixRules* rules = GetRules();
  return rules ? rules->GetIntRule(name, defaultValue) : defaultValue;
}

void GTavrixRulesClient::Refresh() {
  if (m_sSeason.empty()) m_sSeason = OpenSeason();
  if (!m_sSeason.empty() && m_pRules) m_pRules->LoadRules(m_sSeason);
}

void GTavrixRulesClient::SetRules(CTavrixRules* rules) {
  m_pRules = rules;
  GTavrixNameGenerator::SetSeasonBoolRuleSource(&CTavrixRules::GetSeasonBoolRule);
}

std::string GTavrixRulesClient::OpenSeason() { return ITavrixOpenGameSeason::Get().GetOpenSeason(); }
