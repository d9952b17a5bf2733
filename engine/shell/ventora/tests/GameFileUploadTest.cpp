/*
 * Uploads game files to a local test server and checks both the requests it records and the
 * messages the user sees. Replies are queued with AddReply before an upload, and Upload stores a
 * home-team profile pointing at the given address. The tests cover an accepted file, the follow-up
 * request for a comment, replies or addresses that fail, and refusals made before anything is
 * sent. The game must be open before an upload, because its id is taken from the open game.
 */
#include <gtest/gtest.h>

#include "platform/net/testing/IsapiTestServer.h"
#include "engine/shell/ventora/tests/VentoraFixture.h"

namespace {

using isapi_testing::CIsapiTestServer;
using Profile = CTavrixVentoraProfile;

// A Base64 game file with an apostrophe, a tab and an ampersand in it.
constexpr const char kGameFile[] = "UEJQ+ZmlsZS/Kg==\tO'Brien & Sons\n";
// Shown when the service asked for a comment and the user gave none.
constexpr const char kUploaded[] = "Successfully uploaded.";

class GameFileUploadTest : public ventora_testing::VentoraTest {
 protected:
  GameFileUploadTest() {
    m_frame.m_strFile = kGameFile;
    SetTeamLeagueId(m_home, 4321);
  }

  // The open game uploaded through a profile of the home team at `url`.
  void Upload(const std::string& url, uint32_t tournament = 0, int showMessages = 1) {
    const Profile profile = AddProfile(6, Profile::TYPE_SINGLE, m_home, kSeason, url, tournament);
    // Cleared after the profile is stored, so the checks see just the messages of this upload.
    m_prompt->Clear();
    m_commands.GetGameFileUpload().UploadGameFile(Game()->GetOpenCompIDValue(), profile, showMessages, 1);
  }

  CIsapiTestServer m_server;
};

TEST_F(GameFileUploadTest, SubmitsTheGameFileWithItsEscapes) {
  // One pass with an ordinary profile and one with a tournament profile, since the tournament
  // field must be absent, not merely 0, in the first.
  for (const uint32_t tournament : {0u, 88u}) {
    OpenGame(0, 7001);
    m_server.AddReply("Game file received.");
    Upload(m_server.Address(), tournament);

    const std::vector<isapi_testing::SRecordedRequest> requests = m_server.Requests();
    ASSERT_FALSE(requests.empty());
    // Both passes share one server, so the last recorded request is the one that belongs to this
    // pass.
    const isapi_testing::SRecordedRequest& request = requests.back();
    EXPECT_EQ(request.m_method, "POST");
    EXPECT_EQ(request.Field("MFCISAPICOMMAND"), "QelUploadGameFile");
    EXPECT_EQ(request.Field("COMP"), "7001");
    EXPECT_EQ(request.Field("TM"), "4321");
    // The tab, the apostrophe and the ampersand arrive as *tab;, *apos; and *amp;, while the
    // Base64 characters +, / and = and the line break arrive unchanged.
    EXPECT_EQ(request.Field("TEXT"), "UEJQ+ZmlsZS/Kg==*tab;O*apos;Brien *amp; Sons\n");
    EXPECT_EQ(request.HasField("TOURNY_ID"), tournament != 0);
    if (tournament) {
      EXPECT_EQ(request.Field("TOURNY_ID"), "88");
    }
    EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Game file received."});
  }
}

struct SCommentCase {
  const char* name;
  // What the text prompt returns: 1 for OK, 0 for Cancel.
  int answered;
  std::string comment;
  // Requests expected in all: 2 when a comment follows the upload, 1 when the upload stands alone.
  size_t requests;
  const char* shown;
};

class GameFileCommentTest : public GameFileUploadTest, public ::testing::WithParamInterface<SCommentCase> {};

// A game the service has already gets a comment; without one the first
// request stands as the upload.
TEST_P(GameFileCommentTest, TheServiceAsksForAComment) {
  const SCommentCase& test = GetParam();
  OpenGame(0, 7001);
  m_windows.m_bAnswer = test.answered;
  m_windows.m_strAnswer = test.comment;
  // The reply carries two values that the comment request must send back: 12 as SEASON_ID and
  // 2024-05-01 as MOD_DATE. The second reply is used only if a comment is sent.
  m_server.AddReply("NEED COMMENT,12;2024-05-01");
  m_server.AddReply("Comment saved.");
  Upload(m_server.Address());

  // The prompt is recorded as its caption and its question joined by "|". It must appear exactly
  // once, whatever the answer.
  EXPECT_EQ(m_windows.m_asked,
            std::vector<std::string>{"Add a comment to the game file|This game has already been submitted once "
                                     "before. Please comment why you are uploading this game again."});
  const std::vector<isapi_testing::SRecordedRequest> requests = m_server.Requests();
  // Fatal on a mismatch, so that requests[1] below is within range.
  ASSERT_EQ(requests.size(), test.requests);
  if (test.requests == 2) {
    const isapi_testing::SRecordedRequest& comment = requests[1];
    EXPECT_EQ(comment.Field("MFCISAPICOMMAND"), "QelCommentGameFile");
    EXPECT_EQ(comment.Field("SEASON_ID"), "12");
    EXPECT_EQ(comment.Field("MOD_DATE"), "2024-05-01");
    EXPECT_EQ(comment.Field("COMP_ID"), "7001");
    EXPECT_EQ(comment.Field("TM_ID"), "4321");
    EXPECT_EQ(comment.Field("DESCRIPTION"), test.comment);
  }
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{test.shown});
}

// OK with an empty text is treated like Cancel: no second request goes out and the upload is
// reported as successful.
INSTANTIATE_TEST_SUITE_P(Cases, GameFileCommentTest,
                         ::testing::Values(SCommentCase{"Given", 1, "Fixed a goal & an assist", 2, "Comment saved."},
                                           SCommentCase{"Cancelled", 0, "", 1, kUploaded},
                                           SCommentCase{"LeftEmpty", 1, "", 1, kUploaded}),
                         [](const ::testing::TestParamInfo<SCommentCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(GameFileUploadTest, RepliesThatAreNoAnswerOfTheService) {
  OpenGame(0, 7001);
  // A web page in place of the service's plain answer must not be shown to the user as its
  // message; it counts as a failed connection.
  m_server.AddReply("<html><head><title>Down</title></head></html>");
  Upload(m_server.Address());
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"Failed to connect to the Ventora site. Please try again later."});

  // An empty address has a message of its own and sends nothing.
  Upload("");
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{"Unable to load URL to complete this command."});

  // Nothing listens on this port, so the connection itself fails, which is reported differently
  // from a bad reply.
  Upload(platform::Format("http://127.0.0.1:%u/TavrixSync/TavrixSync.dll", CIsapiTestServer::UnusedPort()));
  EXPECT_EQ(m_prompt->Texts(),
            std::vector<std::string>{"There is no internet connection available to complete this command."});
  // Of the three uploads only the first reached the server.
  EXPECT_EQ(m_server.RequestCount(), 1u);
}

// One reason for refusal per case: the remaining fields hold values that let the upload get as far
// as that check.
struct SRefusalCase {
  const char* name;
  uint32_t leagueId;  // of the game
  uint8_t status;
  uint8_t entryMode;
  int ownTeam;  // the profile is the home team's; else another team's (0: none)
  const char* file;
  const char* message;
};

class GameFileRefusalTest : public GameFileUploadTest, public ::testing::WithParamInterface<SRefusalCase> {};

TEST_P(GameFileRefusalTest, RefusesAndSendsNothing) {
  const SRefusalCase& test = GetParam();
  OpenGame(0, test.leagueId, test.status, test.entryMode);
  m_frame.m_strFile = test.file;
  // 1 gives the home team and 2 a new team that does not play in the game; 0 leaves the profile
  // without a team.
  const uint32_t team = test.ownTeam == 1 ? m_home : test.ownTeam == 2 ? AddTeam("OTH").m_ulTmID : 0;
  // The address is that of the running server, so a count of 0 requests shows a refusal and not a
  // failed connection.
  const Profile profile = AddProfile(6, Profile::TYPE_SINGLE, team, kSeason, m_server.Address());
  m_prompt->Clear();

  m_commands.GetGameFileUpload().UploadGameFile(Game()->GetOpenCompIDValue(), profile, 1, 1);
  EXPECT_EQ(m_prompt->Texts(), std::vector<std::string>{test.message});
  m_prompt->Clear();
  // The same refusal with messages off must stay silent, and it too must send nothing.
  m_commands.GetGameFileUpload().UploadGameFile(Game()->GetOpenCompIDValue(), profile, 0, 1);
  EXPECT_TRUE(m_prompt->Texts().empty());
  EXPECT_EQ(m_server.RequestCount(), 0u);
}

// The cases cover a game without a league id, a profile without a team, a play-by-play game not
// yet started, a team that is not playing, and a file text of "short", which is reported as a
// generation error.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameFileRefusalTest,
    ::testing::Values(
        SRefusalCase{"NoLeagueId", 0, CS_COMPLETE, EM_BOX_GAME_TOTALS, 1, kGameFile,
                     "Cannot upload the game file because the competition is not valid and/or it is a Ventora "
                     "competition."},
        SRefusalCase{"NoTeam", 7001, CS_COMPLETE, EM_BOX_GAME_TOTALS, 0, kGameFile,
                     "Cannot upload the game file because the team is not valid."},
        SRefusalCase{"TooFewStats", 7001, CS_NOT_STARTED, EM_PLAY_BY_PLAY, 1, kGameFile,
                     "Cannot upload because the competition has insufficient stats.\nPlease progress through the "
                     "competition more before submitting the game file."},
        SRefusalCase{"AnotherTeam", 7001, CS_COMPLETE, EM_BOX_GAME_TOTALS, 2, kGameFile,
                     "Cannot upload the game file because the Ventora profile's team does not match either of the two "
                     "teams playing."},
        SRefusalCase{"NoFile", 7001, CS_COMPLETE, EM_BOX_GAME_TOTALS, 1, "short",
                     "Cannot upload the game file because there was an error generating the file."}),
    [](const ::testing::TestParamInfo<SRefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
