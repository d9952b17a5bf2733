// The HTTP requests of the Twitter feature against the REST API 1.1 and the
// OAuth token endpoints, each signed by the client's signer, through one
// libcurl easy handle. Transfers verify the TLS peer and host, give up on a
// connection not made within the connect time-out or a reply that stalls
// (less than one byte a second over the stall time), refuse replies over the
// reply cap, and can be dropped from another thread (Abort).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/liveoutputs/twitter/OAuthSigner.h"

namespace platform {
class CEasy;
}

class CTwitterClient {
 public:
  enum eFormat { FORMAT_JSON = 0, FORMAT_XML = 1 };
  // SCHEME_SETTING: the scheme of the settings, read at each request.
  enum eScheme { SCHEME_SETTING = -1, SCHEME_HTTPS = 0, SCHEME_HTTP = 1 };
  static constexpr size_t kErrorBufferSize = 1024;
  static constexpr size_t kReplyCapBytes = 4u << 20;
  static constexpr int32_t kDefaultConnectTimeoutMs = 10000;
  static constexpr int32_t kDefaultStallSeconds = 30;

  // Scheme and host from the settings until set.
  CTwitterClient();
  ~CTwitterClient();
  CTwitterClient(const CTwitterClient&) = delete;
  CTwitterClient& operator=(const CTwitterClient&) = delete;

  // The limits of every client's transfers; tests shorten them. Each returns
  // the previous value.
  static int32_t SetConnectTimeoutMs(int32_t milliseconds);
  static int32_t SetStallSeconds(int32_t seconds);

  COAuthSigner& Signer() { return m_signer; }
  const COAuthSigner& Signer() const { return m_signer; }

  const std::string& UserName() const { return m_sUserName; }
  // Each ignores an empty value.
  void SetUserName(const std::string& name);
  void SetPassword(const std::string& password);
  void SetProxyServer(const std::string& address);
  void SetProxyPort(const std::string& port);
  void SetProxyUserName(const std::string& name);
  void SetProxyPassword(const std::string& password);
  void SetFormat(int format) { m_nFormat = format; }
  void SetScheme(int scheme) { m_nScheme = scheme; }
  // An empty host: the settings' host, read at each request.
  void SetHost(const std::string& host) { m_sHost = host; }

  void LastWebResponse(std::string& reply) const { reply = m_sReply; }
  void LastTransferError(std::string& text) const { text = m_errorBuffer.data(); }
  // libcurl's result of the last transfer and the HTTP status it got (0 when none).
  int LastResultCode() const { return m_nLastResult; }
  int32_t LastHttpStatus() const { return m_nLastStatus; }
  bool LastStatusIsSuccess() const { return m_nLastStatus >= 200 && m_nLastStatus <= 299; }
  // The user-and-password text last given to the handle.
  const std::string& AppliedLogin() const { return m_sAppliedLogin; }

  // Drops the transfer under way (and the next one) within a few
  // milliseconds; callable from any thread.
  void Abort() { m_bAbort = true; }

  // A new client with this one's non-empty proxy and login values, scheme,
  // host, format and a copy of the signer.
  std::unique_ptr<CTwitterClient> Clone() const;

  // "<scheme>://<host>/".
  std::string BaseAddress() const;

  // The OAuth flow. Each is false when the transfer failed or the service
  // answered outside 200-299 (then nothing is parsed).
  bool RequestToken(std::string& authorizeAddress);
  bool RequestAccessToken();
  bool RequestPinByLogin(const std::string& authorizeAddress);

  // False without a request for an empty text.
  bool StatusUpdate(const std::string& status, const std::string& replyToId = {});
  bool FavoritesGet();

  // The further calls of the API; true when the transfer completed.
  bool AccountRateLimitGet();
  bool AccountVerifyCredentialsGet();
  bool BlockPost(const std::string& user);
  bool BlockDelete(const std::string& user);
  bool BlockIdsGet(bool stringifyIds, const std::string& cursor);
  bool BlockListGet(bool includeEntities, bool skipStatus, const std::string& cursor);
  bool DirectMessagesGet(const std::string& sinceId);
  bool DirectMessageDelete(const std::string& id);
  bool DirectMessagesSentGet();
  bool DirectMessagePost(const std::string& user, bool isUserId, const std::string& message);
  bool FavoritePost(const std::string& id);
  bool FavoriteDelete(const std::string& id);
  bool FeaturedUsersGet();
  bool FollowersGet(const std::string& user, bool isUserId);
  bool FollowersIdsGet(const std::string& user, bool isUserId, const std::string& cursor);
  bool FriendsGet(const std::string& user, bool isUserId);
  bool FriendsIdsGet(const std::string& user, bool isUserId, const std::string& cursor);
  bool FriendshipCreate(const std::string& user, bool isUserId);
  bool FriendshipDestroy(const std::string& user, bool isUserId);
  bool FriendshipShow(const std::string& target, bool isUserId);
  bool MentionsGet(const std::string& sinceId);
  bool RetweetPost(const std::string& id);
  bool SavedSearchCreate(const std::string& query);
  bool SavedSearchDestroy(const std::string& id);
  bool SavedSearchesGet();
  bool SavedSearchShow(const std::string& id);
  bool Search(const std::string& query, const std::string& count);
  bool StatusDestroy(const std::string& id);
  bool StatusShow(const std::string& id);
  bool TimelineFriendsGet();
  bool TimelineHomeGet(const std::string& sinceId);
  bool TimelinePublicGet();
  bool TimelineUserGet(const std::string& user, bool isUserId, uint32_t count, bool includeRetweets, bool trimUser);
  bool TrendsAvailableGet();
  bool TrendsCurrentGet();
  bool TrendsDailyGet();
  bool TrendsGet();
  bool TrendsWeeklyGet();
  bool UserGet(const std::string& user, bool isUserId);
  bool UsersLookup(const std::vector<std::string>& users, bool isUserId);

 private:
  // "1.1/" + path + the format's extension + the query, under BaseAddress.
  std::string ApiAddress(const std::string& path, const std::string& query = {}) const;
  bool Get(const std::string& path, const std::string& query = {});
  bool Post(const std::string& path, const std::string& body, const std::string& query = {});
  bool Delete(const std::string& path, const std::string& query = {});
  static void Replace(std::string& held, const std::string& value, bool& applied);
  bool Prepare();
  bool Perform(int method, const std::string& address, const std::string& body, bool includeVerifier);
  static size_t OnReply(char* data, size_t size, size_t count, void* client);

  std::unique_ptr<platform::CEasy> m_pEasy;
  std::vector<char> m_errorBuffer;
  std::string m_sReply;
  bool m_bProxyApplied = false;
  bool m_bLoginApplied = false;
  bool m_bCallbackApplied = false;
  std::string m_sProxyServer;
  std::string m_sProxyPort;
  std::string m_sProxyUserName;
  std::string m_sProxyPassword;
  std::string m_sUserName;
  std::string m_sPassword;
  int m_nFormat = FORMAT_JSON;
  int m_nScheme = SCHEME_SETTING;
  std::string m_sHost;
  COAuthSigner m_signer;
  std::string m_sAppliedLogin;
  int m_nLastResult = 0;
  int32_t m_nLastStatus = 0;
  bool m_bReplyTooLong = false;
  std::atomic<bool> m_bAbort{false};
};
