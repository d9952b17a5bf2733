/*
 * Exports one team's season to an XML document and checks the attributes, message boxes and
 * questions that come of it. The fixture builds a season from SQL rows and a Rules.ini and opens
 * it; a test may then change rows with RunSql before it calls ExportTavrixTeamSeasonToDateFileXml.
 * The result stays in the document of m_file, where Node and Attributes read it, while m_prompt
 * records what a user would have been shown. Sport code, rule strings and ini path are
 * process-wide settings, so the destructor resets them for the tests that follow.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>

#include "engine/database/factory/EngineRecordFactory.h"
#include "engine/database/seasondb/testing/SeasonFixture.h"
#include "engine/foundation/app/ProgramVersion.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/interchange/ImportExportFile.h"
#include "platform/settings/AppProfile.h"
#include "platform/xml/XmlDocument.h"

namespace {

using platform::CXmlNode;

constexpr char kSeason[] = "Aces 2023";
// This is the TMID of the first row in kSeasonRows. Several tests also write TMID = 1 straight
// into their SQL, so the two must change together.
constexpr uint32_t kAces = 1;
constexpr uint32_t kDogs = 4;  // no game in the season

// Aces meet Bears twice and Cats once; Bears play Cats too. Game 101, a 2-1
// home win with a scoreless overtime, is a conference game; game 102 has not
// started; game 104 is lost 0-1 away.
constexpr char kSeasonRows[] = R"(
INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, TEAMSHORT, TEAMCODE, COLLEGEID, LEAGUEID, DIVISION, CONFERENCE,
  COACH) VALUES (1, -1, 'ACE', 'Aces', 'Aces U', 'RPI123', 11, 5, 'II', 'North', 'Kim Park');
INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, TEAMCODE, COLLEGEID, LEAGUEID)
  VALUES (2, -1, 'BEA', 'Bears', 'B2', 22, 6);
INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, TEAMSHORT, TEAMCODE, COLLEGEID, LEAGUEID)
  VALUES (3, -1, 'CAT', 'Cats', 'Cats C  ', 'RPIC3', 33, 7);
INSERT INTO TEAMS (TMID, TMACTIVE, ABBREV, LOCATION, TEAMCODE) VALUES (4, -1, 'DOG', 'Dogs', 'D4');
INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, DATE, COMPTYPEID, LEAGUEID, NUMPERIODS, CITY, STATE, STATUS, ATTENDANCE)
  VALUES (101, 2, 1, '2023-09-01 19:30:00', 3, 900, 1, ' Springfield', 'IL', 0, 250);
INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, DATE, COMPTYPEID, NUMPERIODS, STATE, STATUS)
  VALUES (102, 1, 3, '2023-09-08 18:00:00', 2, 0, 'OH', 2);
INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, DATE, NUMPERIODS, STATUS) VALUES (103, 2, 3, '2023-09-10 18:00:00', 0, 0);
INSERT INTO COMPETITIONS (COMPID, V_TMID, H_TMID, DATE, COMPTYPEID, NUMPERIODS, STATUS)
  VALUES (104, 1, 2, '2023-09-15 18:00:00', 2, 0, 0);
INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) VALUES (101, 1, 1, 1), (101, 1, 2, 1), (101, 1, 3, 0),
  (101, 2, 1, 0), (101, 2, 2, 1), (101, 2, 3, 0), (103, 2, 1, 5), (103, 3, 1, 5),
  (104, 1, 1, 0), (104, 1, 2, 0), (104, 2, 1, 0), (104, 2, 2, 1);
)";

// Makes the document of the export readable from the tests. The using-declaration compiles as long
// as derived classes may access the member in the base.
class SeasonXmlFile : public CTavrixImportExportFile {
 public:
  using CTavrixImportExportFile::m_pXmlDoc;
};

// googletest constructs a new fixture for each test, so the season is made again each time and
// rows changed by one test do not reach the next.
class XmlSeasonFileTest : public dbcore_testing::SeasonFixture {
 protected:
  XmlSeasonFileTest() : m_previousCode(GTavrixNameGenerator::GetSportCode()) {
    // The current rule strings must be copied out before the next statement replaces them, or the
    // destructor would have nothing to restore.
    GTavrixNameGenerator::LoadRuleStrings(m_previousRules);
    GTavrixNameGenerator::SetRuleStrings({"NumberOfPeriods", "PeriodLength", "OvertimeLength"});
    GTavrixNameGenerator::SetSportCode("SO");
    MakeSeason(kSeason);
    RunSql(SeasonFile(kSeason), kSeasonRows);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before OpenSeason runs. Just one of the three rule strings gets a value here; the
    // lengths are left out, which is why the lacrosse rules show 0 for them.
    std::ofstream(GTavrixNameGenerator::GetSeasonPath(kSeason) / "Rules.ini") << "[RULES]\nNumberOfPeriods=2\n";
    OpenSeason(kSeason);
    platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
  }
  ~XmlSeasonFileTest() override {
    platform::AppProfile::SetIniPath({});
    GTavrixNameGenerator::SetSportCode(m_previousCode);
    GTavrixNameGenerator::SetRuleStrings(m_previousRules);
  }

  // Dereferences the document pointer, so it needs an m_file whose document has been set. A path
  // that matches nothing gives a node that tests false.
  CXmlNode Node(const std::string& xpath) const { return m_file.m_pXmlDoc->SelectSingleNode(xpath); }

  // The element's attributes as "name=value" texts in their order.
  std::string Attributes(const std::string& xpath) const {
    const CXmlNode node = Node(xpath);
    // The word keeps an absent element apart from one that is there without attributes, which
    // gives an empty text. Each attribute is followed by a space, so the expected texts end in
    // one.
    if (!node) return "missing";
    std::string text;
    for (const CXmlNode& attribute : node.SelectNodes("@*").value_or(std::vector<CXmlNode>{}))
      text += attribute.Name() + "=" + attribute.GetText() + " ";
    return text;
  }

  // Reads the stored value back from the season file, which shows whether an answer given during
  // the export was saved. The call to at(0) throws when the team has no row, and that fails the
  // test.
  std::string TeamColumn(const char* column) const {
    return Column(SeasonFile(kSeason), std::string("SELECT ") + column + " FROM TEAMS WHERE TMID = 1").at(0);
  }

  std::string m_previousCode;
  platform::StringArray m_previousRules;
  CTavrixDBEngineRecordFactory m_factory;
  SeasonXmlFile m_file;
};

TEST_F(XmlSeasonFileTest, SkeletonOfTheTeamsSeason) {
  // The last argument 1 makes the export quiet: it shows no boxes, asks no questions and skips the
  // team code check. With 0 it does all three.
  ASSERT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(kAces), 1), 1);
  // Game 103 is missing because Bears and Cats play it without the Aces. Its 5-5 period must not
  // reach the period totals further down either.
  EXPECT_EQ(m_file.m_aCompIds, (std::vector<uint32_t>{101, 102, 104}));
  EXPECT_EQ(m_file.m_aHeaderTeamIds, (std::vector<uint32_t>{1, 2, 3}));

  char today[16];
  const std::time_t now = std::time(nullptr);
  std::strftime(today, sizeof today, "%m/%d/%Y", std::localtime(&now));
  EXPECT_EQ(Attributes("/soseas"), std::string("source= version=") + kTavrixProgramVersion + " date=" + today + " ");
  EXPECT_EQ(Attributes("/soseas/venue"), "type=MENS ncaadivision=II ");
  // The stored code RPI123 loses its RPI prefix, and the name comes from TEAMSHORT. The records
  // read won-lost-tied: game 101 is the home win and the one conference game, game 104 the away
  // loss, and the unstarted game 102 counts nowhere.
  EXPECT_EQ(Attributes("/soseas/team"),
            "code=123 id=ACE name=Aces U did=1 lid=5 season=Aces 2023 conf=North coach=Kim Park overall=1-1-0 "
            "confonly=1-0-0 home=1-0-0 away=0-1-0 neutral=0-0-0 ");
  // The score is the sum of the period rows, 1+1+0 against 0+1+0. The 3 periods are the 2 from
  // Rules.ini plus the 1 in NUMPERIODS. Bears have no TEAMSHORT, so LOCATION serves as their name,
  // and the blank before Springfield is trimmed.
  EXPECT_EQ(Attributes("/soseas/games/game[1]"),
            "number=1 gameid=101 date=09/01/2023 datetime=2023-09-01 19:30:00 oppcode=B2 oppid=BEA oppname=Bears "
            "lid=900 h_lid=5 v_lid=6 site=Springfield, IL ownscore=2 oppscore=1 periods=3 homeaway=H attend=250 "
            "status=0 comptypeid=3 line=1-0,1-1,0-0 ");
  // Without a city the site is the state alone, and without period rows there is no line
  // attribute. The league ids come with the exported team's first, so v_lid precedes h_lid when
  // the Aces are the visitors.
  EXPECT_EQ(Attributes("/soseas/games/game[2]"),
            "number=2 gameid=102 date=09/08/2023 datetime=2023-09-08 18:00:00 oppcode=C3 oppid=CAT oppname=Cats C "
            "lid=0 v_lid=5 h_lid=7 site=OH ownscore=0 oppscore=0 periods=2 homeaway=A attend=0 status=2 comptypeid=2 ");
  // Scores stand own-opponent even in an away game: the Aces' 0 and 0 against the Bears' 0 and 1
  // read 0-0,0-1.
  EXPECT_EQ(Node("/soseas/games/game[3]").GetAttribute("line").value_or("-"), "0-0,0-1");
  EXPECT_FALSE(Node("/soseas/games/game[4]"));
  // The overtime nobody scored in goes; the two halves stay.
  EXPECT_EQ(Attributes("/soseas/periods/period[1]"), "number=1 ownscore=1 oppscore=0 ");
  // Totals run over the games: own 1 from game 101 plus 0 from game 104, opponents 1 plus 1.
  EXPECT_EQ(Attributes("/soseas/periods/period[2]"), "number=2 ownscore=1 oppscore=2 ");
  EXPECT_FALSE(Node("/soseas/periods/period[3]"));
  EXPECT_TRUE(Node("/soseas/player"));
  EXPECT_FALSE(Node("/soseas/rules"));
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(XmlSeasonFileTest, ScorelessPeriodsCloseUp) {
  RunSql(SeasonFile(kSeason), R"(
DELETE FROM PERIODS;
INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) VALUES (101, 1, 1, 1), (101, 1, 2, 0), (101, 1, 3, 1),
  (101, 2, 1, 1), (101, 2, 2, 0), (101, 2, 3, 0), (101, 1, 4, 0), (101, 2, 4, 0);)");
  ASSERT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(kAces), 1), 1);
  // Period 1 is 1-1, period 2 is 0-0, period 3 is 1-0 and period 4 is 0-0. The empty ones are
  // dropped and the rest numbered anew, so the stored period 3 appears as number 2.
  EXPECT_EQ(Attributes("/soseas/periods/period[1]"), "number=1 ownscore=1 oppscore=1 ");
  EXPECT_EQ(Attributes("/soseas/periods/period[2]"), "number=2 ownscore=1 oppscore=0 ");
  EXPECT_FALSE(Node("/soseas/periods/period[3]"));
}

TEST_F(XmlSeasonFileTest, NothingToExport) {
  EXPECT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(kDogs), 1), 0);
  EXPECT_TRUE(m_prompt->m_boxes.empty()) << "quiet";
  EXPECT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(kDogs), 0), 0);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text, "Export Failed!  No competitions for the team in the current season.");
  EXPECT_EQ(m_prompt->m_boxes[0].buttons & platform::MB_ICONMASK, platform::MB_ICONERROR);

  m_prompt->Clear();
  // The ids 0 and -1 and the sport code IH end the export without a message even when it is not
  // quiet, unlike a real team that has no games.
  EXPECT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(0), 0), 0);
  EXPECT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(static_cast<uint32_t>(-1)), 0), 0);
  GTavrixNameGenerator::SetSportCode("IH");
  EXPECT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(kAces), 0), 0);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

TEST_F(XmlSeasonFileTest, TemplatesAndRootsBySport) {
  const struct {
    const char* sport;
    const char* games;
    const char* periods;
  } cases[] = {{"BA", "/bsseas/games/game", "/bsseas/innings/inning"},
               {"BB", "/bbseas/games/game", "/bbseas/periods/period"},
               {"FB", "/fbseas/games/game", "/fbseas/quarters/quarter"},
               {"VB", "/vbseas/matches/match", "/vbseas/games/game"},
               {"ML", "/lcseas/games/game", "/lcseas/periods/period"},
               {"WL", "/lcseas/games/game", "/lcseas/periods/period"}};
  // One m_file serves all the sports, so each export has to replace the document of the one before
  // it.
  for (const auto& test : cases) {
    SCOPED_TRACE(test.sport);
    GTavrixNameGenerator::SetSportCode(test.sport);
    ASSERT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(kAces), 1), 1);
    EXPECT_TRUE(Node(test.games));
    EXPECT_TRUE(Node(test.periods));
  }
  // Lacrosse carries its rules; baseball, football and soccer show ties.
  EXPECT_EQ(Attributes("/lcseas/rules"), "prds=2 minutes=0 minutesot=0 ");
  EXPECT_EQ(Node("/lcseas/team").GetAttribute("overall").value_or("-"), "1-1");
  GTavrixNameGenerator::SetSportCode("FB");
  ASSERT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(kAces), 1), 1);
  EXPECT_EQ(Node("/fbseas/team").GetAttribute("overall").value_or("-"), "1-1-0");
  // Football writes the 1 stored in NUMPERIODS for game 101, where the soccer export adds the 2
  // regular periods and writes 3.
  EXPECT_EQ(Node("/fbseas/games/game").GetAttribute("quarters").value_or("-"), "1");
}

TEST_F(XmlSeasonFileTest, MissingDivisionIsAskedUntilGiven) {
  RunSql(SeasonFile(kSeason), "UPDATE TEAMS SET DIVISION = '  ' WHERE TMID = 1;");
  // Answers are used in the order they are queued: the first question is cancelled, which brings
  // the message and the question again, and the second gets II with a blank that is trimmed before
  // saving.
  m_prompt->CancelText();
  m_prompt->AnswerText("II ");
  ASSERT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(kAces), 0), 1);
  const std::string message = "Division needs to be configured for this team [Aces].  Ex. I, II, or III";
  EXPECT_EQ(m_prompt->Texts(), (std::vector<std::string>{message, message}));
  ASSERT_EQ(m_prompt->m_questions.size(), 2u);
  EXPECT_EQ(m_prompt->m_questions[0].caption, "Division");
  EXPECT_EQ(m_prompt->m_questions[0].prompt, "Assign Division to Aces (ex. I, II, or III)");
  EXPECT_TRUE(m_prompt->m_questions[0].cancelAllowed);
  EXPECT_EQ(TeamColumn("DIVISION"), "II");
  EXPECT_EQ(Attributes("/soseas/venue"), "type=MENS ncaadivision=II ");
}

TEST_F(XmlSeasonFileTest, MissingDivisionWithNobodyToAsk) {
  // The GENDER of -1 is what turns the venue type from MENS to WOMENS.
  RunSql(SeasonFile(kSeason), "UPDATE TEAMS SET DIVISION = NULL WHERE TMID = 1; UPDATE TEAMS SET GENDER = -1;");
  ASSERT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(kAces), 1), 1);
  EXPECT_TRUE(m_prompt->m_boxes.empty()) << "quiet";
  EXPECT_TRUE(m_prompt->m_questions.empty());
  EXPECT_EQ(Attributes("/soseas/venue"), "type=WOMENS ncaadivision= ");

  // Unattended: the message once, then the export goes on without one.
  ASSERT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(kAces), 0), 1);
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Division needs to be configured for this team [Aces].  Ex. I, II, or III"});
  EXPECT_EQ(Attributes("/soseas/venue"), "type=WOMENS ncaadivision= ");
  // The column is still null in the season file, so going on without a division stores nothing.
  // Column gives a null as the text NULL.
  EXPECT_EQ(TeamColumn("DIVISION"), "NULL");
}

TEST_F(XmlSeasonFileTest, MissingTeamCodeIsAskedAndKept) {
  // Teams known by their college ids pass the export check without codes.
  CVxRegistry().SetUseTeamCodeImport(0);
  RunSql(SeasonFile(kSeason), "UPDATE TEAMS SET TEAMCODE = '' WHERE TMID = 1;");
  m_prompt->AnswerText("RPI123");
  ASSERT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(kAces), 0), 1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Team Code needs to be configured for this team [Aces]."});
  ASSERT_EQ(m_prompt->m_questions.size(), 1u);
  EXPECT_EQ(m_prompt->m_questions[0].caption, "Team Codes are assigned by the league office");
  EXPECT_EQ(m_prompt->m_questions[0].prompt, "Please enter the code for Aces.");
  // The code is kept as typed, with its prefix; the prefix comes off when the attribute is
  // written.
  EXPECT_EQ(TeamColumn("TEAMCODE"), "RPI123");
  EXPECT_EQ(Node("/soseas/team").GetAttribute("code").value_or("-"), "123");
}

TEST_F(XmlSeasonFileTest, ExportCheckStopsATeamWithoutCode) {
  // The blank code belongs to an opponent, not to the exported team, so the check covers the other
  // teams in the games too. A code made of blanks counts as none.
  RunSql(SeasonFile(kSeason), "UPDATE TEAMS SET TEAMCODE = '  ' WHERE TMID = 3;");
  EXPECT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(kAces), 0), 0);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text, "Export Failed!  Cats needs to have a valid Team Code");
  EXPECT_FALSE(Node("/soseas/venue").GetAttribute("type")) << "nothing built";
  m_prompt->Clear();
  EXPECT_EQ(m_file.ExportTavrixTeamSeasonToDateFileXml(TTmID(kAces), 1), 1) << "quiet: no check";
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

}  // namespace
