// The league's code check of a season-to-date export: codes on the league's
// list, one gender, no code twice, and the non-member codes.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/database/schools/SchoolsDatabase.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/LeagueSchoolCodes.h"
#include "engine/interchange/tests/LeagueFixture.h"

namespace import_testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds teams straight to the season and runs the check on their ids, with no export file written.
class LeagueCodesTest : public LeagueTest {
 protected:
  // A team with its league codes.
  static uint32_t CodedTeam(const std::string& location, const std::string& code, int32_t collegeId = 0,
                            int gender = 0) {
    CTavrixDBTeamRec team;
    team.m_sLocation = location;
    team.m_sAbbrev = location.substr(0, 3);
    team.m_sTeamCode = code;
    team.m_lCollegeID = collegeId;
    team.m_bGender = gender;
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. The id
    // returned below is read only after the record is added.
    EXPECT_EQ(team.AddRecord(), 1);
    return team.m_ulTmID;
  }
  // Starts from an empty recorder and a new file object, so the messages seen afterwards belong to
  // this call alone.
  int Verify(const std::vector<uint32_t>& teams) {
    m_prompt->Clear();
    CTavrixImportExportFile file;
    return file.VerifyGenderAndCode(teams);
  }
};

// The passing teams show how codes are compared: " ABC12 " matches without its blanks, "xyz34"
// matches in lower case, and "O'Neil" matches with its apostrophe. Code 99999 is not on the list,
// yet it passes, even for two teams at once.
TEST_F(LeagueCodesTest, PassesTeamsOfTheLeagueAndRefusesEachFaultWithItsMessage) {
  WriteSchools({{11, "ABC12"}, {22, "XYZ34"}, {33, "O'NEIL"}});
  const uint32_t abc = CodedTeam("Abbot", " ABC12 ", 11);
  const uint32_t xyz = CodedTeam("Xavier", "xyz34", 22);
  const uint32_t neil = CodedTeam("Oneil", "O'Neil", 33);
  const uint32_t outsider = CodedTeam("Outsider", "99999");
  const uint32_t outsider2 = CodedTeam("Stranger", "99999");
  const uint32_t unknown = CodedTeam("Nowhere", "NOPE1");
  // The quotes must be compared as part of the code. Were they read as SQL, the condition would
  // hold for any school and the team would pass.
  const uint32_t injected = CodedTeam("Sly", "x' OR '1'='1");
  const uint32_t blank = CodedTeam("Blank", "  ");
  // Her code is on the list, so in the case with Abbot only the gender can cause the refusal.
  const uint32_t women = CodedTeam("Wells", "XYZ34", 0, 1);
  // Equal to Abbot's code once blanks and case are ignored. The message quotes this later team's
  // own spelling, >abc12<.
  const uint32_t twin = CodedTeam("Abbey", "abc12");

  const std::string refusedCode = "Export Failed!  %s needs to have a valid Team Code";
  struct SCase {
    std::vector<uint32_t> m_teams;
    int m_nResult;
    std::string m_sMessage;  // "" for none
  } cases[] = {
      {{abc, xyz, neil, outsider, outsider2}, 1, ""},
      {{abc, unknown}, 0, platform::Format(refusedCode.c_str(), "Nowhere")},
      {{injected}, 0, platform::Format(refusedCode.c_str(), "Sly")},
      {{blank}, 0, platform::Format(refusedCode.c_str(), "Blank")},
      {{abc, women}, 0,
       "Export Failed!  Not all teams being exported were the same Gender.\n"
       "Please verify Genders in the Team Configuration."},
      {{abc, xyz, twin}, 0,
       "Export Failed!  Multiple teams have the Team Code >abc12<.\n"
       "Each school needs the uniqe code assigned from the LEAGUE!"},
      {{abc, 999999}, 0, ""},  // a team that cannot be read: no message
  };
  // An empty message means that no box may appear, which holds for the passing case and also for
  // the team that cannot be read, although that one returns 0.
  for (const SCase& test : cases) {
    EXPECT_EQ(Verify(test.m_teams), test.m_nResult) << test.m_sMessage;
    if (test.m_sMessage.empty()) {
      EXPECT_THAT(m_prompt->Texts(), IsEmpty());
    } else {
      EXPECT_THAT(m_prompt->Texts(), ElementsAre(test.m_sMessage));
      // Masked because the value may carry button bits besides the icon.
      EXPECT_EQ(m_prompt->m_boxes.back().buttons & platform::MB_ICONERROR, platform::MB_ICONERROR);
    }
  }
  // The list is only read: the check leaves it as it was.
  EXPECT_THAT(Column(CTavrixSchoolsDatabase::GetPath(), "SELECT COUNT(*) FROM LeagueSchools"), ElementsAre("3"));
}

// No school list is written here, and the check must not create one: the file is still absent
// after it ran. An empty code is refused all the same.
TEST_F(LeagueCodesTest, WithoutALeagueListAnyCodeThatIsNotEmptyPasses) {
  const uint32_t one = CodedTeam("One", "ANY1");
  const uint32_t two = CodedTeam("Two", "ANY2");
  EXPECT_EQ(Verify({one, two}), 1);
  EXPECT_FALSE(std::filesystem::exists(CTavrixSchoolsDatabase::GetPath()));
  EXPECT_EQ(Verify({CodedTeam("Empty", "")}), 0);
  EXPECT_THAT(m_prompt->Texts(), ElementsAre("Export Failed!  Empty needs to have a valid Team Code"));
}

TEST_F(LeagueCodesTest, CollegeIdModeChecksTheIdsAndLets1718Repeat) {
  // Switches the check from team codes to college ids, so the codes given below should have no
  // effect on the results.
  CVxRegistry().SetUseTeamCodeImport(0);
  WriteSchools({{11, "A"}, {22, "B"}, {1718, "99999"}});
  const uint32_t eleven = CodedTeam("Eleven", "SAME", 11);
  const uint32_t eleven2 = CodedTeam("Other Eleven", "", 11);
  const uint32_t twenty2 = CodedTeam("Twenty-two", "SAME", 22);
  const uint32_t none = CodedTeam("No Id", "ABC12", 0);
  const uint32_t unlisted = CodedTeam("Unlisted", "ABC12", 44);
  const uint32_t guest = CodedTeam("Guest", "", 1718);
  const uint32_t guest2 = CodedTeam("Guest Two", "", 1718);

  // Eleven and Twenty-two share the code SAME and the guests have none, yet all pass, because
  // their ids are on the list and 1718 may occur twice.
  EXPECT_EQ(Verify({eleven, twenty2, guest, guest2}), 1);
  EXPECT_THAT(m_prompt->Texts(), IsEmpty());
  // Both teams have id 11, and unlike 1718 it may not repeat.
  EXPECT_EQ(Verify({eleven, eleven2}), 0);
  EXPECT_THAT(m_prompt->Texts(), ElementsAre("Export Failed!  Multiple teams have the College ID >11<.\n"
                                             "Each school needs the uniqe code assigned from the LEAGUE!"));
  // An id of 0 counts as missing, whatever the team code says; 44 below is refused because the
  // list lacks it.
  EXPECT_EQ(Verify({none}), 0);
  EXPECT_THAT(m_prompt->Texts(), ElementsAre("Export Failed!  No Id needs to have a valid College ID"));
  EXPECT_EQ(Verify({unlisted}), 0);
  EXPECT_THAT(m_prompt->Texts(), ElementsAre("Export Failed!  Unlisted needs to have a valid College ID"));
}

}  // namespace
}  // namespace import_testing
