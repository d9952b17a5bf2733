// The server's life: listening, the connection threads and the reading of
// each request.
#include "comm/http/HttpServer.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "comm/socket/Listener.h"
#include "platform/sys/Event.h"
#include "platform/sys/Wait.h"
#include "platform/sys/WorkerThread.h"
#include "platform/text/Text.h"

namespace {

// After an accept the system refused (no descriptor left), the next try.
constexpr uint32_t kRefusedAcceptPauseMs = 100;

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  const std::string_view start(prefix);
  return text.size() >= start.size() && platform::CompareNoCase(std::string_view(text).substr(0, start.size()), start) == 0;
}

}  // namespace

// Manual-reset and never reset here: once set, it ends the wait of every connection thread, not
// just of the first one to see it.
CVxCommHttpServer::CVxCommHttpServer() : m_hEnd(platform::CreateEvent(true, false)) {}

// After a derived destructor's own call this one has little left to do: the flag is 0 and the
// waits on ended threads return at once.
CVxCommHttpServer::~CVxCommHttpServer() { EndConnections(); }

// Must not run on a connection thread, since it waits for each of them and would wait for itself.
// Stop comes first, so that every accepted socket has been entered in m_threads before the list is
// walked.
void CVxCommHttpServer::EndConnections() {
  Stop();
  platform::SetEvent(m_hEnd);
  std::vector<platform::Handle> threads;
  {
    std::lock_guard<std::mutex> hold(m_threadsLock);
    // Set under the lock that StartServerThread holds while it tests it, so the handles copied
    // below are all there will ever be.
    m_bEnding = true;  // no thread starts from now on
    for (Connection& connection : m_threads) {
      // Ends a receive or reply under way; the wait for the next request
      // ends on the event.
      if (connection.m_pSocket) connection.m_pSocket->Cleanup();
      threads.push_back(connection.m_hThread);
    }
  }
  // Waited for without the lock: a thread needs m_threadsLock to leave Serve, so holding it here
  // would block both sides for good.
  for (const platform::Handle& thread : threads) {
    if (thread) platform::WaitForSingleObject(thread, platform::INFINITE);
  }
  m_listener.Cleanup();
}

// Returns 0 when the server is ending or the port can't be listened on. The flag is set before the
// first thread starts, because AcceptOne and Serve give up when they read it as 0.
int CVxCommHttpServer::Start(int port) {
  {
    std::lock_guard<std::mutex> hold(m_threadsLock);
    if (m_bEnding) return 0;
  }
  {
    std::lock_guard<std::mutex> hold(m_listeningLock);
    m_nPort = port;
  }
  if (!comm::StartListening(m_listener, GetServerIP(), port)) return 0;
  SetListeningFlag(1);
  SetConnection(0);
  StartServerThread();
  return 1;
}

// The flag goes down before the socket closes, so an Accept that throws because of the close finds
// it 0 and isn't tried again. The wait then lasts until Serve has counted the last acceptor out;
// threads busy with a connection aren't in that count, so a handler may call this.
int CVxCommHttpServer::Stop() {
  if (GetListeningFlag()) {
    SetListeningFlag(0);
    m_listener.Cleanup();  // the waiting Accept returns 0
  }
  std::unique_lock<std::mutex> hold(m_threadsLock);
  m_acceptLeft.wait(hold, [this] { return m_nAccepting == 0; });
  return 1;
}

void CVxCommHttpServer::StartServerThread() {
  // Held until the handle is stored, so EndConnections never copies an entry whose thread runs but
  // whose handle is still empty.
  std::lock_guard<std::mutex> hold(m_threadsLock);
  if (m_bEnding) return;
  // Threads that have ended are forgotten.
  for (auto it = m_threads.begin(); it != m_threads.end();) {
    it = platform::WaitForSingleObject(it->m_hThread, 0) == platform::WAIT_OBJECT_0 ? m_threads.erase(it)
                                                                                      : std::next(it);
  }
  // The thread keeps a reference to its entry. A list leaves the other entries where they are when
  // one is added or erased, which a vector would not.
  Connection& connection = m_threads.emplace_back();
  // Counted before the thread runs, so a Stop that comes right after already waits for it. If the
  // thread can't be started, the count and the entry are taken back and Stop is woken.
  ++m_nAccepting;
  connection.m_hThread = platform::BeginWorkerThread([this, &connection] { return Serve(connection); }, nullptr, 0, 0);
  if (!connection.m_hThread) {
    --m_nAccepting;
    m_threads.pop_back();
    m_acceptLeft.notify_all();
  }
}

std::unique_ptr<CVxCommHttpBlockingSocket> CVxCommHttpServer::AcceptOne() {
  for (;;) {
    // A fresh object each try: one made while no descriptor was left lacks its wake event.
    auto socket = std::make_unique<CVxCommHttpBlockingSocket>();
    CSockAddr address;
    try {
      return m_listener.Accept(*socket, &address) ? std::move(socket) : nullptr;
    } catch (const CVxCommBlockSockException&) {
      // Refused (no descriptor left, say): accepting goes on, unless the
      // server has stopped meanwhile.
      ++m_nRefused;
      // The pause is spent waiting on the end event: a time-out means try again, while the event
      // being set means give up.
      if (!GetListeningFlag() ||
          platform::WaitForSingleObject(m_hEnd, kRefusedAcceptPauseMs) != platform::WAIT_TIMEOUT) {
        return nullptr;
      }
    }
  }
}

// One thread's life: accept, serve requests until the connection ends, then accept again or leave.
// With one acceptor, taking a connection brings m_nAccepting from 1 to 0, so this thread starts
// another; when its client goes, 1 waits, fewer than 4, and it waits too as the second.
uint32_t CVxCommHttpServer::Serve(Connection& connection) {
  for (;;) {
    const std::unique_ptr<CVxCommHttpBlockingSocket> socket = AcceptOne();
    bool startAcceptor = false;
    {
      // The socket is entered and the acceptor counted out in one step. When Stop sees the count
      // at 0, EndConnections can therefore reach every accepted socket.
      std::lock_guard<std::mutex> hold(m_threadsLock);
      connection.m_pSocket = socket.get();
      --m_nAccepting;
      startAcceptor = m_nAccepting == 0;
      m_acceptLeft.notify_all();
    }
    if (!socket) {
      SetListeningFlag(0);
      return 0;
    }
    // Each reply goes out as written: a head and its file's pieces are not
    // held back waiting for the client's acknowledgement.
    socket->TCPSetNoDelay();
    IncrementConnection();
    // Someone always waits for the next connection.
    if (startAcceptor && GetListeningFlag()) StartServerThread();
    try {
      // Runs the requests of a kept connection one after another until one returns 0.
      while (ProcessRequest(*socket)) {
      }
    } catch (...) {
      // A failure of one request ends its connection only.
    }
    // The pointer is cleared under the lock before the socket is destroyed at the end of the loop
    // body, so EndConnections meets a live socket or null.
    std::lock_guard<std::mutex> hold(m_threadsLock);
    connection.m_pSocket = nullptr;
    socket->Cleanup();
    // The thread waits for a next connection itself while few do, so that
    // connections one after another do not each cost a thread.
    if (m_bEnding || m_nAccepting >= kWaitingThreads || !GetListeningFlag()) return 0;
    // Counted while the lock is still held from the test above, so two threads can't both take the
    // last waiting place.
    ++m_nAccepting;
  }
}

// Takes the lock because EndConnections may clean up the same socket from another thread. The
// caller must not hold m_threadsLock, which isn't recursive. The thread goes on: ProcessRequest
// sees the invalid socket and returns 0.
void CVxCommHttpServer::EndConnection(CVxCommHttpBlockingSocket& socket) {
  std::lock_guard<std::mutex> hold(m_threadsLock);
  socket.Cleanup();
}

int CVxCommHttpServer::ProcessRequest(CVxCommHttpBlockingSocket& socket) {
  // Bytes of the next request may already have come in with the last one, so the buffer is asked
  // before waiting on the socket.
  if (!socket.IsValid() || (!socket.HasBufferedBytes() && !socket.WaitForData(m_hEnd))) return 0;
  RequestLines lines;
  // The bounds and the time-out are read once, so a change by another thread applies from the next
  // request on.
  const size_t maxLines = m_nMaxHeadLines;
  const size_t maxLine = m_nMaxLineBytes;
  const int timeout = GetTimeout();
  do {
    std::string line;
    // The blank line that ends the head counts too: with a bound of 100, a request line, 98
    // headers and the blank line pass, and a 101st line is not read.
    if (lines.size() >= maxLines || !socket.ReceiveLine(line, timeout, maxLine)) {
      // Only heads past a bound are counted, not time-outs or clients that went away.
      if (lines.size() >= maxLines || socket.LineTooLong()) ++m_nBounded;
      return 0;
    }
    lines.push_back(std::move(line));
  } while (lines.back() != "\r\n");
  const std::string& request = lines.front();
  // The blank belongs to the prefix, so "GETX /" matches none of the methods and ends the
  // connection without a reply.
  if (StartsWithNoCase(request, "GET ")) {
    HandleGet(socket, lines, 0);
  } else if (StartsWithNoCase(request, "POST ")) {
    HandlePost(socket, lines);
  } else if (StartsWithNoCase(request, "HEAD ")) {
    HandleHead(socket, lines);
  } else if (StartsWithNoCase(request, "PUT ")) {
    HandlePut(socket, lines);
  } else {
    return 0;
  }
  // A handler reports failure by closing the socket through EndConnection; that is what ends the
  // loop in Serve.
  return socket.IsValid() ? 1 : 0;
}

// Doesn't catch what Write throws: the handlers catch it and end the connection.
void CVxCommHttpServer::Reply(CVxCommHttpBlockingSocket& socket, const std::string& text) {
  socket.Write(text.data(), static_cast<int>(text.size()), GetTimeout());
}

// "GET /a.htm HTTP/1.0\r\n" gives "GET", "/a.htm" and "HTTP/1.0". Runs of blanks count as one, so
// no token is empty, and a blank line gives no tokens.
std::vector<std::string> CVxCommHttpServer::Tokens(const std::string& line) {
  std::vector<std::string> tokens;
  size_t start = 0;
  for (;;) {
    start = line.find_first_not_of(" \t\r\n", start);
    if (start == std::string::npos) return tokens;
    const size_t end = line.find_first_of(" \t\r\n", start);
    tokens.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return tokens;
    start = end;
  }
}

// Skips the request line and takes the first matching header; without one the length is 0. The
// range is checked on the wide value before it is narrowed: 262144 passes, 262145 gives -1.
int CVxCommHttpServer::ParseContentLength(const RequestLines& lines) {
  for (size_t i = 1; i < lines.size(); ++i) {
    if (!StartsWithNoCase(lines[i], "Content-Length:")) continue;
    const std::vector<std::string> tokens = Tokens(lines[i]);
    if (tokens.size() < 2) return 0;
    errno = 0;
    const long long value = std::strtoll(tokens[1].c_str(), nullptr, 10);
    if (errno == ERANGE || value < 0 || value > static_cast<long long>(CVxCommHttpBlockingSocket::kRingCapacity)) {
      return -1;
    }
    return static_cast<int>(value);
  }
  return 0;
}

bool CVxCommHttpServer::ReceiveBody(CVxCommHttpBlockingSocket& socket, const RequestLines& lines,
                                    std::vector<char>& body) {
  const int length = ParseContentLength(lines);
  bool received = length >= 0;
  if (!received) {
    ++m_nBounded;
  } else {
    body.resize(static_cast<size_t>(length));
    // A length of 0 succeeds here, so a POST without a body is accepted.
    received = socket.ReceiveExact(body.data(), length, GetTimeout()) != 0;
  }
  if (received) return true;
  body.clear();
  try {
    Reply(socket, BuildResponse("500 Server Error"));
  } catch (const CVxCommBlockSockException&) {
    // the connection ends all the same
  }
  EndConnection(socket);
  return false;
}

// This version drops the body, but it still has to read it, or the next request would start in the
// middle of it.
void CVxCommHttpServer::HandlePost(CVxCommHttpBlockingSocket& socket, const RequestLines& lines) {
  std::vector<char> body;
  if (!ReceiveBody(socket, lines, body)) return;
  try {
    Reply(socket, BuildResponse("200 OK"));
  } catch (const CVxCommBlockSockException&) {
    EndConnection(socket);
  }
}

void CVxCommHttpServer::HandleHead(CVxCommHttpBlockingSocket& socket, const RequestLines& lines) {
  // A virtual call, so a derived server's HandleGet answers HEAD as well and must heed the 1.
  HandleGet(socket, lines, 1);
}

void CVxCommHttpServer::HandlePut(CVxCommHttpBlockingSocket& socket, const RequestLines&) {
  try {
    Reply(socket, BuildResponse("501 Not Implemented"));
  } catch (const CVxCommBlockSockException&) {
    EndConnection(socket);
  }
}

void CVxCommHttpServer::HandleCgiRequest(CVxCommHttpBlockingSocket& socket, const RequestLines& lines) {
  // Also a virtual call: overriding HandlePut changes the reply to queries too.
  HandlePut(socket, lines);
}

int CVxCommHttpServer::GetListeningFlag() const {
  std::lock_guard<std::mutex> hold(m_listeningLock);
  return m_bListening;
}

void CVxCommHttpServer::SetListeningFlag(int flag) {
  std::lock_guard<std::mutex> hold(m_listeningLock);
  m_bListening = flag;
}

// Connections accepted since the last Start, not those open now: nothing counts down.
int CVxCommHttpServer::GetConnection() const {
  std::lock_guard<std::mutex> hold(m_connectionLock);
  return m_nConnection;
}

void CVxCommHttpServer::SetConnection(int count) {
  std::lock_guard<std::mutex> hold(m_connectionLock);
  m_nConnection = count;
}

void CVxCommHttpServer::IncrementConnection() {
  std::lock_guard<std::mutex> hold(m_connectionLock);
  ++m_nConnection;
}

int CVxCommHttpServer::GetTimeout() const { return m_nTimeout; }
void CVxCommHttpServer::SetTimeout(int timeoutMs) { m_nTimeout = timeoutMs; }

std::string CVxCommHttpServer::GetServerIP() const {
  std::lock_guard<std::mutex> hold(m_serverIpLock);
  return m_sServerIP;
}

void CVxCommHttpServer::SetServerIP(const std::string& address) {
  // Takes effect at the next Start, which reads the address once.
  std::lock_guard<std::mutex> hold(m_serverIpLock);
  m_sServerIP = address;
}

std::string CVxCommHttpServer::GetWebsitePath() const {
  std::lock_guard<std::mutex> hold(m_websiteLock);
  return m_sWebsitePath;
}

void CVxCommHttpServer::SetWebsitePath(const std::string& path) {
  std::lock_guard<std::mutex> hold(m_websiteLock);
  m_sWebsitePath = path;
}

void CVxCommHttpServer::SetRequestBounds(size_t maxHeadLines, size_t maxLineBytes) {
  m_nMaxHeadLines = maxHeadLines;
  m_nMaxLineBytes = maxLineBytes;
}

SVxCommStreamDrops CVxCommHttpServer::GetDrops() const {
  SVxCommStreamDrops drops;
  drops.m_nRefusedConnections = m_nRefused;
  drops.m_nBoundedRequests = m_nBounded;
  return drops;
}
