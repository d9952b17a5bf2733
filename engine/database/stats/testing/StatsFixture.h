// A game of the season open in period 2, with a player of each team, and
// reads of the SEASON rows straight from the file.
#pragma once

#include <string>

#include "engine/database/activecomp/testing/ActiveCompFixture.h"
#include "engine/database/records/DBBase.h"

namespace stats_testing {

class StatsTest : public activecomp_testing::ActiveCompTest {
 protected:
  StatsTest()
      : m_comp(AddGame(CS_INCOMPLETE).GetAutoNumber()),
        m_player(m_homeKeeper.GetAutoNumber()),
        m_other(m_visitorKeeper.GetAutoNumber()) {
    EXPECT_EQ(Game()->OpenComp(kSeason, m_comp, 2), 1);
    m_prompt->Clear();
  }

  // The change posts of the statistics, as (change code, argument).
  std::vector<std::pair<uintptr_t, intptr_t>> Changes() const {
    std::vector<std::pair<uintptr_t, intptr_t>> changes;
    for (const auto& post : m_prompt->m_posted) {
      if (post.message == ITavrixDBBase::kChangeMessage) changes.emplace_back(post.wParam, post.lParam);
    }
    return changes;
  }

  // "PLRID PERIODNUM column" of every SEASON row of the game, in key order.
  std::vector<std::string> Rows(const std::string& column) const {
    return Query(platform::Format("SELECT PLRID || ' ' || PERIODNUM || ' ' || IFNULL(%s, 'null') FROM SEASON "
                                  "WHERE COMPID=%u ORDER BY PLRID, PERIODNUM",
                                  column.c_str(), m_comp));
  }

  // A row written behind the open game's back, then the game re-reads.
  void AddRow(uint32_t player, int period, const std::string& columns, const std::string& values) const {
    Execute(platform::Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, %s) VALUES (%u, %u, %d, %s)",
                             columns.c_str(), m_comp, player, period, values.c_str()));
    GTavrixActiveCompClient::RequeryActiveRecordsets();
  }

  const uint32_t m_comp;
  const TPlrID m_player;
  const TPlrID m_other;
};

}  // namespace stats_testing
