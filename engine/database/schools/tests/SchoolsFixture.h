// An open season made from the season template, a prompt recorder, and
// helpers that read the season's Schools.mdb outside the engine.
#pragma once

#include <string>
#include <vector>

#include "engine/database/schools/SchoolsDatabase.h"
#include "engine/database/schools/SchoolsMdbRec.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"

namespace schools_testing {

class SchoolsTest : public dbcore_testing::SeasonFixture {
 protected:
  static constexpr const char* kSeason = "Fall '24";

  SchoolsTest() {
    MakeSeason(kSeason);
    OpenSeason(kSeason);
  }

  static std::filesystem::path SchoolsFile() { return GTavrixNameGenerator::GetSeasonPath(kSeason) / "Schools.mdb"; }

  // One text per row: the columns joined by "|", ordered by team code.
  static std::vector<std::string> Rows(const std::string& where = "1") {
    return Column(SchoolsFile(),
                  "SELECT College_ID || '|' || TEAMCODE || '|' || College_name || '|' || College_short_Name || '|' || "
                  "City || '|' || State || '|' || Mascot || '|' || LEAGUE FROM LeagueSchools WHERE " +
                      where + " ORDER BY TEAMCODE");
  }

  static CTavrixDBSchoolsMdbRec School(uint32_t id, const std::string& code, const std::string& name,
                                       const std::string& league) {
    CTavrixDBSchoolsMdbRec school(id, code);
    school.m_sCollegeName = name;
    school.m_sCollegeShortName = "S";
    school.m_sCity = "City";
    school.m_sState = "IA";
    school.m_sMascot = " ";
    school.m_sLeague = league;
    return school;
  }
  static void Add(const CTavrixDBSchoolsMdbRec& school) {
    CTavrixDBSchoolsMdbRec copy = school;
    ASSERT_EQ(copy.AddRecord(), 1);
  }
};

}  // namespace schools_testing
