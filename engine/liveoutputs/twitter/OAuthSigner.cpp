/*
 * Builds the signed OAuth header for a request and takes the tokens out of replies.
 * BuildAuthorizationHeader gathers the query, body and OAuth pairs in one map, signs their sorted
 * text, and then fills the map again with the OAuth pairs and the signature alone. Nonce and
 * timestamp are renewed once per header, so the signed text and the header carry the same values.
 * The clock and random sources belong to the whole process and share one mutex, while a signer's
 * own members have no lock.
 */
#include "engine/liveoutputs/twitter/OAuthSigner.h"

#include <chrono>
#include <mutex>
#include <random>
#include <set>
#include <vector>

#include "engine/foundation/codec/Base64.h"
#include "engine/liveoutputs/twitter/Sha1Digest.h"
#include "platform/text/Text.h"

namespace {

using TPairs = std::map<std::string, std::string>;

// Function-local statics are built at first use, so the sources can be used during static
// initialization too.
std::mutex& SourceMutex() {
  static std::mutex mutex;
  return mutex;
}
// Hands out a reference to shared state: callers hold SourceMutex for as long as they use it. The
// same goes for Random.
COAuthSigner::TClock& Clock() {
  static COAuthSigner::TClock clock;
  return clock;
}
COAuthSigner::TRandom& Random() {
  static COAuthSigner::TRandom random;
  return random;
}

int64_t Now() {
  std::lock_guard lock(SourceMutex());
  // The replacement runs with the lock held, so it must not call SetClock or SetRandom itself.
  if (Clock()) return Clock()();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The process's generator, seeded once with the time before its first draw.
uint32_t NextDraw() {
  // Also guards the generator below, whose state changes with each draw.
  std::lock_guard lock(SourceMutex());
  if (Random()) return Random()();
  static std::minstd_rand generator(static_cast<uint32_t>(std::time(nullptr)));
  return static_cast<uint32_t>(generator());
}

// Pairs of "name=value" parts split at "&"; parts without "=" are dropped
// and a later name replaces an earlier one.
void ReadPairs(const std::string& text, TPairs& pairs, bool encodeValues) {
  if (text.empty()) return;
  size_t start = 0;
  // A text ending in "&" gives one last empty part, dropped for want of "=". After the last part,
  // start becomes size + 1 and ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    // Splits at the first "=" only: "a=b=c" gives the name "a" and the value "b=c".
    const size_t equals = part.find('=');
    if (equals != std::string::npos) {
      const std::string value = part.substr(equals + 1);
      // Query values are expected raw and encoded here, "a b" to "a%20b"; an encoded one would be
      // encoded again. Body values arrive encoded and stay as they are. Names are taken unchanged
      // in both.
      pairs[part.substr(0, equals)] = encodeValues ? TwitterUrlEncode(value) : value;
    }
    start = end + 1;
  }
}

// Each pair written name=value (the value quoted with ","), sorted as whole
// texts and joined by the separator.
std::string JoinPairs(const TPairs& pairs, const std::string& separator) {
  // The separator also selects the form: "," is for the header, "&" for the text to be signed.
  const bool quoted = separator == ",";
  std::multiset<std::string> written;
  for (const auto& [name, value] : pairs) written.insert(name + "=" + (quoted ? "\"" + value + "\"" : value));
  std::string joined;
  for (const std::string& pair : written) {
    if (!joined.empty()) joined += separator;
    joined += pair;
  }
  return joined;
}

const char* MethodPrefix(int method) {
  switch (method) {
    case COAuthSigner::HTTP_GET: return "GET&";
    case COAuthSigner::HTTP_POST: return "POST&";
    case COAuthSigner::HTTP_DELETE: return "DELETE&";
    // Null marks an unsupported method and leads to an empty signature base.
    default: return nullptr;
  }
}

// The value after "name=" in the reply, up to the next "&" (or the end when
// toEnd); false when the name is absent or, unless toEnd, no "&" follows.
bool ReplyValue(const std::string& reply, const std::string& name, bool toEnd, std::string& value) {
  // The "=" belongs to the search, so "oauth_token" does not stop at "oauth_token_secret=".
  const size_t at = reply.find(name + "=");
  if (at == std::string::npos) return false;
  const size_t start = at + name.size() + 1;
  const size_t end = toEnd ? reply.size() : reply.find('&', start);
  if (end == std::string::npos) return false;
  value = reply.substr(start, end - start);
  return true;
}

}  // namespace

std::string TwitterUrlEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size() * 3);
  for (const char c : text) {
    // Unsigned, because a negative char would give a negative index into kHex. Byte 0xE9 becomes
    // "%E9".
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' ||
        byte == '.' || byte == '_' || byte == '~') {
      encoded += c;
    } else {
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
  return encoded;
}

std::string TwitterBase64Encode(const std::string& bytes) {
  const auto size = static_cast<uint32_t>(bytes.size());
  std::vector<char> out(CTavrixBase64::CalculateRecquiredEncodeOutputBufferSize(size));
  CTavrixBase64::EncodeBuffer(bytes.data(), size, out.data());
  std::string text;
  // The buffer starts zeroed and may be longer than the text, so the first zero ends it. Line
  // breaks are dropped because the result goes into a single header line.
  for (const char c : out) {
    if (!c) break;
    if (c != '\r' && c != '\n') text += c;
  }
  return text;
}

std::string TwitterBase64Decode(const std::string& text) {
  std::vector<char> out(CTavrixBase64::CalculateRecquiredDecodeOutputBufferSize(text.c_str()) + 1);
  const uint32_t size = CTavrixBase64::DecodeBuffer(text.c_str(), out.data());
  // Built with the decoded length, so zero bytes inside the data are kept.
  return std::string(out.data(), size);
}

COAuthSigner::TClock COAuthSigner::SetClock(TClock clock) {
  std::lock_guard lock(SourceMutex());
  // After the swap the parameter holds the former source, which is returned so that a caller can
  // restore it.
  std::swap(Clock(), clock);
  return clock;
}

COAuthSigner::TRandom COAuthSigner::SetRandom(TRandom random) {
  std::lock_guard lock(SourceMutex());
  std::swap(Random(), random);
  return random;
}

void COAuthSigner::NewNonceAndTimestamp() {
  m_sTimestamp = platform::Format("%lld", static_cast<long long>(Now()));
  // The timestamp must be set first, as the nonce begins with it. With timestamp 1700000000 and
  // draw 1255, the remainder 255 is "ff" and the nonce "1700000000ff".
  m_sNonce = m_sTimestamp + platform::Format("%x", NextDraw() % 1000);
}

// An empty signature leaves its pair out, as needed while the signed text is being built. Token
// and verifier appear only when set.
void COAuthSigner::AddOAuthPairs(TPairs& pairs, const std::string& signature, bool includeVerifier) const {
  pairs["oauth_consumer_key"] = m_sConsumerKey;
  pairs["oauth_nonce"] = m_sNonce;
  if (!signature.empty()) pairs["oauth_signature"] = signature;
  pairs["oauth_signature_method"] = "HMAC-SHA1";
  pairs["oauth_timestamp"] = m_sTimestamp;
  if (!m_sTokenKey.empty()) pairs["oauth_token"] = m_sTokenKey;
  if (includeVerifier && !m_sPin.empty()) pairs["oauth_verifier"] = m_sPin;
  pairs["oauth_version"] = "1.0";
}

std::string COAuthSigner::SignatureBase(int method, const std::string& baseAddress, const TPairs& pairs) {
  const char* prefix = MethodPrefix(method);
  if (!prefix) return {};
  // The joined pairs are encoded as a whole, so "a=1&b=2" becomes "a%3D1%26b%3D2" and a "%20"
  // within a value becomes "%2520".
  return prefix + TwitterUrlEncode(baseAddress) + "&" + TwitterUrlEncode(JoinPairs(pairs, "&"));
}

std::string COAuthSigner::Sign(const std::string& base) const {
  // The "&" stays in the key even when there is no token secret yet.
  std::string key = m_sConsumerSecret + "&";
  if (!m_sTokenSecret.empty()) key += m_sTokenSecret;
  const CSha1Digest::TDigest mac = CSha1Digest::HmacSha1(key, base);
  // The 20 bytes give 28 Base64 characters, whose "+", "/" and "=" need percent-encoding.
  return TwitterUrlEncode(TwitterBase64Encode(std::string(mac.begin(), mac.end())));
}

bool COAuthSigner::BuildAuthorizationHeader(int method, const std::string& address, const std::string& body,
                                            std::string& header, bool includeVerifier) {
  TPairs pairs;
  const size_t query = address.find('?');
  const std::string baseAddress = address.substr(0, query);
  if (query != std::string::npos) ReadPairs(address.substr(query + 1), pairs, true);
  ReadPairs(body, pairs, false);
  NewNonceAndTimestamp();
  // Added after the request's own pairs, so the signer's values win over request pairs of the same
  // name.
  AddOAuthPairs(pairs, {}, includeVerifier);
  const std::string base = SignatureBase(method, baseAddress, pairs);
  const std::string signature = base.empty() ? std::string() : Sign(base);
  // The request's own parameters are signed but do not belong in the header.
  pairs.clear();
  AddOAuthPairs(pairs, signature, includeVerifier);
  header = "Authorization: OAuth " + JoinPairs(pairs, ",");
  // The header begins with a fixed text, so this is true for an unsupported method as well.
  return !header.empty();
}

bool COAuthSigner::ParseTokenReply(const std::string& reply) {
  if (reply.empty()) return false;
  std::string value;
  // A value that is not found leaves the member as it was. Both token values need an "&" after
  // them, and the screen name runs to the end of the reply, so it has to come last.
  if (ReplyValue(reply, "oauth_token", false, value)) m_sTokenKey = value;
  if (ReplyValue(reply, "oauth_token_secret", false, value)) m_sTokenSecret = value;
  if (ReplyValue(reply, "screen_name", true, value)) m_sScreenName = value;
  return true;
}
