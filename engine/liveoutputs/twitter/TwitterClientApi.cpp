// The REST calls beyond the OAuth flow, the status update and the favourites.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/liveoutputs/twitter/TwitterClient.h"

namespace {

// Body for the POST calls whose arguments all travel in the path or the query, so that these
// requests still carry a form body.
constexpr char kDummyText[] = "text=dummy";

// "?" before the first parameter and "&" between them.
class CQuery {
 public:
  // The separator depends on whether the text is still empty, so callers may chain parameters in
  // any order and skip some. Name and value go in exactly as given. BlockIdsGet(true, "12") adds
  // two pairs and yields "?stringify_ids=true&cursor=12"; with neither pair the text stays empty
  // and the address gets no "?".
  CQuery& Add(const std::string& name, const std::string& value) {
    m_sText += (m_sText.empty() ? "?" : "&") + name + "=" + value;
    return *this;
  }
  // A false condition returns the same object, which keeps the chain going. The value is an
  // ordinary argument and so is built even when it is then left out.
  CQuery& AddIf(bool condition, const std::string& name, const std::string& value) {
    return condition ? Add(name, value) : *this;
  }
  // Adds one user parameter, by number or by screen name; an empty user adds nothing at all. Calls
  // that cannot do without a user must therefore check for an empty one themselves, as
  // FriendshipCreate and UserGet do. The two names can be replaced for endpoints that call the
  // parameter something else.
  CQuery& AddUser(const std::string& user, bool isUserId, const char* idName = "user_id",
                  const char* screenName = "screen_name") {
    return AddIf(!user.empty(), isUserId ? idName : screenName, user);
  }
  // A reference into the builder. The calls below use a temporary CQuery, which lives until the
  // end of the full expression and so outlasts the Get or Post that reads the text; a reference
  // kept beyond that statement would dangle.
  const std::string& Text() const { return m_sText; }

 private:
  std::string m_sText;
};

}  // namespace

bool CTwitterClient::AccountRateLimitGet() { return Get("account/rate_limit_status"); }

bool CTwitterClient::AccountVerifyCredentialsGet() { return Get("account/verify_credentials"); }

bool CTwitterClient::BlockPost(const std::string& user) { return Post("blocks/create/" + user, kDummyText); }

bool CTwitterClient::BlockDelete(const std::string& user) { return Delete("blocks/destroy/" + user); }

bool CTwitterClient::BlockIdsGet(bool stringifyIds, const std::string& cursor) {
  return Get("blocks/ids", CQuery().AddIf(stringifyIds, "stringify_ids", "true").AddIf(!cursor.empty(), "cursor", cursor).Text());
}

// Options that are off are left out rather than sent as "false", so the service's own default
// applies to them.
bool CTwitterClient::BlockListGet(bool includeEntities, bool skipStatus, const std::string& cursor) {
  return Get("blocks/list", CQuery()
                                .AddIf(includeEntities, "include_entities", "true")
                                .AddIf(skipStatus, "skip_status", "true")
                                .AddIf(!cursor.empty(), "cursor", cursor)
                                .Text());
}

bool CTwitterClient::DirectMessagesGet(const std::string& sinceId) {
  return Get("direct_messages", CQuery().AddIf(!sinceId.empty(), "since_id", sinceId).Text());
}

// An empty id is refused before any request, since the path would end at "destroy/" and name no
// message.
bool CTwitterClient::DirectMessageDelete(const std::string& id) {
  return !id.empty() && Delete("direct_messages/destroy/" + id);
}

bool CTwitterClient::DirectMessagesSentGet() { return Get("direct_messages/sent"); }

// The two arguments travel apart: the recipient in the query, the message encoded in the form
// body. Both must be present, because AddUser would silently drop an empty recipient and the
// request would go out without one.
bool CTwitterClient::DirectMessagePost(const std::string& user, bool isUserId, const std::string& message) {
  if (user.empty() || message.empty()) return false;
  return Post("direct_messages/new", "text=" + TwitterUrlEncode(message), CQuery().AddUser(user, isUserId).Text());
}

bool CTwitterClient::FavoritePost(const std::string& id) { return Post("favorites/create/" + id, kDummyText); }

bool CTwitterClient::FavoriteDelete(const std::string& id) { return Delete("favorites/destroy/" + id); }

bool CTwitterClient::FeaturedUsersGet() { return Get("statuses/featured"); }

bool CTwitterClient::FollowersGet(const std::string& user, bool isUserId) {
  return Get("statuses/followers", CQuery().AddUser(user, isUserId).Text());
}

// User "42" by number with cursor "7" gives "?user_id=42&cursor=7"; an empty user leaves
// "?cursor=7", and with both empty there is no query.
bool CTwitterClient::FollowersIdsGet(const std::string& user, bool isUserId, const std::string& cursor) {
  return Get("followers/ids", CQuery().AddUser(user, isUserId).AddIf(!cursor.empty(), "cursor", cursor).Text());
}

bool CTwitterClient::FriendsGet(const std::string& user, bool isUserId) {
  return Get("statuses/friends", CQuery().AddUser(user, isUserId).Text());
}

bool CTwitterClient::FriendsIdsGet(const std::string& user, bool isUserId, const std::string& cursor) {
  return Get("friends/ids", CQuery().AddUser(user, isUserId).AddIf(!cursor.empty(), "cursor", cursor).Text());
}

// The user goes in the query, so the body is only the dummy text. The check comes first because
// AddUser would otherwise skip an empty user without a word.
bool CTwitterClient::FriendshipCreate(const std::string& user, bool isUserId) {
  return !user.empty() && Post("friendships/create", kDummyText, CQuery().AddUser(user, isUserId).Text());
}

bool CTwitterClient::FriendshipDestroy(const std::string& user, bool isUserId) {
  return !user.empty() && Delete("friendships/destroy", CQuery().AddUser(user, isUserId).Text());
}

// This endpoint names the other party with a "target_" prefix, hence the replaced parameter names:
// number "42" becomes "?target_id=42".
bool CTwitterClient::FriendshipShow(const std::string& target, bool isUserId) {
  return Get("friendships/show", CQuery().AddUser(target, isUserId, "target_id", "target_screen_name").Text());
}

bool CTwitterClient::MentionsGet(const std::string& sinceId) {
  return Get("statuses/mentions", CQuery().AddIf(!sinceId.empty(), "since_id", sinceId).Text());
}

// The id is part of the path, so an empty one is refused here, and the body is only the dummy
// text.
bool CTwitterClient::RetweetPost(const std::string& id) {
  return !id.empty() && Post("statuses/retweet/" + id, kDummyText);
}

bool CTwitterClient::SavedSearchCreate(const std::string& query) {
  return Post("saved_searches/create", "query=" + TwitterUrlEncode(query));
}

bool CTwitterClient::SavedSearchDestroy(const std::string& id) { return Delete("saved_searches/destroy/" + id); }

bool CTwitterClient::SavedSearchesGet() { return Get("saved_searches"); }

bool CTwitterClient::SavedSearchShow(const std::string& id) { return Get("saved_searches/show/" + id); }

bool CTwitterClient::Search(const std::string& query, const std::string& count) {
  return Get("search/tweets", CQuery().Add("q", query).AddIf(!count.empty(), "count", TwitterUrlEncode(count)).Text());
}

bool CTwitterClient::StatusDestroy(const std::string& id) { return !id.empty() && Delete("statuses/destroy/" + id); }

bool CTwitterClient::StatusShow(const std::string& id) { return !id.empty() && Get("statuses/show/" + id); }

bool CTwitterClient::TimelineFriendsGet() { return Get("statuses/friends_timeline"); }

bool CTwitterClient::TimelineHomeGet(const std::string& sinceId) {
  return Get("statuses/home_timeline", CQuery().AddIf(!sinceId.empty(), "since_id", sinceId).Text());
}

bool CTwitterClient::TimelinePublicGet() { return Get("statuses/public_timeline"); }

// A count of 0 means no count parameter; larger values are cut to kMaxCount, so 50 is sent as 50
// and 500 as 200. The two flags are sent only when on.
bool CTwitterClient::TimelineUserGet(const std::string& user, bool isUserId, uint32_t count, bool includeRetweets,
                                     bool trimUser) {
  constexpr uint32_t kMaxCount = 200;
  return Get("statuses/user_timeline", CQuery()
                                           .AddUser(user, isUserId)
                                           .AddIf(count != 0, "count", std::to_string(std::min(count, kMaxCount)))
                                           .AddIf(includeRetweets, "include_rts", "true")
                                           .AddIf(trimUser, "trim_user", "true")
                                           .Text());
}

bool CTwitterClient::TrendsAvailableGet() { return Get("trends/available"); }
bool CTwitterClient::TrendsCurrentGet() { return Get("trends/current"); }
bool CTwitterClient::TrendsDailyGet() { return Get("trends/daily"); }
bool CTwitterClient::TrendsGet() { return Get("trends"); }
bool CTwitterClient::TrendsWeeklyGet() { return Get("trends/weekly"); }

bool CTwitterClient::UserGet(const std::string& user, bool isUserId) {
  return !user.empty() && Get("users/show", CQuery().AddUser(user, isUserId).Text());
}

// Looks up at most kMaxUsers users in one request: of 250 names the first 100 are sent and the
// rest are dropped without notice, so a caller with more must split the list. All entries must be
// of the same kind, since one parameter name covers the whole list. An empty list returns false
// without a request.
bool CTwitterClient::UsersLookup(const std::vector<std::string>& users, bool isUserId) {
  constexpr size_t kMaxUsers = 100;
  if (users.empty()) return false;
  std::string list;
  // The comma goes before each entry but the first, so three entries become "a,b,c" with none at
  // the end.
  for (size_t i = 0; i < users.size() && i < kMaxUsers; ++i) list += (i ? "," : "") + users[i];
  // The list is joined first and encoded as a whole, so the commas pass through the encoder too.
  // It travels in the form body, not in the query.
  return Post("users/lookup", std::string(isUserId ? "user_id=" : "screen_name=") + TwitterUrlEncode(list));
}
