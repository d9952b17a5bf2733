/*
 * Runs FTP requests one at a time on a single libcurl handle that the connection owns. Open fixes
 * the scheme, host and port, which AddressOf joins with an encoded folder and name, so Open has to
 * come first. Each operation builds an address and gives Perform a small setup function for what
 * differs: no body, a write target, an upload source or a quoted command. Perform resets the
 * handle, sets the common options, runs the transfer and records its code and error text. The
 * handle, error buffer and current folder are shared without a lock, so calls must not overlap.
 */
#include "platform/net/FtpConnection.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/archive/AtomicFile.h"
#include "platform/error/Exception.h"
#include "platform/net/CurlSession.h"
#include "platform/net/CurlUrl.h"
#include "platform/net/TransferRunner.h"
#include "platform/sys/SystemError.h"
#include "platform/text/Text.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr char kFtpProtocols[] = "ftp,ftps";
// A server that does not answer within these is given up.
constexpr long kConnectTimeoutMs = 10000;
// In active mode the server opens the data connection; this bounds the wait for it.
constexpr long kAcceptTimeoutMs = 10000;
constexpr long kResponseTimeoutS = 30;
// A transfer that moves nothing for a minute is given up; a whole season may
// take long on a slow line, so there is no limit on its length.
constexpr long kStallTimeS = 60;

// The scheme, host and port of an FTP address; empty when it is none.
std::string BaseOf(const std::string& address) {
  SUrlParts parts;
  if (!ParseUrl(address, parts) || (parts.m_sScheme != "ftp" && parts.m_sScheme != "ftps")) return {};
  return parts.m_sScheme + "://" + parts.m_sHost + ":" + parts.m_sPort;
}

size_t AppendText(char* data, size_t size, size_t count, void* text) {
  static_cast<std::string*>(text)->append(data, size * count);
  return size * count;
}

// Bytes received, up to a bound: past it the transfer fails.
struct SBoundedBytes {
  std::vector<uint8_t> m_bytes;
  uint64_t m_nMax = 0;
};

// libcurl calls this once per received piece. Returning fewer bytes than were offered makes it
// fail the transfer: with a bound of 10 and 8 bytes held, a piece of 3 would make 11, so 0 is
// returned and none of the piece is kept.
size_t AppendBytes(char* data, size_t size, size_t count, void* bytes) {
  auto* target = static_cast<SBoundedBytes*>(bytes);
  if (target->m_bytes.size() + size * count > target->m_nMax) return 0;
  target->m_bytes.insert(target->m_bytes.end(), data, data + size * count);
  return size * count;
}

struct FileCloser {
  void operator()(FILE* file) const { std::fclose(file); }
};

}  // namespace

struct CFtpConnection::SCurl {
  SCurl() {
    InitCurlOnce();
    m_pHandle = curl_easy_init();
  }
  // libcurl does not copy the quote list, so the handle that may still point to it goes first.
  ~SCurl() {
    if (m_pHandle) curl_easy_cleanup(m_pHandle);
    curl_slist_free_all(m_pQuote);
  }
  CURL* m_pHandle;
  curl_slist* m_pQuote = nullptr;
  char m_error[CURL_ERROR_SIZE] = {};
};

CFtpConnection::CFtpConnection(std::string user, std::string password)
    : m_sUser(std::move(user)), m_sPassword(std::move(password)), m_pCurl(new SCurl) {}

CFtpConnection::~CFtpConnection() {
  delete m_pCurl;
  // OPENSSL_cleanse is not optimised away, as a plain memset just before the string is freed could
  // be.
  OPENSSL_cleanse(m_sPassword.data(), m_sPassword.size());
}

bool CFtpConnection::IsFtpAddress(const std::string& address) { return !BaseOf(address).empty(); }

bool CFtpConnection::Fail(const std::string& reason) {
  m_sError = reason;
  return false;
}

std::string CFtpConnection::Encode(const std::string& text) const {
  char* encoded = curl_easy_escape(m_pCurl->m_pHandle, text.c_str(), static_cast<int>(text.size()));
  if (!encoded) return {};
  std::string result(encoded);
  curl_free(encoded);
  return result;
}

std::string CFtpConnection::AddressOf(const std::string& folder, const std::string& name) const {
  // One CWD with the whole path; "%2F" makes it absolute, not relative to
  // the folder the login starts in.
  std::string address = m_sBase + "/%2F";
  // Parts are encoded one by one so that the slashes between them stay separators. Folder "/a b/c"
  // with name "x#1" gives the path "/%2Fa%20b/c/x%231"; empty parts from doubled slashes vanish.
  for (const std::string& part : Split(folder, '/'))
    if (!part.empty()) address += Encode(part) + "/";
  return address + Encode(name);
}

bool CFtpConnection::Perform(const std::string& address, const std::function<bool(void* curl)>& setup) {
  CURL* curl = m_pCurl->m_pHandle;
  if (!curl) return Fail("The transfer could not be prepared.");
  // A reset keeps the session's open connection.
  curl_easy_reset(curl);
  m_pCurl->m_error[0] = '\0';
  // The first refused option ends the chain, and nothing is sent. CURLFTPMETHOD_SINGLECWD goes
  // with the address form AddressOf builds, and CURLOPT_NOSIGNAL keeps libcurl from using signals
  // for timeouts, which matters off the main thread. The setup function runs last, so its options
  // add to the common ones or override them.
  const bool ready =
      curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kFtpProtocols) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_URL, address.c_str()) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_USERNAME, m_sUser.c_str()) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_PASSWORD, m_sPassword.c_str()) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_FTPPORT, "-") == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_SINGLECWD)) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_ACCEPTTIMEOUT_MS, kAcceptTimeoutMs) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, kResponseTimeoutS) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallTimeS) == CURLE_OK &&
      curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_pCurl->m_error) == CURLE_OK && SetTransferCancellable(curl) &&
      setup(curl);
  if (!ready) {
    m_nLastCode = static_cast<int>(CURLE_FAILED_INIT);
    return Fail("The transfer could not be prepared.");
  }
  // Off the window's thread, and ended when the user cancels it.
  CURLcode result = CURLE_ABORTED_BY_CALLBACK;
  RunTransfer("Waiting for the FTP server...",
              [&] { result = m_pAbort ? PerformAbortable(curl, *m_pAbort) : curl_easy_perform(curl); });
  m_nLastCode = static_cast<int>(result);
  // libcurl only borrows the quote list, so it is freed after the transfer. The handle keeps the
  // stale pointer until the reset at the start of the next Perform, so no transfer may run on it
  // without that reset.
  curl_slist_free_all(m_pCurl->m_pQuote);
  m_pCurl->m_pQuote = nullptr;
  // The buffer was emptied before the transfer, so text in it belongs to this one; without any,
  // libcurl's general text for the code is used.
  if (result != CURLE_OK) return Fail(m_pCurl->m_error[0] ? m_pCurl->m_error : curl_easy_strerror(result));
  m_sError.clear();
  return true;
}

bool CFtpConnection::Open(const std::string& address) {
  // The base and current folder change before the request runs, so a failed Open does not bring
  // the former ones back.
  m_sBase = BaseOf(address);
  if (m_sBase.empty()) return Fail("The address is no FTP address.");
  m_sCurrent = "/";
  return Perform(AddressOf(m_sCurrent),
                 [](void* curl) { return curl_easy_setopt(curl, CURLOPT_NOBODY, 1L) == CURLE_OK; });
}

bool CFtpConnection::SetCurrentDirectory(const std::string& path) {
  // From "/a", the path "b" gives "/a/b". The check below refuses "..", so a path cannot climb
  // upwards.
  const std::string folder = !path.empty() && path[0] == '/' ? path : m_sCurrent + "/" + path;
  for (const std::string& part : Split(folder, '/'))
    if (!part.empty() && !IsPlainFtpName(part)) return Fail("The folder name is not valid.");
  if (!Perform(AddressOf(folder), [](void* curl) { return curl_easy_setopt(curl, CURLOPT_NOBODY, 1L) == CURLE_OK; }))
    return false;
  m_sCurrent = folder;
  return true;
}

bool CFtpConnection::List(std::vector<SFtpEntry>& entries) {
  std::string listing;
  entries.clear();
  if (!Perform(AddressOf(m_sCurrent), [&](void* curl) {
        return curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendText) == CURLE_OK &&
               curl_easy_setopt(curl, CURLOPT_WRITEDATA, &listing) == CURLE_OK;
      }))
    return false;
  // Parsed only once the transfer is complete, because a received piece can end in the middle of a
  // line.
  entries = ParseFtpListing(listing);
  return true;
}

bool CFtpConnection::CreateDirectory(const std::string& name) {
  if (!IsPlainFtpName(name)) return Fail("The folder name is not valid.");
  // The command's path is text, not an address: the name was checked above.
  std::string path = m_sCurrent;
  if (path.empty() || path.back() != '/') path += '/';
  // libcurl sends quoted commands after the login, and a refusal by the server fails the request.
  // In "/a" the name "x" gives "MKD /a/x". A line break in the name would end the command and
  // start another, which is why IsPlainFtpName has to pass first.
  m_pCurl->m_pQuote = curl_slist_append(nullptr, ("MKD " + path + name).c_str());
  if (!m_pCurl->m_pQuote) return Fail("The transfer could not be prepared.");
  return Perform(AddressOf("/"), [this](void* curl) {
    return curl_easy_setopt(curl, CURLOPT_NOBODY, 1L) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_QUOTE, m_pCurl->m_pQuote) == CURLE_OK;
  });
}

bool CFtpConnection::PutFile(const fs::path& local, const std::string& name) {
  if (!IsPlainFtpName(name)) return Fail("The file name is not valid.");
  const std::unique_ptr<FILE, FileCloser> file(std::fopen(local.c_str(), "rb"));
  std::error_code error;
  const uintmax_t size = fs::file_size(local, error);
  if (!file || error) return Fail(GetSystemErrorText(errno));
  // No read function is set, so libcurl reads the FILE with fread; the file stays open until
  // Perform has returned.
  return Perform(AddressOf(m_sCurrent, name), [&](void* curl) {
    return curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_READDATA, file.get()) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(size)) == CURLE_OK;
  });
}

bool CFtpConnection::GetFile(const std::string& name, const fs::path& local, uint64_t maxBytes) {
  if (!IsPlainFtpName(name)) return Fail("The file name is not valid.");
  // The whole file is gathered in memory first, so a failed, cancelled or oversized transfer
  // returns before the local file is touched.
  SBoundedBytes bytes{{}, maxBytes};
  if (!Perform(AddressOf(m_sCurrent, name), [&](void* curl) {
        return curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBytes) == CURLE_OK &&
               curl_easy_setopt(curl, CURLOPT_WRITEDATA, &bytes) == CURLE_OK;
      }))
    return false;
  try {
    ReplaceFileBytes(local, bytes.m_bytes);
  } catch (const CException& failure) {
    return Fail(failure.GetErrorMessage());
  }
  return true;
}

}  // namespace platform
