/*
 * Runs the request, stream file and connection check code against a local scripted server, so that
 * the checks see what really arrives there. A test queues replies with AddReply, sends a request,
 * and then compares the answer and the requests the server recorded. Queued replies are used up in
 * order, which the redirect and size limit tests rely on. The form encoding is tested alone,
 * without a server.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/net/CurlSession.h"
#include "engine/centralsync/service/IsapiPost.h"
#include "engine/centralsync/service/ServiceConnection.h"
#include "engine/centralsync/service/StreamFile.h"
#include "platform/net/testing/IsapiTestServer.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/settings/testing/SettingsFixture.h"
#include "platform/text/Text.h"

namespace {

using isapi_testing::CIsapiTestServer;
using isapi_testing::SRecordedRequest;
using isapi_testing::SScriptedReply;
using platform::Format;

class IsapiPostTest : public SettingsTest {
 protected:
  IsapiPostTest() { GTavrixNameGenerator::SetCommonTavrixAppPath(); }
  CIsapiTestServer m_server;
};

TEST(FormEncodeTest, KeepsOnlyTheUnreservedCharacters) {
  EXPECT_EQ(FormEncode("Az09*-._"), "Az09*-._");
  // "+" is byte 0x2B, so its two halves pick "2" and "B" and it becomes "%2B"; left alone it would
  // be read back as a blank.
  EXPECT_EQ(FormEncode("a b+c/d=e&f%g'h"), "a+b%2Bc%2Fd%3De%26f%25g%27h");
  EXPECT_EQ(FormEncode("\t\r\n\xC3\xA9"), "%09%0D%0A%C3%A9");
  // The "&" inside a value becomes "%26" and cannot start a new field; a field with an empty value
  // is still sent, as "EMPTY=".
  EXPECT_EQ(BuildIsapiForm("Qel Cmd", {{"TM", "1&2"}, {"EMPTY", ""}}), "MFCISAPICOMMAND=Qel+Cmd&TM=1%262&EMPTY=");
}

TEST_F(IsapiPostTest, PostsTheCommandAndEveryFieldAsOneForm) {
  m_server.AddReply("OK 12");
  // Text that would cut a raw form: a report's "&nbsp;", Base64 "+/=", "%".
  const std::string text = "<td>&nbsp;</td> a+b/c== 100% *apos;\xC3\xA9";
  const std::string address = m_server.Address("/TavrixSync/TavrixSync.dll?WebCast2");
  EXPECT_EQ(SendIsapiPost(address, "QelUploadGameFile", {{"COMP", "77"}, {"TM", "12"}, {"TEXT", text}}), "OK 12");

  const std::vector<SRecordedRequest> requests = m_server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const SRecordedRequest& request = requests[0];
  EXPECT_EQ(request.m_method, "POST");
  EXPECT_EQ(request.m_path, "/TavrixSync/TavrixSync.dll?WebCast2");
  EXPECT_EQ(request.Header("content-type"), "application/x-www-form-urlencoded");
  EXPECT_EQ(request.Header("user-agent"), "Tavrix Soccer");
  EXPECT_EQ(request.Header("referer"), "");
  // An "Expect:" entry with nothing after the colon makes libcurl leave that header out.
  EXPECT_EQ(request.Header("expect"), "");
  const std::vector<std::pair<std::string, std::string>> fields = {
      {"MFCISAPICOMMAND", "QelUploadGameFile"}, {"COMP", "77"}, {"TM", "12"}, {"TEXT", text}};
  EXPECT_EQ(request.m_fields, fields);
}

TEST_F(IsapiPostTest, SendsTheReferrerWhenGiven) {
  SendIsapiPost(m_server.Address(), "QelUploadCombinedReport", {}, 0, "Tavrix");
  ASSERT_EQ(m_server.RequestCount(), 1u);
  EXPECT_EQ(m_server.Requests()[0].Header("referer"), "Tavrix");
}

TEST_F(IsapiPostTest, AnErrorStatusIsNeverAReply) {
  struct Case {
    int status;
    std::string reply;
  };
  // 399 and 400 lie on either side of the limit: 399 has no Location to follow, so its page is the
  // reply, while at 400 the page is dropped for the error text.
  for (const Case& c : std::vector<Case>{{200, "fine"},
                                         {399, "fine"},
                                         {400, "Error: the service answered HTTP 400."},
                                         {404, "Error: the service answered HTTP 404."},
                                         {500, "Error: the service answered HTTP 500."}}) {
    m_server.AddReply("<html><body>ERROR page</body></html>", c.status);
    const std::string reply = SendIsapiPost(m_server.Address(), "QelGetCombinedReportIds", {{"TM", "5"}});
    if (c.status < 400)
      EXPECT_EQ(reply, "<html><body>ERROR page</body></html>") << c.status;
    else
      EXPECT_EQ(reply, c.reply);
    // IsIsapiError looks only for "Error:" at the very start, so the page's "ERROR" does not
    // count.
    EXPECT_EQ(IsIsapiError(reply), c.status >= 400) << c.status;
  }
}

TEST_F(IsapiPostTest, RequestsThatCannotBeMadeFailWithOneText) {
  CIsapiTestServer tls(CIsapiTestServer::SELF_SIGNED_TLS);
  const std::string noListener = Format("http://127.0.0.1:%u/sync.dll", CIsapiTestServer::UnusedPort());
  // The scheme decides TLS whatever its case: a plain server cannot answer it.
  std::string upperCaseTls = m_server.Address();
  upperCaseTls.replace(0, 4, "HTTPS");
  // These fail at different stages: no connection, a refused certificate, a failed TLS handshake,
  // a scheme outside http and https, and text that is no address. The caller sees the same text
  // for each.
  for (const std::string& address : {noListener, tls.Address(), upperCaseTls, std::string("ftp://127.0.0.1/sync"),
                                     std::string("file:///etc/hostname"), std::string("not an address")})
    EXPECT_EQ(SendIsapiPost(address, "QelDownloadCombinedReport", {{"TM", "1"}}), kIsapiRequestFailed) << address;
  EXPECT_EQ(SendIsapiPost(m_server.Address(), "QelDownloadCombinedReport", {}, 2), kIsapiRequestFailed);
  // The self-signed certificate was refused before any request was sent...
  EXPECT_GE(tls.ConnectionCount(), 1u);
  EXPECT_EQ(tls.RequestCount(), 0u);
  // ...though the server answers a client that does not verify it.
  platform::CEasy unverified;
  ASSERT_TRUE(unverified);
  curl_easy_setopt(unverified.Get(), CURLOPT_URL, tls.Address().c_str());
  curl_easy_setopt(unverified.Get(), CURLOPT_SSL_VERIFYPEER, 0L);
  curl_easy_setopt(unverified.Get(), CURLOPT_SSL_VERIFYHOST, 0L);
  EXPECT_EQ(curl_easy_perform(unverified.Get()), CURLE_OK);
  EXPECT_EQ(tls.RequestCount(), 1u);
  EXPECT_EQ(std::string(kIsapiRequestFailed), "Error: Function OpenRequest() failed!");
}

TEST_F(IsapiPostTest, AnEmptyAddressSendsNothing) {
  // The answer is empty and not an error text, so IsIsapiError is false for it.
  EXPECT_EQ(SendIsapiPost("", "QelUploadGameFile", {{"TM", "1"}}), "");
  EXPECT_EQ(m_server.RequestCount(), 0u);
}

TEST_F(IsapiPostTest, AnHttpAddressWithHttpsInItsPathIsSentPlain) {
  m_server.AddReply("plain");
  // Only the scheme chooses TLS; searching the whole address for "https" would try TLS on this
  // plain server.
  EXPECT_EQ(SendIsapiPost(m_server.Address("/https/sync.dll?https"), "QelUploadGameFile", {}), "plain");
  ASSERT_EQ(m_server.RequestCount(), 1u);
  EXPECT_EQ(m_server.Requests()[0].m_path, "/https/sync.dll?https");
}

TEST_F(IsapiPostTest, RedirectsAreFollowedOnlyToWebAddresses) {
  // A 307 makes libcurl repeat the POST with its body, which is why TM reaches the second address;
  // after a 302 it would switch to GET.
  m_server.AddReply(SScriptedReply{307, "", {{"Location", m_server.Address("/moved.dll")}}});
  m_server.AddReply("moved here");
  EXPECT_EQ(SendIsapiPost(m_server.Address(), "QelUploadGameFile", {{"TM", "3"}}), "moved here");
  const std::vector<SRecordedRequest> requests = m_server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].m_path, "/moved.dll");
  EXPECT_EQ(requests[1].Field("TM"), "3");

  for (const std::string& target : {std::string("file:///etc/hostname"), std::string("ftp://127.0.0.1/x")}) {
    m_server.AddReply(SScriptedReply{302, "", {{"Location", target}}});
    // The 302 itself is below 400, so the failure comes from libcurl refusing the target's
    // protocol.
    EXPECT_EQ(SendIsapiPost(m_server.Address(), "QelUploadGameFile", {}), kIsapiRequestFailed) << target;
  }
}

TEST_F(IsapiPostTest, GetAsksForTheAddressAloneUnderThePostsRules) {
  m_server.AddReply("LightJersey<br><!DOCTYPE html>");
  const std::string address = m_server.Address("/SchoolZone/Roster.aspx?Sp=BSOC&SID=12");
  EXPECT_EQ(SendIsapiPost(address, "Unused", {{"TM", "1"}}, kIsapiVerbGet, "Tavrix"), "LightJersey<br><!DOCTYPE html>");
  const std::vector<SRecordedRequest> requests = m_server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].m_method, "GET");
  EXPECT_EQ(requests[0].m_path, "/SchoolZone/Roster.aspx?Sp=BSOC&SID=12");
  EXPECT_EQ(requests[0].m_body, "");
  EXPECT_EQ(requests[0].Header("user-agent"), "Tavrix Soccer");
  EXPECT_EQ(requests[0].Header("referer"), "");

  m_server.AddReply("not found", 404);
  EXPECT_EQ(SendIsapiPost(address, {}, {}, kIsapiVerbGet), "Error: the service answered HTTP 404.");
  EXPECT_EQ(SendIsapiPost("", {}, {}, kIsapiVerbGet), "");
  EXPECT_EQ(m_server.RequestCount(), 2u);
}

TEST_F(IsapiPostTest, AGetReplyPastTheCapFails) {
  const std::string atCap(kIsapiMaxGetReplyBytes, 'x');
  m_server.AddReply(atCap);
  // The cap is 16 << 20, or 16777216 bytes. A reply of just that size still fits, as AppendReply
  // refuses only bytes beyond the room left.
  EXPECT_EQ(SendIsapiPost(m_server.Address(), {}, {}, kIsapiVerbGet).size(), kIsapiMaxGetReplyBytes);
  // With one byte more, the last chunk exceeds the room left, so AppendReply returns 0 and libcurl
  // ends the transfer with an error.
  m_server.AddReply(atCap + "x");
  EXPECT_EQ(SendIsapiPost(m_server.Address(), {}, {}, kIsapiVerbGet), kIsapiRequestFailed);
}

TEST_F(IsapiPostTest, TheStreamFileTakesTheTextWithLostLineBreaksRepaired) {
  // Four quotes are two pairs and get two breaks. A text that holds any line break is left alone
  // even with repair set, since its breaks were not lost.
  const struct {
    const char* text;
    int repair;
    const char* written;
  } cases[] = {
      {"a\"\"b", 1, "a\"\r\n\"b"},
      {"\"\"\"\"", 1, "\"\r\n\"\"\r\n\""},
      {"a\"\"b", 0, "a\"\"b"},
      {"a\"\"b\nc", 1, "a\"\"b\nc"},
      {"", 1, ""},
  };
  for (const auto& c : cases) {
    std::string path;
    ASSERT_EQ(SaveStreamToFile(path, c.text, c.repair), 1) << c.text;
    EXPECT_EQ(path, (GTavrixNameGenerator::GetCommonTavrixAppPath() / "tavrix_from_stream.txt").string());
    EXPECT_EQ(testing_support::ReadFile(path), c.written) << c.text;
  }
}

TEST_F(IsapiPostTest, TheStreamFileFailsWhereItCannotBeWritten) {
  std::string path;
  ASSERT_EQ(SaveStreamToFile(path, "old", 0), 1);
  // A directory under the file's name makes the replacement fail; the file must go first, as
  // create_directory cannot take its place.
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  EXPECT_EQ(SaveStreamToFile(path, "new", 0), 0);
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(IsapiPostTest, TheConnectionCheckNeedsAListeningHostAndPort) {
  EXPECT_EQ(HaveInternetAndIsapiConnection(m_server.Address()), 1);
  EXPECT_EQ(HaveInternetAndIsapiConnection(m_server.Address("/https/x")), 1);
  // The closed port fails at connect, the empty and the malformed text at parsing, ftp at the
  // scheme check, and host.invalid at the name lookup, as that top-level domain is reserved never
  // to resolve.
  for (const std::string& address :
       {Format("http://127.0.0.1:%u/sync.dll", CIsapiTestServer::UnusedPort()), std::string(""),
        std::string("ftp://127.0.0.1/"), std::string("not an address"), std::string("http://host.invalid/x")})
    EXPECT_EQ(HaveInternetAndIsapiConnection(address), 0) << address;
}

}  // namespace
