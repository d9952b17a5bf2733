// SHA-1 and HMAC-SHA1 over OpenSSL's digest interface. Inputs of any length
// are digested whole; a digest can be reported as text, and a file digested
// in blocks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct evp_md_ctx_st;

class CSha1Digest {
 public:
  enum eReportType { REPORT_HEX = 0, REPORT_DIGIT = 1 };
  static constexpr size_t kDigestSize = 20;
  using TDigest = std::array<uint8_t, kDigestSize>;

  CSha1Digest();
  ~CSha1Digest();
  CSha1Digest(const CSha1Digest&) = delete;
  CSha1Digest& operator=(const CSha1Digest&) = delete;

  // Starts a new digest.
  void Reset();
  void Update(const void* data, size_t size);
  void Update(const std::string& text) { Update(text.data(), text.size()); }
  // Ends the digest; GetHash then gives it until the next Reset.
  void Final();
  const TDigest& GetHash() const { return m_digest; }
  // Digests a file read in blocks of 8000 bytes; false when it cannot be read.
  bool HashFile(const std::string& path);
  // "%02X" then " %02X" per byte (REPORT_HEX), or "%u" then " %u"
  // (REPORT_DIGIT); "Error: Unknown report type!" for another type.
  std::string ReportHash(int reportType) const;

  static TDigest Digest(const std::string& text);
  // HMAC-SHA1 of the text under the key (a key over 64 bytes is hashed first).
  static TDigest HmacSha1(const std::string& key, const std::string& text);

 private:
  evp_md_ctx_st* m_pContext;
  TDigest m_digest{};
};
