// The XML team season file of the soccer program: the engine's document
// filled with the team's, the opponents' and the players' statistics.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/foundation/settings/VxRegistry.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"
#include "platform/ui/Prompt.h"
#include "platform/variant/OleDateTime.h"
#include "soccer/interchange/SocImportExportFile.h"
#include "soccer/interchange/tests/SocXmlSeasonFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using soc_xml_testing::kAces;
using testing_support::ReadFile;

// The season file of the fixture, written by hand from the file's
// definition; "<DATE>" stands for the day of the export.
constexpr const char kGolden[] =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "<soseas source=\"Tavrix Soccer\" version=\"5.10.0.0\" date=\"<DATE>\">"
    "<venue type=\"MENS\" ncaadivision=\"II\"/>"
    "<team code=\"123\" id=\"ACE\" name=\"Aces\" did=\"1\" lid=\"5\" season=\"Fall '24\" conf=\"North\""
    " coach=\"Kim Lee\" overall=\"2-0-0\" confonly=\"1-0-0\" home=\"1-0-0\" away=\"1-0-0\" neutral=\"0-0-0\"/>"
    "<totals gp=\"2\"><shots g=\"3\" a=\"1\" pts=\"7\" sh=\"7\" sog=\"4\" pk=\"1\" pkatt=\"1\"/>"
    "<goaltype gwg=\"2\"/><cautions yc=\"1\" rc=\"1\" foul=\"3\"/><misc corner=\"3\" offside=\"2\"/>"
    "<goalie gp=\"5\" gs=\"2\" min=\"180:00\" ga=\"1\" saves=\"17\" gaavg=\"0.500\" svpct=\"0.944\" sho=\"1\""
    " w=\"2\" l=\"0\" t=\"0\"/></totals>"
    "<opponent gp=\"2\"><shots g=\"1\" a=\"0\" pts=\"2\" sh=\"6\" sog=\"5\" pk=\"0\" pkatt=\"0\"/>"
    "<cautions yc=\"0\" rc=\"0\" foul=\"2\"/><misc corner=\"1\" offside=\"0\"/></opponent>"
    "<player name=\"Greg Gill\" checkname=\"GILL,GREG\" uni=\"1\" code=\"G1\" year=\"SR\" did=\"4\" lid=\"41\""
    " gp=\"2\" gs=\"2\"><goalie gp=\"5\" gs=\"2\" min=\"180:00\" ga=\"1\" saves=\"17\" gaavg=\"0.500\""
    " svpct=\"0.944\" sho=\"1\" w=\"2\" l=\"0\" t=\"0\"/></player>"
    "<player name=\"Pat O'Brien\" checkname=\"O'BRIEN,PAT\" uni=\"10\" code=\"S10\" year=\"JR\" did=\"5\""
    " lid=\"51\" gp=\"2\" gs=\"2\"><shots g=\"3\" a=\"1\" pts=\"7\" sh=\"7\" sog=\"4\" pk=\"1\" pkatt=\"1\"/>"
    "<goaltype gwg=\"2\"/><cautions yc=\"1\" rc=\"1\" foul=\"3\"/><misc corner=\"1\" offside=\"1\"/></player>"
    "<player name=\"Bo Ng\" checkname=\"NG,BO\" uni=\"2\" code=\"\" year=\"FR\" did=\"6\" lid=\"0\" gp=\"0\""
    " gs=\"0\"/>"
    "<player name=\"  TEAM\" checkname=\"TEAM\" uni=\"TM\" code=\" \" year=\" \" did=\"1\" lid=\"0\" gp=\"2\""
    " gs=\"0\"><misc corner=\"2\" offside=\"1\"/></player>"
    "<periods><period number=\"1\" ownscore=\"2\" oppscore=\"0\"/>"
    "<period number=\"2\" ownscore=\"1\" oppscore=\"1\"/></periods>"
    "<games>"
    "<game number=\"1\" gameid=\"1\" date=\"09/01/2024\" datetime=\"2024-09-01 00:00:00\" oppcode=\"200\""
    " oppid=\"BEE\" oppname=\"Bees\" lid=\"11\" h_lid=\"5\" v_lid=\"6\" site=\"Arbor, MI\" ownscore=\"2\""
    " oppscore=\"1\" periods=\"3\" homeaway=\"H\" attend=\"150\" status=\"0\" comptypeid=\"2\""
    " line=\"1-0,1-1,0-0\"/>"
    "<game number=\"2\" gameid=\"2\" date=\"09/08/2024\" datetime=\"2024-09-08 00:00:00\" oppcode=\"300\""
    " oppid=\"COB\" oppname=\"Cobras Town\" lid=\"12\" v_lid=\"5\" h_lid=\"7\" site=\"OH\" ownscore=\"1\""
    " oppscore=\"0\" periods=\"2\" homeaway=\"A\" attend=\"80\" status=\"0\" comptypeid=\"3\" line=\"1-0,0-0\"/>"
    "<game number=\"3\" gameid=\"3\" date=\"09/15/2024\" datetime=\"2024-09-15 00:00:00\" oppcode=\"200\""
    " oppid=\"BEE\" oppname=\"Bees\" lid=\"0\" h_lid=\"5\" v_lid=\"6\" site=\"Arbor, MI\" ownscore=\"0\""
    " oppscore=\"0\" periods=\"2\" homeaway=\"H\" attend=\"0\" status=\"2\" comptypeid=\"2\"/>"
    "</games></soseas>\n";

class SocXmlSeasonFileTest : public soc_xml_testing::SocXmlSeasonTest {
 protected:
  // Each call makes a new file object, so nothing carries over from one export to the next within
  // a test. The result is 1 when the file was written and 0 when it was refused; a nonzero quiet
  // keeps back the messages and questions that m_prompt would record.
  int Export(const std::string& name, int quiet, uint32_t team = kAces) {
    CVXSocImportExportFile file;
    return file.ExportTeamSeasonToDateXml(Target(name).string(), TTmID(team), quiet);
  }
};

// Compares the whole text, so the order of attributes counts too: a home game has h_lid before
// v_lid and an away game the reverse, which puts the team's own league id first in both.
TEST_F(SocXmlSeasonFileTest, QuietExportEqualsTheFileWrittenByHand) {
  ASSERT_EQ(Export("season.xml", 1), 1);
  const std::string written = ReadFile(Target("season.xml"));
  // The 6 skips the attribute's name, equals sign and opening quote. If the text is absent, npos +
  // 6 wraps around to 5, so the check on the next line compares with the same wrapped sum and not
  // with npos itself.
  const size_t date = written.find("date=\"") + 6;
  ASSERT_NE(date, std::string::npos + 6);
  EXPECT_EQ(written.substr(date, 10), platform::COleDateTime::GetCurrentTime().Format("%m/%d/%Y"));
  // The day is taken from the file and not from the clock a second time, so this comparison holds
  // even when midnight passes after the export; only the check above depends on the clock.
  std::string expected = kGolden;
  platform::ReplaceAll(expected, "<DATE>", written.substr(date, 10));
  EXPECT_EQ(written, expected);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  EXPECT_TRUE(m_prompt->m_questions.empty());
}

}  // namespace

namespace {

// The goalkeeper's rows of game 1, one per period given: PLAYED_GL,
// MINUTES (seconds), GA, SV, SHO.
struct SGoalieRow {
  int playedGl, seconds, ga, sv, sho;
};
// Builds the statements that replace the rows of player 4. His rows of all games are deleted
// first, so a case does not inherit the goals or minutes of the one before it. Periods are
// numbered from 1 by place in the list, and PLAYED is 1 in each row, whatever playedGl says.
std::string GoalieRowsSql(const std::vector<SGoalieRow>& rows) {
  std::string sql = "DELETE FROM SEASON WHERE PLRID = 4;";
  int period = 0;
  for (const SGoalieRow& row : rows)
    sql += platform::Format(
        "INSERT INTO SEASON (PLRID, COMPID, PERIODNUM, PLAYED, PLAYED_GL, MINUTES, GA, SV, SHO) "
        "VALUES (4, 1, %d, 1, %d, %d, %d, %d, %d);",
        ++period, row.playedGl, row.seconds, row.ga, row.sv, row.sho);
  return sql;
}

// The average is goals per 90 minutes and the percentage is saves over saves plus goals: 3 goals
// in 2 * 2700 = 5400 seconds give 3.000, and 12 / (12 + 3) gives 0.800. With no seconds and no
// shots both are written as 0.000. Shutouts are stored in sixths, so six rows of 1 add up to one
// whole shutout.
TEST_F(SocXmlSeasonFileTest, GoalkeepingValuesOfTheSeason) {
  const struct {
    const char* name;
    std::vector<SGoalieRow> rows;
    std::vector<std::pair<const char*, const char*>> values;
  } kCases[] = {
      {"90 minutes", {{1, 2700, 1, 6, 0}, {1, 2700, 2, 6, 0}},
       {{"min", "90:00"}, {"gaavg", "3.000"}, {"svpct", "0.800"}, {"ga", "3"}, {"saves", "12"}}},
      {"59 seconds", {{1, 59, 0, 1, 0}}, {{"min", "0:59"}}},
      {"no seconds", {{1, 0, 0, 0, 0}}, {{"gp", "1"}, {"min", "0:00"}, {"gaavg", "0.000"}, {"svpct", "0.000"}}},
      {"six sixths", {{1, 900, 0, 1, 1}, {0, 900, 0, 0, 1}, {0, 900, 0, 0, 1}, {0, 900, 0, 0, 1},
                      {0, 900, 0, 0, 1}, {0, 900, 0, 0, 1}},
       {{"sho", "1"}}},
  };
  for (const auto& c : kCases) {
    Sql(GoalieRowsSql(c.rows));
    ASSERT_EQ(Export("season.xml", 1), 1) << c.name;
    for (const auto& [attribute, value] : c.values)
      EXPECT_EQ(Attribute(Target("season.xml"), "/soseas/player[@did='4']/goalie", attribute), value)
          << c.name << " " << attribute;
  }
}

TEST_F(SocXmlSeasonFileTest, FieldPlayersAndOpponentsWithoutGoalkeepingHaveNoGoalieElement) {
  ASSERT_EQ(Export("season.xml", 1), 1);
  for (const char* path : {"/soseas/player[@did='5']", "/soseas/player[@did='6']", "/soseas/opponent"}) {
    // Proves that the parent element itself is in the file. Without this, a path that matches
    // nothing would let the goalie check on the next line pass for the wrong reason.
    EXPECT_NE(Attribute(Target("season.xml"), path, "gp"), "<none>") << path;
    EXPECT_EQ(Attribute(Target("season.xml"), std::string(path) + "/goalie", "gp"), "<none>") << path;
  }
}

// A refusal gives 0 either way; without quiet one box with the error icon also says why. All
// refused exports share one target name, so the single check at the end shows that none of them
// left a file behind.
TEST_F(SocXmlSeasonFileTest, ATeamWithoutGamesOrOfAnotherSportWritesNothing) {
  AddTeam("DUD");  // team 4, no games
  ASSERT_EQ(Export("none.xml", 1, 4), 0);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
  ASSERT_EQ(Export("none.xml", 0, 4), 0);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_EQ(m_prompt->m_boxes[0].text, "Export Failed!  No competitions for the team in the current season.");
  EXPECT_NE(m_prompt->m_boxes[0].buttons & platform::MB_ICONERROR, 0u);
  EXPECT_EQ(Export("none.xml", 1, 0), 0);
  EXPECT_EQ(Export("none.xml", 1, 0xFFFFFFFF), 0);
  // The sport code is static and outlives the test, so it goes back to SO right after the call. An
  // EXPECT stands between the two changes because a failed ASSERT would return before the code is
  // restored.
  GTavrixNameGenerator::SetSportCode("IH");
  EXPECT_EQ(Export("none.xml", 1), 0);
  GTavrixNameGenerator::SetSportCode("SO");
  EXPECT_FALSE(std::filesystem::exists(Target("none.xml")));
}

TEST_F(SocXmlSeasonFileTest, TheSavedFileIsOfferedWithNoAsTheDefaultAndYesOpensIt) {
  m_prompt->Answer(platform::IDYES);
  ASSERT_EQ(Export("shown.xml", 0), 1);
  ASSERT_FALSE(m_prompt->m_boxes.empty());
  const auto& question = m_prompt->m_boxes.back();
  EXPECT_EQ(question.text, "Successfully exported file!!!\n\nWould you like to view the file?");
  // The low four bits of the flags hold the set of buttons as one number, so they are masked and
  // compared as a whole. The icon and the default button sit in higher bits; MB_DEFBUTTON2 makes
  // the second button, No, the default.
  EXPECT_EQ(question.buttons & 0xF, platform::MB_YESNO);
  EXPECT_NE(question.buttons & platform::MB_DEFBUTTON2, 0u);
  EXPECT_NE(question.buttons & platform::MB_ICONQUESTION, 0u);
  EXPECT_TRUE(std::filesystem::exists(Target("shown.xml")));
}

// Three exports of a team whose division is NULL. Quiet writes an empty ncaadivision and asks
// nothing. Without quiet but with no answer queued, the message comes once and the file is still
// written, so an unattended run does not loop. With answers queued, a cancelled entry brings the
// message and the question a second time.
TEST_F(SocXmlSeasonFileTest, AMissingDivisionIsAskedUntilOneIsEnteredUnlessQuietOrUnattended) {
  Sql("UPDATE TEAMS SET DIVISION = NULL WHERE TMID = 1");
  const std::string message = "Division needs to be configured for this team [Aces].  Ex. I, II, or III";
  ASSERT_EQ(Export("quiet.xml", 1), 1);
  EXPECT_TRUE(m_prompt->m_questions.empty());
  EXPECT_EQ(Attribute(Target("quiet.xml"), "/soseas/venue", "ncaadivision"), "");

  ASSERT_EQ(Export("unattended.xml", 0), 1);
  const std::vector<std::string> once = m_prompt->Texts();
  EXPECT_EQ(std::count(once.begin(), once.end(), message), 1);
  EXPECT_EQ(Attribute(Target("unattended.xml"), "/soseas/venue", "ncaadivision"), "");

  // Drops what the unattended export recorded, so the counts of 2 below belong to the last export
  // alone. The trailing blank of the entry is cut before the value is stored and written.
  m_prompt->Clear();
  m_prompt->CancelText();
  m_prompt->AnswerText("II ");
  ASSERT_EQ(Export("asked.xml", 0), 1);
  const std::vector<std::string> texts = m_prompt->Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), message), 2);
  ASSERT_EQ(m_prompt->m_questions.size(), 2u);
  EXPECT_EQ(m_prompt->m_questions[0].caption, "Division");
  EXPECT_EQ(m_prompt->m_questions[0].prompt, "Assign Division to Aces (ex. I, II, or III)");
  EXPECT_EQ(Attribute(Target("asked.xml"), "/soseas/venue", "ncaadivision"), "II");
  EXPECT_EQ(QueryOne("SELECT DIVISION FROM TEAMS WHERE TMID = 1"), "II");
}

TEST_F(SocXmlSeasonFileTest, PeriodsCloseUpOverScorelessPeriods) {
  // Overtime rows of 0 in every game: the two halves alone.
  Sql("INSERT INTO PERIODS (COMPID, TMID, PERIODNUM, SCORE) VALUES (2, 1, 3, 0), (2, 3, 3, 0)");
  // Game 1 already has a third period of 0-0 in the fixture, and the new rows give game 2 one as
  // well. The period's totals are then 0-0, and it gets no element.
  ASSERT_EQ(Export("halves.xml", 1), 1);
  EXPECT_EQ(Attribute(Target("halves.xml"), "/soseas/periods/period[3]", "number"), "<none>");
  // A scoreless second half and a scoring first overtime: elements 1 and 2,
  // the second with the overtime's totals.
  Sql("UPDATE PERIODS SET SCORE = 0 WHERE PERIODNUM = 2; UPDATE PERIODS SET SCORE = 2 WHERE COMPID = 1 AND "
      "TMID = 1 AND PERIODNUM = 3");
  // The number counts the elements written, not the periods played: the second half is left out,
  // so the overtime becomes number 2. Its ownscore is 2 from game 1 plus 0 from game 2.
  ASSERT_EQ(Export("overtime.xml", 1), 1);
  EXPECT_EQ(Attribute(Target("overtime.xml"), "/soseas/periods/period[2]", "number"), "2");
  EXPECT_EQ(Attribute(Target("overtime.xml"), "/soseas/periods/period[2]", "ownscore"), "2");
  EXPECT_EQ(Attribute(Target("overtime.xml"), "/soseas/periods/period[3]", "number"), "<none>");
}

}  // namespace

namespace {

// What the main frame asks for when a game closes or the teams were
// configured, with Output Season Xml checked: the XML team file, quietly.
TEST_F(SocXmlSeasonFileTest, TheApplicationsSeasonXmlOutputWritesTheFileQuietly) {
  const std::filesystem::path path = GTavrixNameGenerator::GetCommonTavrixAppPath() / "season.xml";
  ASSERT_EQ(GTavrixAppClient::GetApp()->ExportTavrixTeamSeasonToDateFile(path, TTmID(kAces), 1, 1), 1);
  EXPECT_EQ(ReadFile(path).find("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<soseas source=\"Tavrix Soccer\""),
            0u);
  EXPECT_TRUE(m_prompt->m_boxes.empty());
}

}  // namespace

namespace {

TEST_F(SocXmlSeasonFileTest, ATeamOfTheExportWithoutCodeStopsTheFileUnlessQuiet) {
  // Team 3 is the opponent of the second game, not the exporting team, so the check reaches
  // opponents as well. Its code is blanks and not NULL: blanks count as no code.
  Sql("UPDATE TEAMS SET TEAMCODE = '  ' WHERE TMID = 3");
  EXPECT_EQ(Export("checked.xml", 0), 0);
  ASSERT_EQ(m_prompt->m_boxes.size(), 1u);
  EXPECT_NE(m_prompt->m_boxes[0].text.find("needs to have a valid Team Code"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(Target("checked.xml")));
  EXPECT_EQ(Export("checked.xml", 1), 1);
}

TEST_F(SocXmlSeasonFileTest, ATeamCodeEnteredAtThePromptIsKeptAndWritten) {
  // Teams known by their college ids pass the export check without codes.
  platform::AppProfile::SetIniPath(m_root.Path() / "Tavrix Soccer.ini");
  CVxRegistry().SetUseTeamCodeImport(0);
  Sql("UPDATE TEAMS SET COLLEGEID = 20 + TMID; UPDATE TEAMS SET TEAMCODE = NULL WHERE TMID = 1");
  // The entry is stored whole as RPI123, while the code attribute of the file holds 123 without
  // the letters.
  m_prompt->AnswerText("RPI123");
  EXPECT_EQ(Export("coded.xml", 0), 1);
  // The ini path is static state, so it is cleared here, ahead of the ASSERT that could end the
  // test early.
  platform::AppProfile::SetIniPath({});
  EXPECT_EQ(m_prompt->Texts().front(), "Team Code needs to be configured for this team [Aces].");
  ASSERT_EQ(m_prompt->m_questions.size(), 1u);
  EXPECT_EQ(m_prompt->m_questions[0].caption, "Team Codes are assigned by the league office");
  EXPECT_EQ(QueryOne("SELECT TEAMCODE FROM TEAMS WHERE TMID = 1"), "RPI123");
  EXPECT_EQ(Attribute(Target("coded.xml"), "/soseas/team", "code"), "123");
}

}  // namespace
