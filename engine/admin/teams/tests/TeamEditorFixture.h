// An open season with two teams for the team editor's tests, the season's
// configuration file and the games that name the teams.
#pragma once

#include <string>

#include "engine/admin/teams/TeamEditor.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/settings/IniFile.h"

namespace team_editor_testing {

class TeamEditorTest : public teams_testing::TeamsTest {
 protected:
  static platform::IniFile Config() { return platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason)); }
  static std::string ZovazSync(const std::string& key) { return Config().GetString("ZovazSync", key, "<none>"); }

  // A game between the two teams with a league id.
  static uint32_t AddGame(uint32_t visitor, uint32_t home, uint32_t leagueId) {
    CTavrixDBCompRec game;
    game.SetVisitorTMID(visitor);
    game.SetHomeTMID(home);
    game.SetLeagueID(leagueId);
    EXPECT_EQ(game.AddRecord(), 1);
    return game.GetAutoNumber();
  }

  std::string Team(uint32_t tmid, const std::string& columns) const {
    return QueryOne("SELECT " + columns + " FROM TEAMS WHERE TMID=" + std::to_string(tmid));
  }
};

}  // namespace team_editor_testing
