/*
 * Frees libcurl handles and header lists through owning classes, limits a handle's protocols and
 * TLS checks, and runs a transfer that another thread can stop. A caller sets options on the raw
 * handle a CEasy holds and passes it on; the handle stays the caller's throughout. ParseWebAddress
 * stands apart: it opens no connection and only splits an address through ParseUrl.
 */
#include "platform/net/CurlSession.h"

#include <cstdlib>

#include "platform/net/CurlUrl.h"

namespace platform {

namespace {

constexpr char kWebProtocols[] = "http,https";

}  // namespace

CEasy::CEasy() {
  platform::InitCurlOnce();
  m_pCurl = curl_easy_init();
}

CEasy::~CEasy() {
  if (m_pCurl) curl_easy_cleanup(m_pCurl);
}

CHeaderList::~CHeaderList() { curl_slist_free_all(m_pList); }

bool CHeaderList::Append(const std::string& header) {
  // On failure curl_slist_append returns null and leaves the old list intact, so m_pList is
  // overwritten only on success; otherwise the headers already added would leak.
  curl_slist* list = curl_slist_append(m_pList, header.c_str());
  if (!list) return false;
  m_pList = list;
  return true;
}

bool SetWebOnly(CURL* curl) {
  return curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kWebProtocols) == CURLE_OK &&
         curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols) == CURLE_OK;
}

bool SetVerifiedTls(CURL* curl) {
  return curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
         curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
}

CURLcode PerformAbortable(CURL* curl, const std::atomic<bool>& abort) {
  constexpr int kPollMs = 50;
  CURLM* multi = curl_multi_init();
  if (!multi) return CURLE_OUT_OF_MEMORY;
  if (curl_multi_add_handle(multi, curl) != CURLM_OK) {
    curl_multi_cleanup(multi);
    return CURLE_FAILED_INIT;
  }
  // Stands unless a finished message or an error replaces it, so an abort set before the first
  // pass returns without any network work.
  CURLcode result = CURLE_ABORTED_BY_CALLBACK;
  for (int running = 1; running && !abort;) {
    if (curl_multi_perform(multi, &running) != CURLM_OK) {
      result = CURLE_FAILED_INIT;
      break;
    }
    if (running) curl_multi_poll(multi, nullptr, 0, kPollMs, nullptr);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg == CURLMSG_DONE) result = message->data.result;
    }
  }
  curl_multi_remove_handle(multi, curl);
  curl_multi_cleanup(multi);
  return result;
}

bool ParseWebAddress(const std::string& address, std::string& host, uint16_t& port) {
  platform::SUrlParts parts;
  if (!platform::ParseUrl(address, parts) || (parts.m_sScheme != "http" && parts.m_sScheme != "https")) return false;
  host = parts.m_sHost;
  // An IPv6 literal comes in brackets.
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  // Port 0 is refused below, but host and port have been overwritten by then.
  port = static_cast<uint16_t>(std::strtoul(parts.m_sPort.c_str(), nullptr, 10));
  return !host.empty() && port != 0;
}

}  // namespace platform
