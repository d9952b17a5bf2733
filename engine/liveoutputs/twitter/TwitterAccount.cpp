// The account side of the Twitter object: the gate before a proposal, the
// stored credentials, the post and its classification, and the account test.
#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/centralsync/service/ServiceConnection.h"
#include "engine/database/records/DBBase.h"
#include "engine/foundation/naming/NameGenerator.h"
#include "engine/foundation/tree/PlayDialogClient.h"
#include "engine/foundation/tree/PlayEntryBar.h"
#include "engine/liveoutputs/twitter/TwitterConnection.h"
#include "engine/liveoutputs/twitter/TwitterSettings.h"
#include "platform/net/ProtectedSecret.h"
#include "platform/settings/IniFile.h"
#include "platform/text/Text.h"

namespace {

constexpr size_t kValueBuffer = 2056;

// Guards g_authorize alone. TestConnection copies the hook under this lock and calls the copy
// after releasing it, so a hook that runs for long, or installs another hook, cannot block or
// deadlock.
std::mutex g_hookMutex;
CTavrixTwitter::AuthorizeHook g_authorize;

// An empty season yields an empty path, which LoadCredentials and SaveCredentials both take as a
// reason to leave everything unchanged.
std::filesystem::path SeasonConfig(const std::string& season) {
  if (season.empty()) return {};
  return GTavrixNameGenerator::GetConfigIniSeasonPath(season);
}

// The clear text of a stored token: a sealed value opened, a clear one (an
// earlier version's) as it stands; "" for a sealed value that does not open.
std::string OpenStoredSecret(const std::string& stored) {
  // Opening is tried first, and it fails for clear text as well as for a sealed value that cannot
  // be opened. The second check tells the two apart, so sealed data is never handed on as if it
  // were a token.
  std::string clear;
  if (platform::UnprotectSecret(stored, clear)) return clear;
  return platform::IsProtectedSecret(stored) ? std::string() : stored;
}

std::string SealForStorage(const std::string& clear) {
  return clear.empty() ? std::string() : platform::ProtectSecret(clear);
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A JSON error code, as in {"errors":[{"code":34,...}]}, blanks allowed.
bool HasJsonErrorCode(const std::string& reply, int code) {
  // Looks at each "code" key in turn, since the wanted number may not be in the first error of the
  // list.
  const std::string wanted = std::to_string(code);
  for (size_t at = reply.find("\"code\""); at != std::string::npos; at = reply.find("\"code\"", at + 1)) {
    size_t i = at + 6;
    while (i < reply.size() && (reply[i] == ' ' || reply[i] == ':')) ++i;
    // The digit test stops a prefix from matching: for code 34, "code":340 matches the first two
    // digits but is followed by 0 and is rejected, while "code":34, passes.
    if (reply.compare(i, wanted.size(), wanted) == 0 &&
        (i + wanted.size() == reply.size() || !std::isdigit(static_cast<unsigned char>(reply[i + wanted.size()]))))
      return true;
  }
  return false;
}

// The result code decides first; the message text is consulted only for results outside the list,
// and the comparison is case-sensitive.
bool IsConnectionFailure(int result, const std::string& error) {
  switch (result) {
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_RECV_ERROR:
    case CURLE_OPERATION_TIMEDOUT:
      return true;
    default:
      return Contains(error, "couldn't connect to host") ||
             Contains(error, "Could not resolve proxy: (nil); No data record of requested type") ||
             Contains(error, "Failure when receiving data from the peer");
  }
}

}  // namespace

// Swaps under the lock and returns the hook that was installed before, so a caller can put it back
// later.
CTavrixTwitter::AuthorizeHook CTavrixTwitter::InstallAuthorizeHook(AuthorizeHook hook) {
  std::lock_guard lock(g_hookMutex);
  std::swap(g_authorize, hook);
  return hook;
}

// The tests that only read local state come first and the network probe last, so a play entered in
// edit mode, during a rebuild, with the bar hidden or while the scorer types their own tweet costs
// no connection.
bool CTavrixTwitter::UpdateTweetText() {
  const ITavrixPlayEntryBar* entryBar = GTavrixPlayDialogClient::GetDialog();
  if (!entryBar || entryBar->GetEditMode()) return false;
  if (ITavrixDBBase::GetRebuildFlag()) return false;
  if (!m_pTwitterBar || !m_pTwitterBar->IsBarVisible() || m_pTwitterBar->InEditMode()) return false;
  // The account before the probe: without one, a play makes no connection.
  if (!IsConnected(1)) return false;
  return HaveInternetAndIsapiConnection(CTavrixTwitterSettings::GetProbeAddress()) != 0;
}

int CTavrixTwitter::UpdateTweetText(const ITavrixEditableObject*, int32_t) { return UpdateTweetText() ? 1 : 0; }

std::string CTavrixTwitter::GetUsername() const {
  const std::string& name = m_client.UserName();
  return name == kUserPlaceholder ? std::string() : name;
}

// The client ignores an empty name and keeps the one it has, so clearing the name means storing
// the placeholder. GetUsername turns it back into an empty string and IsConnected treats it as no
// account.
void CTavrixTwitter::SetUsername(const std::string& name) { m_client.SetUserName(name.empty() ? kUserPlaceholder : name); }

// With full 0 the user name and the consumer pair are enough, which is the state before
// authorisation; with full 1 the token pair is needed too, as for a post.
int CTavrixTwitter::IsConnected(const CTwitterClient& client, int full) {
  const COAuthSigner& signer = client.Signer();
  const std::string& name = client.UserName();
  if (name.empty() || name == kUserPlaceholder || signer.GetConsumerKey().empty() ||
      signer.GetConsumerSecret().empty())
    return 0;
  if (full && (signer.GetTokenKey().empty() || signer.GetTokenSecret().empty())) return 0;
  return 1;
}

int CTavrixTwitter::IsConnected(int full) const { return IsConnected(m_client, full); }

void CTavrixTwitter::LoadCredentials(const std::string& season) {
  const std::filesystem::path config = SeasonConfig(season);
  if (config.empty()) return;
  const platform::IniFile ini(config);
  SetUsername(ini.GetString(kSection, "Appellation", "", kValueBuffer - 1));
  SetOAuthKey(OpenStoredSecret(ini.GetString(kSection, "OAuthKey", "", kValueBuffer - 1)));
  SetOAuthSecret(OpenStoredSecret(ini.GetString(kSection, "OAuthSecret", "", kValueBuffer - 1)));
  const int profileId = ini.GetInt(kSection, "ProfileId", 0);
  CTavrixVentoraProfile profile;
  // A missing, zero or negative id leaves the default profile, which still replaces the one held
  // from an earlier season.
  if (profileId > 0) profile.Set(static_cast<uint32_t>(profileId));
  m_profile = profile;
}

void CTavrixTwitter::SaveCredentials(const std::string& season) {
  const std::filesystem::path config = SeasonConfig(season);
  if (config.empty()) return;
  platform::IniFile ini(config);
  // GetUsername, not the client's raw name, is written, so the placeholder never reaches the file.
  // Only the two token values are sealed; the name and profile id are stored as they are.
  ini.WriteString(kSection, "Appellation", GetUsername());
  ini.WriteString(kSection, "OAuthKey", SealForStorage(GetOAuthKey()));
  ini.WriteString(kSection, "OAuthSecret", SealForStorage(GetOAuthSecret()));
  ini.WriteString(kSection, "ProfileId", platform::Format("%u", m_profile.GetProfileId()));
}

void CTavrixTwitter::ResetConnection() {
  SetUsername({});
  SetOAuthKey({});
  SetOAuthSecret({});
}

int32_t CTavrixTwitter::SendTweet(const std::string& text) { return SendTweet(m_client, text); }

// Uses nothing but the client passed in, which lets the tweet bar's thread post on its own copy
// while the main object stays in use elsewhere.
int32_t CTavrixTwitter::SendTweet(CTwitterClient& client, const std::string& text) {
  if (!IsConnected(client, 1)) return kFailed;
  const bool posted = client.StatusUpdate(text);
  std::string reply;
  std::string error;
  client.LastWebResponse(reply);
  client.LastTransferError(error);
  // The order of the tests matters: a lost connection is settled before the reply is read, and the
  // duplicate and code 34 cases must precede the general "<error" test, which would otherwise
  // report them as kFailed.
  if (IsConnectionFailure(client.LastResultCode(), error)) return kNoConnection;
  if (Contains(reply, "<error>Status is a duplicate.</error>")) return kDuplicate;
  if (Contains(reply, "error code=\"34\"")) return kInvalidCall;
  if (Contains(reply, "<error") || !posted) return kFailed;
  // A JSON reply says what went wrong in "errors", with an error status.
  if (!client.LastStatusIsSuccess() || Contains(reply, "\"errors\"")) {
    if (Contains(reply, "Status is a duplicate.")) return kDuplicate;
    if (HasJsonErrorCode(reply, 34)) return kInvalidCall;
    return kFailed;
  }
  return kSent;
}

int CTavrixTwitter::TestConnection() {
  // Asks only for the name and consumer pair, because the tokens may still be obtained by the hook
  // below.
  if (!IsConnected(0)) return 0;
  if (GetOAuthKey().empty() || GetOAuthSecret().empty()) {
    AuthorizeHook hook;
    {
      std::lock_guard lock(g_hookMutex);
      hook = g_authorize;
    }
    // The hook receives this object so that it can fill in the tokens; without a hook, or with any
    // result but 1, the test fails before a request is made.
    if (!hook || hook(*this) != 1) return 0;
  }
  if (!m_client.FavoritesGet()) return 0;
  std::string reply;
  m_client.LastWebResponse(reply);
  reply = platform::ToUpper(reply);
  // The reply was put in upper case so that one spelling covers all variants. An XML error fails
  // the test; a JSON "errors" reply fails it unless it carries code 34, so
  // {"errors":[{"code":34}]} still returns 1.
  return !Contains(reply, "<ERROR") && (!Contains(reply, "ERRORS") || Contains(reply, "CODE\":34")) ? 1 : 0;
}
