/*
 * Exercises the Twitter object's account handling: storing and reloading credentials, classifying
 * replies to a tweet, and testing the connection with authorisation when the token is missing. The
 * object talks to a local test server, where each test queues a reply before the call that
 * consumes it and then inspects the request that arrived. Socket-level failures come from a
 * listener that resets and from an unused port. The season's configuration file and the
 * authorisation hook outlive a single object, so the tests reload the first with a second object
 * and put the second back.
 */
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/foundation/naming/NameGenerator.h"
#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "engine/liveoutputs/twitter/testing/LoopbackListener.h"
#include "engine/liveoutputs/twitter/tests/TwitterServerFixture.h"
#include "platform/settings/IniFile.h"

namespace twitter_testing {
namespace {

class TwitterAccountTest : public TwitterServerTest {
 protected:
  static constexpr char kSeason[] = "Fall 2026";

  // Each test starts with a complete account, so it can blank one part and see what that part is
  // needed for. The folder is created first because the tests write the season's file into it.
  TwitterAccountTest() {
    std::filesystem::create_directories(Config().parent_path());
    Aim(m_twitter.GetClient());
    m_twitter.SetUsername("scorer");
    m_twitter.SetOAuthKey("access-token");
    m_twitter.SetOAuthSecret("access-secret");
  }
  static std::filesystem::path Config() { return GTavrixNameGenerator::GetConfigIniSeasonPath(kSeason); }
  // The file is opened anew on each call, so this sees what was saved and not what the object
  // holds. The marker keeps a missing key apart from one stored empty.
  static std::string Stored(const std::string& key) {
    return platform::IniFile(Config()).GetString("TWITTER", key, "<absent>");
  }

  CTavrixTwitter m_twitter;
};

TEST_F(TwitterAccountTest, CredentialsAreStoredSealedAndReadBack) {
  m_twitter.SetProfile(CTavrixVentoraProfile(0));
  m_twitter.SaveCredentials(kSeason);
  EXPECT_EQ(Stored("Appellation"), "scorer");
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // text begins with "sealed:".
  EXPECT_EQ(Stored("OAuthKey").rfind("sealed:", 0), 0u);
  EXPECT_EQ(Stored("OAuthSecret").find("access-secret"), std::string::npos);
  EXPECT_EQ(Stored("ProfileId"), "0");

  // A fresh object holds no account, so what it reports below must come from the file.
  CTavrixTwitter reader;
  reader.LoadCredentials(kSeason);
  EXPECT_EQ(reader.GetUsername(), "scorer");
  EXPECT_EQ(reader.GetOAuthKey(), "access-token");
  EXPECT_EQ(reader.GetOAuthSecret(), "access-secret");
  EXPECT_EQ(reader.IsConnected(1), 1);

  // Closing the game forgets the account in memory only.
  reader.ResetConnection();
  EXPECT_EQ(reader.GetUsername(), "");
  EXPECT_EQ(reader.IsConnected(0), 0);
  EXPECT_EQ(reader.IsConnected(1), 0);
  EXPECT_EQ(Stored("Appellation"), "scorer");
  // The client holds the placeholder for an empty name, while GetUsername still answers with an
  // empty string.
  EXPECT_EQ(reader.GetClient().UserName(), CTavrixTwitter::kUserPlaceholder);
}

TEST_F(TwitterAccountTest, AClearValueOfAnEarlierVersionIsReadAndSealedAtTheNextSave) {
  // Written straight to the file, past SaveCredentials, so the values stand there in the clear.
  platform::IniFile ini(Config());
  ini.WriteString("TWITTER", "Appellation", "legacy");
  ini.WriteString("TWITTER", "OAuthKey", "clear-token");
  ini.WriteString("TWITTER", "OAuthSecret", "clear-secret");
  CTavrixTwitter reader;
  reader.LoadCredentials(kSeason);
  EXPECT_EQ(reader.GetOAuthKey(), "clear-token");
  EXPECT_EQ(reader.GetOAuthSecret(), "clear-secret");
  reader.SaveCredentials(kSeason);
  EXPECT_EQ(Stored("OAuthKey").rfind("sealed:", 0), 0u);
  EXPECT_EQ(Stored("OAuthSecret").rfind("sealed:", 0), 0u);

  reader.LoadCredentials("");  // an empty season reads nothing
  EXPECT_EQ(reader.GetOAuthKey(), "clear-token");
}

TEST_F(TwitterAccountTest, SendTweetClassifiesEachReply) {
  struct SRow {
    const char* name;
    int status;
    const char* body;
    int32_t result;
  };
  // Several rows carry status 200 with an error in the body, so the status alone cannot decide the
  // result. The "code 34" JSON row has a blank after the colon, and the status 500 row has no
  // marker at all to go by.
  const std::vector<SRow> rows = {
      {"sent", 200, "{\"id\":1}", CTavrixTwitter::kSent},
      {"xml duplicate", 200, "<hash><error>Status is a duplicate.</error></hash>", CTavrixTwitter::kDuplicate},
      {"xml code 34", 200, "<errors><error code=\"34\">Sorry</error></errors>", CTavrixTwitter::kInvalidCall},
      {"xml error", 200, "<error>Could not authenticate</error>", CTavrixTwitter::kFailed},
      {"json duplicate", 403, "{\"errors\":[{\"code\":187,\"message\":\"Status is a duplicate.\"}]}",
       CTavrixTwitter::kDuplicate},
      {"json code 34", 404, "{\"errors\":[{\"code\": 34,\"message\":\"Sorry, that page does not exist\"}]}",
       CTavrixTwitter::kInvalidCall},
      {"json refused", 401, "{\"errors\":[{\"code\":32,\"message\":\"Could not authenticate you.\"}]}",
       CTavrixTwitter::kFailed},
      {"error status, empty body", 500, "", CTavrixTwitter::kFailed},
  };
  for (const SRow& row : rows) {
    SCOPED_TRACE(row.name);
    m_server.AddReply(row.body, row.status);
    EXPECT_EQ(m_twitter.SendTweet("Goal!"), row.result);
    // The signature must hold for refused tweets as well, since the reply has no part in how the
    // request was signed.
    EXPECT_TRUE(SignatureHolds(Last(), Origin(), kConsumerSecret, "access-secret"));
  }

  // A connection reset in the middle of a reply that already holds the
  // duplicate marker is "no connection".
  {
    LoopbackListener resetting;
    std::thread peer([&resetting] {
      const int connection = accept(resetting.Socket(), nullptr, nullptr);
      if (connection < 0) return;
      char buffer[8192];
      (void)!recv(connection, buffer, sizeof buffer, 0);
      // The header promises 4000 bytes and far fewer follow, so the client is still waiting for
      // the rest when the reset arrives.
      const char partial[] =
          "HTTP/1.1 403 Forbidden\r\nContent-Length: 4000\r\n\r\n<hash><error>Status is a duplicate.</error>";
      (void)!send(connection, partial, sizeof partial - 1, MSG_NOSIGNAL);
      // A test of time itself: the peer pauses between its partial reply and its reset.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // Lingering switched on with a time of zero makes close send a reset in place of an orderly
      // end.
      const linger abort{1, 0};
      setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
      close(connection);
    });
    m_twitter.GetClient().SetHost("127.0.0.1:" + std::to_string(resetting.Port()));
    EXPECT_EQ(m_twitter.SendTweet("Goal!"), CTavrixTwitter::kNoConnection);
    // The thread uses the listener by reference, so it must finish before the block destroys the
    // listener.
    peer.join();
  }

  // A refused connection is "no connection" whatever the markers.
  m_twitter.GetClient().SetHost("127.0.0.1:" + std::to_string(isapi_testing::CIsapiTestServer::UnusedPort()));
  EXPECT_EQ(m_twitter.SendTweet("Goal!"), CTavrixTwitter::kNoConnection);

  const size_t sent = m_server.RequestCount();
  m_twitter.SetOAuthSecret("");
  // The client still points at the refusing port, so an attempt to connect would give
  // kNoConnection. Getting kFailed shows that the incomplete account stopped the call beforehand.
  EXPECT_EQ(m_twitter.SendTweet("Goal!"), CTavrixTwitter::kFailed) << "an account not complete";
  EXPECT_EQ(m_server.RequestCount(), sent);
}

TEST_F(TwitterAccountTest, TestConnectionAuthorisesWhenTheTokenIsMissingThenReadsTheFavourites) {
  std::vector<std::string> authorised;
  // The hook is static and serves every object, so the one it replaces is kept and installed again
  // at the end. This one stands in for the PIN dialogue by setting a token and confirming.
  auto previous = CTavrixTwitter::InstallAuthorizeHook([&](CTavrixTwitter& twitter) {
    authorised.push_back(twitter.GetUsername());
    twitter.SetOAuthKey("new-token");
    twitter.SetOAuthSecret("new-secret");
    return 1;
  });
  m_server.AddReply("[]");
  EXPECT_EQ(m_twitter.TestConnection(), 1);
  EXPECT_TRUE(authorised.empty()) << "a held token needs no authorisation";

  // Blanking the key alone is enough to call for authorisation, although the secret is still set.
  m_twitter.SetOAuthKey("");
  m_server.AddReply("[]");
  EXPECT_EQ(m_twitter.TestConnection(), 1);
  EXPECT_EQ(authorised, std::vector<std::string>{"scorer"});
  // The request carries the secret the hook has just set, so the same call goes on with the new
  // token.
  EXPECT_TRUE(SignatureHolds(Last(), Origin(), kConsumerSecret, "new-secret"));

  m_server.AddReply("{\"errors\":[{\"code\":89}]}", 401);
  EXPECT_EQ(m_twitter.TestConnection(), 0);
  m_server.AddReply("{\"errors\":[{\"code\":34}]}", 404);
  EXPECT_EQ(m_twitter.TestConnection(), 1) << "code 34 counts as reached";
  m_server.AddReply("<error>bad</error>");
  EXPECT_EQ(m_twitter.TestConnection(), 0);

  CTavrixTwitter::InstallAuthorizeHook([](CTavrixTwitter&) { return 0; });
  m_twitter.SetOAuthSecret("");
  // Counted once before both calls below: neither the cancelled authorisation nor the empty user
  // name may lead to a request.
  const size_t sent = m_server.RequestCount();
  EXPECT_EQ(m_twitter.TestConnection(), 0) << "the scorer cancelled";
  m_twitter.SetUsername("");
  EXPECT_EQ(m_twitter.TestConnection(), 0);
  EXPECT_EQ(m_server.RequestCount(), sent);
  CTavrixTwitter::InstallAuthorizeHook(previous);
}

}  // namespace
}  // namespace twitter_testing
