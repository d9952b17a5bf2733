/*
 * Converts a single game's XML into the tab-separated record text of the program's own import and
 * checks that text, piece by piece and sport by sport. Convert sets the path and runs the
 * conversion, which also leaves player maps, team rows, line scores and an error flag in the file
 * object. The period string and the root element's source values are built from that state, so
 * they are asked for only after a conversion. The global sport code chooses the branches for
 * positions, totals and entry mode, and many cases use a fresh object so that nothing carries
 * over.
 */
#include <gtest/gtest.h>

#include "engine/database/lists/SeasonConfig.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/ui/PromptRecorder.h"
#include "tests/support/TempFolder.h"

namespace {

// The conversion's operations, on a file written for the test.
class ScXmlFile : public CTavrixImportExportFile {
 public:
  using CTavrixImportExportFile::BuildScXmlOriginalValues;
  using CTavrixImportExportFile::BuildScXmlPeriodString;
  using CTavrixImportExportFile::GetXmlCompetitorValue;
  using CTavrixImportExportFile::ImportStatCrewXMLCompetitionFile1;
  using CTavrixImportExportFile::m_bScXmlError;
  using CTavrixImportExportFile::m_mapHomePlayers;
  using CTavrixImportExportFile::m_mapVisitorPlayers;
  using CTavrixImportExportFile::m_nHomeTeamRow;
  using CTavrixImportExportFile::m_nVisitorTeamRow;
  using CTavrixImportExportFile::m_aScXmlPositions;
  using CTavrixImportExportFile::ReplaceScXmlBaPos;
  using CTavrixImportExportFile::SplitScXmlName;

  // The conversion takes its input from the path stored in the object, so the path has to be set
  // first.
  std::string Convert(const std::filesystem::path& path) {
    SetImpRosPath(path.string());
    return ImportStatCrewXMLCompetitionFile1();
  }
};

class XmlScGameTest : public dbcore_testing::SeasonFixture {
 protected:
  // The sport code is global. The initializer saves the old one before the body changes it, and
  // the destructor puts it back for later tests.
  XmlScGameTest() : m_previousCode(GTavrixNameGenerator::GetSportCode()) { GTavrixNameGenerator::SetSportCode("SO"); }
  ~XmlScGameTest() override { GTavrixNameGenerator::SetSportCode(m_previousCode); }

  std::string m_previousCode;

  // A game file of the sport's root with the two teams' elements.
  std::filesystem::path Game(const std::string& visitors, const std::string& home, const std::string& root = "sogame",
                             const std::string& rootAttributes = "") {
    // Every call writes the same file, so a game must be converted before the next one is made.
    const auto path = m_folder / "game.xml";
    testing_support::WriteFile(path, "<?xml version=\"1.0\"?>\n<" + root + rootAttributes + ">" + visitors + home +
                                         "</" + root + ">");
    return path;
  }

  static std::string Team(const std::string& vh, const std::string& inside, const std::string& attributes = "") {
    return "<team vh=\"" + vh + "\"" + attributes + ">" + inside + "</team>";
  }

  // Cuts one section out of the text, from its opening brace up to the next section's. A section
  // that is not there makes substr throw, which fails the test.
  std::string Records(const std::string& text, const std::string& section) {
    const size_t start = text.find("{" + section);
    const size_t end = text.find('{', start + 1);
    return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }

  testing_support::TempFolder m_folder;
  platform::ScopedPromptRecorder m_prompt;
  ScXmlFile m_file;
};

TEST_F(XmlScGameTest, ConvertsTheTeamsRostersAndLineScoresOfTheExample) {
  MakeSeason("Fall");
  OpenSeason("Fall");
  // The default gender is what fills the GENDER column of the team records below.
  SetDefaultGender(1, "Fall");
  const std::string text = m_file.Convert(
      Game(Team("V",
                "<linescore line=\"1,0,2\" score=\"3\"/><player uni=\"5\" name=\"Lee, Ann\" gp=\"1\"/>"
                "<player uni=\"TM\" name=\"Arbor\" gp=\"1\"/>",
                " id=\"ABC\" name=\"Arbor\""),
           Team("H", "<linescore line=\"0,0,0\" score=\"0\"/>", " id=\"HOM\" name=\"Home\"")));
  EXPECT_EQ(text.rfind("<VXSO SC XML\t", 0), 0u);
  EXPECT_NE(text.find("\tCOMPETITIONS>\r\n{TEAMS\t"), std::string::npos);
  // The visitors become team 1 and the home side team 2, and the period records use the same
  // numbers.
  EXPECT_EQ(Records(text, "TEAMS"),
            "{TEAMS\tTMID\tTMACTIVE\tABBREV\tLOCATION\tNICKNAME\tTEAMSHORT\tGENDER}\r\n"
            "[1\t1\tABC\tArbor\tArbor\tArbor\t1]\r\n[2\t1\tHOM\tHome\tHome\tHome\t1]");
  // Visiting players are numbered from 1000 and home players from 2000. The entry with uniform
  // "TM" becomes the team's own row, named TEAM whatever its name in the file. The home side lists
  // nobody, so a TEAM row is added for it.
  EXPECT_EQ(Records(text, "ROSTERS"),
            "{ROSTERS\tPLRID\tTMID\tPLRACTIVE\tNUMBER\tFIRSTNAME\tLASTNAME\tPOSITION}\r\n"
            "[1000\t1\t1\t 5\tAnn\tLee\t ]\r\n[1001\t1\t1\tTM\t \tTEAM\t ]\r\n\r\n"
            "[2000\t2\t1\tTM\t \tTEAM\t ]");
  // The map keeps the name as the file has it, so the visitors' team row is found under "Arbor",
  // while the row added for the home side is found under "TEAM".
  EXPECT_EQ(m_file.m_mapVisitorPlayers, (std::map<std::string, int32_t>{{"Lee, Ann", 1000}, {"Arbor", 1001}}));
  EXPECT_EQ(m_file.m_mapHomePlayers, (std::map<std::string, int32_t>{{"TEAM", 2000}}));
  // The team row is a zero-based place in the team's own roster: second for the visitors, first
  // for the home side.
  EXPECT_EQ(m_file.m_nVisitorTeamRow, 1);
  EXPECT_EQ(m_file.m_nHomeTeamRow, 0);
  // Each record holds competition, team, period and score. The visitors' 1, 0 and 2 add up to
  // their score of 3, so the line is taken as it stands.
  EXPECT_EQ(m_file.BuildScXmlPeriodString(),
            "{PERIODS\tCOMPID\tTMID\tPERIODNUM\tSCORE}\r\n[1\t1\t1\t1][1\t1\t2\t0][1\t1\t3\t2]"
            "[1\t2\t1\t0][1\t2\t2\t0][1\t2\t3\t0]");
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(XmlScGameTest, SplitsNamesIntoFirstAndLast) {
  const struct {
    const char* name;
    const char* first;
    // With a comma the last name comes first; without one the first word is the first name and the
    // rest is the last name. A single word is a last name. A missing part becomes one space rather
    // than an empty text, and a comma at the very start does not split at all.
    const char* last;
  } cases[] = {{"Smith, John", "John", "Smith"}, {"Mary Ann Lee", "Mary", "Ann Lee"}, {"Madonna", " ", "Madonna"},
               {",Smith", " ", ",Smith"},        {"Lee,", " ", "Lee"},              {" Lee", " ", "Lee"},
               {"", " ", " "}};
  for (const auto& test : cases) {
    std::string first, last;
    CTavrixImportExportFile::SplitScXmlName(test.name, first, last);
    EXPECT_EQ(first, test.first) << test.name;
    EXPECT_EQ(last, test.last) << test.name;
  }
}

TEST_F(XmlScGameTest, ListsOnlyPlayersThatAppearedWithUniformsPadded) {
  const std::string text = m_file.Convert(Game(
      Team("V",
           "<player uni=\"7\" name=\"A\" gp=\"1\"/><player uni=\"8\" name=\"B\" gp=\"0\"/>"
           "<player uni=\"9\" name=\"C\"/><player name=\"D\" gp=\"2\"/><player uni=\"tm\" name=\"E\" gp=\"1\"/>"),
      Team("H", "<player uni=\"10\" name=\"Jo Ray\" gp=\"1\" pos=\" G \"/>")));
  // Players B and C are left out, one with zero games and one with no count. D has no uniform and
  // gets "00", and "tm" is recognized in small letters. The home position loses the spaces around
  // it.
  EXPECT_EQ(Records(text, "ROSTERS"),
            "{ROSTERS\tPLRID\tTMID\tPLRACTIVE\tNUMBER\tFIRSTNAME\tLASTNAME\tPOSITION}\r\n"
            "[1000\t1\t1\t 7\t \tA\t ]\r\n[1001\t1\t1\t00\t \tD\t ]\r\n[1002\t1\t1\tTM\t \tTEAM\t ]\r\n\r\n"
            "[2000\t2\t1\t10\tJo\tRay\tG]\r\n[2001\t2\t1\tTM\t \tTEAM\t ]");
  // The place counts only the listed players: E is fifth in the file but third in the roster, so
  // its index is 2.
  EXPECT_EQ(m_file.m_nVisitorTeamRow, 2);
  EXPECT_EQ(m_file.m_mapHomePlayers.at("TEAM"), 2001);
}

TEST_F(XmlScGameTest, ANameTwiceInOneTeamStopsTheConversion) {
  const struct {
    std::string visitors, home;
    // The second case shows that the team's own entry takes part in the check: a "TM" uniform does
    // not free its name for a player.
    const char* message;
  } cases[] = {
      {Team("V", "<player uni=\"1\" name=\"Lee\" gp=\"1\"/><player uni=\"2\" name=\"Lee\" gp=\"1\"/>"), Team("H", ""),
       "The name 'Lee' already exists for another player on the Guest team. Please make the player names unique "
       "and try again."},
      {Team("V", ""), Team("H", "<player uni=\"1\" name=\"Lee\" gp=\"1\"/><player uni=\"TM\" name=\"Lee\" gp=\"1\"/>"),
       "The name 'Lee' already exists for another player on the Home team. Please make the player names unique "
       "and try again."},
  };
  for (const auto& test : cases) {
    // A new object for each case keeps the error flag and the player maps of one from reaching the
    // next.
    ScXmlFile file;
    m_prompt->Clear();
    file.Convert(Game(test.visitors, test.home));
    EXPECT_EQ(file.m_bScXmlError, 1);
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{test.message});
  }
  // One name on both teams, and names that differ in case, are accepted.
  m_prompt->Clear();
  // Each team has its own map, and its keys are compared with case, so neither "Lee" on both sides
  // nor "LEE" beside "Lee" collides.
  m_file.Convert(Game(Team("V", "<player uni=\"1\" name=\"Lee\" gp=\"1\"/><player uni=\"2\" name=\"LEE\" gp=\"1\"/>"),
                      Team("H", "<player uni=\"1\" name=\"Lee\" gp=\"1\"/>")));
  EXPECT_EQ(m_file.m_bScXmlError, 0);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(XmlScGameTest, MissingPartsAreToldAndTheConversionGoesOn) {
  // The visiting team is absent altogether, while the home line score is there with empty
  // attributes, which count as not found.
  const std::string text = m_file.Convert(Game("", Team("H", "<linescore line=\"\" score=\"\"/>")));
  EXPECT_FALSE(text.empty());
  // Each side still gets one period with a score of 0. The missing visitors cause a single
  // message, not further ones about their line and score.
  EXPECT_EQ(m_file.BuildScXmlPeriodString(), "{PERIODS\tCOMPID\tTMID\tPERIODNUM\tSCORE}\r\n[1\t1\t1\t0][1\t2\t1\t0]");
  EXPECT_EQ(m_prompt->Texts(),
            (std::vector<std::string>{"No Visiting team found!", "Home LINESCORE not found!", "Home SCORE not found!"}));

  m_prompt->Clear();
  ScXmlFile broken;
  // The unclosed element makes the file malformed. Unlike the missing parts above, this ends the
  // conversion with an empty text.
  EXPECT_EQ(broken.Convert(Game("<team>", "")), "");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{
                                   "Failed to load the file.  A problem exists with the format of the XML file.\n"
                                   "Try opening with Internet Explorer to get a list of the errors."});
}

TEST_F(XmlScGameTest, LinesThatMissTheirTotalPutTheTotalInTheFirstPeriod) {
  const struct {
    const char* visitorLine;
    const char* visitorScore;
    const char* homeLine;
    const char* homeScore;
    const char* records;
  } cases[] = {
      {"1,0,2", "4", "1,1", "2", "[1\t1\t1\t4][1\t1\t2\t0][1\t2\t1\t1][1\t2\t2\t1]"},
      {"1,0,2", "5", "5", "3", "[1\t1\t1\t5][1\t2\t1\t3]"},  // one home value: the total alone
      {"1,,2", "3", "0,1,0", "1", "[1\t1\t1\t1][1\t1\t2\t2][1\t2\t1\t0][1\t2\t2\t1][1\t2\t3\t0]"},
  };
  for (const auto& test : cases) {
    ScXmlFile file;
    file.Convert(Game(Team("V", std::string("<linescore line=\"") + test.visitorLine + "\" score=\"" +
                                    test.visitorScore + "\"/>"),
                      Team("H", std::string("<linescore line=\"") + test.homeLine + "\" score=\"" + test.homeScore +
                                    "\"/>")));
    EXPECT_EQ(file.BuildScXmlPeriodString(), std::string("{PERIODS\tCOMPID\tTMID\tPERIODNUM\tSCORE}\r\n") + test.records)
        << test.visitorLine;
  }
}

TEST_F(XmlScGameTest, SourceValuesOfTheRootElement) {
  const struct {
    const char* attributes;
    const char* oc;
    const char* oft;
    const char* oe;
  } cases[] = {
      {" source=\"TAS For Soccer\"", "2", "2", "0"}, {" source=\"Stat Crew Next Gen\"", "2", "2", "0"},
      {" source=\"Presto\"", "5", "2", "0"},        {" source=\"LiveStats in-arena tool\"", "6", "2", "0"},
      {" source=\"Tavrix Soccer\"", "0", "2", "0"}, {" source=\"CyberSports\"", "3", "2", "0"},
      {" source=\"Ace\"", "4", "2", "0"},           {" source=\"Genius\"", "6", "2", "0"},
      {"", "1", "2", "0"},                          {" oc=\"9\" of=\"\" oe=\"3\" source=\"Presto\"", "9", "", "3"},
  };
  for (const auto& test : cases) {
    ScXmlFile file;
    // No teams are needed here, because these values are read from the root element alone. The
    // prompts about missing teams are not looked at.
    file.Convert(Game("", "", "sogame", test.attributes));
    // The starting "x" shows whether a value was really set, even where the result is an empty
    // text.
    std::string oc = "x", oft = "x", oe = "x";
    file.BuildScXmlOriginalValues("sogame", oc, oft, oe);
    EXPECT_EQ(oc, test.oc) << test.attributes;
    EXPECT_EQ(oft, test.oft) << test.attributes;
    EXPECT_EQ(oe, test.oe) << test.attributes;
  }
  ScXmlFile file;
  file.Convert(Game("", ""));
  std::string oc = "x", oft = "x", oe = "x";
  file.BuildScXmlOriginalValues("bbgame", oc, oft, oe);  // no such root: untouched
  EXPECT_EQ(oc + oft + oe, "xxx");
  std::string source = "stat crew";
  // The source is matched without regard to case, and the caller's string is left in capitals.
  EXPECT_EQ(file.GetXmlCompetitorValue(source), "2");
  EXPECT_EQ(source, "STAT CREW");
}

TEST_F(XmlScGameTest, OtherSportsTakeTheirOwnBranches) {
  // Basketball: the play-by-play part decides the entry mode.
  GTavrixNameGenerator::SetSportCode("BB");
  const struct {
    const char* attributes;
    const char* plays;
    const char* oe;
  } basketball[] = {{" source=\"Tavrix\"", "<plays ID=\"3\"/>", "2"},
                    {" source=\"TAS\"", "<plays ID=\"3\"/>", "10"},
                    {" source=\"Tavrix\"", "<plays ID=\"0\"/>", "10"},
                    {" source=\"Tavrix\"", "<plays/>", "10"},
                    {" source=\"Tavrix\"", "", "0"}};
  for (const auto& test : basketball) {
    ScXmlFile file;
    // The plays element goes in where the visitors' team usually stands; Game only joins the texts
    // inside the root.
    file.Convert(Game(test.plays, "", "bbgame", test.attributes));
    std::string oc, oft, oe;
    file.BuildScXmlOriginalValues("bbgame", oc, oft, oe);
    EXPECT_EQ(oe, test.oe) << test.attributes << test.plays;
  }

  // Football: the start position is the position.
  GTavrixNameGenerator::SetSportCode("FB");
  ScXmlFile football;
  std::string text = football.Convert(
      Game(Team("V", "<player uni=\"12\" name=\"Quarter Back\" gp=\"1\" pos=\"X\" startpos=\"QB\"/>"), Team("H", ""),
           "fbgame"));
  // The player's pos is "X", so the QB in the record can only have come from startpos.
  EXPECT_NE(text.find("[1000\t1\t1\t12\tQuarter\tBack\tQB]"), std::string::npos) << text;

  // Volleyball: the lines always, whatever the totals.
  GTavrixNameGenerator::SetSportCode("VB");
  ScXmlFile volleyball;
  // The sets hold points that never add up to the score of 1. In the other branch the first period
  // would become 1 and the rest 0.
  volleyball.Convert(Game(Team("V", "<linescore line=\"25,20\" score=\"1\"/>"),
                          Team("H", "<linescore line=\"20,25\" score=\"1\"/>"), "vbgame"));
  EXPECT_EQ(volleyball.BuildScXmlPeriodString(),
            "{PERIODS\tCOMPID\tTMID\tPERIODNUM\tSCORE}\r\n[1\t1\t1\t25][1\t1\t2\t20][1\t2\t1\t20][1\t2\t2\t25]");

  // Baseball: runs as the total, positions through the sport's list, class,
  // bats (B is switch) and throws.
  GTavrixNameGenerator::SetSportCode("BA");
  ScXmlFile baseball;
  // The list has to be in place before Convert, which looks the roster's positions up in it. An
  // entry's index serves as the position's number.
  baseball.m_aScXmlPositions = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "EF", "DH", "DP", "PH", "PR"};
  text = baseball.Convert(Game(
      Team("V", "<linescore line=\"1,2\" runs=\"3\" score=\"9\"/>"
                "<player uni=\"4\" name=\"Ray, Al\" gp=\"1\" pos=\"ss/2b\" class=\"SR\" bats=\"B\" throws=\"R\"/>"
                "<player uni=\"5\" name=\"Oz\" gp=\"1\" pos=\"QQ\"/>"),
      Team("H", "<linescore line=\"0\" runs=\"0\"/>"), "bsgame"));
  EXPECT_NE(text.find("\tPOSITION\tYEAR\tBATS\tTHROWS}"), std::string::npos);
  // Only the part before the slash counts, and it is matched without regard to case, so "ss/2b"
  // becomes SS. The "B" for bats becomes SW.
  EXPECT_NE(text.find("[1000\t1\t1\t 4\tAl\tRay\tSS\tSR\tSW\tR]"), std::string::npos) << text;
  // QQ is not in the list, so the position falls back to the entry at index 1, P. Class, bats and
  // throws are blank when the file lacks them.
  EXPECT_NE(text.find("[1001\t1\t1\t 5\t \tOz\tP\t \t \t ]"), std::string::npos) << text;
  EXPECT_EQ(baseball.BuildScXmlPeriodString(),
            "{PERIODS\tCOMPID\tTMID\tPERIODNUM\tSCORE}\r\n[1\t1\t1\t1][1\t1\t2\t2][1\t2\t1\t0]");

  // A short list: every position is the list's name at index 1.
  ScXmlFile shortList;
  shortList.m_aScXmlPositions = {"", "P", "C"};
  std::string position = "SS";
  shortList.ReplaceScXmlBaPos(position, 0);
  EXPECT_EQ(position, "P");
  position = "CF/RF";
  // With 1 as the second argument the position's index comes back instead of its name: CF, the
  // part before the slash, is entry 8 of the full list.
  baseball.ReplaceScXmlBaPos(position, 1);
  EXPECT_EQ(position, "8");
}

}  // namespace
