/*
 * Checks the file names that a season-to-date export gives to a school and to a conference: a
 * table of team records filled in memory for the school, then two direct calls for the conference.
 */
#include <gtest/gtest.h>

#include "engine/admin/ExportSeasonToDate.h"
#include "engine/database/teams/TeamRec.h"

namespace {

TEST(ExportSeasonToDateTest, FileNamesComeFromTheCodeOrTheConferenceName) {
  const struct {
    const char* code;
    int32_t collegeId;
    int women;
    int format;
    const char* name;
  } cases[] = {
      {" 1234 ", 55, 0, CTavrixExportSeasonToDate::kTextFormat, "SOSST_1234M.TXT"},
      {"1234", 0, 1, CTavrixExportSeasonToDate::kNcaaXmlFormat, "SOSST_1234W.XML"},
      {"99999", 1718, 0, CTavrixExportSeasonToDate::kTextFormat, "SOSST_99999M.TXT"},
      {"99999", 0, 0, CTavrixExportSeasonToDate::kTextFormat, "SOSST_99999M.TXT"},
      {"99999", 4321, 0, CTavrixExportSeasonToDate::kTextFormat, "SOSST_4321M.TXT"},
      // Only letters, digits, "_" and "-" of the code reach the name.
      {"../AB C", 0, 0, CTavrixExportSeasonToDate::kTextFormat, "SOSST_ABCM.TXT"},
      {"   ", 0, 0, CTavrixExportSeasonToDate::kTextFormat, ""},
      {"/", 0, 0, CTavrixExportSeasonToDate::kTextFormat, ""},
  };
  // The code 99999 gives way to college id 4321 but is kept for 0 and 1718. A code with no usable
  // character, such as "/", gives an empty name instead of "SOSST_M.TXT".
  for (const auto& c : cases) {
    CTavrixDBTeamRec team;
    team.m_sTeamCode = c.code;
    team.m_lCollegeID = c.collegeId;
    team.m_bGender = c.women;
    EXPECT_EQ(CTavrixExportSeasonToDate::SchoolFileName("SO", team, c.format), c.name) << c.code << c.collegeId;
  }
  EXPECT_EQ(CTavrixExportSeasonToDate::ConferenceFileName("SO", "North"), "SOCST_North.TXT");
  // Dots survive in a conference name, while a school code loses them; the slash and the tab are
  // dropped from both.
  EXPECT_EQ(CTavrixExportSeasonToDate::ConferenceFileName("SO", "../Big\tEast"), "SOCST_..BigEast.TXT");
}

}  // namespace
