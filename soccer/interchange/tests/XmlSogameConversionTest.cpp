/*
 * Turns XML soccer game files into the program's native text and checks that text, the overtime
 * count, the messages shown and the entries left out. Each test writes a file into a temporary
 * folder and passes its path to a SogameFile, which runs either the header check or the whole
 * conversion. Results come back in three places: the returned text, members of the file object and
 * the prompt recorder. Tests that go through several files therefore make a new object for each,
 * and clear the recorder where they count messages. No season database is opened.
 */
#include <gtest/gtest.h>

#include "engine/foundation/naming/NameGenerator.h"
#include "platform/ui/PromptRecorder.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/interchange/tests/XmlSogameGame.h"
#include "tests/support/TempFolder.h"

namespace {

using sogame_testing::SogameGame;

// Makes the conversion's inner steps and results public for the tests; nothing of the base class
// is overridden, so the tests run the program's own code.
class SogameFile : public CVXSocImportExportFile {
 public:
  using CVXSocImportExportFile::BuildSogameCompetitionRecord;
  using CVXSocImportExportFile::ConvertSogameToNativeText;
  using CVXSocImportExportFile::IsAcceptedSogameHeader;
  using CVXSocImportExportFile::m_aUnresolvedXmlEntries;
  using CVXSocImportExportFile::m_nOvertimePeriods;

  // Opens the file as the header check expects to find it. The && keeps the check from running on
  // a file that did not open, so a missing file gives 0. The file is closed on both paths, before
  // the next test file can take its name.
  int CheckHeader(const std::filesystem::path& path) {
    m_sPath = path.string();
    const int accepted = m_file.OpenRead(path) && IsAcceptedSogameHeader();
    CloseFile();
    return accepted;
  }

  std::string Convert(const std::filesystem::path& path) {
    SetImpRosPath(path.string());
    return ConvertSogameToNativeText();
  }
};

class XmlSogameConversionTest : public ::testing::Test {
 protected:
  // The old code is saved in the initializer list, which runs before the body replaces it. The
  // code is static, so the destructor has to put it back for the tests that follow.
  XmlSogameConversionTest() : m_previousCode(GTavrixNameGenerator::GetSportCode()) {
    GTavrixNameGenerator::SetSportCode("SO");
  }
  ~XmlSogameConversionTest() override { GTavrixNameGenerator::SetSportCode(m_previousCode); }

  // The name is the same for each call, so a second Write replaces the first file; convert one
  // file before writing the next.
  std::filesystem::path Write(const std::string& content) {
    const auto path = m_folder / "game.xml";
    testing_support::WriteFile(path, content);
    return path;
  }

  // A game of two teams of one player each and `inside` in the root.
  std::filesystem::path SmallGame(const std::string& inside, const std::string& visitingLine = "1,0") {
    return Write("<sogame source=\"Presto\"><team vh=\"V\" id=\"V\" name=\"Vis\"><linescore line=\"" + visitingLine +
                 "\" score=\"1\"/><player uni=\"1\" name=\"Al\" gp=\"1\"/></team>"
                 "<team vh=\"H\" id=\"H\" name=\"Hom\"><player uni=\"2\" name=\"Bo\" gp=\"1\"/></team>" +
                 inside + "</sogame>");
  }

  // The one record of the text's COMPETITIONS section, split at TAB.
  static platform::StringArray CompetitionValues(const std::string& text) {
    // Takes the text between the first bracket pair after the section's header, so it needs a
    // section with at least one record. It also relies on values holding no closing bracket, which
    // the conversion removes from them.
    const size_t header = text.find("{COMPETITIONS");
    const size_t start = text.find('[', header) + 1;
    return platform::Split(text.substr(start, text.find(']', start) - start), '\t');
  }

  std::string m_previousCode;
  testing_support::TempFolder m_folder;
  testing_support::ScopedDataRoot m_root;
  platform::ScopedPromptRecorder m_prompt;
  SogameFile m_file;
};

TEST_F(XmlSogameConversionTest, ConvertsAGameIntoItsNativeText) {
  EXPECT_EQ(m_file.Convert(Write(SogameGame())), sogame_testing::SogameNativeText());
  EXPECT_EQ(m_file.m_nOvertimePeriods, 1);
  EXPECT_TRUE(m_file.m_aUnresolvedXmlEntries.empty());
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

// The count is the number of filled entries beyond the two halves, and not below 0. Four entries
// give 2; in "1,,0,1" the empty entry is not counted, so three are left and give 1; "3" gives 0.
// An empty line is treated as a missing one.
TEST_F(XmlSogameConversionTest, OvertimePeriodsComeFromTheVisitingLine) {
  const struct {
    const char* line;
    int32_t overtime;
    bool message;
  } cases[] = {{"1,0", 0, false}, {"1,0,0,1", 2, false}, {"1,,0,1", 1, false}, {"3", 0, false}, {"", 0, true}};
  for (const auto& test : cases) {
    SogameFile file;
    m_prompt->Clear();
    const std::string text = file.Convert(SmallGame("<venue/>", test.line));
    EXPECT_EQ(file.m_nOvertimePeriods, test.overtime) << test.line;
    EXPECT_EQ(CompetitionValues(text)[16], std::to_string(test.overtime));
    const auto texts = m_prompt->Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Visiting LINESCORE not found!"), test.message ? 2 : 0)
        << test.line;  // read for the overtime count and for the periods
  }
}

// The game type at position 9 is 2 by default, 3 for a league game and 4 when postseason is set,
// even if the league flag is set too. The location is split at a comma into city and state, and
// blanks and further commas are dropped from the state: "S T," gives "ST". A comma at the very
// start does not split. Missing texts become one blank, not an empty value.
TEST_F(XmlSogameConversionTest, VenueValuesAndTheirDefaults) {
  const struct {
    const char* venue;
    std::vector<std::pair<int, const char*>> values;  // position in the record, value
  } cases[] = {
      {"<venue/>",
       {{3, "10/10/2000"}, {4, "10/10/2000 8:00 PM"}, {5, "10/10/2000 8:00 PM"}, {6, "0"}, {9, "2"}, {10, "H"},
        {11, " "}, {12, " "}, {13, " "}, {17, " "}, {18, " "}, {19, " "}, {20, "5"}, {21, "2"}, {22, "0"}}},
      {"<venue postseason=\"y\" leaguegame=\"Y\" neutralgame=\"y\" location=\",Town\"/>",
       {{9, "4"}, {10, "N"}, {12, ",Town"}, {13, " "}}},
      {"<venue leaguegame=\"y\" location=\"Town\"><officials><official name=\"A\"/></officials></venue>",
       {{9, "3"}, {12, "Town"}, {13, " "}, {17, "A"}, {18, " "}}},
      {"<venue location=\"Big Town, S T,\"/>", {{12, "Big Town"}, {13, "ST"}}},
  };
  for (const auto& test : cases) {
    SogameFile file;
    const platform::StringArray values = CompetitionValues(file.Convert(SmallGame(test.venue)));
    ASSERT_EQ(values.size(), 23u) << test.venue;
    for (const auto& [position, value] : test.values) EXPECT_EQ(values[position], value) << test.venue << position;
  }
  // Without a venue element the section keeps its header but has no record: the next header
  // follows directly. The recorder is cleared so that the one message belongs to this file.
  m_prompt->Clear();
  SogameFile file;
  const std::string text = file.Convert(SmallGame(""));
  EXPECT_NE(text.find("\tOE}\r\n{PERIODS"), std::string::npos);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"No competition information found!"});
}

TEST_F(XmlSogameConversionTest, StatisticGroupsOfAPlayer) {
  const std::string text = m_file.Convert(Write(
      "<sogame source=\"Presto\"><team vh=\"V\" id=\"V\" name=\"Vis\">"
      "<player uni=\"1\" name=\"Al\" gp=\"1\"><goalie minutes=\"45:\" win=\"0\" loss=\"\" tie=\"x\"/>"
      "<misc minutes=\"12:30\"/></player></team><team vh=\"H\" id=\"H\" name=\"Hom\"/><venue/></sogame>"));
  // The id 1000 is the first visiting player's. In the expected record "45:" has no seconds and
  // gives 45 * 60 = 2700, and the last three values are win, loss and tie: "0", an empty text and
  // "x" give 0, 1 and 1.
  const size_t start = text.find("[1\t1\t1000\t");
  ASSERT_NE(start, std::string::npos);
  // MINUTES_NGL as written; goalie minutes in seconds; win "0" is 0, anything else 1.
  EXPECT_EQ(text.substr(start, text.find(']', start) - start + 1),
            "[1\t1\t1000\t1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t12:30\t0\t0\t0\t2700\t0\t0\t0\t1\t1]");
}

TEST_F(XmlSogameConversionTest, EntriesOfNoRosterPlayerAreLeftOutAndNoted) {
  const std::string text = m_file.Convert(SmallGame(
      "<venue/><scores><score name=\"Al\" vh=\"V\" assist1=\"Nobody\" time=\"1:00\"/>"
      "<score name=\"Ghost\" vh=\"V\"/><score name=\"Bo\" vh=\"\"/><score name=\"\" vh=\"H\"/></scores>"
      "<penalties><pen name=\"Ghost\" vh=\"H\" type=\"red\"/><pen name=\"Al\" vh=\"X\" type=\"yellow\"/></penalties>"
      "<shootouts><shootout name=\"Al\" vh=\"H\" result=\"MADE\"/><shootout name=\"Bo\" vh=\"H\"/></shootouts>"));
  EXPECT_NE(text.find("{GOALS\tGOALID\tCOMPID\tPLRID\tASST1ID\tASST2ID\tGOALTIME\tGOALDESC\tPERIOD}\r\n"
                      "[0\t1\t1000\t\t\t1:00\t\t1]\r\n{SHOOTOUT"),
            std::string::npos)
      << text;
  // "Al" with vh "X" is looked up on the home side.
  EXPECT_NE(text.find("{CARDS\tCARDID\tCOMPID\tPLRID\tCARDTYPE\tCARDTIME\tPERIOD}\r\n{GOALS"), std::string::npos);
  // The order number counts only the kicks that are kept: Bo's is the second in the file but gets
  // 1, because Al's is looked up on the home side and dropped.
  EXPECT_NE(text.find("{SHOOTOUT\tCOMPID\tORD\tPLRID\tRESULT}\r\n[1\t1\t2000\t1]\r\n"), std::string::npos);
  // The notes follow the order of the conversion, cards before goals before kicks, not that of the
  // file. The scores with an empty name or an empty side are left out without a note.
  EXPECT_EQ(m_file.m_aUnresolvedXmlEntries,
            (platform::StringArray{"card of Ghost", "card of Al", "assist of Nobody (the goal is kept)",
                                   "goal of Ghost", "shootout kick of Al"}));
}

TEST_F(XmlSogameConversionTest, ValuesCannotEndOrSplitARecord) {
  const std::string name = "O'Hara &amp; &lt;b&gt;&#9;]{SEASON";
  const std::string text = m_file.Convert(Write(
      "<sogame source=\"Presto\"><venue arena=\"a]{SEASON&#9;b\" location=\"x&amp;y, &lt;ST&gt;\"/>"
      "<team vh=\"V\" id=\"V\" name=\"]{SEASON&#9;X\"><player uni=\"1\" name=\"" + name + "\" gp=\"1\"/>"
      "</team><team vh=\"H\" id=\"H\" name=\"Hom\"/>"
      "<scores><score name=\"" + name + "\" vh=\"V\" desc=\"[1]&#9;x\"/></scores></sogame>"));
  // Reads the text back with the program's own parser. A bracket, brace or tab that got through
  // from a value would show up as an extra section, an extra record or a shifted column. Tabs
  // become blanks and the brackets and braces go: "[1]", a tab and "x" arrive as "1 x".
  ASSERT_EQ(m_file.LoadEntireStream(text), 1);
  const CTavrixImportExportFileSections& sections = m_file.m_sections;
  ASSERT_EQ(sections.GetNumSections(), 9);
  EXPECT_EQ(sections.GetNumDataRecords("TEAMS"), 2);
  EXPECT_EQ(sections.GetNumDataRecords("ROSTERS"), 3);
  // The name maps keep the name as written, so the goal finds its scorer.
  ASSERT_EQ(sections.GetNumDataRecords("GOALS"), 1);
  const struct {
    const char* section;
    const char* column;
    const char* value;
  } values[] = {{"TEAMS", "LOCATION", "SEASON X"},   {"TEAMS", "GENDER", "0"},
                {"ROSTERS", "FIRSTNAME", "O'Hara"},  {"ROSTERS", "LASTNAME", "& b SEASON"},
                {"ROSTERS", "POSITION", " "},        {"COMPETITIONS", "ARENA", "aSEASON b"},
                {"COMPETITIONS", "STATE", "ST"},     {"COMPETITIONS", "OE", "0"},
                {"GOALS", "PLRID", "1000"},          {"GOALS", "GOALDESC", "1 x"},
                {"GOALS", "PERIOD", "1"}};
  for (const auto& value : values) {
    EXPECT_EQ(sections.GetSectionData(value.section, value.column, 0), value.value) << value.section << value.column;
  }
  EXPECT_TRUE(m_file.m_aUnresolvedXmlEntries.empty());
}

// The check reads the start of the file as text, not as parsed XML. A known source name, in any
// letter case and with more text after it, must be the first attribute, one blank after the tag's
// name and in double quotes, with only an XML declaration before the tag. The rows with another
// source or a DOCTYPE pass on marks found elsewhere in the text.
TEST_F(XmlSogameConversionTest, AcceptsTheRootTagsOfTheKnownSources) {
  const struct {
    const char* start;
    int accepted;
  } cases[] = {
      {"<?xml version=\"1.0\"?>\n<sogame source=\"TAS For Soccer\">", 1},
      {"<SOGAME SOURCE=\"stat crew next gen 2.1\" x=\"1\">", 1},
      {"<?XML VERSION='1.0'?><sogame source=\"Tavrix Soccer\">", 1},
      {"<sogame source=\"PrestoSports\">", 1},
      {"<sogame source=\"Other\" by=\"LiveStats In-Arena Tool\">", 1},
      {"<sogame source='x' generator='livestats in-arena tool'>", 1},
      {"<!DOCTYPE x [<!-- <sogame source=\"TAS For Soccer\"> -->]><sogame/>", 1},
      {"<?xml version=\"1.0\"?><!-- made by hand --><sogame source=\"Presto\">", 0},
      {"<?xml version=\"1.0\"?><!DOCTYPE sogame><sogame source=\"Presto\">", 0},
      {"<sogame id=\"1\" source=\"Presto\">", 0},
      {"<sogame source='Presto'>", 0},
      {"<sogame  source=\"Presto\">", 0},
      {"<sogame\nsource=\"Presto\">", 0},
      {"<sogame source=\"Other\">", 0},
      {"<sogame source=\"Presto\"", 0},
      {"", 0},
  };
  for (const auto& test : cases) {
    SogameFile file;
    EXPECT_EQ(file.CheckHeader(Write(test.start)), test.accepted) << test.start;
  }
  SogameFile file;
  EXPECT_EQ(file.CheckHeader(m_folder / "missing.xml"), 0);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(XmlSogameConversionTest, AFileThatDoesNotLoadGivesNoText) {
  const std::string game = SogameGame();
  // The XML declaration must be the first thing in a file and a DOCTYPE must come before the root,
  // so the game is cut to start at its root before a DOCTYPE is put in front.
  const std::string body = game.substr(game.find("<sogame"));
  std::string deep = "<sogame source=\"Presto\">";
  for (int i = 0; i < 300; ++i) deep += "<a>";
  const std::string cases[] = {
      "<sogame source=\"Presto\"><team></sogame>",
      "<!DOCTYPE x [<!-- <sogame source=\"TAS For Soccer\"> --><!ENTITY a \"aaaaaaaaaa\">"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>" + body,
      "<!DOCTYPE x [<!-- <sogame source=\"TAS For Soccer\"> --><!ENTITY e SYSTEM \"" +
          (m_folder / "game.xml").string() + "\">]>" + body,
      deep,
      game.substr(0, game.size() - 20),
  };
  for (const std::string& content : cases) {
    SogameFile file;
    m_prompt->Clear();
    EXPECT_EQ(file.Convert(Write(content)), "");
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{
                                     "Failed to load the file.  A problem exists with the format of the XML file.\n"
                                     "Try opening with Internet Explorer to get a list of the errors."});
  }
}

}  // namespace
