// A file side on an FTP or HTTP server: the connect with its four attempts,
// the poll thread that downloads the input into the mirror, and the upload
// of each written block. Credentials go to libcurl alone, never into an
// address or a log; every transfer ends within 100 ms of Close.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "comm/port/CommFileIO.h"
#include "comm/port/CommFileTemp.h"
#include "platform/net/CurlSession.h"
#include "platform/net/CurlUrl.h"
#include "platform/net/FtpConnection.h"
#include "platform/sys/Event.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WorkerThread.h"
#include "platform/text/Text.h"

namespace {

constexpr int kAttempts = 4;
constexpr uint32_t kRetryPauseMs = 1000;
// These two are long because curl_easy_setopt takes its numeric options as long through variable
// arguments.
constexpr long kConnectTimeoutMs = 5000;
constexpr long kStallTimeS = 10;

bool IsFtpScheme(const std::string& scheme) { return scheme == "ftp" || scheme == "ftps"; }
bool IsHttpScheme(const std::string& scheme) { return scheme == "http" || scheme == "https"; }

// The path of the address after its host, without query or fragment.
std::string PathOf(const std::string& address) {
  const size_t host = address.find("://");
  const size_t path = address.find('/', host == std::string::npos ? 0 : host + 3);
  if (path == std::string::npos) return "/";
  return address.substr(path, address.find_first_of("?#", path) - path);
}

// Received bytes into a file, up to the largest file.
struct SDownload {
  int m_fd = -1;
  uint64_t m_nBytes = 0;
  bool m_bTooLarge = false;
};

size_t WriteDownload(char* data, size_t size, size_t count, void* target) {
  auto* download = static_cast<SDownload*>(target);
  const size_t length = size * count;
  // Counted before writing, so the file itself stays within the limit. Returning less than length
  // makes libcurl end the transfer with CURLE_WRITE_ERROR, which is also how a short write fails.
  download->m_nBytes += length;
  if (download->m_nBytes > CVxCommFileIO::kMaxFileBytes) {
    download->m_bTooLarge = true;
    return 0;
  }
  return write(download->m_fd, data, length) == static_cast<ssize_t>(length) ? length : 0;
}

// The body of an upload.
struct SUpload {
  const char* m_pBytes = nullptr;
  size_t m_nLeft = 0;
};

size_t ReadUpload(char* buffer, size_t size, size_t count, void* source) {
  auto* upload = static_cast<SUpload*>(source);
  // Hands out the body piece by piece. Once nothing is left it returns 0, which tells libcurl that
  // the upload is complete.
  const size_t length = std::min(size * count, upload->m_nLeft);
  std::copy(upload->m_pBytes, upload->m_pBytes + length, buffer);
  upload->m_pBytes += length;
  upload->m_nLeft -= length;
  return length;
}

// Claims the whole body as taken; without a callback libcurl would print it to standard output.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

}  // namespace

// Returns 0 both for a local path and for a server that cannot be reached; m_bInternet tells Open
// which it was. Upload and RunPoll call it again after a failure.
int CVxCommFileIO::Connect() {
  std::lock_guard<std::recursive_mutex> hold(m_connectLock);
  platform::SUrlParts parts;
  if (!platform::ParseUrl(m_sPath, parts) || !(IsFtpScheme(parts.m_sScheme) || IsHttpScheme(parts.m_sScheme))) {
    return 0;  // a local path
  }
  if (!m_bInternet) {
    // The address is taken apart once; a server down now keeps the mirror,
    // and the poll and the writes connect again later.
    std::vector<std::string> folders;
    std::string path = PathOf(m_sPath);
    std::replace(path.begin(), path.end(), '\\', '/');
    for (const std::string& part : platform::Split(path, '/')) {
      // Empty parts from doubled slashes are skipped: "/in//data/f.txt" gives the folders "in" and
      // "data" and the remote name "f.txt".
      if (!part.empty()) folders.push_back(part);
    }
    const std::filesystem::path folder = TempFolder();
    // An address without a file name leaves nothing to transfer, and m_bInternet stays false.
    if (folders.empty() || folder.empty()) return 0;
    m_sRemoteName = folders.back();
    folders.pop_back();
    m_folders = folders;
    m_bFtp = IsFtpScheme(parts.m_sScheme);
    // Login data is left out of the address and handed over separately.
    m_sBase = parts.m_sScheme + "://" + parts.m_sHost + ":" + parts.m_sPort;
    m_sUrlObject = PathOf(m_sPath);
    m_mirror = folder / m_sRemoteName;
    m_bInternet = true;
    // Started only after the address parts are set, because the thread reads them. Only an input
    // side polls, and a later Connect does not come here again.
    if ((m_dwDirection & kDirectionIn) && !m_hPollThread) {
      m_hPollThread = platform::BeginWorkerThread(&CVxCommFileIO::PollThreadEntry, this, nullptr, 0, 0);
    }
  }
  // HTTP has no session to open: each transfer connects.
  if (!m_bFtp) return 1;
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    if (m_bAbort) return 0;
    // Each attempt begins with a new connection, which also drops the one that failed before.
    m_pFtp = std::make_unique<platform::CFtpConnection>(m_sUserName, m_sPassword);
    m_pFtp->SetAbortFlag(&m_bAbort);
    if (m_pFtp->Open(m_sBase)) {
      for (const std::string& name : m_folders) {
        m_pFtp->CreateDirectory(name);  // one that exists already is fine
        // Entered one by one, so each name is looked up in the folder before it.
        m_pFtp->SetCurrentDirectory(name);
      }
      return 1;
    }
    Log(platform::Format("INTERNET : ERROR connecting Internet file. code=%d attempt=%d\r\n", m_pFtp->GetLastCode(),
                         attempt));
    if (attempt < kAttempts && !Pause(m_hStop, kRetryPauseMs)) return 0;
  }
  // Leaves no half-open connection; Download and Upload take the null pointer as a failed attempt.
  m_pFtp.reset();
  return 0;
}

uint32_t CVxCommFileIO::PollThreadEntry(void* side) {
  static_cast<CVxCommFileIO*>(side)->RunPoll();
  return 0;
}

void CVxCommFileIO::RunPoll() {
  // An interval of 0 polls once a second; 5 gives 5000 ms.
  const uint32_t interval = m_dwPollInterval == 0 ? 1000 : m_dwPollInterval * 1000;
  // An own copy of the handle keeps the event alive for this thread when Close resets the member.
  const platform::Handle stop = m_hStop;
  for (;;) {
    // The pause comes first, so the first download starts one interval after the thread does.
    if (!Pause(stop, interval)) return;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      if (Download()) break;
      Log(platform::Format("INTERNET : ERROR GetFile code=%d attempt=%d\r\n", m_nLastCode.load(), attempt));
      if (!Pause(stop, interval)) return;
      // With the server still away, the remaining attempts are dropped and the outer loop begins
      // again with its pause.
      if (!Connect()) break;
    }
  }
}

bool CVxCommFileIO::Download() {
  std::lock_guard<std::recursive_mutex> hold(m_connectLock);
  if (m_bFtp) {
    if (!m_pFtp) return false;
    const bool got = m_pFtp->GetFile(m_sRemoteName, m_mirror, kMaxFileBytes);
    m_nLastCode = m_pFtp->GetLastCode();
    // The size limit shows up as a write error, so that code is counted as a refused download.
    if (!got && m_nLastCode == CURLE_WRITE_ERROR) ++m_nRefusedDownloads;
    return got;
  }
  // Into a file beside the mirror, renamed over it only when whole and good.
  const std::string part = m_mirror.string() + ".part";
  // O_TRUNC clears what an earlier broken download may have left behind.
  const int fd = open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  long status = 0;
  bool tooLarge = false;
  const bool got = HttpRequest("GET", nullptr, 0, fd, status, tooLarge);
  const bool closed = close(fd) == 0;
  // The rename gives the mirror a new inode, so its stamp changes and the watch in WatchAndRead
  // reads it. Until then the last good download stays in place.
  if (got && closed && rename(part.c_str(), m_mirror.c_str()) == 0) return true;
  // Status 0 means that no reply came, which is a failed connection and not a refusal; a 404 does
  // count.
  if (tooLarge || (status != 0 && (status < 200 || status > 299))) ++m_nRefusedDownloads;
  unlink(part.c_str());
  return false;
}

bool CVxCommFileIO::Upload(const char* bytes, int length) {
  for (int attempt = 1; attempt <= kAttempts; ++attempt) {
    if (m_bAbort) return false;
    bool sent = false;
    {
      // Held for one attempt only, so the pause and the log line below do not keep a download
      // waiting.
      std::lock_guard<std::recursive_mutex> hold(m_connectLock);
      if (m_bFtp) {
        // FTP sends the mirror file, which Write has just replaced; HTTP sends the bytes from
        // memory.
        sent = m_pFtp && m_pFtp->PutFile(m_mirror, m_sRemoteName);
        m_nLastCode = m_pFtp ? m_pFtp->GetLastCode() : 0;
      } else {
        long status = 0;
        bool tooLarge = false;
        // The result is ignored, since there may be no old file to delete. The PUT sets status
        // anew and alone decides the attempt.
        HttpRequest("DELETE", nullptr, 0, -1, status, tooLarge);
        // A reply outside 200-299 (a refused upload) fails the attempt.
        sent = HttpRequest("PUT", bytes, length, -1, status, tooLarge);
      }
    }
    if (sent) return true;
    Log(platform::Format("INTERNET : ERROR PutFile code=%d attempt=%d\r\n", m_nLastCode.load(), attempt));
    // This also runs after the fourth failure, so the next block can start with a new connection.
    if (!Pause(m_hStop, kRetryPauseMs) || !Connect()) return false;
  }
  return false;
}

bool CVxCommFileIO::HttpRequest(const std::string& method, const char* body, int length, int intoFd,
                                long& status, bool& tooLarge) {
  // Stays 0 when the request ends without a reply, which Download relies on.
  status = 0;
  SDownload download{intoFd};
  // Null when no file was given; the body then goes to DiscardBody, which does not touch its
  // target.
  SDownload* into = intoFd >= 0 ? &download : nullptr;
  platform::CEasy easy;
  CURL* curl = easy.Get();
  if (!curl) return false;
  const std::string address = m_sBase + m_sUrlObject;
  SUpload upload{body, static_cast<size_t>(std::max(length, 0))};
  // The chain stops at the first option that fails, and then no request is sent at all. The two
  // low-speed options together end a transfer that stays below 1 byte a second for 10 seconds.
  bool ready = platform::SetWebOnly(curl) && platform::SetVerifiedTls(curl) &&
               curl_easy_setopt(curl, CURLOPT_URL, address.c_str()) == CURLE_OK &&
               curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
               curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs) == CURLE_OK &&
               curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L) == CURLE_OK &&
               curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStallTimeS) == CURLE_OK &&
               curl_easy_setopt(curl, CURLOPT_USERAGENT, "QLComm") == CURLE_OK &&
               curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, into ? &WriteDownload : &DiscardBody) == CURLE_OK &&
               curl_easy_setopt(curl, CURLOPT_WRITEDATA, into) == CURLE_OK;
  if (!m_sUserName.empty() || !m_sPassword.empty()) {
    ready = ready && curl_easy_setopt(curl, CURLOPT_USERNAME, m_sUserName.c_str()) == CURLE_OK &&
            curl_easy_setopt(curl, CURLOPT_PASSWORD, m_sPassword.c_str()) == CURLE_OK;
  }
  if (method == "PUT") {
    // The size is announced beforehand, so the server knows how long the body is.
    ready = ready && curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L) == CURLE_OK &&
            curl_easy_setopt(curl, CURLOPT_READFUNCTION, &ReadUpload) == CURLE_OK &&
            curl_easy_setopt(curl, CURLOPT_READDATA, &upload) == CURLE_OK &&
            curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(upload.m_nLeft)) == CURLE_OK;
  } else if (method != "GET") {
    ready = ready && curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, method.c_str()) == CURLE_OK;
  }
  if (!ready) return false;
  const CURLcode result = platform::PerformAbortable(curl, m_bAbort);
  // Asked for even after a failed transfer, because a download that was cut off may already have a
  // status.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  // Holds a libcurl code if the transfer failed, else the HTTP status: 28 is a timeout, 404 a
  // reply.
  m_nLastCode = result != CURLE_OK ? static_cast<int>(result) : static_cast<int>(status);
  tooLarge = download.m_bTooLarge;
  // libcurl by default reports CURLE_OK for a 404 as well, so the range has to be checked here.
  return result == CURLE_OK && status >= 200 && status <= 299;
}
