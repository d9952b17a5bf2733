/*
 * Imports XML soccer game files into a season database and checks the stored rows, the questions
 * asked and the messages shown. The fixture makes a season with the two teams and seven players of
 * the standard game, so that game needs no decisions about players. Import runs the whole path in
 * one call and gives the new game's id, or 0 when no game was stored. Questions come up during
 * that call, so answers have to be queued before it, in m_prompt for message boxes and in the
 * scripted chooser for unknown players. Rows then reads the season file with plain SQL.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <random>

#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/interchange/testing/ScriptedImportChooser.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/interchange/tests/XmlSogameGame.h"
#include "tests/support/Mutations.h"

namespace {

using platform::IDNO;
using platform::IDOK;
using platform::IDYES;
using sogame_testing::SogameGame;

constexpr const char kSeason[] = "Fall";
// The one message for a file that cannot be loaded, whatever the reason; the test cases sharing it
// are told apart by their names.
constexpr const char kLoadFailed[] =
    "Failed to load the file.  A problem exists with the format of the XML file.\n"
    "Try opening with Internet Explorer to get a list of the errors.";

// The teams and players of the test game, so that an import resolves them
// without a question.
constexpr const char kRosters[] = R"(
INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, NICKNAME, TEAMSHORT, GENDER) VALUES (1, -1, 'ARB', 'Arbor', 'Arbor', 'Arbor', 0);
INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, NICKNAME, TEAMSHORT, GENDER) VALUES (2, -1, 'BCK', 'Beck', 'Beck', 'Beck', 0);
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME) VALUES (10, 1, -1, 'TM', ' ', 'TEAM');
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, POSITION) VALUES (11, 1, -1, ' 7', 'Ann', 'Lee', 'F');
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, POSITION) VALUES (12, 1, -1, '10', ' ', 'Madonna', 'MF');
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, POSITION) VALUES (13, 1, -1, ' 1', 'Kim', 'Keeper', 'G');
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME) VALUES (20, 2, -1, 'TM', ' ', 'TEAM');
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, POSITION) VALUES (21, 2, -1, ' 9', 'John', 'Smith', 'F');
INSERT INTO ROSTERS (PLRID, TMID, PLRACTIVE, NUMBER, FIRSTNAME, LASTNAME, POSITION) VALUES (22, 2, -1, ' 1', 'Goalie', 'Gus', 'G');
)";

class XmlSogameImportTest : public dbcore_testing::SeasonFixture {
 protected:
  // The sport is set before the season is made, and the teams and players are written before it is
  // opened, so the program meets a season that is already complete.
  XmlSogameImportTest() : m_previousCode(GTavrixNameGenerator::GetSportCode()) {
    GTavrixNameGenerator::SetSportCode("SO");
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    MakeSeason(kSeason);
    RunSql(SeasonFile(kSeason), kRosters);
    OpenSeason(kSeason);
  }
  ~XmlSogameImportTest() override { GTavrixNameGenerator::SetSportCode(m_previousCode); }

  std::filesystem::path Write(const std::string& content) {
    const auto path = m_root.Path() / "game.xml";
    testing_support::WriteFile(path, content);
    return path;
  }

  // Uses a new file object for each import, so sections and unresolved entries of one file cannot
  // reach the next.
  static int Import(const std::filesystem::path& path) {
    CVXSocImportExportFile file;
    return file.ImportCompetitionFileXML(path, 0);
  }

  // The qualified call is needed: this one-argument Rows hides the base class's function of the
  // same name. Columns come back joined by a bar, as the expected rows show.
  std::vector<std::string> Rows(const std::string& sql) const { return SeasonFixture::Rows(SeasonFile(kSeason), sql); }

  // Every row of every table of the season.
  std::vector<std::string> AllRows() const {
    // The tables are read in name order and each row carries its table's name, so two snapshots
    // can be compared as lists, and a row that moved to another table would be noticed.
    std::vector<std::string> rows;
    for (const std::string& table : Rows("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
      for (const std::string& row : Rows("SELECT * FROM \"" + table + "\"")) rows.push_back(table + ":" + row);
    }
    return rows;
  }

  std::string m_previousCode;
};

TEST_F(XmlSogameImportTest, ImportsTheGameWithEverySection) {
  m_prompt->Answer(IDNO);  // the goalkeeper's shutout
  const int compId = Import(Write(SogameGame()));
  ASSERT_GT(compId, 0);
  const std::string game = " FROM COMPETITIONS WHERE COMPID = " + std::to_string(compId);
  EXPECT_EQ(Rows("SELECT V_TMID, H_TMID, NUMPERIODS, CITY, STATE, REFEREE1, REFEREE2, Referee3, OC, OFT, OE,"
                 " ARENA, COMPTYPEID, ATTENDANCE" + game),
            std::vector<std::string>{"1|2|1|Town|ST|Ref One|Ref Two|Ref Three|2|2|0|North Field|3|250"});
  // Each player has one row, with the totals of the whole game under period 1; 10 and 20 are the
  // TEAM entries that carry team statistics. Minutes are stored as seconds: goalkeeper 22 played
  // 89:30, which is 89 * 60 + 30 = 5370. The visitors' goalkeeper gets the win and the home team's
  // the loss.
  const std::string season = " FROM SEASON WHERE COMPID = " + std::to_string(compId) + " ORDER BY PLRID";
  EXPECT_EQ(Rows("SELECT PLRID, PERIODNUM, PLAYED, STARTED, G, A, SOG, SNOG, MINUTES, GA, SV, WIN, LOSS, CK, OFFSIDE,"
                 " SHO" + season),
            (std::vector<std::string>{"10|1|1|0|0|0|0|0|0|0|0|0|0|3|3|0", "11|1|1|1|2|0|3|2|0|0|0|0|0|0|0|0",
                                      "12|1|1|0|0|1|2|0|0|0|0|0|0|0|0|0", "13|1|1|1|0|1|0|0|5400|0|7|1|0|0|0|0",
                                      "20|1|1|0|0|0|0|0|0|0|0|0|0|0|0|0", "21|1|1|1|0|0|1|2|0|0|0|0|0|0|0|0",
                                      "22|1|1|1|0|0|0|0|5370|2|3|0|1|0|0|0"}));
  const std::string rows = " WHERE COMPID = " + std::to_string(compId);
  EXPECT_EQ(Rows("SELECT TMID, PERIODNUM, TM_SNOG, TM_CK, TM_F, TM_SV FROM PERIODTOTALS" + rows +
                 " ORDER BY TMID, PERIODNUM"),
            (std::vector<std::string>{"1|1|5|2|3|4", "1|2|4|1|2|3", "1|3|1|0|1|0", "2|1|2|1|4|1", "2|2|3|0|2|1",
                                      "2|3|0|1|0|0"}));
  // Three periods for each team, although NUMPERIODS above is 1: that column counts only the
  // overtime periods beyond the two halves.
  EXPECT_EQ(Rows("SELECT TMID, PERIODNUM, SCORE FROM PERIODS" + rows + " ORDER BY TMID, PERIODNUM"),
            (std::vector<std::string>{"1|1|1", "1|2|0", "1|3|1", "2|1|0", "2|2|0", "2|3|0"}));
  const auto goals = Rows("SELECT PLRID, ASST1ID, ASST2ID, GOALTIME, GOALDESC, PERIOD FROM GOALS" + rows +
                          " ORDER BY GOALID");
  ASSERT_EQ(goals.size(), 2u);
  // No minus sign may appear in the first goal's row, so its ids and its time are not negative.
  // The next check finds the scorer 11 with the assists of 12 and 13 in their order.
  EXPECT_EQ(goals[0].find('-'), std::string::npos) << goals[0];
  EXPECT_NE(goals[0].find("11|12|13|"), std::string::npos) << goals[0];
  EXPECT_EQ(Rows("SELECT PLRID, CARDTYPE, PERIOD FROM CARDS" + rows + " ORDER BY CARDID"),
            (std::vector<std::string>{"11|0|1", "12|1|2"}));
  EXPECT_EQ(Rows("SELECT ORD, PLRID, RESULT FROM SHOOTOUT" + rows + " ORDER BY ORD"),
            (std::vector<std::string>{"1|11|2", "2|21|1", "3|12|1"}));
  // The home team scored nothing: the visitors' one goalkeeper is asked about.
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{
                                   "Tavrix has detected a potential goalie shutout for this match.\n\nWould you like "
                                   "to give Kim Keeper a shutout for this competition?"});

  // The same file again: every team and player is found without a question
  // (none could be answered), and a second game is made.
  m_prompt->Clear();
  // The shutout question comes again with the second import, so it needs an answer of its own. The
  // roster count of 7 is the number of players the fixture put in: none was added twice.
  m_prompt->Answer(IDNO);
  const int second = Import(Write(SogameGame()));
  EXPECT_GT(second, compId);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM ROSTERS"), std::vector<std::string>{"7"});
}

// Each team whose opponent did not score is handled on its own, the home team first. With exactly
// one goalkeeper who conceded nothing, the question names him; with none or with several, it is
// about the team. A single goalkeeper with a goal conceded gets no question, even at a score of 0:
// in the second case only the home team is asked about.
TEST_F(XmlSogameImportTest, OffersShutoutsToTeamsWhoseOpponentDidNotScore) {
  const std::string keeper = "<goalie gp=\"1\" ga=\"0\"/>", conceded = "<goalie gp=\"1\" ga=\"1\"/>";
  const std::string goalie = "Tavrix has detected a potential goalie shutout for this match.\n\nWould you like to give ";
  const std::string team = "Tavrix has detected a potential team shutout for this match.\n\nWould you like to give a "
                           "shutout to the ";
  const struct {
    const char* name;
    std::string kim, madonna, gus;  // the goalie elements of three players
    std::vector<std::string> questions;
  } cases[] = {
      {"one goalkeeper each", keeper, "", keeper,
       {goalie + "Goalie Gus a shutout for this competition?", goalie + "Kim Keeper a shutout for this competition?"}},
      {"none, and one who conceded a goal", conceded, "", "", {team + "home team for this competition?"}},
      {"two goalkeepers", keeper, keeper, keeper,
       {goalie + "Goalie Gus a shutout for this competition?", team + "visting team for this competition?"}},
  };
  // Both teams get the same line of 0-0, so each of them qualifies and only the goalie elements
  // differ between the cases.
  const std::string line = "<linescore line=\"0,0\" score=\"0\"/>";
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_prompt->Clear();
    for (size_t i = 0; i < test.questions.size(); ++i) m_prompt->Answer(IDYES);
    const int compId = Import(Write(
        "<sogame source=\"Presto\"><venue/><team vh=\"V\" id=\"ARB\" name=\"Arbor\">" + line +
        "<player uni=\"1\" name=\"Keeper, Kim\" gp=\"1\">" + test.kim + "</player>"
        "<player uni=\"10\" name=\"Madonna\" gp=\"1\">" + test.madonna + "</player></team>"
        "<team vh=\"H\" id=\"BCK\" name=\"Beck\">" + line +
        "<player uni=\"1\" name=\"Goalie Gus\" gp=\"1\">" + test.gus + "</player></team></sogame>"));
    ASSERT_GT(compId, 0);
    ASSERT_EQ(m_prompt->Texts(), test.questions);
    for (const auto& box : m_prompt->m_boxes) {
      EXPECT_EQ(box.buttons, platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
    }
    // Each Yes: one whole shutout on the game totals row.
    const auto shutouts =
        Rows("SELECT PERIODNUM FROM SEASON WHERE SHO = 6 AND COMPID = " + std::to_string(compId));
    // A shutout counts in sixths, so SHO = 6 is a whole one. The expected list has one "1" for
    // each question answered with Yes: every shutout is on a period 1 row.
    EXPECT_EQ(shutouts, std::vector<std::string>(test.questions.size(), "1"));
  }
}

// The trigger fires only on an update of SHO, so the game's own rows go in and the later shutout
// fails alone. The question is followed by the database's error text, the import still gives the
// game's id and both goals remain.
TEST_F(XmlSogameImportTest, AShutoutTheDatabaseRefusesIsShownAndTheGameStays) {
  RunSql(SeasonFile(kSeason),
         "CREATE TRIGGER NO_SHUTOUT BEFORE UPDATE OF SHO ON SEASON BEGIN SELECT RAISE(ABORT, 'no shutouts'); END;");
  m_prompt->Answer(IDYES);
  const int compId = Import(Write(SogameGame()));
  ASSERT_GT(compId, 0);
  const auto texts = m_prompt->Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NE(texts[1].find("no shutouts"), std::string::npos) << texts[1];
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM SEASON WHERE SHO <> 0"), std::vector<std::string>{"0"});
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM GOALS WHERE COMPID = " + std::to_string(compId)),
            std::vector<std::string>{"2"});
}

TEST_F(XmlSogameImportTest, AFileThatDoesNotLoadOrSaveChangesNothing) {
  const std::string game = SogameGame();
  // Starting at the root lets a DOCTYPE stand in front of the game. Its comment holds an accepted
  // root tag, so these files get past the header check and are refused by the load.
  const std::string body = game.substr(game.find("<sogame"));
  std::string deep = "<sogame source=\"Presto\">";
  for (int i = 0; i < 300; ++i) deep += "<a>";
  const std::string doctype = "<!DOCTYPE x [<!-- <sogame source=\"TAS For Soccer\"> -->";
  const struct {
    const char* name;
    std::string content;
    const char* message;
  } cases[] = {
      {"not well formed", game.substr(0, game.size() - 30), kLoadFailed},
      {"entity bomb",
       doctype + "<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>" + body, kLoadFailed},
      {"external entity", doctype + "<!ENTITY e SYSTEM \"" + SeasonFile(kSeason).string() + "\">]>" + body,
       kLoadFailed},
      {"nested too deep", deep, kLoadFailed},
      {"17 MB", game.substr(0, game.size() - 10) + std::string(17u * 1024 * 1024, ' ') + "</sogame>", kLoadFailed},
  };
  // One snapshot serves all the cases, since a refused file must leave every table as it was; a
  // leftover row of one case would also fail those after it.
  const auto before = AllRows();
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_prompt->Clear();
    EXPECT_EQ(Import(Write(test.content)), 0);
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{test.message});
    EXPECT_EQ(AllRows(), before);
  }
  // A goal's description longer than its column: the game is not imported.
  m_prompt->Clear();
  std::string tooLong = game;
  // The 13 is the length of the replaced attribute with its quotes. This file loads without
  // trouble and fails only when the goal is saved, so the unchanged rows show that nothing stored
  // before that point stays.
  tooLong.replace(tooLong.find("desc=\"Header\""), 13, "desc=\"" + std::string(300, 'x') + "\"");
  EXPECT_EQ(Import(Write(tooLong)), 0);
  EXPECT_EQ(AllRows(), before);
  EXPECT_FALSE(m_prompt->m_boxes.empty());
}

TEST_F(XmlSogameImportTest, NamesArriveAsOneValueEach) {
  // ISO-8859-1 as Windows-1252: 0x92 is the curly apostrophe.
  const std::string latin1 =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><sogame source=\"Presto\"><venue/>"
      "<team vh=\"V\" id=\"ARB\" name=\"Arbor\"><player uni=\"7\" name=\"Lee, Ann\" gp=\"1\"/>"
      "<player uni=\"8\" name=\"O\x92Neil, &quot;Rock&quot; &amp; &lt;b&gt;&#9;]{SEASON\" gp=\"1\"/>"
      "<player uni=\"9\" name=\"&#321;ukasz &#8364;\" gp=\"1\"/></team>"
      "<team vh=\"H\" id=\"BCK\" name=\"Beck\"/></sogame>";
  // Only the players with numbers 8 and 9 are unknown, so two answers are queued; Lee is found on
  // the roster. A name with a comma is read as last name, first name; without one, the first word
  // becomes the first name.
  CTavrixScriptedImportChooser chooser;
  chooser.Answer(eResolveImportAddNew);
  chooser.Answer(eResolveImportAddNew);
  ASSERT_GT(Import(Write(latin1)), 0);
  ASSERT_EQ(chooser.m_calls.size(), 2u);
  // The item as the file's record reads.
  EXPECT_EQ(chooser.m_calls[0].m_sItem, " 8\n\"Rock\" & b SEASON\nO\u2019Neil");
  EXPECT_EQ(Rows("SELECT FIRSTNAME, LASTNAME FROM ROSTERS WHERE TMID = 1 AND PLRID > 13 ORDER BY PLRID"),
            (std::vector<std::string>{"\"Rock\" & b SEASON|O\u2019Neil", "\u0141ukasz|\u20ac"}));
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM TEAMS"), std::vector<std::string>{"2"});
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM COMPETITIONS"), std::vector<std::string>{"1"});
}

TEST_F(XmlSogameImportTest, EntriesOfPlayersOnNoRosterAreListedAfterTheImport) {
  std::string game = SogameGame("TAS For Soccer",
                                "<scores><score name=\"Ghost\" vh=\"V\"/></scores>");
  game.replace(game.find("assist2=\"Keeper, Kim\""), 21, "assist2=\"Nobody\"");
  // The answers are used in the order of the boxes: OK for the list of left-out entries, then No
  // for the shutout question.
  m_prompt->Answer(IDOK);
  m_prompt->Answer(IDNO);
  ASSERT_GT(Import(Write(game)), 0);
  const auto texts = m_prompt->Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts[0],
            "Some entries of the file name no player of their team's roster and were not imported:\n"
            "assist of Nobody (the goal is kept)\ngoal of Ghost");
}

TEST_F(XmlSogameImportTest, ACancelledPlayerQuestionLeavesNoGame) {
  std::string game = SogameGame();
  for (const char* name : {"Lee, Ann", "Madonna", "Keeper, Kim"}) {
    // Puts "New" before each place where the name occurs, so that the roster and the goals, cards
    // and kicks still agree. The inserted text moves the name to at + 3, and the search goes on
    // from at + 4, or it would find the same place forever.
    for (size_t at = game.find(name); at != std::string::npos; at = game.find(name, at + 4)) {
      game.insert(at, "New");
    }
  }
  CTavrixScriptedImportChooser chooser;
  chooser.Answer(eResolveImportAddNew);
  chooser.Answer(eResolveImportAddNew);
  chooser.AnswerCancel();
  EXPECT_EQ(Import(Write(game)), 0);
  EXPECT_EQ(chooser.m_calls.size(), 3u);
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM COMPETITIONS"), std::vector<std::string>{"0"});
  // The two players added before the cancel stay in the roster; only the game and its statistics
  // are absent.
  EXPECT_EQ(Rows("SELECT LASTNAME FROM ROSTERS WHERE PLRID > 22 ORDER BY PLRID"),
            (std::vector<std::string>{"NewLee", "NewMadonna"}));
  EXPECT_EQ(Rows("SELECT COUNT(*) FROM SEASON"), std::vector<std::string>{"0"});
}

TEST_F(XmlSogameImportTest, TheProgramsHookImportsTheFile) {
  // The application registers itself; its name would move the data folder.
  const std::string appName = GTavrixNameGenerator::GetAppName();
  CVXSocApp app;
  GTavrixNameGenerator::SetAppName(appName);
  m_prompt->Answer(IDNO);
  const int compId = app.ImportCompetitionFileXML(Write(SogameGame()), 0);
  ASSERT_GT(compId, 0);
  EXPECT_EQ(Rows("SELECT COMPID FROM COMPETITIONS"), std::vector<std::string>{std::to_string(compId)});
  // The application's hook gives 0 for a file from an unknown source, just as the file class does.
  EXPECT_EQ(app.ImportCompetitionFileXML(Write(SogameGame("Unknown program")), 0), 0);
}

// Numbers too large for their columns: a goalkeeper's time in minutes or
// "m:s" is stored as seconds, cut to the LONG column's range.
TEST_F(XmlSogameImportTest, GoalkeeperTimesBeyondTheColumnAreCutToIt) {
  // The limit is 2147483647 seconds: 35791394 * 60 + 7 reaches it exactly and 35791394 * 60 + 6
  // stays one below, uncut. 40000000 minutes would be 2400000000 seconds and are cut, as is a
  // minute count too long for an integer.
  const struct {
    const char* minutes;
    const char* seconds;
  } cases[] = {
      {"40000000", "2147483647"},
      {"35791395:00", "2147483647"},
      {"-2147483648:30", "-2147483648"},
      {"99999999999999999999999", "2147483647"},
      {"35791394:07", "2147483647"},
      {"35791394:06", "2147483646"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.minutes);
    m_prompt->Clear();
    std::string game = SogameGame();
    game.replace(game.find("minutes=\"89:30\""), 15, std::string("minutes=\"") + test.minutes + "\"");
    const int compId = Import(Write(game));
    ASSERT_GT(compId, 0);
    EXPECT_EQ(Rows("SELECT MINUTES FROM SEASON WHERE PLRID = 22 AND COMPID = " + std::to_string(compId)),
              std::vector<std::string>{test.seconds});
  }
}

// The test game damaged in many small ways, imported: each file is refused
// with a message or imported, and none makes the import fault (the test
// build's sanitizers stop the test on undefined behaviour). Besides the
// byte damage, numbers of the file are set to boundary values. The seed is
// fixed, so every run tries the same files.
TEST_F(XmlSogameImportTest, NoDamagedGameFileMakesTheImportFault) {
  static const char* const kNumbers[] = {"2147483647", "-2147483648", "2147483648", "40000000", "35791395:00",
                                         "-2147483648:30", "99999999999999999999", "-1", ":", "1:-2147483648"};
  const std::string game = SogameGame();
  // The generator's numbers are fixed by the C++ standard, but how the distribution below maps
  // them is left to the library, so another standard library can damage other places.
  std::mt19937 random(68);
  const auto start = std::chrono::steady_clock::now();
  // Stops after 60 files or when 8 seconds have passed, so a slow build tries fewer files instead
  // of running long.
  for (int file = 0; file < 60 && std::chrono::steady_clock::now() - start < std::chrono::seconds(8); ++file) {
    std::string bytes = game;
    for (uint32_t damage = 1 + random() % 3; damage > 0; --damage) {
      if (random() % 2) {
        bytes = testing_support::Damage(std::move(bytes), random);
        continue;
      }
      // An attribute's value replaced by a boundary number.
      const size_t quote = bytes.find("=\"", std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random));
      // With no attribute after the random position, end takes npos from quote and this damage is
      // skipped. Otherwise quote + 2 is the value's first character and the replacement leaves
      // both quotes in place.
      const size_t end = quote == std::string::npos ? quote : bytes.find('"', quote + 2);
      if (end != std::string::npos) bytes.replace(quote + 2, end - quote - 2, kNumbers[random() % std::size(kNumbers)]);
    }
    SCOPED_TRACE("damaged file " + std::to_string(file));
    CTavrixScriptedImportChooser chooser;  // new names are not resolved: the import stops
    m_prompt->Clear();
    // The result is not checked, since a refused and an imported file are both right here; the
    // test fails only when the call itself does.
    Import(Write(bytes));
  }
}

}  // namespace
