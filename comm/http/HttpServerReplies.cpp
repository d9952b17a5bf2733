// The server's answers: the response format, files, the debug page.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "comm/http/HttpFiles.h"
#include "comm/http/HttpServer.h"
#include "platform/sys/Wait.h"
#include "platform/text/Text.h"

namespace {

constexpr size_t kTransferBytes = 5000;
// What SendFile gathers before it sends.
constexpr size_t kSendBytes = 64 * 1024;
// A missing file is looked for 8 times with 7 pauses of 250 ms, so its "404 Not Found" comes after
// about 1.75 seconds.
constexpr int kOpenAttempts = 8;
constexpr uint32_t kOpenPauseMs = 250;

// Closes the descriptor at the end of the scope.
class CFileDescriptor {
 public:
  // Takes the result of open as it is; a negative one is kept and not closed. Copying is ruled out
  // because two owners would close the same number twice.
  explicit CFileDescriptor(int fd) : m_fd(fd) {}
  ~CFileDescriptor() {
    if (m_fd >= 0) close(m_fd);
  }
  CFileDescriptor(const CFileDescriptor&) = delete;
  CFileDescriptor& operator=(const CFileDescriptor&) = delete;
  int Get() const { return m_fd; }

 private:
  int m_fd;
};

}  // namespace

std::string CVxCommHttpServer::GetContentType(const std::string& fileName) { return comm_http::ContentType(fileName); }

// With a path it builds only the head, and the caller sends the file's bytes after it; without one
// it adds a small HTML page made from `body` or, if that is null, from the status. For "404 Not
// Found" the page is 16 + 22 + 21 = 59 bytes, which is the length announced. A path that stat
// can't read gives length 0 and the current time.
std::string CVxCommHttpServer::BuildResponse(const char* status, const char* path, const char* body) {
  const std::string now = comm_http::HttpDate(std::time(nullptr));
  std::string type;
  long long length = 0;
  std::string modified = now;
  std::string content;
  struct stat info{};
  if (path != nullptr) {
    type = GetContentType(path);
    if (stat(path, &info) == 0) {
      length = static_cast<long long>(info.st_size);
      modified = comm_http::HttpDate(info.st_mtime);
    }
  } else {
    type = GetContentType(".Html");
    const std::string text = body ? std::string(body) : "HTTP/1.0 " + std::string(status);
    content = platform::Format("<html><h1><body>%s</h1></body></html>\r\n", text.c_str());
    length = static_cast<long long>(content.size());
  }
  return platform::Format(
             "HTTP/1.0 %s\r\nServer: Corvalen-HttpSvr/1.0\r\nDate: %s\r\nContent-type: %s\r\nContent-length: "
             "%lld\r\nLast-Modified: %s\r\n\r\n",
             status, now.c_str(), type.c_str(), length, modified.c_str()) +
         content;
}

// Returns 1 once the reply is written, 0 after a 404 or a failed send. A refused path or something
// other than a regular file gets its 404 at once; a file not found or not opened is tried again.
int CVxCommHttpServer::SendFile(CVxCommHttpBlockingSocket& socket, const std::string& path, int headOnly) {
  const std::string root = GetWebsitePath();
  // The part after the website folder is looked up inside it.
  const std::string relative = path.compare(0, root.size(), root) == 0 ? path.substr(root.size()) : path;
  try {
    for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
      std::filesystem::path found;
      const comm_http::FileLookup lookup = comm_http::FindServedFile(root, relative, found);
      if (lookup == comm_http::FileLookup::Refused) break;
      if (lookup == comm_http::FileLookup::Found) {
        // Opened without blocking: only a regular file is read.
        const CFileDescriptor file(open(found.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW));
        struct stat info{};
        // Asks the open descriptor, not the name, so the type checked is that of the very file
        // being read.
        if (file.Get() >= 0 && fstat(file.Get(), &info) == 0) {
          if (!S_ISREG(info.st_mode)) break;
          // The head and the file's pieces go out together, a few pieces
          // at a time, so that a small file is one send.
          std::string out = BuildResponse("200 OK", found.c_str());
          char buffer[kTransferBytes];
          // A 3000-byte file takes two reads: the first adds its bytes, the second returns 0 and
          // sends head and content together. In a large file each send starts once 65536 bytes are
          // gathered, so `out` grows by less than one 5000-byte piece beyond that.
          for (ssize_t count = 1; !headOnly && count > 0;) {
            count = read(file.Get(), buffer, sizeof buffer);
            if (count > 0) out.append(buffer, static_cast<size_t>(count));
            if (count <= 0 || out.size() >= kSendBytes) {
              Reply(socket, out);
              out.clear();
            }
          }
          // Reached with text only for HEAD, where the loop above doesn't run; otherwise the loop
          // has sent and cleared everything.
          if (!out.empty()) Reply(socket, out);
          return 1;
        }
      }
      // Waiting on the end event rather than sleeping: once the server ends, the remaining
      // attempts follow without a pause.
      if (attempt + 1 < kOpenAttempts) platform::WaitForSingleObject(m_hEnd, kOpenPauseMs);
    }
    Reply(socket, BuildResponse("404 Not Found"));
  } catch (const CVxCommBlockSockException&) {
    EndConnection(socket);
  }
  return 0;
}

// Turns the request line into a file name: "GET / HTTP/1.0" loses its slash, becomes "Default.htm"
// and is sent from "WebSite/Default.htm". The debug page is matched by the whole path in any case,
// so "/Debug?x" counts as a query.
void CVxCommHttpServer::HandleGet(CVxCommHttpBlockingSocket& socket, const RequestLines& lines, int headOnly) {
  const std::vector<std::string> tokens = Tokens(lines.front());
  if (tokens.size() < 2) {
    EndConnection(socket);  // a request line without a path gets no reply
    return;
  }
  std::string path = platform::TrimRight(tokens[1]);
  if (!path.empty() && path[0] == '/') path.erase(0, 1);
  if (path.empty()) path = kDefaultPage;
  if (platform::CompareNoCase(path, kDebugPage) == 0) {
    HandleDebugRequest(socket, lines);
    return;
  }
  if (path.find('?') != std::string::npos) {
    HandleCgiRequest(socket, lines);
    return;
  }
  const std::string root = GetWebsitePath();
  // A folder set with a trailing slash gets no second one.
  const bool separated = !root.empty() && (root.back() == '/' || root.back() == '\\');
  // Tested on the path as requested, before the folder is put in front; SendFile looks the result
  // up inside the folder again.
  if (comm_http::IsForbiddenRequestPath(path)) {
    try {
      Reply(socket, BuildResponse("404 Not Found"));
    } catch (const CVxCommBlockSockException&) {
      EndConnection(socket);
    }
    return;
  }
  SendFile(socket, root + (separated ? "" : "/") + path, headOnly);
}

void CVxCommHttpServer::HandleDebugRequest(CVxCommHttpBlockingSocket& socket, const RequestLines&) {
  try {
    CSockAddr peer;
    socket.GetPeerAddr(&peer);
    // Passed to BuildResponse as the page's text, which wraps it in the HTML frame and counts its
    // length.
    const std::string body =
        "<h2><center>Corvalen-HttpSvr Debug Message</center></h2><p><h2><a href=\"default.htm\">Home</a><h2><p>" +
        platform::Format("<h2>Connection number: %d on IP %s, port %d<h2><p><h2>%s<h2>", GetConnection(),
                         peer.AddressText().c_str(), peer.PortNumber(),
                         comm_http::HttpDate(std::time(nullptr)).c_str());
    Reply(socket, BuildResponse("200 OK", nullptr, body.c_str()));
  } catch (const CVxCommBlockSockException&) {
    EndConnection(socket);
  }
}
