/*
 * Starts libcurl once per process and splits addresses with libcurl's own URL parser, copying the
 * parts into strings before their unique_ptr owners free the handle and libcurl's buffers.
 */
#include "platform/net/CurlUrl.h"

#include <curl/curl.h>

#include <memory>

#include "platform/text/Text.h"

namespace platform {

namespace {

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

void InitCurlOnce() {
  // The function-local static makes simultaneous first calls wait for one initialisation; later
  // calls do nothing more.
  static const CURLcode init = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)init;
}

bool ParseUrl(const std::string& address, SUrlParts& parts) {
  InitCurlOnce();
  const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return false;
  const UrlPart scheme = GetPart(url.get(), CURLUPART_SCHEME, 0);
  const UrlPart host = GetPart(url.get(), CURLUPART_HOST, 0);
  // CURLU_DEFAULT_PORT fills in the scheme's port, so an https address without one gives "443"
  // instead of failing.
  const UrlPart port = GetPart(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !host || !port || !*host) return false;
  parts = {ToLower(scheme.get()), host.get(), port.get()};
  return true;
}

}  // namespace platform
