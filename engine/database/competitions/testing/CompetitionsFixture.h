// An open season with two teams, games written through the competition
// record, PERIODS rows written directly, and the engine's competition record
// handed out by the record factory.
#pragma once

#include <string>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/records/DBRecordFactory.h"
#include "engine/database/teams/testing/TeamsFixture.h"
#include "platform/text/Text.h"

namespace competitions_testing {

// The engine's classes, as the engine's factory hands them out.
class EngineRecordFactory : public CTavrixDBRecordFactory {
 public:
  CTavrixDBCompRec* NewCompetitionRecord() override {
    ++m_made;
    return new CTavrixDBCompRec;
  }
  int m_made = 0;
};

class CompetitionsTest : public teams_testing::TeamsTest {
 protected:
  CompetitionsTest() : m_home(AddTeam("XYZ").m_ulTmID), m_visitor(AddTeam("ABC").m_ulTmID) {
    Factory().m_made = 0;
    m_prompt->Clear();
  }

  // Registered once: the registration outlives every test.
  static EngineRecordFactory& Factory() {
    static EngineRecordFactory factory;
    return factory;
  }

  // A game of the two teams on 14 September 2019, status and entry mode as given.
  CTavrixDBCompRec AddGame(uint8_t status = CS_COMPLETE, uint8_t entryMode = EM_BOX_GAME_TOTALS) const {
    CTavrixDBCompRec game;
    game.SetHomeTMID(m_home);
    game.SetVisitorTMID(m_visitor);
    game.SetDate(platform::COleDateTime(2019, 9, 14, 0, 0, 0));
    game.SetStatus(status);
    game.SetEntryMode(entryMode);
    EXPECT_EQ(game.AddRecord(), 1);
    return game;
  }

  void AddPeriod(uint32_t compId, uint32_t team, int period, int score) const {
    RunSql(SeasonFile(kSeason), platform::Format("INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) "
                                                 "VALUES (%u, %u, %d, %d);",
                                                 compId, team, period, score));
  }

  const uint32_t m_home;
  const uint32_t m_visitor;
};

}  // namespace competitions_testing
