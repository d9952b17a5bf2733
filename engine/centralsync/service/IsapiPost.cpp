#include "engine/centralsync/service/IsapiPost.h"

#include <curl/curl.h>

#include <utility>

#include "platform/net/CurlSession.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "platform/net/TransferRunner.h"
#include "platform/text/Text.h"

namespace {

// A connection is given up after 10 s, a whole request after 120 s: a
// combined report of a season is a few megabytes.
constexpr long kConnectTimeoutMs = 10000;
constexpr long kDefaultRequestTimeoutMs = 120000;
constexpr long kMaxRedirects = 5;
constexpr char kIsapiWaiting[] = "Waiting for the server...";
long g_requestTimeoutMs = kDefaultRequestTimeoutMs;

// The reply as it arrives; a reply growing past the limit (the same for GET
// and POST) ends the transfer.
struct SReplySink {
  std::string m_text;
  size_t m_limit = std::string::npos;
};

size_t AppendReply(char* data, size_t size, size_t count, void* sink) {
  SReplySink& reply = *static_cast<SReplySink*>(sink);
  const size_t bytes = size * count;
  if (bytes > reply.m_limit - reply.m_text.size()) return 0;
  reply.m_text.append(data, bytes);
  return bytes;
}

// The rules of every request: web addresses only, verified TLS, redirects
// followed within the web, the time limits, the program's name as agent.
bool SetRequestRules(CURL* handle, const std::string& address, const std::string& agent, SReplySink& reply) {
  return platform::SetWebOnly(handle) && platform::SetVerifiedTls(handle) &&
         curl_easy_setopt(handle, CURLOPT_URL, address.c_str()) == CURLE_OK &&
         curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
         curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects) == CURLE_OK &&
         curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs) == CURLE_OK &&
         curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, g_requestTimeoutMs) == CURLE_OK &&
         curl_easy_setopt(handle, CURLOPT_USERAGENT, agent.c_str()) == CURLE_OK &&
         curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &AppendReply) == CURLE_OK &&
         curl_easy_setopt(handle, CURLOPT_WRITEDATA, &reply) == CURLE_OK && platform::SetTransferCancellable(handle);
}

// Sends the prepared request off the window's thread: the reply, or the
// error text of a failed or cancelled request or an error status.
std::string Perform(CURL* handle, SReplySink& reply) {
  CURLcode result = CURLE_ABORTED_BY_CALLBACK;
  if (!platform::RunTransfer(kIsapiWaiting, [&] { result = curl_easy_perform(handle); }) || result != CURLE_OK)
    return kIsapiRequestFailed;
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 400) return platform::Format("Error: the service answered HTTP %ld.", status);
  return std::move(reply.m_text);
}

std::string SendGet(const std::string& address, const std::string& agent) {
  platform::CEasy curl;
  if (!curl) return kIsapiRequestFailed;
  SReplySink reply;
  reply.m_limit = kIsapiMaxGetReplyBytes;
  CURL* handle = curl.Get();
  if (!SetRequestRules(handle, address, agent, reply) || curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L) != CURLE_OK)
    return kIsapiRequestFailed;
  return Perform(handle, reply);
}

}  // namespace

std::string FormEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  for (const unsigned char c : text) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
                      c == '-' || c == '.' || c == '_';
    if (kept) {
      encoded += static_cast<char>(c);
    } else if (c == ' ') {
      encoded += '+';
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0xF];
    }
  }
  return encoded;
}

std::string BuildIsapiForm(const std::string& command, const TIsapiFields& fields) {
  std::string form = "MFCISAPICOMMAND=" + FormEncode(command);
  for (const auto& [name, value] : fields) form += "&" + FormEncode(name) + "=" + FormEncode(value);
  return form;
}

std::string SendIsapiPost(const std::string& address, const std::string& command, const TIsapiFields& fields, int verb,
                          const std::string& referrer) {
  if (address.empty()) return {};
  const std::string agent = GTavrixNameGenerator::GetAppName();
  if (verb == kIsapiVerbGet) return SendGet(address, agent);
  if (verb != kIsapiVerbPost) return kIsapiRequestFailed;
  platform::CEasy curl;
  if (!curl) return kIsapiRequestFailed;
  const std::string form = BuildIsapiForm(command, fields);
  SReplySink reply;
  reply.m_limit = kIsapiMaxGetReplyBytes;
  platform::CHeaderList headers;
  // The body goes at once, without waiting for a "100 Continue" first.
  bool ready = headers.Append("Content-Type: application/x-www-form-urlencoded") && headers.Append("Expect:");
  CURL* handle = curl.Get();
  ready = ready && SetRequestRules(handle, address, agent, reply) &&
          curl_easy_setopt(handle, CURLOPT_POSTFIELDS, form.c_str()) == CURLE_OK &&
          curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size())) == CURLE_OK &&
          curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.Get()) == CURLE_OK;
  if (ready && !referrer.empty()) ready = curl_easy_setopt(handle, CURLOPT_REFERER, referrer.c_str()) == CURLE_OK;
  if (!ready) return kIsapiRequestFailed;
  return Perform(handle, reply);
}

int32_t SetIsapiRequestTimeoutMs(int32_t milliseconds) {
  const auto previous = static_cast<int32_t>(g_requestTimeoutMs);
  g_requestTimeoutMs = milliseconds;
  return previous;
}

bool IsIsapiError(const std::string& reply) { return reply.rfind("Error:", 0) == 0; }
