/*
 * Checks the school record class in three steps: the rules that settle its id and team code, the
 * short name made from initials, and the reading and writing of rows in the season's Schools.mdb.
 * The field tests need no database. The others run against the season the fixture opens, act
 * through the engine's methods, and then compare with rows read by separate SQL. The prompt
 * recorder is checked as well, because a return of 0 can be silent or can come with a message box.
 */
#include <gtest/gtest.h>

#include "engine/database/schools/tests/SchoolsFixture.h"

namespace schools_testing {
namespace {

using RowList = std::vector<std::string>;

TEST(SchoolsMdbRecFields, PrimaryFieldsAreValidated) {
  struct Case {
    uint32_t id;
    std::string code;
    uint32_t expectedId;
    std::string expectedCode;
    int required;
  };
  // An id of 0 with an ordinary code becomes 1718, so that id alone does not mark the empty
  // school: " AB1\t" also ends with 1718 and still has its required data. A code that trims to
  // nothing takes both reserved values and has none.
  const Case cases[] = {
      {0, "", 1718, "99999", 0},          // the empty school
      {0, "   ", 1718, "99999", 0},       //
      {5, "JUC123", 123, "JUC123", 1},    // a junior college's id comes from its code
      {0, " AB1\t", 1718, "AB1", 1},      // trimmed
      {7, "juc9", 7, "juc9", 1},          // "JUC" is case-sensitive
      {9, "JUC", 0, "JUC", 0},            // no digits: id 0, no required data
      {1718, "99999", 1718, "99999", 0},  //
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    CTavrixDBSchoolsMdbRec school(c.id, c.code);
    EXPECT_EQ(school.GetCollegeID(), c.expectedId);
    EXPECT_EQ(school.GetTeamCode(), c.expectedCode);
    EXPECT_EQ(school.HasRequiredData(), c.required);
  }

  CTavrixDBSchoolsMdbRec school(4, "ABC");
  school.m_sCity = "Ames";
  // Setting the key starts another school: the city entered for the old one is gone afterwards.
  // Code that fills a record must therefore set the key first and the other fields after it.
  school.SetPrimaryFields(0, "JUC77");
  EXPECT_EQ(school.GetCollegeIdAsString(), "77");
  EXPECT_EQ(school.m_sCity, "");
  school.Reset();
  EXPECT_EQ(school, CTavrixDBSchoolsMdbRec());
}

TEST(SchoolsMdbRecFields, AbbreviationIsTheInitialsOfFiveWords) {
  // Runs of spaces, leading ones included, count as a single gap, and words after the fifth are
  // ignored: "  a b  c d e f g" gives ABCDE without F and G. The accented name shows that a whole
  // character is taken, not its first byte.
  const std::pair<std::string, std::string> cases[] = {
      {"University of Northern Iowa", "UONI"},
      {"  a b  c d e f g", "ABCDE"},
      {"Élan   college", "ÉC"},
      {"", ""},
  };
  for (const auto& [name, abbrev] : cases) {
    CTavrixDBSchoolsMdbRec school(12, "ABC");
    school.m_sCollegeShortName = "old";
    school.m_sCollegeName = name;
    school.CreateAbbrev();
    EXPECT_EQ(school.m_sCollegeShortName, abbrev) << name;
  }
  // An empty school gets no short name even when it has a college name, unlike the records above,
  // whose code is set.
  CTavrixDBSchoolsMdbRec empty;
  empty.m_sCollegeName = "North High";
  empty.CreateAbbrev();
  EXPECT_EQ(empty.m_sCollegeShortName, "");
}

using SchoolsMdbRecTest = SchoolsTest;

TEST_F(SchoolsMdbRecTest, TheSeasonGetsSchoolsMdbWithItsTableOnFirstUse) {
  EXPECT_FALSE(std::filesystem::exists(SchoolsFile()));
  std::vector<CTavrixDBSchoolsMdbRec> schools;
  // Opening the season does not create the file; this first read does. A league without rows is a
  // success with an empty list, so 1 does not mean that schools were found.
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::GetArray(schools, "ZOVAZ", nullptr), 1);
  EXPECT_TRUE(schools.empty());
  ASSERT_TRUE(std::filesystem::exists(SchoolsFile()));
  // Names and declared types are compared in table order, so a moved column fails the test as a
  // renamed one does.
  EXPECT_EQ(Column(SchoolsFile(), "SELECT name || ' ' || type FROM pragma_table_info('LeagueSchools')"),
            (RowList{"College_ID LONG", "TEAMCODE TEXT(20)", "College_name TEXT(100)", "College_short_Name TEXT(20)",
                     "City TEXT(50)", "State TEXT(30)", "Mascot TEXT(50)", "LEAGUE TEXT(50)"}));
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(SchoolsMdbRecTest, RowsAreAddedReadUpdatedAndDeleted) {
  // The values are chosen for their edges: quotes and a semicolon inside text, a city of blanks
  // only and a state of 40 characters. The stored row has one space for the city and the first 30
  // characters of the state, the width of its column.
  CTavrixDBSchoolsMdbRec school = School(0, "IA001", "O'Neil High; North", "O'Neil League");
  school.m_sCity = "   ";
  school.m_sState = std::string(40, 's');
  ASSERT_EQ(school.AddRecord(), 1);
  EXPECT_EQ(Rows(), (RowList{"1718|IA001|O'Neil High; North|S| |" + std::string(30, 's') + "| |O'Neil League"}));

  // A row is found by id and code together. The id 0 given here becomes 1718, which is what
  // AddRecord stored, while id 5 with the same code finds nothing.
  CTavrixDBSchoolsMdbRec read(0, "IA001");
  ASSERT_EQ(read.GetRecord(), 1);
  EXPECT_EQ(read.m_sCollegeName, "O'Neil High; North");
  EXPECT_EQ(read.m_sLeague, "O'Neil League");
  EXPECT_EQ(CTavrixDBSchoolsMdbRec(5, "IA001").GetRecord(), 0);

  read.m_sCity = "Ames";
  ASSERT_EQ(read.SetRecord(), 1);
  // No row of that id and code: SetRecord adds one.
  CTavrixDBSchoolsMdbRec other = School(0, "IA002", "West", "O'Neil League");
  ASSERT_EQ(other.SetRecord(), 1);
  EXPECT_EQ(Column(SchoolsFile(), "SELECT TEAMCODE || '|' || City FROM LeagueSchools ORDER BY TEAMCODE"),
            (RowList{"IA001|Ames", "IA002|City"}));

  // The result tells whether a row went away: the second call finds none, and the empty school
  // matches none.
  EXPECT_EQ(read.DeleteRecord(), 1);
  EXPECT_EQ(read.DeleteRecord(), 0);
  EXPECT_EQ(CTavrixDBSchoolsMdbRec().DeleteRecord(), 0);
  EXPECT_EQ(Column(SchoolsFile(), "SELECT TEAMCODE FROM LeagueSchools"), RowList{"IA002"});
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(SchoolsMdbRecTest, LoadersSelectTheLeagueWithoutRegardToQuotes) {
  Add(School(0, "Z2", "Zeta", "ZOVAZ"));
  Add(School(0, "JUC40", "Juco", "ZOVAZ"));
  Add(School(0, "Q1", "Quote", "O'Neil League"));
  Add(School(0, "X' OR '1'='1", "Injected", "Other"));

  std::vector<uint32_t> ids;
  // An empty league selects all leagues. The four rows give two ids because three of them share
  // 1718 and JUC40 gives 40, so each id is listed once.
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::GetArrayCollegeIds(ids, "", nullptr), 1);
  EXPECT_EQ(ids.size(), 2u);
  platform::StringArray codes;
  const platform::StringArray byCode = {"TEAMCODE"};
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::GetArrayTeamCodes(codes, "", &byCode), 1);
  EXPECT_EQ(codes, (platform::StringArray{"JUC40", "Q1", "X' OR '1'='1", "Z2"}));
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::GetArrayTeamCodes(codes, "O'Neil League", nullptr), 1);
  EXPECT_EQ(codes, platform::StringArray{"Q1"});
  // A sort entry may carry a direction. Zeta comes before Juco in descending order, hence 1718
  // before 40.
  const platform::StringArray byName = {"College_name DESC"};
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::GetArrayCollegeIds(ids, "ZOVAZ", &byName), 1);
  EXPECT_EQ(ids, (std::vector<uint32_t>{1718, 40}));

  // The check is exact: case counts, blanks are not trimmed as the constructor does, and the code
  // must belong to the given league. An empty league accepts a code of any league, but a blank
  // code is refused even then.
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::IsValidTeamCode("ZOVAZ", "Z2"), 1);
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::IsValidTeamCode("ZOVAZ", "z2"), 0);
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::IsValidTeamCode("ZOVAZ", " Z2"), 0);
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::IsValidTeamCode("ZOVAZ", "Q1"), 0);
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::IsValidTeamCode("", "Q1"), 1);
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::IsValidTeamCode("", " "), 0);
  // Read as SQL, this code would hold a condition that is true for all rows. Bound to its own row
  // as plain text it deletes one of the four and leaves three.
  EXPECT_EQ(CTavrixDBSchoolsMdbRec(0, "X' OR '1'='1").DeleteRecord(), 1);
  EXPECT_EQ(Column(SchoolsFile(), "SELECT COUNT(*) FROM LeagueSchools"), RowList{"3"});
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(SchoolsMdbRecTest, LoadersGiveNothingWithoutASeasonAndShowDatabaseErrors) {
  Add(School(0, "Z2", "Zeta", "ZOVAZ"));
  GTavrixSeasonDBClient::CloseSeason();
  // The list starts with one element, so finding it empty proves that a failed load clears it too.
  // A closed season gives 0 without a message box.
  std::vector<CTavrixDBSchoolsMdbRec> schools(1);
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::GetArray(schools, "ZOVAZ", nullptr), 0);
  EXPECT_TRUE(schools.empty());
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::IsValidTeamCode("ZOVAZ", "Z2"), 0);
  EXPECT_TRUE(m_prompt->m_boxes.empty());

  OpenSeason(kSeason);
  // The unknown column makes the query itself fail, which is shown in one box. The season has to
  // be open again for this, or the loader would return 0 silently as above.
  const platform::StringArray badSort = {"NoSuchColumn"};
  platform::StringArray codes = {"old"};
  EXPECT_EQ(CTavrixDBSchoolsMdbRec::GetArrayTeamCodes(codes, "ZOVAZ", &badSort), 0);
  EXPECT_TRUE(codes.empty());
  EXPECT_EQ(m_prompt->m_boxes.size(), 1u);
}

}  // namespace
}  // namespace schools_testing
