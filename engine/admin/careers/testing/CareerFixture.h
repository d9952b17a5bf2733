// Five season databases for the career tests, each with the team "Aces"
// (team code "A1"): "Fall 2022", "Fall 2023" and "Fall 2024" in the career
// reports (orders 1, 2, 3, print names "22", "23", "24"), "Old" (order 0)
// and "Neg" (order -1). A game can be opened in one of them, and the
// automatic career update is installed as the program installs it.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/database/activecomp/ActiveCompClient.h"
#include "engine/admin/careers/CareerStats.h"
#include "engine/database/competitions/CompRec.h"
#include "engine/database/formulas/ColumnArray.h"
#include "engine/database/records/DBRecordFactory.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/database/teams/PlayerRec.h"
#include "engine/database/teams/TeamRec.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/foundation/opengame/testing/ScopedOpenGameRoles.h"
#include "engine/playbyplay/PbpDoc.h"
#include "platform/settings/IniFile.h"

namespace careers_testing {

struct SCareerSeason {
  const char* m_pName;
  int m_nOrder;
  const char* m_pPrintName;
};
inline constexpr SCareerSeason kSeasons[] = {
    {"Fall 2022", 1, "22"}, {"Fall 2023", 2, "23"}, {"Fall 2024", 3, "24"}, {"Old", 0, "old"}, {"Neg", -1, "neg"}};

// An application that records what the career dialog asks of it.
class CareerApp : public CTavrixApp {
 public:
  CareerApp() : CTavrixApp(GTavrixNameGenerator::GetAppName()) {}
  using CTavrixApp::SetProfileIniPath;
  int ExportTavrixTeamCareerFile(const std::string& season, TTmID team) override {
    m_calls.push_back(platform::Format("print %s %u", season.c_str(), team.GetValue()));
    return m_nPrintResult;
  }
  int UpdateCareerStatsManual(const std::string& season, uint32_t team, uint32_t unused) override {
    if (m_bRecordManual) {
      m_calls.push_back(platform::Format("manual %s %u %u", season.c_str(), team, unused));
      return 1;
    }
    return CTavrixApp::UpdateCareerStatsManual(season, team, unused);
  }
  // The jersey, the name and the goals, which are typed.
  void GetCareerColumnArray(CTavrixColumnArray& columns) override {
    columns.AddColumn(" # ", "NUMBER", 0x872, "Player's Jersey Number", SQL_NONE, 0);
    columns.AddColumn("Player Name", "LASTNAME", 0x1074, "Player's Name", SQL_NONE, 120);
    columns.AddColumn("GL", "G", 0x2342, "Goals Scored", SQL_SUM, 0);
  }
  std::vector<std::string> m_calls;
  int m_nPrintResult = 1;
  bool m_bRecordManual = true;
};

class EngineRecordFactory : public CTavrixDBRecordFactory {};

class CareerTest : public dbcore_testing::SeasonFixture {
 protected:
  GTavrixAppClient::Registration m_appRegistration;
  CareerTest() {
    m_appRegistration = GTavrixAppClient::Install(&m_app);
    // The settings of this test's own data root.
    m_app.SetProfileIniPath(GTavrixNameGenerator::GetCommonTavrixAppPath() / "Tavrix Soccer.ini");
    CTavrixApp::SetCareerStatsUpdater(&CTavrixCareerStats::UpdateCareerStatsAuto);
    for (const SCareerSeason& season : kSeasons) {
      MakeSeason(season.m_pName);
      WriteCareer(season.m_pName, season.m_nOrder, season.m_pPrintName);
      OpenSeason(season.m_pName);
      m_aces[season.m_pName] = AddTeam("Aces", "A1");
    }
    AddPlayer("Fall 2024", m_aces["Fall 2024"], "3", "Sam", "Roe");
    AddPlayer("Fall 2024", m_aces["Fall 2024"], "1", "Bo", "Kim");
    AddPlayer("Fall 2024", m_aces["Fall 2024"], "2", "Ann", "Lee");
    AddPlayer("Fall 2024", m_aces["Fall 2024"], "4", "Sam", "Roe");
    AddPlayer("Fall 2023", m_aces["Fall 2023"], "1", "bo", "Kim");
    AddPlayer("Fall 2023", m_aces["Fall 2023"], "2", "Ann", "Lee");
    AddPlayer("Fall 2023", m_aces["Fall 2023"], "3", "Sam", "Roe");
    AddPlayer("Fall 2022", m_aces["Fall 2022"], "2", "Ann", "Lee");
    AddPlayer("Old", m_aces["Old"], "2", "Ann", "Lee");
    GTavrixSeasonDBClient::CloseSeason();
    m_prompt->Clear();
  }
  ~CareerTest() override {
    GTavrixActiveCompClient::GetActiveComp()->CloseCompetition();
    CTavrixApp::SetCareerStatsUpdater(nullptr);
    m_appRegistration.Reset();
  }

  static void WriteCareer(const std::string& season, int order, const std::string& printName) {
    platform::IniFile ini(GTavrixNameGenerator::GetConfigIniSeasonPath(season));
    ini.WriteString("CAREER", "PrintOrder", std::to_string(order));
    ini.WriteString("CAREER", "PrintName", printName);
  }
  static std::string ReadCareer(const std::string& season, const char* key) {
    return platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(season)).GetString("CAREER", key, "<none>");
  }

  // A team of the season, added through the record (with its pseudo-player).
  static uint32_t AddTeam(const std::string& name, const std::string& code, int gender = 0, int32_t college = 0) {
    CTavrixDBTeamRec team;
    team.m_sAbbrev = name;
    team.m_sLocation = name;
    team.m_sTeamCode = code;
    team.m_bGender = gender;
    team.m_lCollegeID = college;
    EXPECT_EQ(team.AddRecord(), 1);
    return team.m_ulTmID;
  }
  static uint32_t AddTeamIn(const std::string& season, const std::string& name, const std::string& code,
                            int gender = 0, int32_t college = 0) {
    OpenSeason(season);
    return AddTeam(name, code, gender, college);
  }
  static uint32_t AddPlayer(const std::string& season, uint32_t team, const std::string& number,
                            const std::string& first, const std::string& last) {
    OpenSeason(season);
    CTavrixDBPlayerRec player;
    player.m_lTmID = static_cast<int32_t>(team);
    player.m_sNumber = number;
    player.m_sFirstName = first;
    player.m_sLastName = last;
    EXPECT_EQ(player.AddRecord(), 1);
    return player.GetAutoNumber();
  }
  // SQLite SQL on a season's file, outside the engine.
  static void Sql(const std::string& season, const std::string& sql) { RunSql(SeasonFile(season), sql); }
  static std::vector<std::string> Query(const std::string& season, const std::string& sql) {
    return Rows(SeasonFile(season), sql);
  }
  // A game of the team with a statistics row for each player.
  void AddGameStats(const std::string& season, uint32_t team, const std::vector<uint32_t>& players, int goals) {
    Sql(season, platform::Format("INSERT INTO COMPETITIONS (H_TMID, V_TMID) VALUES (%u, 999);", team));
    for (uint32_t player : players)
      Sql(season, platform::Format("INSERT INTO SEASON (COMPID, PLRID, PERIODNUM, G) VALUES "
                                   "((SELECT max(COMPID) FROM COMPETITIONS), %u, 0, %d);",
                                   player, goals));
  }
  // Opens a box-score game of the season as the program's open game.
  void OpenGameIn(const std::string& season) {
    OpenSeason(season);
    CTavrixDBCompRec game;
    game.SetHomeTMID(m_aces[season]);
    game.SetVisitorTMID(m_aces[season]);
    game.SetDate(platform::COleDateTime(2023, 9, 14, 0, 0, 0));
    game.SetEntryMode(EM_BOX_GAME_TOTALS);
    ASSERT_EQ(game.AddRecord(), 1);
    ASSERT_EQ(GTavrixActiveCompClient::GetActiveComp()->OpenComp(season, game.GetAutoNumber(), 1), 1);
  }

  CareerApp m_app;
  EngineRecordFactory m_factory;
  CScopedOpenGameRoles m_openGame{GTavrixActiveCompClient::GetActiveComp()->GetRoles()};
  CTavrixPbpDoc m_document;  // attaches itself to the open game
  std::map<std::string, uint32_t> m_aces;
};

}  // namespace careers_testing
