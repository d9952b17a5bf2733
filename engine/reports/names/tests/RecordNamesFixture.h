// An open soccer season whose competitions are read through the engine's
// competition record, with helpers that add teams, games and scores.
#pragma once

#include <string>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/competitions/PeriodScoreRec.h"
#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/reports/names/RecordNames.h"
#include "engine/reports/names/WebCastLinks.h"

namespace teams_testing {

class RecordNamesTest : public TeamsTest {
 protected:
  RecordNamesTest() {
    Factory().m_made = 0;
    GTavrixNameGenerator::SetSportCode("SO");
  }

  // Registered once: the factory client keeps the last factory made. It
  // counts the competition records it makes: one per read of the season's games.
  static competitions_testing::EngineRecordFactory& Factory() {
    static competitions_testing::EngineRecordFactory factory;
    return factory;
  }

  static uint32_t Team(const std::string& shortName, const std::string& code = {}, int32_t college = 0,
                       int gender = 0) {
    CTavrixDBTeamRec team;
    team.m_sAbbrev = shortName.substr(0, 3);
    team.m_sTeamShort = shortName;
    team.m_sTeamCode = code;
    team.m_lCollegeID = college;
    team.m_bGender = gender;
    EXPECT_EQ(team.AddRecord(), 1);
    return team.m_ulTmID;
  }

  // A game on the day at the hour; a started game gets its period scores.
  static CTavrixDBCompRec Game(uint32_t home, uint32_t visitor, int year, int month, int day, int hour,
                               uint8_t status = CS_NOT_STARTED, std::initializer_list<std::pair<int, int>> scores = {},
                               int webcast = 1) {
    CTavrixDBCompRec game;
    game.SetHomeTMID(home);
    game.SetVisitorTMID(visitor);
    game.SetDate(platform::COleDateTime(year, month, day, 0, 0, 0));
    game.SetStartTime(platform::COleDateTime(1899, 12, 30, hour, 0, 0));
    game.SetEndTime(platform::COleDateTime(1899, 12, 30, hour + 2, 0, 0));
    game.SetStatus(status);
    game.SetWebcast(webcast);
    EXPECT_EQ(game.AddRecord(), 1);
    int period = 1;
    for (const auto& [homeScore, visitorScore] : scores) {
      CTavrixDBPeriodScoreRec score(static_cast<int32_t>(game.GetAutoNumber()), period++,
                                    static_cast<uint8_t>(visitorScore), static_cast<uint8_t>(homeScore));
      EXPECT_EQ(score.AddRecord(), 1);
    }
    return game;
  }
};

}  // namespace teams_testing
