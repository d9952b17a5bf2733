/*
 * Seals short texts with a key kept in a file and opens them again. ProtectSecret reads the key,
 * making it if needed, and packs nonce, cipher text and tag into one buffer that it writes as
 * hexadecimal digits behind a prefix. UnprotectSecret takes the same layout apart, so both must
 * change together. Losing the key file makes texts sealed earlier unreadable.
 */
#include "platform/net/ProtectedSecret.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <memory>
#include <vector>

#include "platform/archive/AtomicFile.h"
#include "platform/settings/DataRoot.h"
#include "platform/settings/HexText.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr char kPrefix[] = "sealed:";
constexpr char kKeyFile[] = ".secret.key";
constexpr size_t kKeyBytes = 32;
// Matches the default nonce length of AES-GCM in OpenSSL; no call here sets another.
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;

using Key = std::array<unsigned char, kKeyBytes>;

struct CipherDeleter {
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

// Wipes the key when it goes.
struct SKey {
  ~SKey() { OPENSSL_cleanse(m_bytes.data(), m_bytes.size()); }
  Key m_bytes{};
};

bool ReadKey(const fs::path& file, SKey& key) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const ssize_t got = ::read(fd, key.m_bytes.data(), key.m_bytes.size());
  ::close(fd);
  // A file shorter than the key counts as no key.
  return got == static_cast<ssize_t>(kKeyBytes);
}

// Makes the key file with its owner's permissions alone; a file another
// process made meanwhile is taken as it is.
bool MakeKey(const fs::path& file, SKey& key) {
  if (RAND_bytes(key.m_bytes.data(), static_cast<int>(key.m_bytes.size())) != 1) return false;
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  // O_EXCL lets just one process create the file, so a key already in use is never overwritten.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return errno == EEXIST && ReadKey(file, key);
  const bool written = ::write(fd, key.m_bytes.data(), key.m_bytes.size()) == static_cast<ssize_t>(kKeyBytes) &&
                       ::fsync(fd) == 0;
  ::close(fd);
  // A partial file left behind would block later attempts: ReadKey would refuse it and O_EXCL
  // would find it existing.
  if (!written) {
    ::unlink(file.c_str());
    return false;
  }
  SyncToDisk(file.parent_path());
  return true;
}

// Opening passes false for make, since a new key could not open a text sealed before.
bool InstallationKey(SKey& key, bool make) {
  const fs::path file = GetDataRoot() / kKeyFile;
  return ReadKey(file, key) || (make && MakeKey(file, key));
}

}  // namespace

std::string ProtectSecret(const std::string& clear) {
  SKey key;
  if (!InstallationKey(key, true)) return {};
  std::vector<uint8_t> sealed(kNonceBytes + clear.size() + kTagBytes);
  // A fresh nonce for each text: repeating one under the same key breaks GCM. The same clear text
  // therefore seals differently each time.
  if (RAND_bytes(sealed.data(), static_cast<int>(kNonceBytes)) != 1) return {};
  const Cipher context(EVP_CIPHER_CTX_new());
  int length = 0;
  int last = 0;
  const bool done =
      context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.m_bytes.data(), sealed.data()) == 1 &&
      EVP_EncryptUpdate(context.get(), sealed.data() + kNonceBytes, &length,
                        reinterpret_cast<const unsigned char*>(clear.data()), static_cast<int>(clear.size())) == 1 &&
      EVP_EncryptFinal_ex(context.get(), sealed.data() + kNonceBytes + length, &last) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagBytes),
                          sealed.data() + kNonceBytes + clear.size()) == 1;
  return done ? kPrefix + ToHexText(sealed) : std::string();
}

bool IsProtectedSecret(const std::string& text) { return text.rfind(kPrefix, 0) == 0; }

bool UnprotectSecret(const std::string& sealed, std::string& clear) {
  std::vector<uint8_t> bytes;
  // The size check keeps the subtraction below from wrapping around; exactly 28 bytes means an
  // empty text.
  if (!IsProtectedSecret(sealed) || !FromHexText(std::string_view(sealed).substr(sizeof kPrefix - 1), bytes) ||
      bytes.size() < kNonceBytes + kTagBytes)
    return false;
  SKey key;
  if (!InstallationKey(key, false)) return false;
  const size_t size = bytes.size() - kNonceBytes - kTagBytes;
  std::string text(size, '\0');
  const Cipher context(EVP_CIPHER_CTX_new());
  int length = 0;
  int last = 0;
  // The tag has to be set before EVP_DecryptFinal_ex, which checks it; until that succeeds the
  // decrypted bytes are unverified, so they are wiped on failure and clear keeps its old value.
  const bool opened =
      context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.m_bytes.data(), bytes.data()) == 1 &&
      EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(text.data()), &length,
                        bytes.data() + kNonceBytes, static_cast<int>(size)) == 1 &&
      EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagBytes),
                          bytes.data() + kNonceBytes + size) == 1 &&
      EVP_DecryptFinal_ex(context.get(), reinterpret_cast<unsigned char*>(text.data()) + length, &last) == 1;
  if (!opened) {
    OPENSSL_cleanse(text.data(), text.size());
    return false;
  }
  clear = std::move(text);
  return true;
}

}  // namespace platform
