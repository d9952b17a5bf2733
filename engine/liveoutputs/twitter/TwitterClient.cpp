/*
 * Talks to Twitter's web interface over one reusable libcurl handle. Get, Post and Delete build an
 * address and, like the token requests, go through Perform, which has Prepare reset the handle,
 * adds the signed header and runs the transfer in short steps so that it can be aborted. The
 * reply, status, result and error text stay in the object until the next transfer, so callers must
 * read them before making another request. Token replies are fed back into the signer, which signs
 * the requests that follow.
 */
#include "engine/liveoutputs/twitter/TwitterClient.h"

#include <curl/curl.h>

#include <cstring>

#include "platform/net/CurlSession.h"
#include "engine/liveoutputs/twitter/TwitterSettings.h"

namespace {

constexpr char kRequestTokenPath[] = "oauth/request_token";
constexpr char kAuthorizePath[] = "oauth/authorize?oauth_token=";
constexpr char kAccessTokenPath[] = "oauth/access_token";
// How long one wait for the transfer lasts before the abort flag is read again.
constexpr int kPollMs = 10;
constexpr char kAborted[] = "The transfer was aborted.";

// Shared by all clients and read in Prepare, so a change takes effect from each client's next
// transfer. The setters return the former value so that it can be restored.
std::atomic<int32_t> g_connectTimeoutMs{CTwitterClient::kDefaultConnectTimeoutMs};
std::atomic<int32_t> g_stallSeconds{CTwitterClient::kDefaultStallSeconds};

// The text between the marker and the next end marker after it; false when
// either is missing.
bool Between(const std::string& text, const std::string& marker, const std::string& end, std::string& value) {
  // With text "a[b]c", marker "[" and end "]", at is 1, start 2 and stop 3, giving "b". On failure
  // value keeps what it held.
  const size_t at = text.find(marker);
  if (at == std::string::npos) return false;
  const size_t start = at + marker.size();
  const size_t stop = text.find(end, start);
  if (stop == std::string::npos) return false;
  value = text.substr(start, stop - start);
  return true;
}

}  // namespace

CTwitterClient::CTwitterClient()
    : m_pEasy(std::make_unique<platform::CEasy>()), m_errorBuffer(kErrorBufferSize, '\0') {}

CTwitterClient::~CTwitterClient() = default;

int32_t CTwitterClient::SetConnectTimeoutMs(int32_t milliseconds) { return g_connectTimeoutMs.exchange(milliseconds); }

int32_t CTwitterClient::SetStallSeconds(int32_t seconds) { return g_stallSeconds.exchange(seconds); }

// A value given replaces the held one; the option it feeds is applied again.
void CTwitterClient::Replace(std::string& held, const std::string& value, bool& applied) {
  // An empty value is ignored rather than clearing the held one, so a setter cannot be used to
  // erase a setting.
  if (value.empty()) return;
  held = value;
  applied = false;
}

void CTwitterClient::SetUserName(const std::string& name) { Replace(m_sUserName, name, m_bLoginApplied); }
void CTwitterClient::SetPassword(const std::string& password) { Replace(m_sPassword, password, m_bLoginApplied); }
void CTwitterClient::SetProxyServer(const std::string& address) { Replace(m_sProxyServer, address, m_bProxyApplied); }
void CTwitterClient::SetProxyPort(const std::string& port) { Replace(m_sProxyPort, port, m_bProxyApplied); }
void CTwitterClient::SetProxyUserName(const std::string& name) { Replace(m_sProxyUserName, name, m_bProxyApplied); }
void CTwitterClient::SetProxyPassword(const std::string& password) {
  Replace(m_sProxyPassword, password, m_bProxyApplied);
}

// Copies settings, address choice and signer state, but not the last reply or the libcurl handle,
// which must not be used by two threads at once. The setters mark proxy and login as not applied,
// so the copy's first transfer sets them on its own handle.
std::unique_ptr<CTwitterClient> CTwitterClient::Clone() const {
  auto copy = std::make_unique<CTwitterClient>();
  copy->SetProxyServer(m_sProxyServer);
  copy->SetProxyPort(m_sProxyPort);
  copy->SetProxyUserName(m_sProxyUserName);
  copy->SetProxyPassword(m_sProxyPassword);
  copy->SetUserName(m_sUserName);
  copy->SetPassword(m_sPassword);
  copy->m_nFormat = m_nFormat;
  copy->m_nScheme = m_nScheme;
  copy->m_sHost = m_sHost;
  copy->m_signer = m_signer;
  return copy;
}

std::string CTwitterClient::BaseAddress() const {
  // An explicit scheme or host in the client wins over the settings, which are asked anew at each
  // call.
  const std::string scheme = m_nScheme == SCHEME_SETTING ? CTavrixTwitterSettings::GetApiScheme()
                                                         : std::string(m_nScheme == SCHEME_HTTP ? "http" : "https");
  return scheme + "://" + (m_sHost.empty() ? CTavrixTwitterSettings::GetApiHost() : m_sHost) + "/";
}

std::string CTwitterClient::ApiAddress(const std::string& path, const std::string& query) const {
  // The format picks the suffix, so "statuses/update" becomes "1.1/statuses/update.json" or ".xml"
  // after the base address. The token requests use BaseAddress directly and get neither version
  // nor suffix.
  return BaseAddress() + "1.1/" + path + (m_nFormat == FORMAT_XML ? ".xml" : ".json") + query;
}

bool CTwitterClient::Get(const std::string& path, const std::string& query) {
  return Perform(COAuthSigner::HTTP_GET, ApiAddress(path, query), {}, false);
}

bool CTwitterClient::Post(const std::string& path, const std::string& body, const std::string& query) {
  return Perform(COAuthSigner::HTTP_POST, ApiAddress(path, query), body, false);
}

bool CTwitterClient::Delete(const std::string& path, const std::string& query) {
  return Perform(COAuthSigner::HTTP_DELETE, ApiAddress(path, query), {}, false);
}

size_t CTwitterClient::OnReply(char* data, size_t size, size_t count, void* target) {
  auto* client = static_cast<CTwitterClient*>(target);
  const size_t bytes = size * count;
  if (!client || !data || !bytes) return 0;
  // Returning fewer bytes than were offered makes libcurl end the transfer with a write error, so
  // an oversized reply is cut off before it is stored and the flag records why.
  if (client->m_sReply.size() + bytes > kReplyCapBytes) {
    client->m_bReplyTooLong = true;
    return 0;
  }
  client->m_sReply.append(data, bytes);
  return bytes;
}

bool CTwitterClient::Prepare() {
  CURL* curl = m_pEasy->Get();
  // A DELETE leaves its method name on the handle; without this reset the next GET or POST would
  // go out as DELETE.
  curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
  curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  m_sReply.clear();
  // Emptied so that Perform can tell afterwards whether libcurl wrote a message of its own.
  std::fill(m_errorBuffer.begin(), m_errorBuffer.end(), '\0');
  m_nLastStatus = 0;
  m_nLastResult = CURLE_OK;
  m_bReplyTooLong = false;
  if (!m_bProxyApplied) {
    // Options persist on the handle, so the old proxy and its credentials are removed first;
    // otherwise a new proxy without a full name and password pair would be sent the former ones.
    curl_easy_setopt(curl, CURLOPT_PROXY, nullptr);
    curl_easy_setopt(curl, CURLOPT_PROXYUSERPWD, nullptr);
    curl_easy_setopt(curl, CURLOPT_PROXYAUTH, static_cast<long>(CURLAUTH_ANY));
    // Server "proxy" and port "8080" give "proxy:8080"; the port is ignored when no server is set.
    const std::string proxy = m_sProxyServer.empty() ? std::string() : m_sProxyServer + ":" + m_sProxyPort;
    curl_easy_setopt(curl, CURLOPT_PROXY, proxy.c_str());
    if (!m_sProxyUserName.empty() && !m_sProxyPassword.empty()) {
      const std::string credentials = m_sProxyUserName + ":" + m_sProxyPassword;
      curl_easy_setopt(curl, CURLOPT_PROXYUSERPWD, credentials.c_str());
    }
    m_bProxyApplied = true;
  }
  if (!m_bCallbackApplied) {
    // libcurl keeps these raw pointers, not copies, so the error buffer must not be resized and
    // the object must not move while the handle lives.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_errorBuffer.data());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &CTwitterClient::OnReply);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    m_bCallbackApplied = true;
  }
  if (!m_bLoginApplied) {
    m_sAppliedLogin = m_sUserName.empty() ? std::string() : m_sUserName + ":" + m_sPassword;
    curl_easy_setopt(curl, CURLOPT_USERPWD, m_sAppliedLogin.c_str());
    m_bLoginApplied = true;
  }
  // Any option here that cannot be set stops the request before it starts. NOSIGNAL is needed
  // because transfers also run on a worker thread. The last two end a transfer that stays below
  // one byte per second for the stall time, with the timeout result that SendTweet reports as
  // kNoConnection.
  return platform::SetWebOnly(curl) && platform::SetVerifiedTls(curl) &&
         curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
         curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(g_connectTimeoutMs.load())) == CURLE_OK &&
         curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK &&
         curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(g_stallSeconds.load())) == CURLE_OK;
}

bool CTwitterClient::Perform(int method, const std::string& address, const std::string& body, bool includeVerifier) {
  if (!m_pEasy || !*m_pEasy || !Prepare()) return false;
  CURL* curl = m_pEasy->Get();
  platform::CHeaderList headers;
  std::string header;
  // When the signer builds no header the request goes out unsigned; only a header that was built
  // but cannot be added stops it.
  if (m_signer.BuildAuthorizationHeader(method, address, body, header, includeVerifier) && !headers.Append(header))
    return false;
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.Get());
  switch (method) {
    case COAuthSigner::HTTP_POST:
      curl_easy_setopt(curl, CURLOPT_POST, 1L);
      // The size must be set before COPYPOSTFIELDS, which copies that many bytes; in the other
      // order libcurl would measure the body by its terminating null.
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
      curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body.c_str());
      break;
    case COAuthSigner::HTTP_DELETE:
      curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, 0L);
      curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, "");
      // Set after the post fields, which make the request a POST; this replaces the method name
      // while the empty body stays.
      curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "DELETE");
      break;
    default:
      curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
      break;
  }
  curl_easy_setopt(curl, CURLOPT_URL, address.c_str());

  // The transfer runs step by step so that Abort is seen within kPollMs.
  CURLcode result = CURLE_FAILED_INIT;
  if (CURLM* multi = curl_multi_init()) {
    if (curl_multi_add_handle(multi, curl) == CURLM_OK) {
      int running = 1;
      while (running) {
        // Read before each step, so an abort requested before the start prevents any network
        // traffic.
        if (m_bAbort) {
          result = CURLE_ABORTED_BY_CALLBACK;
          std::strncpy(m_errorBuffer.data(), kAborted, m_errorBuffer.size() - 1);
          break;
        }
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        // Waits for socket activity but no longer than kPollMs, which avoids a busy loop and
        // limits how late an abort is noticed.
        if (running) curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
      }
      int left = 0;
      // The transfer's own result arrives only as a message; running reaching 0 says that it
      // ended, not that it succeeded.
      while (CURLMsg* message = curl_multi_info_read(multi, &left))
        if (message->msg == CURLMSG_DONE && message->easy_handle == curl) result = message->data.result;
      curl_multi_remove_handle(multi, curl);
    }
    curl_multi_cleanup(multi);
  }
  // The header list is freed when this method returns, so the handle must not keep pointing to it.
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  m_nLastResult = result;
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  m_nLastStatus = static_cast<int32_t>(status);
  // Supplies a general text when libcurl left none, since SendTweet also searches the error text.
  // Copying one byte less than the buffer keeps the final null.
  if (result != CURLE_OK && !m_errorBuffer[0])
    std::strncpy(m_errorBuffer.data(), curl_easy_strerror(result), m_errorBuffer.size() - 1);
  return result == CURLE_OK;
}

bool CTwitterClient::RequestToken(std::string& authorizeAddress) {
  authorizeAddress.clear();
  // libcurl reports success for any completed exchange, even a 404, so the HTTP status is tested
  // separately.
  if (!Perform(COAuthSigner::HTTP_GET, BaseAddress() + kRequestTokenPath, {}, false) || !LastStatusIsSuccess())
    return false;
  // The reply must be parsed first, because the authorise address carries the token key that it
  // delivers.
  m_signer.ParseTokenReply(m_sReply);
  authorizeAddress = BaseAddress() + kAuthorizePath + m_signer.GetTokenKey();
  return true;
}

bool CTwitterClient::RequestAccessToken() {
  // Differs from the first request by including the verifier, so the PIN must already be in the
  // signer. The parsed reply then replaces the request token with the access token.
  if (!Perform(COAuthSigner::HTTP_GET, BaseAddress() + kAccessTokenPath, {}, true) || !LastStatusIsSuccess())
    return false;
  m_signer.ParseTokenReply(m_sReply);
  return true;
}

bool CTwitterClient::RequestPinByLogin(const std::string& authorizeAddress) {
  static constexpr char kAuthenticity[] = "authenticity_token\" type=\"hidden\" value=\"";
  static constexpr char kToken[] = "oauth_token\" type=\"hidden\" value=\"";
  static constexpr char kValueEnd[] = "\" />";
  static constexpr char kPinStart[] = "code-desc\"><code>";
  static constexpr char kPinEnd[] = "</code>";
  if (!Perform(COAuthSigner::HTTP_GET, authorizeAddress, {}, false)) return false;
  std::string authenticity;
  std::string token;
  if (!Between(m_sReply, kAuthenticity, kValueEnd, authenticity) || !Between(m_sReply, kToken, kValueEnd, token))
    return false;
  const std::string body = "oauth_token=" + token + "&authenticity_token=" + authenticity +
                           "&session[username_or_email]=" + m_sUserName + "&session[password]=" + m_sPassword;
  if (!Perform(COAuthSigner::HTTP_POST, authorizeAddress, body, false)) return false;
  std::string pin;
  if (!Between(m_sReply, kPinStart, kPinEnd, pin)) return false;
  m_signer.SetPin(pin);
  return true;
}

bool CTwitterClient::StatusUpdate(const std::string& status, const std::string& replyToId) {
  // Nothing is sent for an empty status, so the last reply and result still belong to an earlier
  // transfer.
  if (status.empty()) return false;
  // Encoded because the body is a form: a bare "&" in the tweet would end the status field and
  // begin another.
  std::string body = "status=" + TwitterUrlEncode(status);
  if (!replyToId.empty()) body += "&in_reply_to_status_id=" + TwitterUrlEncode(replyToId);
  return Post("statuses/update", body);
}

// TestConnection uses this as its trial request, since it is a signed read that changes nothing in
// the account.
bool CTwitterClient::FavoritesGet() { return Get("favorites"); }
