// A soccer season for the XML season and career files (rules of two
// halves): team A "Aces" (TMID 1) with a goalkeeper, a scorer ("O'Brien,
// Pat", jersey "10"), a player with statistics rows who never played
// (jersey "2") and the team's pseudo-player, with rows of its own; B (2) met
// twice, C (3) once. Game 1 A-B is a 2-1 win with a scoreless overtime,
// game 2 C-A a 1-0 win, game 3 A-B is not started, game 4 B-C is no game of A.
#pragma once

#include <string>

#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/foundation/app/AppClient.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/xml/XmlDocument.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/sport/factory/SocRecordFactory.h"
#include "tests/support/TempFolder.h"

namespace soc_xml_testing {

// Player ids: the pseudo-players of A, B and C come with their teams.
inline constexpr uint32_t kAces = 1, kBees = 2, kCobras = 3;
inline constexpr uint32_t kAcesTeamPlayer = 1, kGoalie = 4, kScorer = 5, kBench = 6, kBeesPlayer = 7;

inline constexpr const char kSeasonSql[] = R"sql(
UPDATE TEAMS SET LOCATION = 'Aces', TEAMSHORT = 'Aces', TEAMCODE = 'RPI123', DIVISION = 'II', LEAGUEID = 5,
  CONFERENCE = 'North', COACH = 'Kim Lee' WHERE TMID = 1;
UPDATE TEAMS SET LOCATION = 'Bees City', TEAMSHORT = 'Bees', TEAMCODE = 'RPI200', LEAGUEID = 6 WHERE TMID = 2;
UPDATE TEAMS SET LOCATION = 'Cobras Town', TEAMSHORT = '', TEAMCODE = '300', LEAGUEID = 7 WHERE TMID = 3;
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, YEAR, PLRCODE, LEAGUEID) VALUES
  (4, 1, -1, '1', 'Greg', 'Gill', 'SR', 'G1', 41),
  (5, 1, -1, '10', 'Pat', 'O''Brien', 'JR', 'S10', 51),
  (6, 1, -1, '2', 'Bo', 'Ng', 'FR', NULL, 0),
  (7, 2, -1, '9', 'Bee', 'Bart', NULL, NULL, 0);
INSERT INTO COMPETITIONS (COMPID, H_TMID, V_TMID, DATE, NUMPERIODS, STATUS, CITY, STATE, ATTENDANCE, COMPTYPEID,
  LEAGUEID, LOCATION) VALUES
  (1, 1, 2, '2024-09-01 00:00:00', 1, 0, 'Arbor', 'MI', 150, 2, 11, 'H'),
  (2, 3, 1, '2024-09-08 00:00:00', 0, 0, '', 'OH', 80, 3, 12, 'H'),
  (3, 1, 2, '2024-09-15 00:00:00', 0, 2, 'Arbor', 'MI', 0, 2, 0, 'H'),
  (4, 3, 2, '2024-09-10 00:00:00', 0, 0, 'Elm', 'IN', 0, 2, 0, 'H');
INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) VALUES
  (1, 1, 1, 1), (1, 1, 2, 1), (1, 1, 3, 0), (1, 2, 1, 0), (1, 2, 2, 1), (1, 2, 3, 0),
  (2, 1, 1, 1), (2, 1, 2, 0), (2, 3, 1, 0), (2, 3, 2, 0),
  (4, 2, 1, 1), (4, 3, 1, 0);
INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, STARTED, PLAYED_GL, STARTED_GL, MINUTES, GA, SV, SHO, WIN,
  G, A, SNOG, SOG, POST, CROSSBAR, GWG, PKM, PKA, YC, RC, F, CK, OFFSIDE, MINUTES_NGL) VALUES
  (4, 1, 1, 1, 1, 1, 1, 2700, 1, 6, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (4, 1, 2, 1, 0, 1, 0, 2700, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (4, 1, 3, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (5, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 2, 0, 0, 0, 0, 0, 1, 0, 1, 1, 0, 2700),
  (5, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0, 0, 2, 0, 1, 2700),
  (5, 1, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 600),
  (6, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0),
  (7, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 2700),
  (7, 1, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2700),
  (2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0),
  (4, 2, 1, 1, 1, 1, 1, 2700, 0, 3, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (4, 2, 2, 1, 0, 1, 0, 2700, 0, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (5, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 2700),
  (5, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2700),
  (1, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (3, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (7, 4, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0),
  (3, 4, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
)sql";

// The soccer application, made before the season: its title names the
// common data folder.
struct SSocApplication {
  CVXSocApp m_app;
  GTavrixAppClient::Registration m_appInstalled;
};

class SocXmlSeasonTest : private SSocApplication, public teams_testing::TeamsTest {
 protected:
  SocXmlSeasonTest() {
    m_appInstalled = GTavrixAppClient::Install(&m_app);
    GTavrixNameGenerator::SetSportCode("SO");
    GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods", "PeriodLength", "OvertimeLength", "CountUpOrDown"});
    for (const char* abbrev : {"ACE", "BEE", "COB"}) AddTeam(abbrev);
    RunSql(SeasonFile(kSeason), kSeasonSql);
    testing_support::WriteFile(GTavrixNameGenerator::GetRulesIniSeasonPath(kSeason),
                               "[RULES]\r\nNumberOfPeriods=2\r\n");
  }

  ~SocXmlSeasonTest() override = default;

  std::filesystem::path Target(const std::string& name) const { return m_root.Path() / name; }
  void Sql(const std::string& sql) { RunSql(SeasonFile(kSeason), sql); }

  // The attribute of the element the XPath selects in the file; "<none>"
  // without the element or the attribute.
  static std::string Attribute(const std::filesystem::path& file, const std::string& xpath, const std::string& name) {
    platform::CXmlDocument document;
    if (!document.LoadFile(file)) return "<no file>";
    return document.SelectSingleNode(xpath).GetAttribute(name).value_or("<none>");
  }

  CVXSocRecordFactory m_factory;
};

}  // namespace soc_xml_testing
