// An open season with two teams, one player each, one game and the soccer
// rule names registered; helpers that read the soccer tables directly.
#pragma once

#include <string>

#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "engine/foundation/naming/NameGenerator.h"

namespace soc_tables_testing {

class SocTablesTest : public competitions_testing::CompetitionsTest {
 protected:
  SocTablesTest()
      : m_homePlayer(AddPlayer(m_home, "7", "O'Neil").GetAutoNumber()),
        m_visitorPlayer(AddPlayer(m_visitor, "9", "Diaz").GetAutoNumber()),
        m_comp(AddGame().GetAutoNumber()) {
    GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods"});
  }

  void OpenGame(uint32_t compId) {
    m_game.m_season = kSeason;
    m_game.m_comp = TCompID(compId);
    InstallOpenGame();
  }

  void Sql(const std::string& sql) const { RunSql(SeasonFile(kSeason), sql); }

  const uint32_t m_homePlayer;
  const uint32_t m_visitorPlayer;
  const uint32_t m_comp;
};

}  // namespace soc_tables_testing
