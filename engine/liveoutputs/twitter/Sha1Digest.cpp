/*
 * Computes SHA-1 digests in steps over one OpenSSL context, and HMAC-SHA1 in a single call. Reset,
 * Update and Final must run in that order, and a new digest needs another Reset; the constructor
 * does the first.
 */
#include "engine/liveoutputs/twitter/Sha1Digest.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <fstream>
#include <vector>

#include "platform/text/Text.h"

namespace {

constexpr size_t kFileBlock = 8000;

}  // namespace

CSha1Digest::CSha1Digest() : m_pContext(EVP_MD_CTX_new()) { Reset(); }

CSha1Digest::~CSha1Digest() { EVP_MD_CTX_free(m_pContext); }

void CSha1Digest::Reset() {
  // GetHash gives zeros until Final has run, and also when no context could be allocated, since
  // each step then does nothing.
  m_digest.fill(0);
  if (m_pContext) EVP_DigestInit_ex(m_pContext, EVP_sha1(), nullptr);
}

void CSha1Digest::Update(const void* data, size_t size) {
  if (m_pContext && size) EVP_DigestUpdate(m_pContext, data, size);
}

void CSha1Digest::Final() {
  unsigned int size = 0;
  if (m_pContext) EVP_DigestFinal_ex(m_pContext, m_digest.data(), &size);
}

bool CSha1Digest::HashFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  // Comes after the open check, so a file that cannot be opened leaves the earlier digest in
  // place.
  Reset();
  std::vector<char> block(kFileBlock);
  while (file) {
    file.read(block.data(), static_cast<std::streamsize>(block.size()));
    // The last read is usually short, so only the bytes read count: 17000 bytes go in as 8000,
    // 8000 and 1000.
    Update(block.data(), static_cast<size_t>(file.gcount()));
  }
  Final();
  return true;
}

std::string CSha1Digest::ReportHash(int reportType) const {
  if (reportType != REPORT_HEX && reportType != REPORT_DIGIT) return "Error: Unknown report type!";
  std::string text;
  for (size_t i = 0; i < m_digest.size(); ++i) {
    // Each byte after the first brings its own leading blank.
    const char* format = reportType == REPORT_HEX ? (i ? " %02X" : "%02X") : (i ? " %u" : "%u");
    text += platform::Format(format, static_cast<unsigned>(m_digest[i]));
  }
  return text;
}

CSha1Digest::TDigest CSha1Digest::Digest(const std::string& text) {
  CSha1Digest digest;
  digest.Update(text);
  digest.Final();
  return digest.GetHash();
}

CSha1Digest::TDigest CSha1Digest::HmacSha1(const std::string& key, const std::string& text) {
  TDigest mac{};
  unsigned int size = 0;
  HMAC(EVP_sha1(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
       text.size(), mac.data(), &size);
  return mac;
}
