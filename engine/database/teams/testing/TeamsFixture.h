// An open season made from the season template, with a prompt recorder, and
// an open game that tests can fill and install until the test ends.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/database/teams/OpenGame.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"

namespace teams_testing {

// Holds one home team with its roster, as the open game would.
class FakeOpenGame : public ITavrixOpenGame {
 public:
  int IsCompOpen() const override { return m_comp.IsValid(); }
  std::string GetOpenSeason() const override { return m_season; }
  TCompID GetOpenCompID() const override { return m_comp; }
  int GetTeam(CTavrixDBTeamRec& team) const override {
    if (team.m_ulTmID != m_team.m_ulTmID) return 0;
    team = m_team;
    return 1;
  }
  int GetPlayer(CTavrixDBPlayerRec& player) override {
    if (player.GetAutoNumber() != m_player.GetAutoNumber()) return 0;
    player = m_player;
    return 1;
  }
  int GetIDFromJersey(const std::string& jersey, const TTmID& team, TPlrID& player) override {
    m_asked = jersey;
    if (team.GetValue() != m_team.m_ulTmID || jersey != m_player.m_sNumber) return 0;
    player = TPlrID(m_player.GetAutoNumber());
    return 1;
  }

  std::string m_season;
  TCompID m_comp;
  CTavrixDBTeamRec m_team;
  CTavrixDBPlayerRec m_player;
  std::string m_asked;
};

class TeamsTest : public dbcore_testing::SeasonFixture {
 protected:
  static constexpr const char* kSeason = "Fall '24";

  TeamsTest() {
    MakeSeason(kSeason);
    OpenSeason(kSeason);
  }

  // Installs m_game as the open game, with the further roles given.
  void InstallOpenGame(CTavrixOpenGameRoles roles = {}) {
    m_installed.reset();
    m_installed.emplace(std::move(roles.Add<ITavrixOpenGame>(&m_game)));
  }

  // The first column of a query on the open season's file.
  std::vector<std::string> Query(const std::string& sql) const { return Column(SeasonFile(kSeason), sql); }
  std::string QueryOne(const std::string& sql) const {
    const std::vector<std::string> values = Query(sql);
    return values.empty() ? "<none>" : values.front();
  }

  // A team added through the record, with its pseudo-player.
  static CTavrixDBTeamRec AddTeam(const std::string& abbrev, int gender = 0, int active = 1) {
    CTavrixDBTeamRec team;
    team.m_sAbbrev = abbrev;
    team.m_sLocation = abbrev + " City";
    team.m_bGender = gender;
    team.m_bTmActive = active;
    EXPECT_EQ(team.AddRecord(), 1);
    return team;
  }
  static CTavrixDBPlayerRec AddPlayer(uint32_t tmid, const std::string& number, const std::string& last,
                                      const std::string& first = {}) {
    CTavrixDBPlayerRec player;
    player.m_lTmID = static_cast<int32_t>(tmid);
    player.m_sNumber = number;
    player.m_sLastName = last;
    player.m_sFirstName = first;
    EXPECT_EQ(player.AddRecord(), 1);
    return player;
  }

  FakeOpenGame m_game;
  std::optional<CScopedOpenGameRoles> m_installed;
};

}  // namespace teams_testing
