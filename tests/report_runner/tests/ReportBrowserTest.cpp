// The pages the report runner writes, as a browser and an HTML parser read
// them: each declares UTF-8 and shows a team named <b>&"x"> and a player
// named Jörg O'Neil (and the soccer game reports a note "<i>x</i> & y") as
// text. The runner runs as its own process on a season made here.
#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "engine/database/competitions/CompRec.h"
#include "engine/database/competitions/CompetitionStatus.h"
#include "engine/database/compstats/SeasonStatements.h"
#include "engine/database/conferences/Conference.h"
#include "engine/database/teams/testing/TeamsFixture.h"
#include "engine/foundation/settings/VxRegistry.h"
#include "engine/foundation/types/EntryMode.h"
#include "engine/playbyplay/Competition.h"
#include "engine/playbyplay/PbpDoc.h"
#include "engine/reports/index/ReportIndex.h"
#include "platform/settings/AppProfile.h"
#include "platform/text/Text.h"
#include "soccer/reports/printouts/SocConfDefinitions.h"
#include "soccer/reports/printouts/SocConfStats.h"
#include "soccer/sport/VXSocApp.h"
#include "soccer/sport/game/SocEvent.h"
#include "soccer/sport/game/SocPeriod.h"
#include "soccer/sport/play/SocPlayCodes.h"
#include "soccer/sport/play/testing/NewSocPlay.h"
#include "tests/fixtures/socconference/ConferenceFixture.h"
#include "tests/fixtures/socreports/SocReportSeason.h"
#include "tests/support/HeadlessBrowser.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kTeamName = "<b>&\"x\"";
// The same name as a browser serialises a text node: the angle brackets and the ampersand become
// entities, while double quotes stay as they are. Finding this form in the dumped DOM shows that
// the name became text and not a bold element.
constexpr const char* kTeamInDom = "&lt;b&gt;&amp;\"x\"";
// The o-umlaut is spelled as its two UTF-8 bytes, so the comparison does not depend on the
// encoding of this source. The second escape ends before the "r", which is no hex digit.
constexpr const char* kPlayerText = "O'Neil, J\xc3\xb6rg";
constexpr const char* kUtf8 = "<meta charset=\"utf-8\">";
// Holds a complete element and a bare ampersand, so a page that writes it unescaped would lose the
// tags from its text content.
constexpr const char* kNote = "<i>x</i> & y";
constexpr const char* kNoteInDom = "&lt;i&gt;x&lt;/i&gt; &amp; y";

using testing_support::CHeadlessBrowser;
using testing_support::RunProgram;
using testing_support::SProgramRun;

// What libxml2's HTML parser reports of a page, one message each, less what
// the pages' own markup leaves to the browser: the font and centre elements
// it never closes and the "image" element of the logo. The page's text
// content goes to `text`.
std::vector<std::string> ParserComplaints(const std::string& page, std::string& text) {
  std::vector<std::string> complaints;
  // The handler is library state that outlives this call and holds the address of a local vector,
  // so it is taken off again right after the parse.
  xmlSetStructuredErrorFunc(&complaints, [](void* sink, xmlErrorPtr error) {
    // regex_match needs the whole message to fit one of the two alternatives; a mismatch that
    // names another element than font or center is still recorded.
    static const std::regex leftToTheBrowser(
        "Opening and ending tag mismatch: [a-z0-9]+ and (font|center)|Tag image invalid", std::regex::icase);
    // libxml2 ends its messages with a newline, which would defeat the whole-message match, so it
    // is trimmed first.
    const std::string message = platform::Trim(error->message ? error->message : "");
    if (!std::regex_match(message, leftToTheBrowser)) static_cast<std::vector<std::string>*>(sink)->push_back(message);
  });
  // No encoding is passed, so the parser depends on the page's own charset declaration to read the
  // names. NONET keeps it from fetching anything over the network.
  htmlDocPtr document =
      htmlReadMemory(page.data(), static_cast<int>(page.size()), "page.html", nullptr, HTML_PARSE_NONET);
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  // Comes back as a complaint, so a page that gives no tree cannot pass as one without errors;
  // `text` is left untouched.
  if (!document) return {"no document"};
  xmlChar* content = xmlNodeGetContent(xmlDocGetRootElement(document));
  // The content has its entities decoded, which is why callers compare it with the plain names. It
  // is copied into `text` before the library's buffer is freed.
  text = content ? reinterpret_cast<const char*>(content) : "";
  xmlFree(content);
  xmlFreeDoc(document);
  return complaints;
}

// Before the season is made: the program's name names the common data folder
// the runner looks in.
struct SProgramName {
  SProgramName() { GTavrixNameGenerator::SetAppName(CVXSocApp::kTitle); }
};

// Bases are constructed in the order they are listed, so SProgramName has to stay ahead of
// TeamsTest for the name to be set before that fixture is built.
class ReportBrowserTest : private SProgramName, public teams_testing::TeamsTest {
 protected:
  // The tests spell this number out in arguments and page names such as "roster_7.html" and
  // "index7.html", so a change here has to be made there too.
  static constexpr uint32_t kTeam = 7;

  ReportBrowserTest() : m_reports(m_root.Path() / "reports") {
    // Adds the teams in order and checks that the record numbers run from 1 to 7, since the SQL
    // below and the command lines address teams by number.
    for (uint32_t team = 1; team <= kTeam; ++team) EXPECT_EQ(AddTeam("T" + std::to_string(team)).m_ulTmID, team);
    // The markup name holds double quotes but no single quote, so it can stand inside the SQL
    // literal unchanged. Team 6 gets the short name that the combined page is later searched for.
    RunSql(SeasonFile(kSeason),
           platform::Format("UPDATE TEAMS SET TEAMSHORT = '%s' WHERE TMID = %u;", kTeamName, kTeam) +
               platform::Format("UPDATE TEAMS SET TEAMSHORT = 'T6' WHERE TMID = %u;", kTeam - 1));
    AddPlayer(kTeam, "10", "Ames", "Bo");
    AddPlayer(kTeam, " 7", "O'Neil", "J\xc3\xb6rg");
    CTavrixDBCompRec game;
    // Team 7 plays at home, so the heading of the combined page puts the markup name before "vs.
    // T6".
    game.SetHomeTMID(kTeam);
    game.SetVisitorTMID(kTeam - 1);
    game.SetDate(platform::COleDateTime(2024, 9, 14, 0, 0, 0));
    EXPECT_EQ(game.AddRecord(), 1);
    // Read after AddRecord, when the new record has its number.
    m_game = game.GetAutoNumber();
    // The test lets go of the season here because the runner opens it from another process.
    GTavrixSeasonDBClient::CloseSeason();

    // The working set the runner reads, in the program's profile.
    fs::create_directories(m_reports);
    // The runner shares no memory with the test, so season, target folder and titles reach it
    // through this profile file, named after the program's title.
    platform::AppProfile::SetIniPath(GTavrixNameGenerator::GetCommonTavrixAppPath() /
                                     (std::string(CVXSocApp::kTitle) + ".ini"));
    CVxRegistry registry;
    registry.PoSetSelSeason(kSeason, "");
    registry.PoSetTargetFolder(m_reports.string(), "");
    registry.PoSetTitles({"Fall Classic", " ", " "}, "");
  }
  // The profile path is static state of the test process; clearing it keeps this test's folder
  // from carrying over into the next one.
  ~ReportBrowserTest() override { platform::AppProfile::SetIniPath({}); }

  // Puts the runner's path in front of the caller's arguments and waits for its exit code and
  // output. The tests look in that output both for the printed paths and for the failure messages.
  SProgramRun RunRunner(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), REPORT_RUNNER_PATH);
    return RunProgram(arguments, m_root.Path() / "runner.txt");
  }

  // Declares UTF-8, parses with nothing but the pages' own open elements
  // left over, and holds each text as text.
  // `known` lists the complaints the page is known to give beyond those.
  static void CheckParsed(const fs::path& page, const std::vector<std::string>& texts,
                          const std::vector<std::string>& known = {}) {
    const std::string html = testing_support::ReadFile(page);
    EXPECT_NE(html.find(kUtf8), std::string::npos) << page;
    std::string text;
    // Compares the whole list, so the order and number of complaints count: an expected complaint
    // that no longer appears fails as well as a new one. The call also fills `text` for the loop
    // below.
    EXPECT_EQ(ParserComplaints(html, text), known) << page;
    for (const std::string& expected : texts)
      EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }

  // The page as chromium builds it, and a picture of it for the reviewer.
  void CheckInBrowser(const fs::path& page, const std::vector<std::string>& texts) {
    const CHeadlessBrowser browser(m_root.Path());
    if (!browser.IsPresent()) {
      // Where the environment demands a browser its absence is a failure; elsewhere it is a skip.
      if (CHeadlessBrowser::IsRequired()) FAIL() << "no chromium, but VX_REQUIRE_CHROMIUM is set";
      GTEST_SKIP() << "no chromium on this machine: the pages are not checked in a browser";
    }
    const SProgramRun dom = browser.DumpDom(page);
    ASSERT_EQ(dom.exitCode, 0) << dom.output;
    for (const std::string& text : texts)
      EXPECT_NE(dom.output.find(text), std::string::npos) << text << "\n" << dom.output;
    // Test name and page stem together keep the pictures of one test apart, for example
    // "ReportBrowserTest.RosterAndTeamIndexShowTheNamesAsText.roster_7".
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    EXPECT_TRUE(browser.SaveScreenshot(page, "ReportBrowserTest." + name + "." + page.stem().string()));
  }

  fs::path m_reports;
  // Record number of the game between teams 7 and 6; it serves as the "--game" argument and as
  // part of page names.
  uint32_t m_game = 0;
};

TEST_F(ReportBrowserTest, RosterAndTeamIndexShowTheNamesAsText) {
  const SProgramRun run = RunRunner({"1", "--team", "7", "--index"});
  // Stops here with the runner's own output, since without a clean exit the page checks would say
  // less about the cause.
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const fs::path roster = m_reports / "roster_7.html";
  const fs::path index = m_reports / "index7.html";
  ASSERT_TRUE(fs::exists(roster)) << run.output;
  ASSERT_TRUE(fs::exists(index)) << run.output;
  EXPECT_TRUE(fs::exists(m_reports / "style.css"));
  // The roster report keeps no path, so the index links it with an empty address.
  EXPECT_NE(testing_support::ReadFile(index).find("<a class=\"link\" href=\"\">Roster</a>"), std::string::npos);
  // The runner prints the path of the index it wrote, so the test holds it to the same folder the
  // profile named.
  EXPECT_NE(run.output.find("index: " + index.string()), std::string::npos) << run.output;

  // The parser gives back decoded text, so the names are expected exactly as they were stored.
  CheckParsed(roster, {kTeamName, kPlayerText});
  CheckParsed(index, {kTeamName});
  CheckInBrowser(roster, {kTeamInDom, kPlayerText});
  CheckInBrowser(index, {kTeamInDom});
}

TEST_F(ReportBrowserTest, CombinedPageOfTheOpenGameShowsTheTeamAsText) {
  // The game number goes to the runner as an option and comes back in the page name: game 1 would
  // give "combined_1.html".
  const SProgramRun run = RunRunner({"1", "--team", "7", "--game", std::to_string(m_game), "--combined"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const fs::path combined = m_reports / platform::Format("combined_%u.html", m_game);
  ASSERT_TRUE(fs::exists(combined)) << run.output;
  CheckParsed(combined, {std::string(kTeamName) + " vs. T6"});
  CheckInBrowser(combined, {std::string(kTeamInDom) + " vs. T6"});
}

// A catalogue of one in-game report, linked from each game's row.
class CGamesCatalogue : public CTavrixPOReportFactory {
 public:
  static constexpr int kBoxScore = 100;
  int IsInGameReport(uint32_t id) override { return id == kBoxScore; }
  // Group 1 answers with the range from 100 to 101 and other groups with -1, which leaves the box
  // score as the one report this catalogue offers.
  int GetReportFilterMin(int group) override { return group == 1 ? kBoxScore : -1; }
  int GetReportFilterMax(int group) override { return group == 1 ? kBoxScore + 1 : -1; }
  std::string GetReportFilterName(int group) override { return group == 1 ? "Games" : ""; }
  int GetFirstBoxReport() override { return kBoxScore; }
  int GetBoxReportCount() override { return 1; }
  // Its own two heading rows beside the fixed headings, which span both.
  std::string GetBoxHeader(std::string abbreviation) override {
    // Closes the first heading row and opens a second one but leaves that open, because the games
    // table closes it. This is why the page below parses without the stray end tag that the soccer
    // catalogue's headings cause.
    return "<th>" + abbreviation + "</th></tr>\n<tr><th>Box</th>";
  }
  // Builds the link from the game's record number alone and ignores the other arguments, so the
  // cell needs no box score file to exist.
  std::string GetBoxCells(CTavrixDBCompRec* game, BOXINFO*, uint32_t) override {
    return platform::Format("<td><a class=\"box\" href=\"box_%u.html\">Box</a></td>", game->GetAutoNumber());
  }
};

// The games table of the team's index, written here: the opponent's name is text too.
TEST_F(ReportBrowserTest, GamesTableShowsTheOpponentAsText) {
  // The doubled quote is SQL's escape for one apostrophe, so the stored name is O'Neil & Sons.
  RunSql(SeasonFile(kSeason), platform::Format("UPDATE TEAMS SET TEAMSHORT = 'O''Neil & Sons' WHERE TMID = %u;", kTeam - 1));
  // The index is made in the test's own process here, not by the runner, so the season the
  // constructor closed has to be opened again.
  OpenSeason(kSeason);
  CTavrixPOReportIndex index(-1);
  index.SetPOFactory(new CGamesCatalogue);
  // The entry carries the path, report id, game, team, player 0 and title; game and team are the
  // ones made by the fixture.
  index.AddReport({(m_reports / "box.html").string(), CGamesCatalogue::kBoxScore, static_cast<int>(m_game),
                   static_cast<int>(kTeam), 0, "Box Score"});
  index.BuildBoxInfo();
  ASSERT_EQ(index.ExportStylesheet(), 1);
  ASSERT_EQ(index.ExportTeamIndex(kTeam, 0), 1);

  const fs::path page = m_reports / "index7.html";
  CheckParsed(page, {kTeamName, "O'Neil & Sons"});
  // Serialising escapes the ampersand but leaves the apostrophe alone.
  CheckInBrowser(page, {kTeamInDom, "O'Neil &amp; Sons"});
}

TEST_F(ReportBrowserTest, AReportThatFailsEndsTheRunWithAMessage) {
  // Report 1 is valid and 999 is not, so a single unknown id is enough for exit code 1.
  const SProgramRun unknown = RunRunner({"1,999", "--team", "7"});
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_NE(unknown.output.find("report_runner: the catalogue has no report 999"), std::string::npos)
      << unknown.output;

  // Puts a plain file where the target folder was, so no page can be created below that path and
  // the report gives 0. The fixture's folder is gone for the rest of this test.
  fs::remove_all(m_reports);
  testing_support::WriteFile(m_reports, "a file where the folder should be");
  const SProgramRun failed = RunRunner({"1", "--team", "7"});
  EXPECT_EQ(failed.exitCode, 1);
  EXPECT_NE(failed.output.find("report_runner: report 1 gave 0"), std::string::npos) << failed.output;

  // A season that is no database raises in the engine: the run says why.
  testing_support::WriteFile(SeasonFile(kSeason), std::string(4096, 'x'));
  // Overwriting the season destroys it, so this run comes after those that read it. The reason has
  // to come from the exception and not from the "gave 0" message.
  const SProgramRun raised = RunRunner({"1", "--team", "7"});
  EXPECT_EQ(raised.exitCode, 1);
  EXPECT_NE(raised.output.find("report_runner: Dao Exception"), std::string::npos) << raised.output;
  EXPECT_NE(raised.output.find("Unrecognized database format"), std::string::npos);

  // Without an id list main returns 2 before the engine is started, so the ruined season and
  // folder play no part.
  const SProgramRun usage = RunRunner({"--team", "7"});
  EXPECT_EQ(usage.exitCode, 2);
  EXPECT_NE(usage.output.find("usage: report_runner"), std::string::npos) << usage.output;
}

// The soccer game reports of a played game (the shared fixture game, whose
// visitor is <b>&"x"> with Jörg O'Neil, its notes holding markup).
class SoccerGameBrowserTest : public ReportBrowserTest {
 protected:
  SoccerGameBrowserTest() {
    // The base constructor has already run and closed the season, so it is opened again for the
    // shared teams and the game, then closed for the runner.
    OpenSeason(kSeason);
    m_teams = socreports_testing::AddFixtureTeams();
    m_fixtureGame = socreports_testing::AddFixtureGame(m_teams);
    // The note has no single quote and so fits the SQL literal; the sentence before it is ordinary
    // text around the markup.
    RunSql(SeasonFile(kSeason), platform::Format("UPDATE COMPETITIONS SET NOTES = 'Wet field. %s' WHERE COMPID = %u;",
                                                 kNote, m_fixtureGame));
    GTavrixSeasonDBClient::CloseSeason();
  }

  // The game's play-by-play file: one half with a goal of O'Neil that has
  // the note; the game becomes a complete play-by-play game.
  void WritePlayByPlayFile() {
    GTavrixNameGenerator::SetSportAbbrev("VXSOC");
    const fs::path file =
        GTavrixNameGenerator::GetPbpFilePath(m_fixtureGame, GTavrixNameGenerator::GetSeasonPath(kSeason));
    {
      // Built detached, then written once.
      CTavrixPbpDoc document(0);
      CTavrixCompetition* root = document.GetCompetition();
      // Gives the document the number of the database game whose file path was asked for above.
      root->SetCOMPID(m_fixtureGame);
      auto* half = new CVXSocPeriod(1);
      root->AddPeriod(half, nullptr);
      auto* plays = new CVXSocEvent(kEventStartOfPlay, 1, TTmID(m_teams.m_visitor));
      half->AddEvent(plays, nullptr);
      // The goal belongs to the visitor's number 4, the player whose name the play-by-play page is
      // searched for.
      CVXSocSegment* goal = NewSocPlay(SOC_PLAY_GOAL, SOC_SUB_GOAL_KICKED, {m_teams.Visitor("4")}, 600);
      goal->SetText(kNote);
      plays->AddObject(goal, nullptr);
      document.OnSaveDocument(file);
    }
    // A second document proves that the file can be read back. Its three items match what was
    // added above: the half, the event and the goal.
    CTavrixPbpDoc written(0);
    written.OnOpenDocument(file);
    ASSERT_EQ(written.GetCompetition()->NumberOfItems(), 3);
    // Runs last, so the game is not marked as a complete play-by-play game if the file did not
    // read back.
    RunSql(SeasonFile(kSeason), platform::Format("UPDATE COMPETITIONS SET STATUS = %d, ENTRYMODE = %d WHERE COMPID = %u;",
                                                 CS_COMPLETE, EM_PLAY_BY_PLAY, m_fixtureGame));
  }

  // Record numbers of both teams, and of their players by shirt number; the tests turn them into
  // arguments and page names.
  socreports_testing::FixtureTeams m_teams;
  uint32_t m_fixtureGame = 0;
};

TEST_F(SoccerGameBrowserTest, BoxScoresAndTheirIndexShowTheNamesAsText) {
  // The index is made for the home side, so the markup name appears in it as the opponent.
  const std::string home = std::to_string(m_teams.m_home);
  const std::string game = std::to_string(m_fixtureGame);
  const SProgramRun run = RunRunner({"100,101,102", "--team", home, "--game", game, "--index"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const fs::path index = m_reports / ("index" + home + ".html");
  ASSERT_TRUE(fs::exists(index)) << run.output;
  const std::string indexPage = testing_support::ReadFile(index);
  EXPECT_NE(indexPage.find("Game Results"), std::string::npos) << indexPage;
  // The three ids give three links in one cell, in the order box, short, official, and each
  // address repeats the game's number.
  EXPECT_NE(indexPage.find(platform::Format("<td><a class=\"box\" href=\"box_%u.html\">Box</a> <a class=\"box\" "
                                            "href=\"shbox_%u.html\">Short</a> <a class=\"box\" "
                                            "href=\"boxoff_%u.html\">Official Box</a></td>",
                                            m_fixtureGame, m_fixtureGame, m_fixtureGame)),
            std::string::npos)
      << indexPage;
  // The catalogue's heading cells close their second row, which the games
  // table closes again.
  CheckParsed(index, {kTeamName}, {"Unexpected end tag : tr"});
  // The stray end tag is a complaint of libxml2 alone; the browser check needs no exception for
  // it.
  CheckInBrowser(index, {kTeamInDom});

  // The keys belong to reports 100, 101 and 102. Surname and first name are looked for separately,
  // so the check does not depend on the order in which a page writes them.
  for (const char* key : {"box", "shbox", "boxoff"}) {
    const fs::path page = m_reports / (std::string(key) + "_" + game + ".html");
    ASSERT_TRUE(fs::exists(page)) << run.output;
    CheckParsed(page, {kTeamName, "O'Neil", "J\xc3\xb6rg", kNote});
    CheckInBrowser(page, {kTeamInDom, "O'Neil", "J\xc3\xb6rg", kNoteInDom});
  }
}

TEST_F(SoccerGameBrowserTest, PlayByPlayPageShowsTheNamesAndTheNoteAsText) {
  ASSERT_NO_FATAL_FAILURE(WritePlayByPlayFile());
  // The play-by-play file already exists at this point, so what makes this run fail is the lack of
  // "--game".
  const SProgramRun withoutGame = RunRunner({"200"});
  EXPECT_EQ(withoutGame.exitCode, 1) << "the report reads the open game";
  EXPECT_NE(withoutGame.output.find("Unable To Create All Necessary Files"), std::string::npos) << withoutGame.output;

  const SProgramRun run = RunRunner({"200", "--game", std::to_string(m_fixtureGame)});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const fs::path page = m_reports / "pbp_1.html";
  EXPECT_NE(run.output.find("report 200: " + page.string()), std::string::npos) << run.output;
  // The sentence ends with a full stop and a blank, and the note is appended to it, so the match
  // proves that the note follows its own play directly.
  const std::string goal = std::string("GOAL kicked in by J\xc3\xb6rg O'Neil (VAL). ");
  CheckParsed(page, {std::string(kTeamName) + " vs Harbor", goal + kNote});
  CheckInBrowser(page, {std::string(kTeamInDom) + " vs Harbor", goal + kNoteInDom});
}

// The shot-chart folder's page and image names of a run, with the paths it printed.
TEST_F(SoccerGameBrowserTest, ShotChartsOfTheHomeSideAreWrittenIntoTheShotChartFolder) {
  ASSERT_NO_FATAL_FAILURE(WritePlayByPlayFile());
  const std::string home = std::to_string(m_teams.m_home);
  const std::string game = std::to_string(m_fixtureGame);
  // The player is the home side's number 9; the single-player chart takes this number into its
  // page name, the other pages do not.
  const std::string player = std::to_string(m_teams.Home("9"));
  const SProgramRun run =
      RunRunner({"600,601,603,605", "--game", game, "--team", home, "--player", player, "--periods", "0"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The test asks its own process for the folder, and the runner has to arrive at the same one
  // from its settings.
  const fs::path folder = GTavrixNameGenerator::GetShotChartPath();
  // Page and image do not share a stem in two rows: report 600 puts the game into the page name
  // only, and report 605 names its page by the team but its image by the player.
  const struct {
    int id;
    std::string page;
    std::string image;
  } pages[] = {
      {600, "sc_tmb0_" + game + ".html", "sc_tmb0.jpeg"},
      {601, "sc_tm0_" + home + ".html", "sc_tm0_" + home + ".jpeg"},
      {603, "sc_ind0_" + player + ".html", "sc_ind0_" + player + ".jpeg"},
      {605, "sc_indall0_" + home + ".html", "sc_indall0_" + player + ".jpeg"},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.page);
    EXPECT_NE(run.output.find(platform::Format("report %d: ", page.id) + (folder / page.page).string()),
              std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::exists(folder / page.image));
  }
  EXPECT_TRUE(fs::exists(folder / "scLegend.jpeg"));

  // Three panels to the grid's first row, each image a file beside the page.
  const fs::path all = folder / pages[3].page;
  const std::string html = testing_support::ReadFile(all);
  // Cuts the page at the first change of grid row. If that text were not found, substr would keep
  // the whole page and the count below would take in later rows too.
  const std::string firstRow = html.substr(0, html.find("</table>\n</tr><tr>"));
  int panels = 0;
  // Counts panels by their table attributes, resuming one character past the last hit.
  for (size_t at = firstRow.find("CELLPADDING = 1 CELLSPACING = 1"); at != std::string::npos;
       at = firstRow.find("CELLPADDING = 1 CELLSPACING = 1", at + 1))
    ++panels;
  EXPECT_EQ(panels, 3) << html;
  const CHeadlessBrowser browser(m_root.Path());
  if (!browser.IsPresent()) {
    if (CHeadlessBrowser::IsRequired()) FAIL() << "no chromium, but VX_REQUIRE_CHROMIUM is set";
    // This skip is in the test body, so it ends the test here and the lines below run only where
    // chromium is present.
    GTEST_SKIP() << "no chromium on this machine: the pages are not checked in a browser";
  }
  const std::string dom = browser.DumpDom(all).output;
  // Works on the browser's DOM and not on the file, and captures the image name so that its
  // existence in the folder can be checked. The prefix leaves the legend out of the count.
  const std::regex image("<img src=\"(sc_indall[^\"]+)\"", std::regex::icase);
  int images = 0;
  for (std::sregex_iterator it(dom.begin(), dom.end(), image), end; it != end; ++it, ++images)
    EXPECT_TRUE(fs::exists(folder / (*it)[1].str())) << (*it)[1];
  // Four is one more than the three panels of the first row, so the grid must go on past it.
  EXPECT_GE(images, 4) << dom;
  const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  EXPECT_TRUE(browser.SaveScreenshot(all, "ReportBrowserTest." + name + "." + all.stem().string()));

  // "2" passes as a period and "x" does not, so the options are refused with exit code 2 before a
  // report is made.
  const SProgramRun usage = RunRunner({"605", "--periods", "2,x"});
  EXPECT_EQ(usage.exitCode, 2);
  EXPECT_NE(usage.output.find("usage: report_runner"), std::string::npos) << usage.output;
}

// The visitor's side, whose team and player carry the names with markup.
TEST_F(SoccerGameBrowserTest, ShotChartPagesShowTheNamesAsText) {
  ASSERT_NO_FATAL_FAILURE(WritePlayByPlayFile());
  const std::string visitor = std::to_string(m_teams.m_visitor);
  // Without "--player" the run takes its charts from the visitor's side; 600 names its page by the
  // game and 606 by the team.
  const SProgramRun run = RunRunner({"600,606", "--game", std::to_string(m_fixtureGame), "--team", visitor});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const fs::path folder = GTavrixNameGenerator::GetShotChartPath();
  const fs::path both = folder / ("sc_tmb0_" + std::to_string(m_fixtureGame) + ".html");
  const fs::path all = folder / ("sc_indall0_" + visitor + ".html");
  CheckParsed(both, {"SCORE BY PERIODS", kTeamName});
  // The panels' image tags carry a bare "&nbsp;", one complaint each.
  CheckParsed(all, {"O'Neil", "J\xc3\xb6rg"}, {"error parsing attribute name", "error parsing attribute name"});
  CheckInBrowser(both, {"SCORE BY PERIODS", kTeamInDom});
  CheckInBrowser(all, {"O'Neil", "J\xc3\xb6rg"});
}

// The season, game-by-game and highs reports of the fixture's home team over
// three games selected latest first: the fixture game, a conference game won
// in overtime at the visitor's arena "<i>x</i> & y" and a scoreless game at a
// neutral site in which Rivera kept goal.
class SoccerSeasonBrowserTest : public SoccerGameBrowserTest {
 protected:
  static constexpr const char* kArena = "<i>x</i> & y";
  // The arena as the browser serialises it; the parser check uses the plain form above.
  static constexpr const char* kArenaInDom = "&lt;i&gt;x&lt;/i&gt; &amp; y";

  SoccerSeasonBrowserTest() {
    OpenSeason(kSeason);
    using socreports_testing::AddSeasonStats;
    // The score of 2 to 1 has to agree with the player rows below: two G for number 9, one G for
    // the visitor's number 4, and one GA and a WIN for number 1.
    m_overtime = socreports_testing::AddSeasonGame({.home = m_teams.m_home, .visitor = m_teams.m_visitor, .day = 21,
                                                    .hour = 12, .minute = 30, .homeGoals = 2, .visitorGoals = 1,
                                                    .overtimes = 1, .location = 2, .attendance = 800, .compType = 3,
                                                    .arena = kArena, .homeRecord = "5-1-0", .visitorRecord = "3-3-1"});
    // Goals and overtimes are not named here and keep the struct's defaults.
    m_neutral = socreports_testing::AddSeasonGame({.home = m_teams.m_home, .visitor = m_teams.m_visitor, .day = 28,
                                                   .hour = 10, .location = 1, .attendance = 500,
                                                   .homeRecord = "5-1-1", .visitorRecord = "3-3-2"});
    AddSeasonStats(m_overtime, Player("9"), 1, {{"PLAYED", 1}, {"STARTED", 1}, {"G", 2}, {"SOG", 3}, {"SNOG", 1}});
    AddSeasonStats(m_overtime, Player("1"), 1,
                   {{"PLAYED", 1}, {"STARTED", 1}, {"PLAYED_GL", 1}, {"STARTED_GL", 1}, {"MINUTES", 6000},
                    {"GA", 1}, {"SV", 4}, {"WIN", 1}});
    AddSeasonStats(m_overtime, m_teams.Visitor("4"), 1, {{"PLAYED", 1}, {"STARTED", 1}, {"G", 1}, {"F", 2}});
    // Number 9 has the goalkeeper columns in this game, so she appears among field players and
    // goalkeepers alike. Her three SV match the visitor's three SOG in the next row.
    AddSeasonStats(m_neutral, Player("9"), 1,
                   {{"PLAYED", 1}, {"STARTED", 1}, {"PLAYED_GL", 1}, {"STARTED_GL", 1}, {"MINUTES", 5400},
                    {"SV", 3}, {"TIE", 1}, {"SHO", 6}});
    AddSeasonStats(m_neutral, m_teams.Visitor("7"), 1, {{"PLAYED", 1}, {"STARTED", 1}, {"SOG", 3}, {"F", 1}});
    GTavrixSeasonDBClient::CloseSeason();
    // Written to the profile in the order of days 28 and 21 and then the fixture game, so a report
    // that lists games by date has to sort them itself.
    CVxRegistry().PoSetSelCompIdArray({m_neutral, m_overtime, m_fixtureGame}, "");
  }

  uint32_t Player(const std::string& number) const { return m_teams.Home(number); }
  // Reads the expected page from the test data folder that the build passes in.
  static std::string Golden(const std::string& name) {
    return testing_support::ReadFile(fs::path(REPORT_RUNNER_TEST_DATA) / name);
  }

  uint32_t m_overtime = 0;
  uint32_t m_neutral = 0;
};

TEST_F(SoccerSeasonBrowserTest, SeasonReportsAreTheGoldenPagesAndShowTheNamesAsText) {
  const std::string home = std::to_string(m_teams.m_home);
  const std::string player = std::to_string(m_teams.Home("9"));
  // The twelve ids correspond to the twelve rows of the table below. Both a team and a player are
  // given because three of the pages are made for the player.
  const SProgramRun run = RunRunner({"300,301,302,303,304,400,401,402,403,500,501,502", "--team", home, "--player",
                                     player, "--season-played", "--index"});
  ASSERT_EQ(run.exitCode, 0) << run.output;

  // `player` decides whether the file name ends in the player's or the team's number. The parsed
  // text keeps its blanks, so the heading of the individual highs is spelled with the page's own
  // spacing.
  const struct {
    const char* key;
    bool player;
    std::vector<std::string> texts;
    std::vector<std::string> inDom;
  } pages[] = {
      {"sIndi", false, {"Rivera, Ana", "Keeper, Hal"}, {"Rivera, Ana"}},
      {"sIndiMin", false, {"Rivera, Ana"}, {"Rivera, Ana"}},
      {"sSched", false, {kTeamName}, {kTeamInDom}},
      {"sSchedDet", false, {kTeamName, kArena}, {kTeamInDom, kArenaInDom}},
      {"sTeam", false, {"Harbor", "TEAM STATISTICS"}, {"Harbor", "TEAM STATISTICS"}},
      {"gplr", false, {kTeamName, "# 9 Rivera, Ana"}, {kTeamInDom}},
      {"gplrgoal", false, {"# 9 Rivera, Ana", "# 1 Keeper, Hal"}, {"Rivera, Ana"}},
      {"highteam", false, {kTeamName, "OPPONENTS"}, {kTeamInDom}},
      {"highplayer", false, {"Ana Rivera", kTeamName}, {kTeamInDom}},
      {"gind", true, {"# 9 Rivera, Ana", kTeamName}, {kTeamInDom}},
      {"gindgoal", true, {"# 9 Rivera, Ana"}, {"Rivera, Ana"}},
      {"highindividual", true, {"#  9 Rivera , Ana", kTeamName}, {kTeamInDom}},
  };
  for (const auto& page : pages) {
    const std::string name = std::string(page.key) + "_" + (page.player ? player : home) + ".html";
    SCOPED_TRACE(name);
    const fs::path path = m_reports / name;
    ASSERT_TRUE(fs::exists(path)) << run.output;
    // Compares the full text, so a change to the fixture's numbers or to the markup of a report
    // needs its golden page renewed too.
    EXPECT_EQ(testing_support::ReadFile(path), Golden(std::string(page.key) + ".golden.html"));
    CheckParsed(path, page.texts);
    CheckInBrowser(path, page.inDom);
  }

  const fs::path index = m_reports / ("index" + home + ".html");
  ASSERT_TRUE(fs::exists(index)) << run.output;
  const std::string indexPage = testing_support::ReadFile(index);
  for (const char* section : {"Season", "Game By Game", "Game Highs"})
    EXPECT_NE(indexPage.find(section), std::string::npos) << section;
  // Four of the links carry the team's number; the individual game-by-game link carries the
  // player's.
  for (const std::string& link : {"href=\"sSched_" + home + ".html\">Results</a>",
                                  "href=\"sIndi_" + home + ".html\">Individual</a>",
                                  "href=\"gplrgoal_" + home + ".html\">Player Goalie</a>",
                                  "href=\"highplayer_" + home + ".html\">Player High</a>",
                                  "href=\"gind_" + player + ".html\">Individual</a>"})
    EXPECT_NE(indexPage.find(link), std::string::npos) << link << "\n" << indexPage;
}

TEST_F(SoccerSeasonBrowserTest, SeasonPlayedCoversTheSelectedGamesOnly) {
  // Replaces the three games selected by the constructor with one, so rows of the other two in the
  // result would show that the selection was ignored.
  CVxRegistry().PoSetSelCompIdArray({m_overtime}, "");
  const SProgramRun run = RunRunner({"302", "--team", std::to_string(m_teams.m_home), "--season-played"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // Reads the table the runner rebuilt in its own process; DISTINCT reduces the rows of the game's
  // players to one number.
  EXPECT_EQ(Query("SELECT DISTINCT COMPID FROM SEASONPLAYED WHERE COMPPLAYED > 0;"),
            std::vector<std::string>{std::to_string(m_overtime)});

  // Report 401 is made for one player. With no "--player" the number stays 0, and no page of that
  // name may be left behind.
  const SProgramRun cancelled = RunRunner({"401", "--team", std::to_string(m_teams.m_home)});
  EXPECT_EQ(cancelled.exitCode, 1) << "without a chooser the choice is cancelled";
  EXPECT_NE(cancelled.output.find("report 401 gave 0"), std::string::npos) << cancelled.output;
  EXPECT_FALSE(fs::exists(m_reports / "gind_0.html"));

  // The option is the last argument, so the parser finds no number after it and main returns 2.
  const SProgramRun noPlayer = RunRunner({"401", "--player"});
  EXPECT_EQ(noPlayer.exitCode, 2);
  EXPECT_NE(noPlayer.output.find("--player needs a positive number"), std::string::npos) << noPlayer.output;
}

// The season's two teams form the conference "East"; every conference
// report lists three places of each statistic.
class SoccerConferenceBrowserTest : public SoccerSeasonBrowserTest {
 protected:
  SoccerConferenceBrowserTest() {
    CTavrixConference conference;
    conference.Set(0, kSeason);
    conference.SetConfName("East");
    conference.AddTeam(m_teams.m_home);
    conference.AddTeam(m_teams.m_visitor);
    conference.ConferenceSet();
    // Read after ConferenceSet has stored the conference; the number goes to the runner as
    // "--conference".
    m_conference = conference.GetConfID();
    // The limit of three is set on each part of each definition and then saved, because the runner
    // is another process and sees saved settings, not these objects.
    for (CTavrixPOConfMainReport& definition : UVXSocConfDefinitions::Build()) {
      for (int i = 0; i < definition.GetNumSubReports(); ++i) definition.SetNumRecordsToShow(i, 3);
      definition.SaveSettings("");
    }
    // The team totals of the selected games, as the print-outs dialog combines them.
    OpenSeason(kSeason);
    // The games-played table is brought up to date first, and the conference totals are combined
    // after it, while the season is open.
    EXPECT_EQ(GTavrixSeasonStatements::UpdateSeasonPlayedTable(), 1);
    UVXSocConfStats::CombineConferenceStats();
    GTavrixSeasonDBClient::CloseSeason();
  }

  uint32_t m_conference = 0;
};

TEST_F(SoccerConferenceBrowserTest, ConferenceReportsAndTheirIndexShowTheNamesAsText) {
  // No "--team" is given; the conference alone decides whose figures the pages cover.
  const SProgramRun run = RunRunner({"1000,1001,1002,1003,1004,1005,1006,1007", "--conference",
                                     std::to_string(m_conference), "--season-played", "--index"});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // These page names carry no number. The player's name is expected on the individual pages except
  // the lows, where just the team's name is looked for.
  const struct {
    const char* key;
    std::vector<std::string> texts;
    std::vector<std::string> inDom;
  } pages[] = {
      {"conf_team", {kTeamName, "Team Miscellaneous"}, {kTeamInDom}},
      {"conf_indv", {kPlayerText, "Goals Against Average"}, {kPlayerText}},
      {"conf_stand", {kTeamName, "CONFERENCE", "Season Schedule"}, {kTeamInDom}},
      {"conf_standsingle", {kTeamName, "September"}, {kTeamInDom}},
      {"conf_teamhigh", {kTeamName, "Goals Made"}, {kTeamInDom}},
      {"conf_teamlow", {kTeamName, "Goals Made"}, {kTeamInDom}},
      {"conf_individualhigh", {kPlayerText, kTeamName}, {kPlayerText, kTeamInDom}},
      {"conf_individuallow", {kTeamName}, {kTeamInDom}},
  };
  for (const auto& page : pages) {
    const fs::path path = m_reports / (std::string(page.key) + ".html");
    SCOPED_TRACE(path.string());
    ASSERT_TRUE(fs::exists(path)) << run.output;
    CheckParsed(path, page.texts);
    CheckInBrowser(path, page.inDom);
  }
  // With a conference and no team the index is plain "index.html", and its links are checked
  // against the list the conference fixture provides.
  const std::string index = testing_support::ReadFile(m_reports / "index.html");
  for (const char* link : socconference_testing::kConferenceIndexLinks)
    EXPECT_NE(index.find(link), std::string::npos) << link << "\n" << index;
}

}  // namespace
