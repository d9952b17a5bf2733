// Writing a team's roster through a definition and in the native format.
#include <gtest/gtest.h>

#include "engine/database/competitions/PeriodRec.h"
#include "engine/database/seasondb/SeasonDBClient.h"
#include "engine/interchange/formats/FFSection.h"
#include "engine/interchange/formats/tests/FormatFixture.h"
#include "platform/text/Text.h"

namespace formats_testing {
namespace {

// A defaults-only first section, then one line per active player.
constexpr char kGoldenDefinition[] =
    "[FILE FORMAT]\nname=Golden\next=gld\n[FILE SECTIONS]\nnum sections=2\n"
    "[FILE SEC 001]\ntable=SKIP\nnum lines=1\nnum fields=1\nfield sep=|\n"
    "[FILE SEC 001 FIELD 0001]\nID=SKIP\nlen=8\ndefault=ROSTER\n"
    "[FILE SEC 002]\ntable=ROSTERS\nsection sep=EOF\nnum fields=6\nfield sep=|\nteam player=Team\n"
    "[FILE SEC 002 FIELD 0001]\nID=LASTNAME\nlen=5\n"
    "[FILE SEC 002 FIELD 0002]\nID=FIRST LAST\nlen=12\n"
    "[FILE SEC 002 FIELD 0003]\nID=BB BITMAP\n"
    "[FILE SEC 002 FIELD 0004]\nID=BIRTHDATE\n"
    "[FILE SEC 002 FIELD 0005]\nID=PLRACTIVE\n"
    "[FILE SEC 002 FIELD 0006]\nID=NUMBER\n";

class FFExportTest : public FormatTest {
 protected:
  // Sets up one team with three active players and one inactive player. Names, years and birth
  // dates are chosen so that cutting, padding and empty values all show up in the exported text.
  FFExportTest() {
    // A roster table that has the baseball columns and a date.
    GTavrixSeasonDBClient::CloseSeason();
    RunSql(SeasonFile(kSeason),
           "ALTER TABLE ROSTERS ADD COLUMN BATS TEXT(10); ALTER TABLE ROSTERS ADD COLUMN THROWS TEXT(10);"
           "ALTER TABLE ROSTERS ADD COLUMN BIRTHDATE DATETIME;");
    OpenSeason(kSeason);
    m_hawks = AddTeam("HAWK");
    const std::string team = std::to_string(m_hawks.m_ulTmID);
    AddPlayer(m_hawks.m_ulTmID, "9", "Smith", "Christopher");
    AddPlayer(m_hawks.m_ulTmID, "12", "Washington", "Ed");
    AddPlayer(m_hawks.m_ulTmID, "7", "Ed", "Jo");
    AddPlayer(m_hawks.m_ulTmID, "30", "Gone", "Al");
    // The years are written in three ways and the BATS and THROWS values differ, which gives each
    // player another BB BITMAP: 08 for Smith, 64 for Washington and 38 for Ed. Gone is switched
    // off here and must not appear in an export.
    RunSql(SeasonFile(kSeason),
           "UPDATE ROSTERS SET YEAR = '9', BIRTHDATE = '2007-03-04 05:06:07' WHERE LASTNAME = 'Smith';"
           "UPDATE ROSTERS SET YEAR = 'Senior', BATS = 'R' WHERE LASTNAME = 'Washington';"
           "UPDATE ROSTERS SET YEAR = 'JR', BATS = 'SW', THROWS = 'L' WHERE LASTNAME = 'Ed';"
           "UPDATE ROSTERS SET PLRACTIVE = 0 WHERE LASTNAME = 'Gone';");
  }

  // Exports the Hawks under the test's own folder. The path is kept in m_path, replaced on each
  // call, so that the test can read the file or check that there is none.
  int Export(CTavrixFF& format, const std::string& name) {
    m_path = (m_root.Path() / name).string();
    format.SetExpPath(m_path);
    return format.ExportRosterFile(m_hawks);
  }

  CTavrixDBTeamRec m_hawks;
  std::string m_path;
};

// Checks the output byte for byte, with the team's own row ahead of the players.
TEST_F(FFExportTest, ADefinitionLaysOutTheActivePlayers) {
  CTavrixFF format(WriteDefinition("golden.ffr", kGoldenDefinition));
  ASSERT_EQ(Export(format, "hawks.gld"), 1);
  EXPECT_TRUE(m_prompt->Texts().empty());
  // The twelve characters of FIRST LAST are kept by shortening the first name: "Christopher Smith"
  // has 17, so it becomes "Christ Smith", and "Ed Washington" becomes "E Washington". A last name
  // alone is cut from the right, to "Washi". Dates lose their leading zeros, and a missing date is
  // written as one space.
  EXPECT_EQ(ReadFile(m_path),
            "ROSTER  |\r\n"
            "Team |Team        |00| |-1|TM|\r\n"
            "Smith|Christ Smith|08|3/4/2007 5:6:7|-1|9|\r\n"
            "Washi|E Washington|64| |-1|12|\r\n"
            "Ed   |Jo Ed       |38| |-1|7|\r\n");
}

// Goes through the ways an export fails: no rows, no path, a path that cannot be opened, and a
// direct write without a path. The text is written only after all sections succeed, so a failing
// section leaves no partial file.
TEST_F(FFExportTest, FailedExportsWriteNoFile) {
  // This also switches off the team's own row, so the roster section finds nothing at all. The
  // first section holds only defaults and needs no row, which is why the message names Section 1.
  RunSql(SeasonFile(kSeason), "UPDATE ROSTERS SET PLRACTIVE = 0");
  CTavrixFF format(WriteDefinition("golden.ffr", kGoldenDefinition));
  EXPECT_EQ(Export(format, "none.gld"), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Error in PutSection: Section 1"});
  EXPECT_FALSE(std::filesystem::exists(m_path));

  m_prompt->Clear();
  // The rows are active again, so both sections succeed and the failure below can only come from
  // writing.
  RunSql(SeasonFile(kSeason), "UPDATE ROSTERS SET PLRACTIVE = -1");
  CTavrixFF noPath(WriteDefinition("golden.ffr", kGoldenDefinition));
  EXPECT_EQ(noPath.ExportRosterFile(m_hawks), 0);
  // Writing comes after the section loop, so the number reported is 2, one past the last section's
  // index.
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"Export Roster Path not set", "Error in WriteFile: Section 2"}));

  m_prompt->Clear();
  // The same format now has a path, but its folder does not exist and the export does not create
  // it.
  EXPECT_EQ(Export(noPath, "no folder/hawks.gld"), 0);
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{"Export Error: File could not be opened!", "Error in WriteFile: Section 2"}));

  m_prompt->Clear();
  CTavrixFF builtIn;
  // Called directly, WriteFile reports a missing path in its own words, not in those of the roster
  // export.
  EXPECT_EQ(builtIn.WriteFile(std::vector<uint8_t>{1, 2}), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Export Path not set"});
}

// The table name carries further SQL statements. The section must fail, and the database must hold
// the same rows afterwards.
TEST_F(FFExportTest, ATableNameReachesTheQueryOnlyAsAPlainName) {
  CTavrixFF format(WriteDefinition(
      "hostile.ffr", "[FILE SECTIONS]\nnum sections=1\n[FILE SEC 001]\ntable=ROSTERS; DELETE FROM TEAMS; --\n"
                     "section sep=EOF\nnum fields=1\nfield sep=|\n[FILE SEC 001 FIELD 0001]\nID=NUMBER\n"));
  // Taken after the fixture has filled the season, so any row changed or removed by the export
  // would show as a difference.
  const std::vector<std::string> before = Snapshot();
  EXPECT_EQ(Export(format, "hostile.txt"), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Error in PutSection: Section 0"});
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(FFExportTest, CompetitionDefinitionsWriteTheirTablesByName) {
  const CTavrixDBTeamRec owls = AddTeam("OWL");
  const std::string definition = WriteDefinition(
      "game.ffc", "[FILE SECTIONS]\nnum sections=2\n"
                  "[FILE SEC 001]\ntable=TEAMS\nnum lines=2\nnum fields=1\nfield sep=;\n"
                  "[FILE SEC 001 FIELD 0001]\nID=ABBREV\n"
                  "[FILE SEC 002]\ntable=COMPETITIONS\nnum lines=1\nnum fields=1\nfield sep=;\n"
                  "[FILE SEC 002 FIELD 0001]\nID=H_TMID\n");
  CTavrixFF format(definition);
  // The sections are called directly here, without an export that would read the definition first,
  // so InitFF has to run before m_aSections is used.
  ASSERT_EQ(format.InitFF(), 1);
  CTavrixFFSection& teams = *format.m_aSections[0];
  CTavrixFFSection& games = *format.m_aSections[1];
  std::string out;
  // A default competition id matches no row. The call returns 0 and adds nothing to the output,
  // which the exact comparison at the end confirms.
  EXPECT_EQ(games.PutSection(m_hawks, out, definition, CTavrixDBPeriodRec(), TCompID()), 0)
      << "a competition table without a row";
  // The Hawks are the home team and the Owls the visitor; this row is what links both teams to
  // competition 5.
  RunSql(SeasonFile(kSeason), "INSERT INTO COMPETITIONS (COMPID, H_TMID, V_TMID) VALUES (5, " +
                                  std::to_string(m_hawks.m_ulTmID) + ", " + std::to_string(owls.m_ulTmID) + ")");
  EXPECT_EQ(teams.PutSection(m_hawks, out, definition, CTavrixDBPeriodRec(), TCompID(5)), 1);
  EXPECT_EQ(games.PutSection(m_hawks, out, definition, CTavrixDBPeriodRec(), TCompID(5)), 1);
  EXPECT_EQ(out, "HAWK;OWL;\r\n" + std::to_string(m_hawks.m_ulTmID) + ";\r\n")
      << "the home team's row, then the visitor's, on one line";
}

// Asks for three roster columns and checks that the header names those three in the given order
// and that no player row follows.
TEST_F(FFExportTest, TheDownloadHeaderHoldsTheTeamAndTheChosenRosterColumnsWithoutPlayers) {
  const platform::StringArray lines =
      platform::Split(CTavrixFF().ExportRosterFile_PsuedoSdhsaa(m_hawks, {"PLRID", "TMID", "NUMBER"}), '\n');
  // Four lines end in a line break, so splitting gives a fifth, empty part. The split is at "\n"
  // only, which leaves "\r" at the end of each line.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], "<VXSOC\t5.10.0.0\tTavrix native stat file\tROSTERS>\r");
  // Searching backwards from position 0 can match only at the start, so this tests a prefix; the
  // rest of the team's row is left open.
  EXPECT_EQ(lines[2].rfind("[" + std::to_string(m_hawks.m_ulTmID) + "\t", 0), 0u);
  EXPECT_EQ(lines[3], "{ROSTERS\tPLRID\tTMID\tNUMBER}\r");
  EXPECT_EQ(lines[4], "");
}

TEST_F(FFExportTest, TheNativeFormatWritesTheTeamAndItsActivePlayers) {
  // This definition has no sections. Its name, the same as the built-in format's, is enough to get
  // the native layout.
  CTavrixFF named(WriteDefinition("named.ffr", "[FILE FORMAT]\nname=Tavrix\next=ros\n"));
  CTavrixFF builtIn;
  for (CTavrixFF* format : {&builtIn, &named}) {
    ASSERT_EQ(Export(*format, "hawks.ros"), 1);
    const platform::StringArray lines = platform::Split(ReadFile(m_path), '\n');
    // Stops the test before the fixed indexes below could reach past a short result.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "<VXSOC\t5.10.0.0\tTavrix native stat file\tROSTERS>\r");
    EXPECT_EQ(lines[1].rfind("{TEAMS\tTMID\t", 0), 0u);
    EXPECT_EQ(lines[2].rfind("[" + std::to_string(m_hawks.m_ulTmID) + "\t", 0), 0u);
    EXPECT_EQ(lines[3].rfind("{ROSTERS\tPLRID\t", 0), 0u);
    // One file header, a TEAMS header with its row, a ROSTERS header with four rows, and the empty
    // part after the last line break make 9.
    EXPECT_EQ(lines.size(), 9u) << "the team's own row and three active players";
  }
  RunSql(SeasonFile(kSeason), "UPDATE ROSTERS SET PLRACTIVE = 0");
  // With no active row the native export still succeeds, whereas a section read from a definition
  // fails in that case.
  ASSERT_EQ(Export(builtIn, "empty.ros"), 1);
  const platform::StringArray lines = platform::Split(ReadFile(m_path), '\n');
  ASSERT_EQ(lines.size(), 6u) << "a roster header with the native empty record list";
  EXPECT_EQ(lines[3].rfind("{ROSTERS\t", 0), 0u);
  EXPECT_EQ(lines[4], "[]\r");
  EXPECT_TRUE(m_prompt->Texts().empty());
}

// Spaces, dots and slashes do not get into the name: " ABC " gives ABC and "../x" gives x. Gender
// 0 ends the name in M and 1 in W. An empty abbreviation or a negative year is no error, so the
// two together give "-1M".
TEST_F(FFExportTest, TheProposedFileNameIsACodeOfTheAbbreviationYearAndGender) {
  struct Case {
    std::string abbrev;
    int gender, year;
    std::string expected;
  } cases[] = {
      {" ABC ", 0, 2015, "ABC2015M"}, {"UNI", 1, 2014, "UNI2014W"}, {"../x", 0, 2015, "x2015M"}, {"", 0, -1, "-1M"}};
  for (const Case& c : cases) {
    CTavrixDBTeamRec team;
    team.m_sAbbrev = c.abbrev;
    team.m_bGender = c.gender;
    EXPECT_EQ(CTavrixFF::BuildRosFileName(team, c.year), c.expected) << c.abbrev;
  }
  // The year is not fixed by this test, so only the code in front of it and the gender letter
  // after it are compared.
  const std::string proposed = CTavrixFF().GetRosFileName(m_hawks);
  EXPECT_EQ(proposed.substr(0, 4), "HAWK");
  EXPECT_EQ(proposed.back(), 'M');
}

}  // namespace
}  // namespace formats_testing
