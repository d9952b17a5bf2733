// Importing roster files through separated and fixed-width definitions.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/interchange/formats/tests/FormatFixture.h"
#include "platform/text/Text.h"

namespace formats_testing {
namespace {

class FFImportTest : public FormatTest {
 protected:
  // Each test starts with this one team, which has none of the players from the test's file yet.
  FFImportTest() : m_hawks(AddTeam("HAWK")) {}

  // The message with the definition's path for "<def>".
  static std::string WithDefinition(std::string message) {
    // Messages name the definition by its full path in the current folder, which is known only at
    // run time.
    platform::ReplaceAll(message, "<def>", (std::filesystem::current_path() / "roster.ffr").string());
    return message;
  }
  // Returns the item text of each question in the order asked, for the team and the players alike,
  // so a test can show who was not asked about.
  std::vector<std::string> ItemsAsked() const {
    std::vector<std::string> items;
    for (const auto& call : m_chooser.m_calls) items.push_back(call.m_sItem);
    return items;
  }

  CTavrixDBTeamRec m_hawks;
};

// Four records cover the clean-up of values: a name in "Last, First" order, brackets of three
// kinds, a jersey with a letter, and a row for the team itself. Position words are translated
// through the definition, so Keeper is stored as GK.
TEST_F(FFImportTest, SeparatedRecordsAreCutTranslatedAndAskedAbout) {
  // Answers are used up in the order of the questions: the team first, then one for each of the
  // three players.
  m_chooser.Answer(eResolveImportSelect, m_hawks.m_ulTmID);
  for (int player = 0; player < 3; ++player) m_chooser.Answer(eResolveImportAddNew);
  EXPECT_EQ(Import(kSeparatedDefinition,
                   "5|John Smith|Keeper|SR|Pierre|\r\n"
                   "12B|Smith, Ann|Forward|JR|Rapid <City>|\r\n"
                   "TM|tEAM totals|Back|||\r\n"
                   "7|Cher|{Back}|[SO]|Sioux Falls|"),
            1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Jersey 12B changed to 1"});
  // The team item is the file name twice and then its first four characters. Jerseys are padded to
  // two places, and a single name such as Cher becomes the last name with a space as first name.
  EXPECT_EQ(ItemsAsked(), (std::vector<std::string>{"hawks.csv\nhawks.csv\nhawk",
                                                     " 5\nJohn\nSmith", " 1\nAnn\nSmith", " 7\n \nCher"}))
      << "the team is asked, the one-digit jerseys are asked, the team's own row is not";
  EXPECT_EQ(Players(m_hawks.m_ulTmID), (std::vector<std::string>{" 7| |Cher|D|SO", " 1|Ann|Smith|F|JR",
                                                                 " 5|John|Smith|GK|SR"}));
  EXPECT_EQ(QueryOne("SELECT HOMETOWN FROM ROSTERS WHERE NUMBER = ' 1'"), "Rapid City");
  // No row may be left under the name "Add New Player" once the file's values are written.
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM ROSTERS WHERE LASTNAME = 'Add New Player'"), "0");
}

// Contrasts two existing players. Xu is asked about and updated with the file's position and year;
// Ray is matched without a question and keeps his blank ones, although the file has values for
// him.
TEST_F(FFImportTest, SelectAndUpdateWritesTheFilesValues) {
  const CTavrixDBPlayerRec xu = AddPlayer(m_hawks.m_ulTmID, "9", "Xu", "Al");
  const CTavrixDBPlayerRec ray = AddPlayer(m_hawks.m_ulTmID, "10", "Ray", "Bo");
  m_chooser.Answer(eResolveImportSelect, m_hawks.m_ulTmID);
  m_chooser.Answer(eResolveImportSelectAndUpdate, xu.GetAutoNumber());
  // There is no line break between the two records: five fields make a record, so the sixth value
  // starts the next one.
  EXPECT_EQ(Import(kSeparatedDefinition, "9|Al Xu|Forward|FR|Huron|10|bo ray|Keeper|SR|Aberdeen|"), 1);
  EXPECT_EQ(ItemsAsked(), (std::vector<std::string>{"hawks.csv\nhawks.csv\nhawk",
                                                     " 9\nAl\nXu"}))
      << "Ray matches unasked, in any case, and is not written";
  EXPECT_EQ(Players(m_hawks.m_ulTmID), (std::vector<std::string>{"10|Bo|Ray| | ", " 9|Al|Xu|F|FR"}));
}

// Answering "add new" for the team creates it from the file name and also settles the question for
// each of its players. The bitmap column supplies the year, 73 giving SR and 8 giving FR, and the
// two position columns are joined as F/D.
TEST_F(FFImportTest, AddNewNamesTheTeamByTheFileAndAddsEveryPlayerUnasked) {
  m_chooser.Answer(eResolveImportAddNew);
  const std::string definition =
      "[FILE FORMAT]\nname=Bits\n[FILE SECTIONS]\nnum sections=1\n"
      "[FILE SEC 001]\ntable=ROSTERS\nsection sep=EOF\nnum fields=5\nfield sep=,\n"
      "[FILE SEC 001 FIELD 0001]\nID=NUMBER\n[FILE SEC 001 FIELD 0002]\nID=LASTNAME\n"
      "[FILE SEC 001 FIELD 0003]\nID=BB BITMAP\n[FILE SEC 001 FIELD 0004]\nID=OFF POSITION\n"
      "[FILE SEC 001 FIELD 0005]\nID=DEF POSITION\n";
  EXPECT_EQ(Import(definition, "10,Jones,73,F,D,\n4,Lee,8,M,M,\n,,0,,,\n", "Owls Roster.txt"), 1);
  ASSERT_EQ(m_chooser.m_calls.size(), 1u) << "only the team is asked";
  // The new team's id is not known beforehand, so it is looked up by the location, which holds the
  // file name.
  const std::string team = QueryOne("SELECT TMID FROM TEAMS WHERE LOCATION = 'Owls Roster.txt'");
  EXPECT_EQ(QueryOne("SELECT NICKNAME || '|' || ABBREV FROM TEAMS WHERE TMID = " + team), "Owls Roster.txt|Owls");
  EXPECT_EQ(Players(static_cast<uint32_t>(std::stoul(team))),
            (std::vector<std::string>{"10| |Jones|F/D|SR", " 4| |Lee|M/M|FR"}))
      << "the empty name is the team's own row, which is not added again";
  // Two players plus the team's own row make 3; a fourth would mean that the record with the empty
  // name had been added as well.
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM ROSTERS WHERE TMID = " + team), "3");
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{"The following field could not be found in your database BATS",
                                                         "The following field could not be found in your database THROWS"}))
      << "soccer has no BATS or THROWS: each is named once";
}

// A record is 3 + 1 + 24 + 2 + 2 + 20 = 52 characters. "14 -Short" has only 9, so it is reported
// and dropped, yet the import still returns 1 and keeps the two full records.
TEST_F(FFImportTest, FixedWidthRecordsFollowOneAnotherAndAShortLastOneIsDropped) {
  m_chooser.Answer(eResolveImportAddNew);
  const std::string record1 = FixedRecord(" 8", "Ida Ames", "MF", "SR", "Yankton");
  const std::string record2 = FixedRecord("11", "Uma Berg", "D", "JR", "Mitchell");
  EXPECT_EQ(Import(kFixedDefinition, record1 + "\r\n" + record2 + "\r\n" + "14 -Short", "fixed.fix"), 1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"ERROR: GetRecord; Reading past end of buffer"});
  const std::string team = QueryOne("SELECT TMID FROM TEAMS WHERE LOCATION = 'fixed.fix'");
  EXPECT_EQ(Players(static_cast<uint32_t>(std::stoul(team))),
            (std::vector<std::string>{" 8|Ida|Ames|MF|SR", "11|Uma|Berg|D|JR"}));
}

// Both sections end at "#", so the second starts reading at 22. Each one asks for its team and
// then its player, which is why the four answers alternate between select and add new.
TEST_F(FFImportTest, EachSectionReadsOnAfterThePreviousSeparatorAndAsksItsTeam) {
  const CTavrixDBTeamRec owls = AddTeam("OWL");
  m_chooser.Answer(eResolveImportSelect, m_hawks.m_ulTmID);
  m_chooser.Answer(eResolveImportAddNew);
  m_chooser.Answer(eResolveImportSelect, owls.m_ulTmID);
  m_chooser.Answer(eResolveImportAddNew);
  const std::string section = "table=ROSTERS\nsection sep=#\nnum fields=2\nfield sep=|\n";
  // The field blocks come after both section blocks, so the fields are found by their names and
  // not by their place in the file.
  const std::string definition = "[FILE SECTIONS]\nnum sections=2\n[FILE SEC 001]\n" + section + "[FILE SEC 002]\n" +
                                 section +
                                 "[FILE SEC 001 FIELD 0001]\nID=NUMBER\n[FILE SEC 001 FIELD 0002]\nID=LAST\n"
                                 "[FILE SEC 002 FIELD 0001]\nID=NUMBER\n[FILE SEC 002 FIELD 0002]\nID=LAST\n";
  EXPECT_EQ(Import(definition, "21|Ann Ash|#22|Bea Birch|#"), 1);
  EXPECT_EQ(Players(m_hawks.m_ulTmID), std::vector<std::string>{"21|Ann|Ash| | "});
  EXPECT_EQ(Players(owls.m_ulTmID), std::vector<std::string>{"22|Bea|Birch| | "});
}

// Both cases stop before anything is written, so the database must be the same before and after.
TEST_F(FFImportTest, FailuresStopWithTheirMessages) {
  // The first case names this player, so the record is refused for its jersey "AB" and not because
  // the name is unknown.
  const CTavrixDBPlayerRec xu = AddPlayer(m_hawks.m_ulTmID, "9", "Xu", "Al");
  struct Case {
    const char* name;
    std::vector<eResolveImport> answers;  // the first selects the Hawks
    std::string file;
    std::vector<std::string> messages;
  } cases[] = {
      {"invalid jersey", {eResolveImportSelect}, "AB|Al Xu||||",
       {"Jersey AB changed to A", "ERROR:  GetRecord, Invalid Player", "Error Reading Section 0 of <def>"}},
      {"team cancelled", {}, "21|Ann Ash||||", {"Error Resolving Team for Section 0 of <def>"}},
  };
  for (const Case& c : cases) {
    m_prompt->Clear();
    const std::vector<std::string> before = Snapshot();
    for (eResolveImport answer : c.answers) m_chooser.Answer(answer, m_hawks.m_ulTmID);
    EXPECT_EQ(Import(kSeparatedDefinition, c.file), 0) << c.name;
    std::vector<std::string> expected;
    for (const std::string& message : c.messages) expected.push_back(WithDefinition(message));
    EXPECT_EQ(m_prompt->Texts(), expected) << c.name;
    EXPECT_EQ(Snapshot(), before) << c.name;
  }
  (void)xu;
}

// An import is not undone as a whole. The first two players were added with their positions and
// years before the third was cancelled, so they stay although the result is 0.
TEST_F(FFImportTest, AddNewPlayersKeepTheFilesValuesWhenALaterOneIsCancelled) {
  m_chooser.Answer(eResolveImportSelect, m_hawks.m_ulTmID);
  // Two answers for three new players: the third question finds none left and counts as cancelled.
  m_chooser.Answer(eResolveImportAddNew);
  m_chooser.Answer(eResolveImportAddNew);
  EXPECT_EQ(Import(kSeparatedDefinition, "21|Ann Ash|Back|SO||22|Bea Birch|Keeper|FR||23|Cy Cole||||"), 0);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{WithDefinition("Error Resolving Players in Section 0 of <def>")});
  EXPECT_EQ(Players(m_hawks.m_ulTmID), (std::vector<std::string>{"21|Ann|Ash|D|SO", "22|Bea|Birch|GK|FR"}));
  EXPECT_EQ(QueryOne("SELECT COUNT(*) FROM ROSTERS WHERE LASTNAME = 'Add New Player'"), "0");
}

// Each file is turned down before any question is asked or any row is written.
TEST_F(FFImportTest, FilesThatAreNoRosterTextAreRefusedUnread) {
  const std::string oversized = WriteRoster("big.csv", "1|A B|");
  // Extends the file to one byte over the limit without writing the content. The added bytes are
  // zeros, so getting the size message and not the "not a text file" one shows that the size is
  // tested first.
  std::filesystem::resize_file(oversized, CTavrixFF::kMaxRosterFileBytes + 1);
  struct Case {
    std::string path, message;
  } cases[] = {
      {WriteRoster("garbage.csv", std::string("PK\x03\x04\x00\x00|x|", 10)), "The roster file <f> is not a text file"},
      {WriteRoster("empty.csv", " \r\n"), "The roster file <f> is empty"},
      {oversized, "The roster file <f> is larger than 16 MB"},
      {(m_root.Path() / "missing.csv").string(), "Unable to open roster file <f>"},
  };
  const std::vector<std::string> before = Snapshot();
  for (const Case& c : cases) {
    m_prompt->Clear();
    CTavrixFF format(WriteDefinition("roster.ffr", kSeparatedDefinition));
    format.SetImpPath(c.path);
    EXPECT_EQ(format.ImportRosterFile(), 0) << c.path;
    std::string message = c.message;
    platform::ReplaceAll(message, "<f>", c.path);
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{message});
  }
  EXPECT_TRUE(m_chooser.m_calls.empty());
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace formats_testing
