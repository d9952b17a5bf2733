/*
 * Runs the report exchange against a local recording server, so each test can set the replies
 * beforehand and then check both the messages shown and the requests sent. Queued replies are used
 * up in the order they were added, one for each request, and a request without one is answered in
 * a way that counts as success. The refusal tests rely on the request count to show that nothing
 * left the program. Tests that need a game open it through the fixture, which also clears the
 * messages collected so far.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/centralsync/service/ClientUrlList.h"
#include "engine/centralsync/service/IsapiPost.h"
#include "engine/foundation/app/TavrixApp.h"
#include "engine/shell/combinedreports/tests/CombinedReportsFixture.h"
#include "platform/ui/Prompt.h"

namespace combined_reports_testing {
namespace {

using isapi_testing::CIsapiTestServer;
using isapi_testing::SRecordedRequest;

// The texts are repeated because the originals are local to the implementation file. A changed
// wording there has to be changed here too.
constexpr char kUploaded[] = "Successfully uploaded.";
constexpr char kUploadFailed[] = "Failed to upload the report.";
constexpr char kRetrieveFailed[] = "Failed to retrieve the report.";
constexpr char kAskWithoutPlayByPlay[] =
    "The report you are currently submitting will not contain Play-By-Play data. This feature is\nnormally used to "
    "submit information with Play-by-Play data. If you continue, you will overwrite\n any existing data and erase "
    "the Play-by-Play report on the server already.\n\nAre you sure you want to continue?";

// Gives npos, the largest size_t, when the part is absent, so an "is before" check fails if the
// part expected first is missing.
size_t Find(const std::string& text, const std::string& part) { return text.find(part); }

// A usable reply comes back trimmed and in upper case. A refusal word anywhere in it, a blank
// reply or a failing status gives "", even if ids are present.
TEST_F(CombinedReportsTest, TheLeaguesReportIdsComeTrimmedOrNotAtAll) {
  struct Case {
    std::string reply;
    int status;
    std::string ids;
  };
  for (const Case& c : std::vector<Case>{{" 12, 14 ", 200, "12, 14"},
                                         {"\r\n12,ab\r\n", 200, "12,AB"},
                                         {"12, ERROR in 14", 200, ""},
                                         {"Error: no such team", 200, ""},
                                         {"bad request", 200, ""},
                                         {"   ", 200, ""},
                                         {"12, 14", 500, ""}}) {
    m_server.AddReply(c.reply, c.status);
    EXPECT_EQ(m_reports.GetVentoraReportIds(m_profile), c.ids) << c.reply;
  }
  const std::vector<SRecordedRequest> requests = m_server.Requests();
  // One request for each case in the table, including those whose reply was then rejected.
  ASSERT_EQ(requests.size(), 7u);
  EXPECT_EQ(requests[0].Field("MFCISAPICOMMAND"), "QelGetCombinedReportIds");
  // The service is sent the team's league id, 310, and not the team's key in the local database.
  EXPECT_EQ(requests[0].Field("TM"), Format("%u", kHomeLeagueId));

  // No request without a profile id or a service that takes a connection.
  EXPECT_EQ(m_reports.GetVentoraReportIds(CTavrixVentoraProfile()), "");
  CTavrixVentoraProfile unreachable = m_profile;
  // Nothing listens on this port, so the connection check fails and the request is not made.
  unreachable.SetURL(Format("http://127.0.0.1:%u/sync.dll", CIsapiTestServer::UnusedPort()));
  EXPECT_EQ(m_reports.GetVentoraReportIds(unreachable), "");
  // Still the 7 from the table: neither of the last two calls reached the server.
  EXPECT_EQ(m_server.RequestCount(), 7u);
}

TEST_F(CombinedReportsTest, TheCombinedPageHoldsTheReportsInTheOrderWritten) {
  const uint32_t game = OpenGame();
  // Report 99 is not in the catalogue and is left out; 14 comes before 12 because the list says
  // so, not by number.
  const std::string page = CTavrixCombinedReports::GenerateCombinedReportByIds(" 14 , 99,12 ");
  EXPECT_LT(Find(page, "Report 14: O'Neil"), Find(page, "Report 12: O'Neil"));
  // The comparison above would also pass with report 12 absent, because npos is greater than any
  // position. This line rules that out.
  EXPECT_NE(Find(page, "Report 12: O'Neil"), std::string::npos);
  EXPECT_EQ(Find(page, "Report 16"), std::string::npos);
  // Blanks around the commas change nothing.
  EXPECT_EQ(CTavrixCombinedReports::GenerateCombinedReportByIds("14,12"), page);
  // The reports were pointed at the open game.
  uint32_t selected = 0;
  CVxRegistry().PoGetSelComp(&selected, "");
  EXPECT_EQ(selected, game);
  EXPECT_TRUE(Messages().empty());

  // With no known id at all the result is empty, and the index is not asked to build a page.
  EXPECT_EQ(CTavrixCombinedReports::GenerateCombinedReportByIds("99, 98"), "");
  EXPECT_TRUE(Messages().empty()) << "no report is no message";
}

// The fixed page holds an entity, a percent sign, a plus and an equals sign, which a form encoding
// could damage. Only the apostrophes may differ on arrival.
TEST_F(CombinedReportsTest, TheReportIsPostedWithEveryCharacterIntact) {
  OpenGame();
  m_reports.UploadCombinedReport("12 , 14", m_profile, 1, 0, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{kUploaded});
  const std::vector<SRecordedRequest> requests = m_server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const SRecordedRequest& request = requests[0];
  EXPECT_EQ(request.Header("referer"), "Tavrix");
  // The command comes first, followed by the three fields given to the post, in the same order.
  ASSERT_EQ(request.m_fields.size(), 4u);
  EXPECT_EQ(request.m_fields[0], std::make_pair(std::string("MFCISAPICOMMAND"), std::string("QelUploadCombinedReport")));
  EXPECT_EQ(request.m_fields[1], std::make_pair(std::string("COMP"), Format("%u", kGameLeagueId)));
  EXPECT_EQ(request.m_fields[2], std::make_pair(std::string("TM"), Format("%u", kHomeLeagueId)));
  const std::string report = request.Field("REPORT");
  EXPECT_EQ(report.find('\''), std::string::npos);
  EXPECT_LT(Find(report, "Report 12: O*apos;Neil&nbsp;scored, 100% a+b=c"),
            Find(report, "Report 14: O*apos;Neil&nbsp;scored, 100% a+b=c"));
  EXPECT_EQ(report, platform::Trim(report));
  // "</html>" has 7 characters, so finding it at size - 7 means that the page ends exactly there,
  // with nothing cut off or added.
  EXPECT_EQ(report.find("</html>"), report.size() - 7);
}

// Each case starts from a setup that would upload and spoils one thing, so the message can only
// come from that one check.
TEST_F(CombinedReportsTest, EachRefusalIsAMessageAndSendsNothing) {
  struct Case {
    const char* name;
    std::function<void(CTavrixVentoraProfile&, std::string&)> arrange;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"no ids", [](auto&, std::string& ids) { ids.clear(); },
       "Your league does not have any report ids set on the central server."},
      {"no profile id", [](CTavrixVentoraProfile& profile, auto&) { profile.SetProfileId(0); }, kUploadFailed},
      {"no game open", [this](auto&, auto&) { m_frame.SetGameOpen(0); },
       "Cannot upload because there must be a competition open to complete this operation."},
      {"visitor of a reporting home team",
       [this](CTavrixVentoraProfile& profile, auto&) { profile.SetTeamId(m_visitor); },
       "Cannot upload because only a tournament profile or the home team may submit a game report."},
      {"no report", [](auto&, std::string& ids) { ids = "99"; }, kUploadFailed},
      {"no service",
       [](CTavrixVentoraProfile& profile, auto&) {
         profile.SetURL(Format("http://127.0.0.1:%u/s.dll", CIsapiTestServer::UnusedPort()));
       },
       kUploadFailed},
      {"no address", [](CTavrixVentoraProfile& profile, auto&) { profile.SetURL(""); }, kUploadFailed},
      {"not a service game",
       [](auto&, auto&) {
         // Changes the row after the game was opened. The upload loads the game record itself and
         // therefore meets the 0.
         Execute(Format("UPDATE COMPETITIONS SET LEAGUEID = 0 WHERE COMPID = %u",
                             GTavrixActiveCompClient::GetOpenCompIDValue()));
       },
       "Cannot upload because the competition is not a Ventora competition."},
  };
  for (const Case& c : cases) {
    OpenGame();
    CTavrixVentoraProfile profile = m_profile;
    std::string ids = "12,14";
    c.arrange(profile, ids);
    // Drops anything shown while the case was arranged, so that the next check sees only the
    // upload's own message.
    m_prompt->Clear();
    m_reports.UploadCombinedReport(ids, profile, 1, 0, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.name;
    // The same refusal again without messages: the count stays at 1, the message of the first
    // call.
    m_reports.UploadCombinedReport(ids, profile, 0, 0, 1);
    EXPECT_EQ(Messages().size(), 1u) << c.name << ": silent without messages";
    Game()->CloseCompetition();
  }
  // Holds for all the cases together, each tried twice.
  EXPECT_EQ(m_server.RequestCount(), 0u);
}

TEST_F(CombinedReportsTest, ALiveGameInProgressNeedsStatsBeyondItsFirstPeriods) {
  // An unfinished play-by-play game is the one kind that has to show enough statistics; the other
  // tests mostly use completed games.
  const uint32_t game = OpenGame(CS_INCOMPLETE, EM_PLAY_BY_PLAY);
  m_reports.UploadCombinedReport("12", m_profile, 1, 0, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot upload because the competition has insufficient stats.\n"
                                                 "Please progress through the competition more before submitting "
                                                 "the game file."});
  EXPECT_EQ(m_server.RequestCount(), 0u);

  // The added period is the only change between the refused upload and the accepted one.
  AddPeriod(game, m_home, 2, 1);
  m_prompt->Clear();
  m_reports.UploadCombinedReport("12", m_profile, 1, 0, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{kUploaded});
  EXPECT_EQ(m_server.RequestCount(), 1u);
}

TEST_F(CombinedReportsTest, AVisitorOrTournamentProfileUploadsUnlessTheHomeTeamReports) {
  OpenGame();
  CTavrixVentoraProfile tournament = m_profile;
  tournament.SetTeamId(m_visitor);
  // The type alone lifts the refusal here: the team is the visitor and the home team is still a
  // reporting team.
  tournament.SetType(CTavrixVentoraProfile::TYPE_TOURNEY);
  m_reports.UploadCombinedReport("12", tournament, 1, 0, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{kUploaded});

  CTavrixVentoraProfile visitor = m_profile;
  visitor.SetTeamId(m_visitor);
  // Two separate ways in which the home team stops being a reporting team. The second statement
  // restores the code 'H1', so that only the league id of 0 is at work in that pass.
  for (const std::string& sql : {Format("UPDATE TEAMS SET TEAMCODE = '99999' WHERE TMID = %u", m_home),
                                 Format("UPDATE TEAMS SET TEAMCODE = 'H1', LEAGUEID = 0 WHERE TMID = %u", m_home)}) {
    // The open game holds its teams as they were when it opened.
    Game()->CloseCompetition();
    Execute(sql);
    OpenGame();
    m_reports.UploadCombinedReport("12", visitor, 1, 0, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{kUploaded}) << sql;
  }
  const std::vector<SRecordedRequest> requests = m_server.Requests();
  // One upload by the tournament profile and one for each of the two statements.
  ASSERT_EQ(requests.size(), 3u);
  // The field follows the profile's team, so it is the visitor's league id, 320, in all of them.
  for (const SRecordedRequest& request : requests) EXPECT_EQ(request.Field("TM"), Format("%u", kVisitorLeagueId));
}

TEST_F(CombinedReportsTest, ABoxScoreGameUploadsOnlyAfterTheWarningIsAccepted) {
  OpenGame(CS_COMPLETE, EM_BOX_GAME_TOTALS);
  // The last argument is 0, so the user is not asked and the upload ends without a word.
  m_reports.UploadCombinedReport("12", m_profile, 1, 0, 0);
  EXPECT_TRUE(Messages().empty()) << "not asked: stops silently";

  m_prompt->Answer(platform::IDNO);
  m_reports.UploadCombinedReport("12", m_profile, 1, 0, 1);
  m_prompt->Answer(platform::IDYES);
  m_reports.UploadCombinedReport("12", m_profile, 1, 0, 1);
  // The question appears once for the No and once for the Yes, and only the Yes is followed by an
  // upload, hence the single request below.
  EXPECT_EQ(Messages(), (std::vector<std::string>{kAskWithoutPlayByPlay, kAskWithoutPlayByPlay, kUploaded}));
  EXPECT_EQ(m_prompt->m_boxes[0].buttons, platform::MB_YESNO | platform::MB_ICONQUESTION);
  EXPECT_EQ(m_server.RequestCount(), 1u);
}

TEST_F(CombinedReportsTest, AnErrorReplyOrStatusFailsTheUpload) {
  OpenGame();
  // The replies cover a refusal text under a good status, a harmless text under a failing status,
  // and an empty text under a good status. Only the last counts as uploaded.
  m_server.AddReply("OK, but ERROR in REPORT");
  m_server.AddReply("Stored", 500);
  m_server.AddReply("");
  for (int i = 0; i < 3; ++i) m_reports.UploadCombinedReport("12", m_profile, 1, 0, 1);
  EXPECT_EQ(Messages(), (std::vector<std::string>{kUploadFailed, kUploadFailed, kUploaded}));
  EXPECT_EQ(m_server.RequestCount(), 3u);
}

TEST_F(CombinedReportsTest, SubmitReportFetchesTheLeaguesIdsFirst) {
  OpenGame();
  // The blanks and the order come from the service: 14 has to stand before 12 in the page that is
  // posted.
  m_server.AddReply(" 14 , 12 ");
  m_reports.OnVentoraSubmitReport(m_profile);
  EXPECT_EQ(Messages(), std::vector<std::string>{kUploaded});
  const std::vector<SRecordedRequest> requests = m_server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Field("MFCISAPICOMMAND"), "QelGetCombinedReportIds");
  const std::string report = requests[1].Field("REPORT");
  EXPECT_LT(Find(report, "Report 14"), Find(report, "Report 12"));

  m_prompt->Clear();
  m_server.AddReply("ERROR");
  // With `fetchIds` set, the "12" passed in is ignored. The refused fetch leaves no ids, so the
  // upload stops with that message.
  m_reports.UploadCombinedReport("12", m_profile, 1, 1, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"Your league does not have any report ids set on the central server."});
  // Two requests from the submit above and one for the refused ids; no report was posted the
  // second time.
  EXPECT_EQ(m_server.RequestCount(), 3u);
}

TEST_F(CombinedReportsTest, TheDownloadedReportIsWrittenWithItsApostrophesAndOpened) {
  OpenGame();
  // Only the service's own apostrophe text is turned back. "&amp;" must stay as it is, and the
  // blanks and line break around the page are removed.
  m_server.AddReply("\r\n<html><body>O*apos;Neil &amp; *apos;Co*apos;</body></html>  ");
  m_reports.OnVentoraRetrieveReport(m_profile);

  const std::filesystem::path file = PrintOuts() / Format("combined_%u.html", kGameLeagueId);
  EXPECT_EQ(testing_support::ReadFile(file), "<html><body>O'Neil &amp; 'Co'</body></html>");
  // The file is handed to the main window last, after it has been written, and success shows no
  // message.
  EXPECT_EQ(Window().m_calls.back(), "open " + file.string());
  EXPECT_TRUE(Messages().empty());
  const std::vector<SRecordedRequest> requests = m_server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].m_fields,
            (std::vector<std::pair<std::string, std::string>>{{"MFCISAPICOMMAND", "QelDownloadCombinedReport"},
                                                              {"TM", Format("%u", kHomeLeagueId)},
                                                              {"COMP", Format("%u", kGameLeagueId)}}));
}

TEST_F(CombinedReportsTest, ADownloadThatGivesNoReportWritesNothing) {
  OpenGame();
  // Opening the game may already have called the window, so the check at the end compares with
  // this count instead of with 0.
  const size_t calls = Window().m_calls.size();
  struct Case {
    std::string reply;
    int status;
    std::string message;
  };
  // The first reply carries the marker twice and both are removed, leaving a plain sentence. The
  // last one looks like a report, but its status of 500 rules it out.
  for (const Case& c : std::vector<Case>{{"MISSING*The home team has not submitted MISSING*yet.", 200,
                                          "The home team has not submitted yet."},
                                         {" ", 200, kRetrieveFailed},
                                         {"BAD REQUEST", 200, kRetrieveFailed},
                                         {"<html>report</html>", 500, kRetrieveFailed}}) {
    m_prompt->Clear();
    m_server.AddReply(c.reply, c.status);
    m_reports.DownloadCombinedReport(m_profile, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.reply;
  }
  m_prompt->Clear();
  CTavrixVentoraProfile unreachable = m_profile;
  unreachable.SetURL(Format("http://127.0.0.1:%u/s.dll", CIsapiTestServer::UnusedPort()));
  m_reports.DownloadCombinedReport(unreachable, 1);
  // A default profile has no id and is refused before its address is looked at.
  m_reports.DownloadCombinedReport(CTavrixVentoraProfile(), 1);
  Execute(Format("UPDATE COMPETITIONS SET LEAGUEID = 0 WHERE COMPID = %u", GTavrixActiveCompClient::GetOpenCompIDValue()));
  Game()->OpenComp(kSeason, GTavrixActiveCompClient::GetOpenCompIDValue(), 1);
  m_reports.DownloadCombinedReport(m_profile, 1);
  // The same refusal with messages off, which is why four downloads leave only three messages.
  m_reports.DownloadCombinedReport(m_profile, 0);
  EXPECT_EQ(Messages(), (std::vector<std::string>{
                            kRetrieveFailed, kRetrieveFailed,
                            "Cannot retrieve the report because the open competition is not a Ventora competition."}));
  // These are the 4 table cases. The later downloads all stopped before sending anything.
  EXPECT_EQ(m_server.RequestCount(), 4u);
  EXPECT_EQ(Window().m_calls.size(), calls);
  EXPECT_FALSE(std::filesystem::exists(PrintOuts() / Format("combined_%u.html", kGameLeagueId)));
}

// A profile that holds the built-in address is sent to the address listed in the client's URL file
// instead.
TEST_F(CombinedReportsTest, AProfileWithTheBuiltInAddressUsesTheClientListsService) {
  OpenGame();
  std::filesystem::create_directories(CTavrixClientUrlList::GetListPath().parent_path());
  testing_support::WriteFile(CTavrixClientUrlList::GetListPath(), "[URLS]\nVXSYNC=" + m_server.Address("/list.dll") + "\n");
  CTavrixVentoraProfile builtIn = m_profile;
  // Upper-casing the address checks that it is recognised whatever its case.
  builtIn.SetURL(platform::ToUpper(CTavrixApp::kBuiltInSyncUrl));
  m_server.AddReply("14");
  EXPECT_EQ(m_reports.GetVentoraReportIds(builtIn), "14");
  ASSERT_EQ(m_server.RequestCount(), 1u);
  // The path "/list.dll" was given only in the list file, so it shows which address was used.
  EXPECT_EQ(m_server.Requests()[0].m_path, "/list.dll");
}

}  // namespace
}  // namespace combined_reports_testing
