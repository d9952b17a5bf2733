// The libcurl handles of the service requests, and the rules every request
// follows: web addresses only (http and https, redirects included), TLS with
// the certificate and the host name always verified.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace platform {

// One easy handle; libcurl's global state is set up before the first.
class CEasy {
 public:
  CEasy();
  ~CEasy();
  CEasy(const CEasy&) = delete;
  CEasy& operator=(const CEasy&) = delete;
  explicit operator bool() const { return m_pCurl != nullptr; }
  CURL* Get() const { return m_pCurl; }

 private:
  CURL* m_pCurl;
};

class CHeaderList {
 public:
  CHeaderList() = default;
  ~CHeaderList();
  CHeaderList(const CHeaderList&) = delete;
  CHeaderList& operator=(const CHeaderList&) = delete;
  // False when the header could not be added.
  bool Append(const std::string& header);
  curl_slist* Get() const { return m_pList; }

 private:
  curl_slist* m_pList = nullptr;
};

// Each is false when libcurl refuses the options.
bool SetWebOnly(CURL* curl);
bool SetVerifiedTls(CURL* curl);

// Runs the handle's transfer as curl_easy_perform does, but ends it within
// 100 ms of `abort` becoming true (CURLE_ABORTED_BY_CALLBACK).
CURLcode PerformAbortable(CURL* curl, const std::atomic<bool>& abort);

// The host and port of an http or https address (the scheme's port when the
// address names none); false for any other address.
bool ParseWebAddress(const std::string& address, std::string& host, uint16_t& port);

}  // namespace platform
