/*
 * Wraps libcurl handles and header lists so that their destructors release them, and sets the
 * protocol and TLS rules a caller applies to a handle before a transfer. ParseWebAddress uses
 * libcurl's own URL parser to split an address into host and port, without network traffic. Handle
 * creation and address parsing both start the library first.
 */
#include "engine/centralsync/service/CurlSession.h"

#include <cstdlib>
#include <memory>

#include "platform/text/Text.h"

namespace tavrix_curl {

namespace {

constexpr char kWebProtocols[] = "http,https";

void InitGlobalOnce() {
  // A static local is initialised once even when threads race here, so libcurl's global set-up is
  // not repeated.
  static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)init;
}

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct PartDeleter {
  void operator()(char* part) const { curl_free(part); }
};
using UrlPart = std::unique_ptr<char, PartDeleter>;

UrlPart GetPart(CURLU* url, CURLUPart which, unsigned flags) {
  char* part = nullptr;
  if (curl_url_get(url, which, &part, flags) != CURLUE_OK) return UrlPart();
  return UrlPart(part);
}

}  // namespace

CEasy::CEasy() {
  InitGlobalOnce();
  m_pCurl = curl_easy_init();
}

CEasy::~CEasy() {
  if (m_pCurl) curl_easy_cleanup(m_pCurl);
}

CHeaderList::~CHeaderList() { curl_slist_free_all(m_pList); }

bool CHeaderList::Append(const std::string& header) {
  curl_slist* list = curl_slist_append(m_pList, header.c_str());
  // On failure libcurl returns null and leaves the old list as it was, so m_pList keeps it for the
  // destructor to free.
  if (!list) return false;
  m_pList = list;
  return true;
}

bool SetWebOnly(CURL* curl) {
  // Redirects are checked against a protocol list of their own, so both options are needed.
  return curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kWebProtocols) == CURLE_OK &&
         curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols) == CURLE_OK;
}

bool SetVerifiedTls(CURL* curl) {
  return curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
         curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
}

bool ParseWebAddress(const std::string& address, std::string& host, uint16_t& port) {
  InitGlobalOnce();
  const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  // Without flags libcurl refuses an address that has no scheme.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return false;
  const UrlPart scheme = GetPart(url.get(), CURLUPART_SCHEME, 0);
  const UrlPart name = GetPart(url.get(), CURLUPART_HOST, 0);
  // An address without a port gets its scheme's default, 80 for http or 443 for https.
  const UrlPart number = GetPart(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !name || !number) return false;
  const std::string schemeText = platform::ToLower(scheme.get());
  if (schemeText != "http" && schemeText != "https") return false;
  host = name.get();
  // An IPv6 literal comes in brackets.
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  port = static_cast<uint16_t>(std::strtoul(number.get(), nullptr, 10));
  return !host.empty() && port != 0;
}

}  // namespace tavrix_curl
