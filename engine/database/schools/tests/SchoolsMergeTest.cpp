/*
 * Follows a school list from the text of a server reply to the rows of Schools.mdb.
 * LoadArrayFromIsapi turns the text into records, UpdateDatabaseFromArray makes a league's rows
 * match them, and DownloadLeagueSchools is tested from the posted request to the merged rows. The
 * merge tests build their lists with the same parser, through Reply. Besides the rows they watch
 * the MasterCollegeIdVer entry of the season's ini file, which a merge sets to 0 and a refused one
 * leaves alone.
 */
#include <gtest/gtest.h>

#include "engine/database/schools/SchoolsDownload.h"
#include "engine/database/schools/tests/SchoolsFixture.h"
#include "platform/settings/IniFile.h"

namespace schools_testing {
namespace {

using RowList = std::vector<std::string>;
using Schools = std::vector<CTavrixDBSchoolsMdbRec>;

TEST(SchoolsReply, CompleteGroupsOfFiveBecomeSchoolsOfTheLeague) {
  Schools schools;
  // Empty fields are skipped before the grouping: without the two after the first IA, eleven
  // fields remain, which make two schools of five and leave DROPPED over. Were they counted, JUC42
  // would not start the second school.
  const std::string reply =
      "[IA001\tO'Neil High\tONH\tAmes\tIA\t\t\tJUC42\tSt. Paul; North\tSPN\tBoone\tIA\tDROPPED]";
  ASSERT_EQ(CTavrixDBSchoolsMdbRec::LoadArrayFromIsapi("IHSAA", reply, schools), 1);
  ASSERT_EQ(schools.size(), 2u);
  EXPECT_EQ(schools[0].GetCollegeID(), 1718u);
  EXPECT_EQ(schools[0].GetTeamCode(), "IA001");
  EXPECT_EQ(schools[0].m_sCollegeName, "O'Neil High");
  EXPECT_EQ(schools[0].m_sCollegeShortName, "ONH");
  EXPECT_EQ(schools[0].m_sCity, "Ames");
  EXPECT_EQ(schools[0].m_sState, "IA");
  // The reply has no mascot field, so the record gets a single space, and the league comes from
  // the argument.
  EXPECT_EQ(schools[0].m_sMascot, " ");
  EXPECT_EQ(schools[0].m_sLeague, "IHSAA");
  EXPECT_EQ(schools[1].GetCollegeID(), 42u);
  EXPECT_EQ(schools[1].m_sCollegeName, "St. Paul; North");

  // Empty brackets are a good reply with no schools: the result is 1, and the two schools loaded
  // before are cleared.
  ASSERT_EQ(CTavrixDBSchoolsMdbRec::LoadArrayFromIsapi("IHSAA", "[]", schools), 1);
  EXPECT_TRUE(schools.empty());
}

TEST(SchoolsReply, AMalformedReplyLoadsNothing) {
  // The brackets must be the very first and last characters, so even a newline after the closing
  // one refuses the reply. The list starts with one school to show that a failure empties it.
  for (const std::string reply : {"", "[", "]", "IA001\tA\tB\tC\tD]", "[IA001\tA\tB\tC\tD", "[IA001\tA\tB\tC\tD]\n"}) {
    Schools schools(1);
    EXPECT_EQ(CTavrixDBSchoolsMdbRec::LoadArrayFromIsapi("IHSAA", reply, schools), 0) << reply;
    EXPECT_TRUE(schools.empty()) << reply;
  }
}

class SchoolsMergeTest : public SchoolsTest {
 protected:
  static std::string MasterCollegeIdVer() {
    return platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason))
        .GetString("ZovazSync", "MasterCollegeIdVer", "<none>");
  }
  // EXPECT is used because the ASSERT macros of GoogleTest work only in functions that return
  // void.
  static Schools Reply(const std::string& league, const std::string& reply) {
    Schools schools;
    EXPECT_EQ(CTavrixDBSchoolsMdbRec::LoadArrayFromIsapi(league, reply, schools), 1);
    return schools;
  }
};

TEST_F(SchoolsMergeTest, TheLeagueTakesTheRowsOfTheList) {
  const std::string league = "O'Neil; League";
  // Only the first school of each reply is added, so the groups of X are mere filler. The league
  // starts with KEEP, CHG and GONE.
  Add(Reply(league, "[KEEP\tKept\tK\tAmes\tIA\tCHG\tOld name\tO\tAmes\tIA\tGONE\tGone\tG\tAmes\tIA]")[0]);
  Add(Reply(league, "[CHG\tOld name\tO\tAmes\tIA\tX\tX\tX\tX\tX]")[0]);
  Add(Reply(league, "[GONE\tGone\tG\tAmes\tIA\tX\tX\tX\tX\tX]")[0]);
  Add(School(0, "GONE", "Other league's", "ZOVAZ"));
  // A value other than 0 is written first, so the 0 found later must come from the merge.
  platform::IniFile(GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason)).WriteString("ZovazSync", "MasterCollegeIdVer", "7");

  const Schools list = Reply(league,
                             "[KEEP\tKept\tK\tAmes\tIA\tCHG\tNew name\tN\tBoone\tIA\t"
                             "NEW\tO'Brien; High\tOBH\tAmes\tIA]");
  // KEEP stays, CHG takes its new name and city, NEW is added, and GONE is deleted because the
  // list lacks it. The other league's GONE has the same id and code and must survive, so the
  // deletion has to look at the league too.
  ASSERT_EQ(CTavrixDBSchoolsMdbRec::UpdateDatabaseFromArray(league, list), 1);
  EXPECT_EQ(Rows("LEAGUE = 'O''Neil; League'"),
            (RowList{"1718|CHG|New name|N|Boone|IA| |O'Neil; League", "1718|KEEP|Kept|K|Ames|IA| |O'Neil; League",
                     "1718|NEW|O'Brien; High|OBH|Ames|IA| |O'Neil; League"}));
  EXPECT_EQ(Rows("LEAGUE = 'ZOVAZ'"), RowList{"1718|GONE|Other league's|S|City|IA| |ZOVAZ"});
  EXPECT_EQ(MasterCollegeIdVer(), "0");
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(SchoolsMergeTest, AListOfFewerThanTwoSchoolsOrNoLeagueChangesNothing) {
  Add(School(0, "OLD", "Old", "IHSAA"));
  const Schools one = Reply("IHSAA", "[NEW\tNew\tN\tAmes\tIA]");
  const Schools two = Reply("IHSAA", "[NEW\tNew\tN\tAmes\tIA\tNEW2\tNew 2\tN\tAmes\tIA]");
  // A single school is too few to merge, and two schools without a league are refused as well. The
  // ini entry is still missing afterwards, so neither call got as far as resetting it.
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::UpdateDatabaseFromArray("IHSAA", one), 0);
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::UpdateDatabaseFromArray("", two), 0);
  EXPECT_EQ(Column(SchoolsFile(), "SELECT TEAMCODE FROM LeagueSchools"), RowList{"OLD"});
  EXPECT_EQ(MasterCollegeIdVer(), "<none>");

  // Without an open season nothing is merged either.
  GTavrixSeasonDBClient::CloseSeason();
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::UpdateDatabaseFromArray("IHSAA", two), 0);
  EXPECT_EQ(MasterCollegeIdVer(), "<none>");
}

TEST_F(SchoolsMergeTest, TheDownloadPostsTheRequestAndMergesOnlyAGoodReply) {
  GTavrixNameGenerator::SetSportCode("SO");
  std::string command;
  IsapiFormFields fields;
  std::string reply = "[A1\tAlpha\tA\tAmes\tIA\tB1\tBeta\tB\tBoone\tIA]";
  // The reply is captured by reference: assigning a new text to it below changes what the next
  // download receives.
  const IsapiPost post = [&](const std::string& c, const IsapiFormFields& f) {
    command = c;
    fields = f;
    return reply;
  };
  ASSERT_EQ(DownloadLeagueSchools("IHSAA", 17, post), 1);
  EXPECT_EQ(command, "QelRequest");
  EXPECT_EQ(fields, (IsapiFormFields{{"ID", "SCHOOLS"}, {"ASSOC", "17"}, {"SPORTCODE", "SO"}}));
  EXPECT_EQ(Column(SchoolsFile(), "SELECT TEAMCODE FROM LeagueSchools ORDER BY TEAMCODE"), (RowList{"A1", "B1"}));

  // Two complete schools are there, but the closing bracket is missing, so the reply is refused as
  // a whole and A1 and B1 stay.
  reply = "[C1\tGamma\tC\tAmes\tIA\tD1\tDelta\tD\tBoone\tIA";
  EXPECT_EQ(DownloadLeagueSchools("IHSAA", 17, post), 0);
  EXPECT_EQ(Column(SchoolsFile(), "SELECT TEAMCODE FROM LeagueSchools ORDER BY TEAMCODE"), (RowList{"A1", "B1"}));
}

}  // namespace
}  // namespace schools_testing
