// An open season with two teams whose games can be given dates, league ids
// and tournaments, a profile INI for the settings, and a record factory whose
// competition record reads its tournament id from ATTENDANCE.
#pragma once

#include <filesystem>

#include "engine/database/competitions/testing/CompetitionsFixture.h"
#include "engine/database/conferences/Conference.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"

namespace lists_testing {

class TourneyCompRec : public CTavrixDBCompRec {
 public:
  uint32_t GetTourneyId() override { return static_cast<uint32_t>(GetAttendance()); }
};

class TourneyRecordFactory : public CTavrixDBRecordFactory {
 public:
  CTavrixDBCompRec* NewCompetitionRecord() override { return new TourneyCompRec; }
};

class ListsTest : public competitions_testing::CompetitionsTest {
 protected:
  ListsTest() {
    // Made after the base's factory, so it is the one registered.
    static TourneyRecordFactory factory;
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
  }
  ~ListsTest() override { platform::AppProfile::SetIniPath({}); }

  // A game on the day of September 2019, home and visitor as given.
  uint32_t AddGameOn(int day, uint32_t home, uint32_t visitor, uint32_t leagueId = 0, int32_t tourney = 0) const {
    CTavrixDBCompRec game;
    game.SetHomeTMID(home);
    game.SetVisitorTMID(visitor);
    game.SetDate(platform::COleDateTime(2019, 9, day, 0, 0, 0));
    game.SetLeagueID(leagueId);
    game.SetAttendance(tourney);
    EXPECT_EQ(game.AddRecord(), 1);
    return game.GetAutoNumber();
  }
  static std::string TextOf(uint32_t compId) {
    CTavrixDBCompRec game(compId);
    EXPECT_EQ(game.GetRecord(), 1);
    return game.GetString(1, 1);
  }
  // The next conference of the open season, by name.
  static void AddConference(const std::string& name) {
    CTavrixConference conference;
    ASSERT_EQ(conference.Set(0, kSeason), 1);
    conference.SetConfName(name);
    ASSERT_EQ(conference.SaveToRegistry(), 1);
  }
  // A folder of the common data folder, with its season database when asked.
  static void AddSeasonFolder(const std::string& name, bool withDatabase) {
    std::filesystem::create_directories(GTavrixNameGenerator::GetSeasonPath(name));
    if (withDatabase) testing_support::WriteFile(GTavrixNameGenerator::GetSeasonDBPath(name), "");
  }
};

}  // namespace lists_testing
