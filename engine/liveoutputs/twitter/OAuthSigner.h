// The "Authorization: OAuth " header of the Twitter requests: OAuth 1.0 with
// HMAC-SHA1 signatures over GET, POST and DELETE requests, for the PIN flow
// (no callback). The signer holds the application's consumer credentials, the
// user's token, the PIN and the nonce and timestamp of the request being
// signed, and reads the token replies of the authorisation flow.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

// Percent-encoding: letters, digits and "-._~" stay, every other byte "%XX".
std::string TwitterUrlEncode(const std::string& text);
// Base64, standard alphabet, "=" padding, no line breaks.
std::string TwitterBase64Encode(const std::string& bytes);
std::string TwitterBase64Decode(const std::string& text);

class COAuthSigner {
 public:
  enum eHttpMethod { HTTP_GET = 1, HTTP_POST = 2, HTTP_DELETE = 3 };

  // Seconds since 1970 and a pseudo-random draw; tests replace both.
  using TClock = std::function<int64_t()>;
  using TRandom = std::function<uint32_t()>;
  // Each returns the source it replaces; an empty one restores the system's.
  static TClock SetClock(TClock clock);
  static TRandom SetRandom(TRandom random);

  const std::string& GetConsumerKey() const { return m_sConsumerKey; }
  void SetConsumerKey(const std::string& key) { m_sConsumerKey = key; }
  const std::string& GetConsumerSecret() const { return m_sConsumerSecret; }
  void SetConsumerSecret(const std::string& secret) { m_sConsumerSecret = secret; }
  const std::string& GetTokenKey() const { return m_sTokenKey; }
  void SetTokenKey(const std::string& key) { m_sTokenKey = key; }
  const std::string& GetTokenSecret() const { return m_sTokenSecret; }
  void SetTokenSecret(const std::string& secret) { m_sTokenSecret = secret; }
  const std::string& GetPin() const { return m_sPin; }
  void SetPin(const std::string& pin) { m_sPin = pin; }
  const std::string& GetNonce() const { return m_sNonce; }
  const std::string& GetTimestamp() const { return m_sTimestamp; }
  const std::string& GetScreenName() const { return m_sScreenName; }
  void SetScreenName(const std::string& name) { m_sScreenName = name; }

  // The header line for the address (its query signed among the pairs) and
  // the body (form fields already percent-encoded); true when not empty. A
  // method outside 1 to 3 gives a line without "oauth_signature".
  bool BuildAuthorizationHeader(int method, const std::string& address, const std::string& body, std::string& header,
                                bool includeVerifier);
  // Takes token key, token secret and screen name from a token reply; false
  // for an empty reply.
  bool ParseTokenReply(const std::string& reply);

  // The text the signature is made over, for the pairs and the address
  // without its query; empty for a method outside 1 to 3.
  static std::string SignatureBase(int method, const std::string& baseAddress,
                                   const std::map<std::string, std::string>& pairs);
  // Percent-encoded Base64 of HMAC-SHA1 under consumer secret "&" token secret.
  std::string Sign(const std::string& base) const;

 private:
  void AddOAuthPairs(std::map<std::string, std::string>& pairs, const std::string& signature,
                     bool includeVerifier) const;
  void NewNonceAndTimestamp();

  std::string m_sConsumerKey;
  std::string m_sConsumerSecret;
  std::string m_sTokenKey;
  std::string m_sTokenSecret;
  std::string m_sPin;
  std::string m_sNonce;
  std::string m_sTimestamp;
  std::string m_sScreenName;
};
