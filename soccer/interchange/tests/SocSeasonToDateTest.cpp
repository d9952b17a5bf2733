/*
 * Checks the export of a team's or a conference's season to date, as the native text file and as
 * season XML. Each test runs an export on the fixture's season and reads the file back, either
 * whole against a golden file or cut into sections by Section and FirstValues. The recorded
 * prompts are checked along with the return value: 1 for a written file, 0 for a refusal. The
 * parameterised test at the end spoils the season in one way per case and expects a message and no
 * file.
 */
#include <gtest/gtest.h>

#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/testing/SeasonToDateSeason.h"
#include "platform/text/Text.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/sport/factory/SocRecordFactory.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ReadFile;
using namespace interchange_testing::season_to_date;

constexpr char kExported[] = "Successfully exported file!!!";

class SocSeasonToDateTest : public interchange_testing::SeasonToDateTest {
 protected:
  CVXSocRecordFactory m_factory;  // the soccer competition records
  fs::path Target(const std::string& name) const { return m_root.Path() / name; }
  // The record lines of the file's section (its header line first).
  static std::vector<std::string> Section(const std::string& file, const std::string& name) {
    std::vector<std::string> lines;
    // The brace and the tab are part of the search, so "SEASON" finds its own section and not
    // "{Opponents.SEASON". A section that is absent gives an empty list.
    const size_t begin = file.find("{" + name + "\t");
    if (begin == std::string::npos) return lines;
    // The section runs to the next opening brace. For the last one find gives npos, and substr
    // then stops at the end of the text. The values themselves must therefore hold no "{".
    const size_t end = file.find('{', begin + 1);
    for (const std::string& line : platform::Split(file.substr(begin, end - begin), '\n')) {
      if (!line.empty()) lines.push_back(line.substr(0, line.find('\r')));
    }
    return lines;
  }
  // The first value of every record of the section.
  static std::vector<std::string> FirstValues(const std::string& file, const std::string& name) {
    std::vector<std::string> values;
    const std::vector<std::string> lines = Section(file, name);
    // Starts at 1 to pass over the header, and does nothing for an absent section. In "[103\t1"
    // the tab is at 4, so three characters from position 1 give "103".
    for (size_t i = 1; i < lines.size(); ++i) values.push_back(lines[i].substr(1, lines[i].find('\t') - 1));
    return values;
  }
  int ExportTeam(const fs::path& path, uint32_t team = kTeamAbc, int format = 0, int quiet = 1) {
    CVXSocImportExportFile file;
    return file.ExportTavrixTeamSeasonToDateFile(path.string(), team, format, quiet);
  }
};

TEST_F(SocSeasonToDateTest, TeamFileEqualsTheGoldenFile) {
  // Taken before the export and compared at the end, to show that exporting leaves the game rows
  // as they were.
  const std::vector<std::string> before = GameRows(SeasonDatabase());
  const fs::path path = Target("ABC12.txt");
  ASSERT_EQ(ExportTeam(path), 1);

  EXPECT_EQ(ReadFile(path), ReadFile(fs::path(VXSOC_INTERCHANGE_GOLDEN) / "SeasonToDateABC12.txt"));
  // The success message appears although ExportTeam passes 1 for quiet.
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text, kExported);
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_OK);
  EXPECT_EQ(GameRows(SeasonDatabase()), before);
}

TEST_F(SocSeasonToDateTest, ConferenceFileLeavesOutGamesNotStartedAndGamesBetweenMembers) {
  const fs::path path = Target("CST_North.txt");
  {
    CVXSocImportExportFile file;
    ASSERT_EQ(file.ExportTavrixConfSeasonToDateFile(path.string(), kConference, 0), 1);
  }
  const std::string text = ReadFile(path);
  // The fourth field lists the member teams, 1 and 2. The TEAMS section below also carries team 3,
  // the non-member they played.
  EXPECT_EQ(text.substr(0, text.find('\r')), "<VXSOC\t5.10.0.0\tTavrix native stat file\t1,2\tCONFERENCE>");
  EXPECT_EQ(FirstValues(text, "TEAMS"), (std::vector<std::string>{"1", "2", "3"}));
  // Games 101 and 102, played between the members, are still listed here. It is in
  // Opponents.SEASON that they have no rows.
  EXPECT_EQ(FirstValues(text, "COMPETITIONS"), (std::vector<std::string>{"101", "102", "103", "104"}));
  // The members' players, the non-member's pseudo-player alone.
  EXPECT_EQ(FirstValues(text, "ROSTERS"),
            (std::vector<std::string>{"10", "11", "12", "13", "15", "20", "21", "22", "30"}));
  // Own rows: the members' players game by game; the opponents' sums only
  // where a non-member played, as its pseudo-player.
  const std::vector<std::string> own = Section(text, "SEASON");
  // The header line plus 16 player rows.
  EXPECT_EQ(own.size(), 1u + 16u);
  // The header is derived from that of SEASON by swapping its first 7 characters, "{SEASON", so
  // both sections must have the same columns in the same order. Games 103 and 104 give one row
  // each, for pseudo-player 30.
  EXPECT_EQ(
      Section(text, "Opponents.SEASON"),
      (std::vector<std::string>{
          Section(text, "SEASON")[0].replace(0, 7, "{Opponents.SEASON"),
          "[103\t1\t30\t1\t1\t7400\t1\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0"
          "\t0\t0]",
          "[104\t1\t30\t1\t1\t5400\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0"
          "\t0\t0]"}));
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{kExported});
}

TEST_F(SocSeasonToDateTest, FormatOneWritesTheSeasonXmlFileAndNoNativeFile) {
  GTavrixNameGenerator::SetSportCode("SO");
  EXPECT_EQ(ExportTeam(Target("team.xml"), kTeamAbc, CVXSocImportExportFile::kSeasonXmlFormat), 1);
  CVXSocImportExportFile file;
  // A conference has no XML form: the call gives 0, writes nothing and shows no message.
  EXPECT_EQ(file.ExportTavrixConfSeasonToDateFile(Target("conf.xml").string(), kConference,
                                                  CVXSocImportExportFile::kSeasonXmlFormat),
            0);
  // A find result of 0 means that the file begins with this text. The rest of the XML is not
  // compared here.
  EXPECT_EQ(ReadFile(Target("team.xml")).find("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<soseas "), 0u);
  EXPECT_FALSE(fs::exists(Target("conf.xml")));
  EXPECT_TRUE(m_prompt->Texts().empty());
}

TEST_F(SocSeasonToDateTest, TheApplicationHooksWriteTheFiles) {
  // The application registers itself; its name would move the data folder.
  const std::string appName = GTavrixNameGenerator::GetAppName();
  CVXSocApp app;
  GTavrixNameGenerator::SetAppName(appName);
  // Quiet is 0 here and 1 in the first test, yet both expect the same golden file and one message.
  EXPECT_EQ(app.ExportTavrixTeamSeasonToDateFile(Target("team.txt"), kTeamAbc, 0, 0), 1);
  EXPECT_EQ(ReadFile(Target("team.txt")), ReadFile(fs::path(VXSOC_INTERCHANGE_GOLDEN) / "SeasonToDateABC12.txt"));
  EXPECT_EQ(app.ExportTavrixConfSeasonToDateFile(Target("conf.txt"), kConference, 0), 1);
  // The 56 characters are the whole header line with its carriage return.
  EXPECT_EQ(ReadFile(Target("conf.txt")).substr(0, 56),
            "<VXSOC\t5.10.0.0\tTavrix native stat file\t1,2\tCONFERENCE>\r");
  GTavrixNameGenerator::SetSportCode("SO");
  EXPECT_EQ(app.ExportTavrixTeamSeasonToDateFile(Target("team.xml"), kTeamAbc, 1, 1), 1);
  EXPECT_EQ(ReadFile(Target("team.xml")).find("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<soseas "), 0u);
  // Two messages for three exports, since the XML file is written without one.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{kExported, kExported}));
}

TEST_F(SocSeasonToDateTest, NonMembersNeverCountAsRepeats) {
  // Delta gets the code 99999, which the non-member Carver has too, and game 106 against team 1
  // brings it into the export. Among members such a repeat would be refused.
  RunSql(SeasonDatabase(),
         "INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, TEAMCODE, COLLEGEID, GENDER) "
         "VALUES (4, -1, 'DLT', 'Delta', '99999', 1718, 0);"
         "INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, DATE, STATUS) VALUES (106, 4, 1, '2012-09-20', 0);");
  // With 1 the export checks team codes, with 0 college ids, so both ways of finding repeats are
  // run.
  for (int useTeamCode : {1, 0}) {
    CVxRegistry().SetUseTeamCodeImport(useTeamCode);
    EXPECT_EQ(ExportTeam(Target("team" + std::to_string(useTeamCode) + ".txt")), 1) << useTeamCode;
  }
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{kExported, kExported}));
}

// One way to spoil the season and the message it must lead to. The SQL is run on a season that
// would otherwise export, and useTeamCode picks whether team codes or college ids are checked.
struct SRefusal {
  const char* name;
  const char* sql;
  int useTeamCode;
  std::vector<std::string> schools;  // none: no "Schools.mdb"
  std::string message;
};
// GoogleTest finds this by its name and prints the case's name in a failure instead of the bytes
// of the struct.
void PrintTo(const SRefusal& refusal, std::ostream* out) { *out << refusal.name; }

// The fixture derives from the plain test class, so the parameter comes in through
// WithParamInterface as a second base.
class SocSeasonToDateRefusalTest : public SocSeasonToDateTest, public ::testing::WithParamInterface<SRefusal> {};

TEST_P(SocSeasonToDateRefusalTest, RefusesWithoutWritingAFile) {
  const SRefusal& c = GetParam();
  RunSql(SeasonDatabase(), c.sql);
  // Without a list of schools, a code is not looked up in one. The case that needs the lookup
  // gives a list lacking Brookfield's code.
  if (!c.schools.empty()) WriteSchools(kSeason, c.schools, {});
  CVxRegistry().SetUseTeamCodeImport(c.useTeamCode);
  const fs::path path = Target("team.txt");
  EXPECT_EQ(ExportTeam(path), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{c.message});
  // Stops the test before m_boxes[0] is read if no message came.
  ASSERT_FALSE(m_prompt->m_boxes.empty());
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_OK | platform::MB_ICONERROR);
  // Not even an empty file may remain after a refusal.
  EXPECT_FALSE(fs::exists(path));
}

// Some cases show how values are compared: a code of one blank counts as empty, and 'abc12'
// repeats 'ABC12' because case is ignored, with the message quoting the lower-case form. The
// function at the end turns each name into a part of the test's name, so names must be unique and
// free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Cases, SocSeasonToDateRefusalTest,
    ::testing::Values(SRefusal{"NoGames",
                               "DELETE FROM COMPETITIONS",
                               1,
                               {},
                               "Export Failed!  No competitions for the team in the current season."},
                      SRefusal{"CodeNotInTheLeaguesList",
                               "",
                               1,
                               {"ABC12", "99999"},
                               "Export Failed!  Brookfield needs to have a valid Team Code"},
                      SRefusal{"EmptyCode",
                               "UPDATE TEAMS SET TEAMCODE = ' ' WHERE TMID = 2",
                               1,
                               {},
                               "Export Failed!  Brookfield needs to have a valid Team Code"},
                      SRefusal{"EmptyCollegeId",
                               "UPDATE TEAMS SET COLLEGEID = 0 WHERE TMID = 2",
                               0,
                               {},
                               "Export Failed!  Brookfield needs to have a valid College ID"},
                      SRefusal{"MixedGenders",
                               "UPDATE TEAMS SET GENDER = -1 WHERE TMID = 2",
                               1,
                               {},
                               "Export Failed!  Not all teams being exported were the same Gender.\n"
                               "Please verify Genders in the Team Configuration."},
                      SRefusal{"RepeatedTeamCode",
                               "UPDATE TEAMS SET TEAMCODE = 'abc12' WHERE TMID = 2",
                               1,
                               {},
                               "Export Failed!  Multiple teams have the Team Code >abc12<.\n"
                               "Each school needs the uniqe code assigned from the LEAGUE!"},
                      SRefusal{"RepeatedCollegeId",
                               "UPDATE TEAMS SET COLLEGEID = 101 WHERE TMID = 2",
                               0,
                               {},
                               "Export Failed!  Multiple teams have the College ID >101<.\n"
                               "Each school needs the uniqe code assigned from the LEAGUE!"}),
    [](const ::testing::TestParamInfo<SRefusal>& info) { return std::string(info.param.name); });

}  // namespace
