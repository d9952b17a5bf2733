// Three seasons of one men's team "Aces" for the career file, told by its
// team code under a different TMID in each, with a women's team of the same
// code beside it: S1 printed "2023" (order 1), S2 "2024" (order 2), S3 "old"
// (order 0, so it takes no part). Exported from S2.
#pragma once

#include <string>
#include <vector>

#include "engine/database/lists/CareerSeasonMap.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/text/Text.h"
#include "platform/xml/XmlDocument.h"
#include "tests/support/TempFolder.h"

namespace soc_career_testing {

inline constexpr const char kS1[] = "S1";
inline constexpr const char kS2[] = "S2";
inline constexpr const char kS3[] = "S3";

// One player's career row of a season (SEASON_TOTALS, record type 13).
struct SCareerRow {
  std::string last, first, number;
  int played = 1, goals = 0, shots = 0, goalsAgainst = 0, saves = 0, seconds = 0, playedGl = 0;
};

// The career dialog's map as the test sets it.
class CFixedCareerSeasons : public ITavrixCareerSeasons {
 public:
  int GetArrayCarSeaMap(CareerSeasonMap& map) override {
    map = m_map;
    return 1;
  }
  int UpdateSavePrintName(const std::string&, CareerSeasonMap&, const std::string&) override { return 1; }
  int UpdateSavePrintOrder(const std::string&, CareerSeasonMap&, int) override { return 1; }
  CareerSeasonMap m_map;
};

class SocCareerTest : public dbcore_testing::SeasonFixture {
 protected:
  SocCareerTest() : m_previousSeasons(GTavrixCareerSeasons::Install(&m_seasons)) {
    GTavrixNameGenerator::SetSportCode("SO");
  }
  ~SocCareerTest() override { GTavrixCareerSeasons::Install(m_previousSeasons); }

  void SetCareerMap(CareerSeasonMap map) { m_seasons.m_map = std::move(map); }

  // A season whose men's team "Aces" has the TMID `acesId` (teams before it
  // fill the ids below), the code and college id given, and a women's team of
  // the same code; players of the rows on the men's team, "Wom, An" with 5
  // goals on the women's.
  static void MakeCareerSeason(const std::string& season, uint32_t acesId, const std::string& code,
                               const std::vector<SCareerRow>& rows, int collegeId = 0) {
    MakeSeason(season);
    std::string sql;
    for (uint32_t id = 1; id < acesId; ++id)
      sql += platform::Format("INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION) VALUES (%u, -1, 'X%u', 'Other');",
                              id, id);
    sql += platform::Format(
        "INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, TEAMSHORT, TEAMCODE, COLLEGEID, GENDER) VALUES "
        "(%u, -1, 'ACE', 'Aces', 'Aces', '%s', %d, 0), (%u, -1, 'ACW', 'Aces W', 'Aces W', '%s', %d, -1);",
        acesId, code.c_str(), collegeId, acesId + 1, code.c_str(), collegeId);
    std::vector<SCareerRow> all = rows;
    all.push_back({"TEAM", " ", "TM", 1});
    uint32_t plrid = 100;
    for (const SCareerRow& row : all) {
      sql += platform::Format(
          "INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME) VALUES (%u, %u, -1, '%s', '%s', "
          "'%s');",
          ++plrid, acesId, row.number.c_str(), Quoted(row.first).c_str(), Quoted(row.last).c_str());
      sql += platform::Format(
          "INSERT INTO SEASON_TOTALS (PLRID, RECTYPE, PLAYED, STARTED, G, SOG, GA, SV, MINUTES, PLAYED_GL) VALUES "
          "(%u, 13, %d, %d, %d, %d, %d, %d, %d, %d);",
          plrid, row.played, row.played, row.goals, row.shots, row.goalsAgainst, row.saves, row.seconds,
          row.playedGl);
    }
    sql += platform::Format(
        "INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME) VALUES (99, %u, -1, '5', 'An', "
        "'Wom'); INSERT INTO SEASON_TOTALS (PLRID, RECTYPE, PLAYED, G) VALUES (99, 13, 1, 5);",
        acesId + 1);
    RunSql(SeasonFile(season), sql);
  }

  static std::string Quoted(const std::string& text) {
    std::string quoted = text;
    platform::ReplaceAll(quoted, "'", "''");
    return quoted;
  }

  static std::filesystem::path CareerFile() { return GTavrixNameGenerator::GetSeasonPath(kS2) / "SO_career.xml"; }

  // The attribute of the element the XPath selects in the career file; "<none>"
  // without the element or the attribute.
  static std::string Attribute(const std::string& xpath, const std::string& name) {
    platform::CXmlDocument document;
    if (!document.LoadFile(CareerFile())) return "<no file>";
    return document.SelectSingleNode(xpath).GetAttribute(name).value_or("<none>");
  }
  static size_t Count(const std::string& xpath) {
    platform::CXmlDocument document;
    if (!document.LoadFile(CareerFile())) return 0;
    return document.SelectNodes(xpath).value_or(std::vector<platform::CXmlNode>{}).size();
  }

 private:
  CFixedCareerSeasons m_seasons;
  ITavrixCareerSeasons* m_previousSeasons;
};

}  // namespace soc_career_testing
