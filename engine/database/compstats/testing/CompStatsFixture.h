// The open game's season with two teams, and SEASON rows written directly.
#pragma once

#include <string>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/compstats/CompStatsRec.h"

namespace compstats_testing {

// Exposes the protected operations.
class StatsRec : public CTavrixDBCompStatsRec {
 public:
  using CTavrixDBCompStatsRec::CTavrixDBCompStatsRec;
  using CTavrixDBCompStatsRec::GetAggregateForField;
  using CTavrixDBCompStatsRec::UpdatePlayedStat2;
};

class CompStatsTest : public activecomp_testing::ActiveCompTest {
 protected:
  // A SEASON row; `columns` and `values` as in an INSERT ("G, SOG", "1, 2").
  void AddStats(uint32_t compId, uint32_t plrid, int period, const std::string& columns = {},
                const std::string& values = {}) const {
    RunSql(SeasonFile(kSeason),
           platform::Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM%s%s) VALUES (%u, %u, %d%s%s);",
                            columns.empty() ? "" : ", ", columns.c_str(), compId, plrid, period,
                            values.empty() ? "" : ", ", values.c_str()));
  }
  void Sql(const std::string& sql) const { RunSql(SeasonFile(kSeason), sql); }

  // "period:G" of the player's rows of the game, by period.
  std::vector<std::string> Rows(uint32_t compId, uint32_t plrid, const std::string& column = "G") const {
    return Query(platform::Format("SELECT PERIODNUM || ':' || %s FROM SEASON WHERE COMPID=%u AND PLRID=%u "
                                  "ORDER BY PERIODNUM",
                                  column.c_str(), compId, plrid));
  }
};

}  // namespace compstats_testing
