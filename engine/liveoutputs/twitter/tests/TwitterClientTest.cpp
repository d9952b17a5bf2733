#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/liveoutputs/twitter/testing/LoopbackListener.h"
#include "engine/liveoutputs/twitter/tests/TwitterServerFixture.h"

namespace twitter_testing {
namespace {

using TwitterClientTest = TwitterServerTest;

// Follows the first request in detail, then uses the request count to show which calls reached the
// server.
TEST_F(TwitterClientTest, StatusUpdatePostsTheEncodedTextWithOneSignedOAuthHeader) {
  m_client.SetUserName("scorer");
  // The text mixes characters that would break a form body if sent raw: a bare "&" would end the
  // status field and a bare "%" would start an escape. The "ü" also checks bytes outside ASCII.
  const std::string status = "Goal! HOM 1 - VIS 0 & more: 100% #soccer Zürich";
  ASSERT_TRUE(m_client.StatusUpdate(status));
  const isapi_testing::SRecordedRequest request = Last();
  EXPECT_EQ(request.m_method, "POST");
  EXPECT_EQ(request.m_path, "/1.1/statuses/update.json");
  // Encode is the fixture's own encoder, so the client's encoding is not being compared with
  // itself.
  EXPECT_EQ(request.m_body, "status=" + Encode(status));
  // Searching backwards from position 0 can only match at the very start, so a result of 0 means
  // the header begins with "OAuth ".
  EXPECT_EQ(request.Header("authorization").rfind("OAuth ", 0), 0u) << "the OAuth header replaces any Basic one";
  EXPECT_TRUE(SignatureHolds(request, Origin(), kConsumerSecret, kTokenSecret));
  // The applied login is the name, a colon and the password. No password is set here, so nothing
  // follows the colon.
  EXPECT_EQ(m_client.AppliedLogin(), "scorer:");
  EXPECT_EQ(m_client.LastHttpStatus(), 200);

  // A new name is applied to the next request; an empty one is ignored.
  m_client.SetUserName("other");
  m_client.SetUserName("");
  ASSERT_TRUE(m_client.FavoritesGet());
  EXPECT_EQ(m_client.AppliedLogin(), "other:");

  EXPECT_FALSE(m_client.StatusUpdate(""));
  // The two requests are the first status and FavoritesGet, so the empty status was turned down
  // before any transfer.
  EXPECT_EQ(m_server.RequestCount(), 2u) << "an empty status sends nothing";

  // 140 characters that all need encoding go in full.
  const std::string full(140, '&');
  // Each "&" becomes "%26", so 140 characters make 420 bytes of body. The limit must therefore
  // count characters before encoding, or this text would be cut or refused.
  ASSERT_TRUE(m_client.StatusUpdate(full, "42"));
  EXPECT_EQ(Last().Field("status"), full);
  EXPECT_EQ(Last().Field("in_reply_to_status_id"), "42");
}

// Guards against a fixed-size buffer or a partial read on the signing path: the recomputed
// signature covers the body as received, so a shortened body on either side would not match.
TEST_F(TwitterClientTest, ALongBodyIsSignedWholeAndTheServerAgrees) {
  ASSERT_TRUE(m_client.StatusUpdate(std::string(2000, '#')));
  // 2000 "#" characters become "%23" each, 6000 bytes, and "status=" adds 7, giving 6007.
  EXPECT_GT(Last().m_body.size(), 6000u);
  EXPECT_TRUE(SignatureHolds(Last(), Origin(), kConsumerSecret, kTokenSecret));
}

// Runs one row per API call and checks the exact request, then runs calls that lack a required
// argument and checks that none of them sends.
TEST_F(TwitterClientTest, EveryApiCallSendsItsRequest) {
  // target is the path together with its query, compared as one string, so the order of the query
  // parameters matters too. An empty body means the request must carry none.
  struct SRow {
    std::function<bool(CTwitterClient&)> call;
    const char* method;
    const char* target;
    const char* body;
  };
  using C = CTwitterClient;
  // The rows also fix the argument rules: an empty optional argument leaves its parameter out, and
  // the flag after a user chooses user_id when true and screen_name when false. A POST with no
  // fields of its own sends "text=dummy". TimelineUserGet is asked for 500 entries and sends
  // count=200, and UsersLookup joins its ids with an encoded comma, "1%2C2".
  const std::vector<SRow> rows = {
      {[](C& c) { return c.AccountRateLimitGet(); }, "GET", "/1.1/account/rate_limit_status.json", ""},
      {[](C& c) { return c.AccountVerifyCredentialsGet(); }, "GET", "/1.1/account/verify_credentials.json", ""},
      {[](C& c) { return c.BlockPost("bob"); }, "POST", "/1.1/blocks/create/bob.json", "text=dummy"},
      {[](C& c) { return c.BlockDelete("bob"); }, "DELETE", "/1.1/blocks/destroy/bob.json", ""},
      {[](C& c) { return c.BlockIdsGet(true, "7"); }, "GET", "/1.1/blocks/ids.json?stringify_ids=true&cursor=7", ""},
      {[](C& c) { return c.BlockListGet(true, true, ""); }, "GET",
       "/1.1/blocks/list.json?include_entities=true&skip_status=true", ""},
      {[](C& c) { return c.DirectMessagesGet("5"); }, "GET", "/1.1/direct_messages.json?since_id=5", ""},
      {[](C& c) { return c.DirectMessageDelete("9"); }, "DELETE", "/1.1/direct_messages/destroy/9.json", ""},
      {[](C& c) { return c.DirectMessagesSentGet(); }, "GET", "/1.1/direct_messages/sent.json", ""},
      {[](C& c) { return c.DirectMessagePost("12", true, "hi there"); }, "POST", "/1.1/direct_messages/new.json?user_id=12",
       "text=hi%20there"},
      {[](C& c) { return c.FavoritePost("3"); }, "POST", "/1.1/favorites/create/3.json", "text=dummy"},
      {[](C& c) { return c.FavoriteDelete("3"); }, "DELETE", "/1.1/favorites/destroy/3.json", ""},
      {[](C& c) { return c.FeaturedUsersGet(); }, "GET", "/1.1/statuses/featured.json", ""},
      {[](C& c) { return c.FollowersGet("amy", false); }, "GET", "/1.1/statuses/followers.json?screen_name=amy", ""},
      {[](C& c) { return c.FollowersIdsGet("", false, "-1"); }, "GET", "/1.1/followers/ids.json?cursor=-1", ""},
      {[](C& c) { return c.FriendsGet("", false); }, "GET", "/1.1/statuses/friends.json", ""},
      {[](C& c) { return c.FriendsIdsGet("8", true, "2"); }, "GET", "/1.1/friends/ids.json?user_id=8&cursor=2", ""},
      {[](C& c) { return c.FriendshipCreate("amy", false); }, "POST", "/1.1/friendships/create.json?screen_name=amy",
       "text=dummy"},
      {[](C& c) { return c.FriendshipDestroy("8", true); }, "DELETE", "/1.1/friendships/destroy.json?user_id=8", ""},
      {[](C& c) { return c.FriendshipShow("amy", false); }, "GET", "/1.1/friendships/show.json?target_screen_name=amy",
       ""},
      {[](C& c) { return c.MentionsGet(""); }, "GET", "/1.1/statuses/mentions.json", ""},
      {[](C& c) { return c.RetweetPost("77"); }, "POST", "/1.1/statuses/retweet/77.json", "text=dummy"},
      {[](C& c) { return c.SavedSearchCreate("a b"); }, "POST", "/1.1/saved_searches/create.json", "query=a%20b"},
      {[](C& c) { return c.SavedSearchDestroy("4"); }, "DELETE", "/1.1/saved_searches/destroy/4.json", ""},
      {[](C& c) { return c.SavedSearchesGet(); }, "GET", "/1.1/saved_searches.json", ""},
      {[](C& c) { return c.SavedSearchShow("4"); }, "GET", "/1.1/saved_searches/show/4.json", ""},
      {[](C& c) { return c.Search("goal", "15"); }, "GET", "/1.1/search/tweets.json?q=goal&count=15", ""},
      {[](C& c) { return c.StatusDestroy("6"); }, "DELETE", "/1.1/statuses/destroy/6.json", ""},
      {[](C& c) { return c.StatusShow("6"); }, "GET", "/1.1/statuses/show/6.json", ""},
      {[](C& c) { return c.TimelineFriendsGet(); }, "GET", "/1.1/statuses/friends_timeline.json", ""},
      {[](C& c) { return c.TimelineHomeGet("3"); }, "GET", "/1.1/statuses/home_timeline.json?since_id=3", ""},
      {[](C& c) { return c.TimelinePublicGet(); }, "GET", "/1.1/statuses/public_timeline.json", ""},
      {[](C& c) { return c.TimelineUserGet("amy", false, 500, true, true); }, "GET",
       "/1.1/statuses/user_timeline.json?screen_name=amy&count=200&include_rts=true&trim_user=true", ""},
      {[](C& c) { return c.TrendsAvailableGet(); }, "GET", "/1.1/trends/available.json", ""},
      {[](C& c) { return c.TrendsCurrentGet(); }, "GET", "/1.1/trends/current.json", ""},
      {[](C& c) { return c.TrendsDailyGet(); }, "GET", "/1.1/trends/daily.json", ""},
      {[](C& c) { return c.TrendsGet(); }, "GET", "/1.1/trends.json", ""},
      {[](C& c) { return c.TrendsWeeklyGet(); }, "GET", "/1.1/trends/weekly.json", ""},
      {[](C& c) { return c.UserGet("amy", false); }, "GET", "/1.1/users/show.json?screen_name=amy", ""},
      {[](C& c) { return c.UsersLookup({"1", "2"}, true); }, "POST", "/1.1/users/lookup.json", "user_id=1%2C2"},
      {[](C& c) { return c.FavoritesGet(); }, "GET", "/1.1/favorites.json", ""},
  };
  for (const SRow& row : rows) {
    // Adds the row's target to a failure message, since all rows share the same assertions.
    SCOPED_TRACE(row.target);
    // Must stop the test on failure: if a call sent nothing, Last() would still return the
    // previous row's request and the checks below would mislead.
    ASSERT_TRUE(row.call(m_client));
    const isapi_testing::SRecordedRequest request = Last();
    EXPECT_EQ(request.m_method, row.method);
    EXPECT_EQ(request.m_path, row.target);
    EXPECT_EQ(request.m_body, row.body);
    // The signature covers query and body pairs as well as the OAuth ones, so this also checks
    // that the client signed what it sent.
    EXPECT_TRUE(SignatureHolds(request, Origin(), kConsumerSecret, kTokenSecret));
  }

  // Taken after the table has run, so the check below does not depend on the number of rows.
  const size_t sent = m_server.RequestCount();
  // Each call has an empty id, user, text or list where one is required. DirectMessagePost appears
  // twice, once without the recipient and once without the text.
  const std::vector<std::function<bool(C&)>> missing = {
      [](C& c) { return c.DirectMessageDelete(""); },         [](C& c) { return c.DirectMessagePost("", false, "x"); },
      [](C& c) { return c.DirectMessagePost("amy", false, ""); }, [](C& c) { return c.FriendshipCreate("", false); },
      [](C& c) { return c.FriendshipDestroy("", false); },    [](C& c) { return c.RetweetPost(""); },
      [](C& c) { return c.StatusDestroy(""); },               [](C& c) { return c.StatusShow(""); },
      [](C& c) { return c.UserGet("", false); },              [](C& c) { return c.UsersLookup({}, false); }};
  for (const auto& call : missing) EXPECT_FALSE(call(m_client));
  EXPECT_EQ(m_server.RequestCount(), sent) << "a missing required argument sends nothing";
}

// Walks the sign-in in its required order: request token, PIN, access token. Each reply is queued
// just before the call that reads it, and refused replies are mixed in to show that they leave the
// stored tokens alone.
TEST_F(TwitterClientTest, TheTokenFlowReadsTokensOnlyFromSuccessfulReplies) {
  // The fixture's constructor has already set a token, so it is cleared to start like an account
  // that has not signed in.
  m_client.Signer().SetTokenKey("");
  m_client.Signer().SetTokenSecret("");
  m_server.AddReply("oauth_token=REQ&oauth_token_secret=REQSECRET&oauth_callback_confirmed=true");
  std::string authorize;
  ASSERT_TRUE(m_client.RequestToken(authorize));
  EXPECT_EQ(Last().m_path, "/oauth/request_token");
  EXPECT_EQ(authorize, Origin() + "/oauth/authorize?oauth_token=REQ");
  // There is no token secret yet, so the signing key is the consumer secret followed by a bare
  // "&".
  EXPECT_TRUE(SignatureHolds(Last(), Origin(), kConsumerSecret, ""));

  m_client.Signer().SetPin("9876543");
  m_server.AddReply("Invalid request token.", 401);
  EXPECT_FALSE(m_client.RequestAccessToken()) << "a refused PIN is no success";
  // The 401 body holds no tokens, and the request token stays in place so that the PIN can be
  // tried again with it.
  EXPECT_EQ(m_client.Signer().GetTokenKey(), "REQ");
  // The PIN travels as oauth_verifier inside the OAuth header, not in the body.
  EXPECT_NE(Last().Header("authorization").find("oauth_verifier=\"9876543\""), std::string::npos);

  m_server.AddReply("oauth_token=ACC&oauth_token_secret=ACCSECRET&user_id=1&screen_name=scorer");
  ASSERT_TRUE(m_client.RequestAccessToken());
  EXPECT_EQ(m_client.Signer().GetTokenKey(), "ACC");
  EXPECT_EQ(m_client.Signer().GetTokenSecret(), "ACCSECRET");
  // This request was signed before its reply arrived, so the old REQSECRET applies although the
  // signer now holds ACCSECRET.
  EXPECT_TRUE(SignatureHolds(Last(), Origin(), kConsumerSecret, "REQSECRET"));

  m_server.AddReply("{\"errors\":[{\"code\":32}]}", 401);
  EXPECT_FALSE(m_client.RequestToken(authorize));
  // authorize still held the link from the first call, so a failed call must clear it or the
  // caller could open an outdated page.
  EXPECT_EQ(authorize, "");
}

// The login takes two requests: the first fetches the page with the form, the second posts the
// hidden fields with name and password. The PIN is then read from the second reply.
TEST_F(TwitterClientTest, RequestPinByLoginReadsTheFormAndThePin) {
  m_client.SetUserName("scorer");
  m_client.SetPassword("pw");
  // Both hidden inputs are needed, as their values AUTH1 and TOK1 come back in the posted body.
  m_server.AddReply(
      "<form><input name=\"authenticity_token\" type=\"hidden\" value=\"AUTH1\" />"
      "<input name=\"oauth_token\" type=\"hidden\" value=\"TOK1\" /></form>");
  // The digits sit inside nested tags, so the PIN has to be picked out of the markup around it.
  m_server.AddReply("<div id=\"oauth_pin\"><p><span id=\"code-desc\"><code>4455667</code></span></p></div>");
  const std::string authorize = Origin() + "/oauth/authorize?oauth_token=TOK1";
  ASSERT_TRUE(m_client.RequestPinByLogin(authorize));
  EXPECT_EQ(m_client.Signer().GetPin(), "4455667");
  const auto requests = m_server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].m_method, "POST");
  // The comparison fixes the field order and the unescaped square brackets in the names.
  EXPECT_EQ(requests[1].m_body,
            "oauth_token=TOK1&authenticity_token=AUTH1&session[username_or_email]=scorer&session[password]=pw");

  // Without the hidden fields there is nothing to post, so the login fails on the first page.
  m_server.AddReply("<html>no form</html>");
  EXPECT_FALSE(m_client.RequestPinByLogin(authorize));
}

TEST_F(TwitterClientTest, AProxySetByTheSettersCarriesTheRequest) {
  CTwitterClient client;
  Aim(client);
  // The ".invalid" domain is reserved and does not resolve, so the request can only succeed by
  // going through the proxy.
  client.SetHost("api.twitter.invalid");
  client.SetProxyServer("127.0.0.1");
  client.SetProxyPort(std::to_string(m_server.Port()));
  ASSERT_TRUE(client.FavoritesGet());
  // A client sends a proxy the absolute URL in the request line, so the recorded path holds scheme
  // and host as well.
  EXPECT_EQ(Last().m_path, "http://api.twitter.invalid/1.1/favorites.json");

  // A copy keeps the proxy and the signer.
  std::unique_ptr<CTwitterClient> copy = client.Clone();
  ASSERT_TRUE(copy->StatusUpdate("x"));
  EXPECT_EQ(Last().m_path, "http://api.twitter.invalid/1.1/statuses/update.json");
  EXPECT_EQ(copy->Signer().GetTokenKey(), "token-key");
}

// Three ways a transfer must fail: a certificate that is not trusted, a server that stays silent,
// and a reply above the size cap.
TEST_F(TwitterClientTest, UntrustedSilentAndOversizedServersFail) {
  isapi_testing::CIsapiTestServer tls(isapi_testing::CIsapiTestServer::SELF_SIGNED_TLS);
  CTwitterClient secure;
  Aim(secure);
  secure.SetScheme(CTwitterClient::SCHEME_HTTPS);
  secure.SetHost("127.0.0.1:" + std::to_string(tls.Port()));
  EXPECT_FALSE(secure.FavoritesGet());
  // The connection ends during the TLS handshake, before any HTTP request is sent.
  EXPECT_EQ(tls.RequestCount(), 0u) << "an untrusted certificate is refused";

  // The stall limit is static and so shared by all clients. The setter hands back the earlier
  // value, which is put back below so that later tests keep their usual limit.
  const int32_t stall = CTwitterClient::SetStallSeconds(1);
  LoopbackListener silent;  // never answers
  m_client.SetHost("127.0.0.1:" + std::to_string(silent.Port()));
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(m_client.FavoritesGet());
  // With a stall limit of one second, four seconds leaves room for a slow machine while still
  // catching a client that ignores the limit.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
  std::string error;
  m_client.LastTransferError(error);
  EXPECT_FALSE(error.empty());
  CTwitterClient::SetStallSeconds(stall);

  // Points the client back at the recording server, since its host was changed to the silent
  // listener.
  Aim(m_client);
  // One byte more than the cap is the smallest reply that must be refused.
  m_server.AddReply(std::string(CTwitterClient::kReplyCapBytes + 1, 'x'));
  EXPECT_FALSE(m_client.FavoritesGet()) << "a reply over the cap";
}

}  // namespace
}  // namespace twitter_testing
