/*
 * Checks the SHA-1 digest, the base64 and percent codecs and the OAuth signer built on them
 * against fixed expected values. The signer takes its timestamp and nonce from a replaceable clock
 * and random source, so the header tests install fixed ones for their duration and restore the
 * earlier ones afterwards. With those in place a whole header can be predicted, taken apart and
 * signed again for comparison.
 */
#include "engine/liveoutputs/twitter/OAuthSigner.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/liveoutputs/twitter/Sha1Digest.h"

namespace {

std::string Hex(const CSha1Digest::TDigest& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (const uint8_t byte : digest) {
    // The high half of the byte comes first, so 0xA9 gives "a9".
    text += kHex[byte >> 4];
    text += kHex[byte & 0x0F];
  }
  return text;
}

// A clock standing still and a counter for the random draws.
class ScopedSources {
 public:
  explicit ScopedSources(int64_t now) {
    m_clock = COAuthSigner::SetClock([now] { return now; });
    // The draw function keeps a pointer to this object, so the object must outlive every header
    // built with it. The destructor puts back the earlier sources, and no later test calls into a
    // counter that is gone.
    m_random = COAuthSigner::SetRandom([this] { return m_nextDraw++; });
  }
  ~ScopedSources() {
    COAuthSigner::SetClock(m_clock);
    COAuthSigner::SetRandom(m_random);
  }
  // The nonce shows the draw in hexadecimal, so the first one ends in "3e5" and the next in "3e6".
  uint32_t m_nextDraw = 0x3e5;

 private:
  COAuthSigner::TClock m_clock;
  COAuthSigner::TRandom m_random;
};

// The credentials belong to the worked example of the OAuth Core text, whose signature is known.
// Tests that need another state change the returned copy.
COAuthSigner ExampleSigner() {
  COAuthSigner signer;
  signer.SetConsumerKey("dpf43f3p2l4k3l03");
  signer.SetConsumerSecret("kd24iq12o263ja94");
  signer.SetTokenKey("nnpp935s01sl7vtp");
  signer.SetTokenSecret("pfsferu6ol9j7j98");
  return signer;
}

// The header's pairs by name, quotes removed.
std::map<std::string, std::string> HeaderPairs(const std::string& header) {
  const std::string prefix = "Authorization: OAuth ";
  EXPECT_EQ(header.rfind(prefix, 0), 0u) << header;
  std::map<std::string, std::string> pairs;
  size_t start = prefix.size();
  while (start < header.size()) {
    size_t end = header.find(',', start);
    // The last pair has no comma after it and runs to the end of the header.
    if (end == std::string::npos) end = header.size();
    const std::string pair = header.substr(start, end - start);
    const size_t equals = pair.find('=');
    // The value starts two past the equals sign, after the opening quote, and three characters are
    // left out in all: the sign and both quotes. For a="xy" the size is 6 and the sign is at 1, so
    // two characters are taken from position 3.
    pairs[pair.substr(0, equals)] = pair.substr(equals + 2, pair.size() - equals - 3);
    start = end + 1;
  }
  return pairs;
}

TEST(Sha1DigestTest, AnswersAsTheStandardsDo) {
  EXPECT_EQ(Hex(CSha1Digest::Digest("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // A million bytes fill exactly 15625 blocks of 64, so the padding needs a block of its own.
  EXPECT_EQ(Hex(CSha1Digest::Digest(std::string(1000000, 'a'))), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
  EXPECT_EQ(Hex(CSha1Digest::HmacSha1(std::string(20, '\x0b'), "Hi There")), "b617318655057264e28bc0b6fb378c8ef146be00");
  EXPECT_EQ(Hex(CSha1Digest::HmacSha1("Jefe", "what do ya want for nothing?")),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  // An 80-byte key exceeds the 64-byte block and has to be hashed before use, a path the shorter
  // keys above do not take.
  EXPECT_EQ(Hex(CSha1Digest::HmacSha1(std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First")),
            "aa4ae5e15272d00e95705637ce8a3b55ed402112");

  CSha1Digest digest;
  digest.Update("abc");
  digest.Final();
  EXPECT_EQ(digest.ReportHash(CSha1Digest::REPORT_HEX).substr(0, 12), "A9 99 3E 36 ");
  // The cut at 12 characters falls inside the fourth number: 0x36 is 54, and only its "5" is left.
  EXPECT_EQ(digest.ReportHash(CSha1Digest::REPORT_DIGIT).substr(0, 12), "169 153 62 5");
  // An unknown report type is answered with a message in place of the digest.
  EXPECT_EQ(digest.ReportHash(7), "Error: Unknown report type!");
  EXPECT_FALSE(digest.HashFile("/nonexistent/file"));
}

TEST(TwitterCodecTest, Base64AndPercentEncodingFollowTheStandards) {
  // Lengths from 0 to 6 pass through each padding case twice: two signs, one sign and none.
  const std::vector<std::pair<std::string, std::string>> base64 = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"}};
  for (const auto& [bytes, text] : base64) {
    EXPECT_EQ(TwitterBase64Encode(bytes), text);
    EXPECT_EQ(TwitterBase64Decode(text), bytes);
  }
  const std::string longText(200, 'x');
  // The 200 bytes become 268 characters, well past the length at which mail-style encoders wrap. A
  // wrapped signature would break the header line it is placed in.
  EXPECT_EQ(TwitterBase64Encode(longText).find_first_of("\r\n"), std::string::npos) << "no line breaks";
  EXPECT_EQ(TwitterBase64Decode(TwitterBase64Encode(longText)), longText);
  // Letters, digits and "-._~" stay as they are; a space becomes "%20" and not "+", and "ü" is
  // encoded as its two UTF-8 bytes. OAuth needs exactly this form, or the two sides compute
  // different signatures.
  EXPECT_EQ(TwitterUrlEncode("Az09-._~ %&=/+Zü"), "Az09-._~%20%25%26%3D%2F%2BZ%C3%BC");
}

TEST(OAuthSignerTest, SignsTheOAuthCoreExample) {
  const COAuthSigner signer = ExampleSigner();
  // The map keeps the pairs sorted by name, the order the signature base needs: "file" comes
  // before the oauth pairs and "size" after them.
  const std::map<std::string, std::string> pairs = {
      {"file", "vacation.jpg"},          {"size", "original"},
      {"oauth_consumer_key", "dpf43f3p2l4k3l03"}, {"oauth_nonce", "kllo9940pd9333jh"},
      {"oauth_signature_method", "HMAC-SHA1"},   {"oauth_timestamp", "1191242096"},
      {"oauth_token", "nnpp935s01sl7vtp"},       {"oauth_version", "1.0"}};
  const std::string base = COAuthSigner::SignatureBase(COAuthSigner::HTTP_GET, "http://photos.example.net/photos", pairs);
  EXPECT_EQ(base,
            "GET&http%3A%2F%2Fphotos.example.net%2Fphotos&file%3Dvacation.jpg%26oauth_consumer_key%3Ddpf43f3p2l4k3l03%"
            "26oauth_nonce%3Dkllo9940pd9333jh%26oauth_signature_method%3DHMAC-SHA1%26oauth_timestamp%3D1191242096%"
            "26oauth_token%3Dnnpp935s01sl7vtp%26oauth_version%3D1.0%26size%3Doriginal");
  // Sign returns the base64 text already percent-encoded, since its "+", "/" and "=" cannot stand
  // bare in the header.
  EXPECT_EQ(signer.Sign(base), TwitterUrlEncode("tR3+Ty81lMeYAr/Fid0kMTYa/WM="));
}

TEST(OAuthSignerTest, HeaderCarriesOnlyTheOAuthPairsSignedOverQueryAndBody) {
  ScopedSources sources(1191242096);
  COAuthSigner signer = ExampleSigner();
  std::string header;
  ASSERT_TRUE(signer.BuildAuthorizationHeader(COAuthSigner::HTTP_GET,
                                              "http://photos.example.net/photos?file=vacation.jpg&size=original", "",
                                              header, false));
  EXPECT_EQ(signer.GetTimestamp(), "1191242096");
  // The nonce is the timestamp followed by the draw: "1191242096" and "3e5".
  EXPECT_EQ(signer.GetNonce(), "11912420963e5");
  const std::map<std::string, std::string> pairs = HeaderPairs(header);
  EXPECT_EQ(pairs.count("file"), 0u) << "query pairs are signed, not sent in the header";
  // These are the pairs the signature must cover: the two from the query together with the oauth
  // pairs, while the address in the base loses its query.
  const std::map<std::string, std::string> signedPairs = {
      {"file", "vacation.jpg"},
      {"size", "original"},
      {"oauth_consumer_key", "dpf43f3p2l4k3l03"},
      {"oauth_nonce", "11912420963e5"},
      {"oauth_signature_method", "HMAC-SHA1"},
      {"oauth_timestamp", "1191242096"},
      {"oauth_token", "nnpp935s01sl7vtp"},
      {"oauth_version", "1.0"}};
  EXPECT_EQ(pairs.at("oauth_signature"),
            signer.Sign(COAuthSigner::SignatureBase(COAuthSigner::HTTP_GET, "http://photos.example.net/photos", signedPairs)));
  EXPECT_EQ(header.find(", "), std::string::npos) << "no blank after the commas";
  EXPECT_LT(header.find("oauth_consumer_key="), header.find("oauth_version=")) << "pairs sorted";
}

TEST(OAuthSignerTest, EdgeCases) {
  ScopedSources sources(1700000000);
  COAuthSigner signer = ExampleSigner();
  std::string header;

  // A body value already encoded is joined as given, then encoded once more.
  const std::map<std::string, std::string> bodyPairs = {{"status", "a%20b"}};
  EXPECT_NE(COAuthSigner::SignatureBase(COAuthSigner::HTTP_POST, "http://h/x", bodyPairs).find("status%3Da%2520b"),
            std::string::npos);

  // Two headers in one second: one timestamp, successive draws.
  ASSERT_TRUE(signer.BuildAuthorizationHeader(COAuthSigner::HTTP_GET, "http://h/x", "", header, false));
  // Kept in a copy because the next header replaces the nonce the signer reports.
  const std::string first = signer.GetNonce();
  ASSERT_TRUE(signer.BuildAuthorizationHeader(COAuthSigner::HTTP_GET, "http://h/x", "", header, false));
  EXPECT_EQ(signer.GetTimestamp(), "1700000000");
  EXPECT_EQ(first, "17000000003e5");
  EXPECT_EQ(signer.GetNonce(), "17000000003e6");

  // Method 4 signs nothing; the verifier goes only when asked for and set.
  ASSERT_TRUE(signer.BuildAuthorizationHeader(4, "http://h/x", "", header, true));
  EXPECT_EQ(HeaderPairs(header).count("oauth_signature"), 0u);
  EXPECT_EQ(HeaderPairs(header).count("oauth_verifier"), 0u) << "no PIN set";
  signer.SetPin("1234567");
  signer.BuildAuthorizationHeader(COAuthSigner::HTTP_GET, "http://h/x", "", header, false);
  // A PIN is set by now, but the last argument does not ask for the verifier.
  EXPECT_EQ(HeaderPairs(header).count("oauth_verifier"), 0u);
  signer.BuildAuthorizationHeader(COAuthSigner::HTTP_GET, "http://h/x", "", header, true);
  EXPECT_EQ(HeaderPairs(header).at("oauth_verifier"), "1234567");

  // With no token secret the key ends with "&".
  signer.SetTokenSecret("");
  // The signing key is the consumer secret, "&" and the token secret, and the "&" stays when the
  // second part is empty. The expected value is put together from the digest and codec functions,
  // not through the signer.
  EXPECT_EQ(signer.Sign("base"),
            TwitterUrlEncode(TwitterBase64Encode([] {
              const auto mac = CSha1Digest::HmacSha1("kd24iq12o263ja94&", "base");
              return std::string(mac.begin(), mac.end());
            }())));

  // Token replies: a value is taken only when "&" follows it.
  struct SReply {
    const char* reply;
    const char* key;
    const char* secret;
  };
  // The secret starts as "old" to show whether the reply replaced it. In the second row nothing
  // follows S2, so "old" remains, yet the reply still counts as parsed because K2 was taken.
  for (const SReply& row : {SReply{"oauth_token=K1&oauth_token_secret=S1&oauth_callback_confirmed=true", "K1", "S1"},
                            SReply{"oauth_token=K2&oauth_token_secret=S2", "K2", "old"}}) {
    COAuthSigner reader;
    reader.SetTokenSecret("old");
    EXPECT_TRUE(reader.ParseTokenReply(row.reply));
    EXPECT_EQ(reader.GetTokenKey(), row.key) << row.reply;
    EXPECT_EQ(reader.GetTokenSecret(), row.secret) << row.reply;
  }
  COAuthSigner access;
  EXPECT_TRUE(access.ParseTokenReply("oauth_token=A&oauth_token_secret=B&user_id=1&screen_name=scorer"));
  // Here the screen name ends the reply with no "&" after it and is still taken, unlike the token
  // values above.
  EXPECT_EQ(access.GetScreenName(), "scorer");
  EXPECT_FALSE(access.ParseTokenReply(""));
}

}  // namespace
