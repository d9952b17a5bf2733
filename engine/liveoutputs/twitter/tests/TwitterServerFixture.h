// A Twitter client aimed at a recording server of the test's own on
// 127.0.0.1, and the test's own check of the OAuth signature of a recorded
// request.
#pragma once

#include <gtest/gtest.h>
#include <openssl/hmac.h>

#include <map>
#include <memory>
#include <string>

#include "platform/net/testing/IsapiTestServer.h"
#include "engine/liveoutputs/twitter/TwitterClient.h"
#include "tests/support/TempFolder.h"

namespace twitter_testing {

// Percent-encodes each byte outside letters, digits and "-._~". The loop uses unsigned char
// because isalnum is undefined for negative values and a signed byte would print more than two hex
// digits. For example, a space becomes "%20".
inline std::string Encode(const std::string& text) {
  std::string out;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      // Room for "%", two hex digits and the terminating zero.
      char buffer[4];
      std::snprintf(buffer, sizeof buffer, "%%%02X", c);
      out += buffer;
    }
  }
  return out;
}

// Pairs "a=b" split at "&" (values as written).
inline void AddPairs(const std::string& text, std::multimap<std::string, std::string>& pairs, bool encode) {
  // For "a=1&b=2" the first part ends at 3 and the next starts at 4; that one ends at 7, and start
  // becomes 8, past the size, so the loop stops. A part without "=" is dropped, and only the first
  // "=" separates name from value.
  size_t start = 0;
  while (!text.empty() && start <= text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(start, end - start);
    const size_t equals = part.find('=');
    if (equals != std::string::npos)
      pairs.emplace(part.substr(0, equals), encode ? Encode(part.substr(equals + 1)) : part.substr(equals + 1));
    start = end + 1;
  }
}

// The request's signature recomputed from what the server received.
inline bool SignatureHolds(const isapi_testing::SRecordedRequest& request, const std::string& origin,
                           const std::string& consumerSecret, const std::string& tokenSecret) {
  std::string header = request.Header("authorization");
  if (header.rfind("OAuth ", 0) != 0) return false;
  std::multimap<std::string, std::string> pairs;
  std::string signature;
  // Starts after the six characters of "OAuth ". Pairs are split at bare commas and names are not
  // trimmed.
  for (size_t start = 6; start < header.size();) {
    size_t end = header.find(',', start);
    if (end == std::string::npos) end = header.size();
    const std::string pair = header.substr(start, end - start);
    const size_t equals = pair.find('=');
    const std::string name = pair.substr(0, equals);
    // Drops the quotes around the value. In a="xy" the "=" is at 1 and the size is 6, so two
    // characters are taken from position 3: xy.
    const std::string value = pair.substr(equals + 2, pair.size() - equals - 3);
    // The signature cannot be part of the text it signs, so it is set aside for the comparison at
    // the end.
    if (name == "oauth_signature") signature = value;
    else pairs.emplace(name, value);
    start = end + 1;
  }
  const size_t query = request.m_path.find('?');
  // Query and body are already encoded on the wire, and encoding them here would do it twice.
  if (query != std::string::npos) AddPairs(request.m_path.substr(query + 1), pairs, false);
  AddPairs(request.m_body, pairs, false);
  std::string joined;
  // The multimap keeps the pairs sorted by name, the order OAuth needs for its parameter string.
  for (const auto& [name, value] : pairs) joined += (joined.empty() ? "" : "&") + name + "=" + value;
  // The address is signed without its query. When there is none, query is npos and substr takes
  // the whole path.
  const std::string base = request.m_method + "&" + Encode(origin + request.m_path.substr(0, query)) + "&" + Encode(joined);
  // The "&" stays even when the token secret is empty, as in the first step of the token flow.
  const std::string key = consumerSecret + "&" + tokenSecret;
  unsigned char mac[20];
  unsigned int size = 0;
  HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(base.data()),
       base.size(), mac, &size);
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string base64;
  // Base64 by hand: the 20 bytes of a SHA-1 digest make six full groups and one of two bytes, so
  // the result has 28 characters and ends in one "=".
  for (size_t i = 0; i < size; i += 3) {
    const uint32_t group = (mac[i] << 16) | ((i + 1 < size ? mac[i + 1] : 0) << 8) | (i + 2 < size ? mac[i + 2] : 0);
    base64 += kAlphabet[(group >> 18) & 63];
    base64 += kAlphabet[(group >> 12) & 63];
    base64 += i + 1 < size ? kAlphabet[(group >> 6) & 63] : '=';
    base64 += i + 2 < size ? kAlphabet[group & 63] : '=';
  }
  // The header carries the signature percent-encoded, so the computed one is encoded too before
  // comparing.
  return Encode(base64) == signature;
}

class TwitterServerTest : public ::testing::Test {
 protected:
  static constexpr char kConsumerSecret[] = "consumer-secret";
  static constexpr char kTokenSecret[] = "token-secret";

  // The members are built before this body runs, so the server already has the port that Aim
  // reads.
  TwitterServerTest() { Aim(m_client); }

  std::string Origin() const { return "http://127.0.0.1:" + std::to_string(m_server.Port()); }
  void Aim(CTwitterClient& client) const {
    client.SetScheme(CTwitterClient::SCHEME_HTTP);
    client.SetHost("127.0.0.1:" + std::to_string(m_server.Port()));
    client.Signer().SetConsumerKey("consumer-key");
    client.Signer().SetConsumerSecret(kConsumerSecret);
    client.Signer().SetTokenKey("token-key");
    client.Signer().SetTokenSecret(kTokenSecret);
  }
  // Gives an empty record when nothing has arrived, so a test then fails on its comparisons
  // instead of reading past an empty list.
  isapi_testing::SRecordedRequest Last() const {
    const auto requests = m_server.Requests();
    return requests.empty() ? isapi_testing::SRecordedRequest{} : requests.back();
  }

  testing_support::ScopedDataRoot m_root;
  isapi_testing::CIsapiTestServer m_server;
  CTwitterClient m_client;
};

}  // namespace twitter_testing
