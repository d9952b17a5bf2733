/*
 * Reads each setting afresh from the preferences section and falls back to a built-in default when
 * the stored text is absent or empty. Plain settings go through Read. The two secrets go through
 * ReadSecret, which can also write, because a clear value is replaced by its sealed form on the
 * way. The getters then tidy the scheme, host and site address so that callers can join them
 * without checking slashes.
 */
#include "engine/liveoutputs/twitter/TwitterSettings.h"

#include "engine/foundation/settings/VxRegistry.h"
#include "platform/net/ProtectedSecret.h"

namespace {

std::string Read(const char* name, const char* fallback) {
  std::string value = fallback;
  CVxRegistry::GetIniString(CVxRegistry::kSectionPreferences, name, value, "");
  // A setting stored empty counts as absent, so blanking one brings back its default and does not
  // switch it off.
  return value.empty() ? std::string(fallback) : value;
}

// A sealed value opened; a clear one sealed in place; the default when
// absent or when a sealed value does not open.
std::string ReadSecret(const char* name, const char* fallback) {
  std::string stored;
  CVxRegistry::GetIniString(CVxRegistry::kSectionPreferences, name, stored, "");
  if (stored.empty()) return fallback;
  std::string clear;
  // Opening comes first; only when that fails does the next check tell a sealed value that will
  // not open from clear text. Without that check the sealed text would be used as the secret and
  // sealed again.
  if (platform::UnprotectSecret(stored, clear)) return clear;
  if (platform::IsProtectedSecret(stored)) return fallback;
  CTavrixTwitterSettings::SetSecret(name, stored);
  return stored;
}

std::string WithTrailingSlash(std::string address) {
  if (!address.empty() && address.back() != '/') address += '/';
  return address;
}

}  // namespace

std::string CTavrixTwitterSettings::GetConsumerKey() { return Read(kConsumerKey, kDefaultConsumerKey); }

std::string CTavrixTwitterSettings::GetConsumerSecret() { return ReadSecret(kConsumerSecret, kDefaultConsumerSecret); }

std::string CTavrixTwitterSettings::GetApiScheme() {
  // The comparison is exact, so "HTTP" in capitals reads as "https".
  return Read(kApiScheme, kDefaultApiScheme) == "http" ? "http" : kDefaultApiScheme;
}

std::string CTavrixTwitterSettings::GetApiHost() {
  std::string host = Read(kApiHost, kDefaultApiHost);
  while (!host.empty() && host.back() == '/') host.pop_back();
  return host;
}

std::string CTavrixTwitterSettings::GetShortenerAddress() {
  return Read(kShortenerAddress, kDefaultShortenerAddress);
}

std::string CTavrixTwitterSettings::GetShortenerLogin() { return Read(kShortenerLogin, kDefaultShortenerLogin); }

std::string CTavrixTwitterSettings::GetShortenerKey() { return ReadSecret(kShortenerKey, kDefaultShortenerKey); }

std::string CTavrixTwitterSettings::GetPublicSite() { return WithTrailingSlash(Read(kPublicSite, kDefaultPublicSite)); }

std::string CTavrixTwitterSettings::GetProbeAddress() { return Read(kProbeAddress, kDefaultProbeAddress); }

std::string CTavrixTwitterSettings::GetSupportMail() { return Read(kSupportMail, kDefaultSupportMail); }

int CTavrixTwitterSettings::Set(const char* name, const std::string& value) {
  return CVxRegistry::SetRegistryString(CVxRegistry::kSectionPreferences, name, value) ? 1 : 0;
}

int CTavrixTwitterSettings::SetSecret(const char* name, const std::string& value) {
  const std::string sealed = platform::ProtectSecret(value);
  // An empty sealed text is not stored, so the earlier setting stays as it was.
  if (sealed.empty()) return 0;
  return Set(name, sealed);
}
