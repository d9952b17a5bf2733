/*
 * Runs the waiting socket operations as a wait for readiness followed by a non-blocking system
 * call, and repeats both when the readiness proved stale. Create and Accept hand a descriptor to
 * Adopt, which prepares the handles that WaitFor watches together with the interrupt event.
 * Waiting operations register through Use; Release shuts the socket down, sets the event and
 * closes the descriptor only after the last of them has left. Host look-ups go through one
 * exchangeable resolver shared by the whole process under its own mutex.
 */
#include "comm/socket/BlockingSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>
#include <vector>

#include "comm/socket/SocketErrors.h"
#include "platform/sys/DescriptorWait.h"
#include "platform/sys/Event.h"
#include "platform/sys/Wait.h"

const platform::CRuntimeClass CVxCommBlockingSocket::s_runtimeClass(
    "CVxCommBlockingSocket", platform::kNoSchema, &platform::CObject::s_runtimeClass, nullptr);

namespace {

// MSG_NOSIGNAL turns a send on a broken connection into an EPIPE error where SIGPIPE would end the
// process. MSG_DONTWAIT gives EAGAIN when the room has gone since the wait, so a send never blocks
// outside WaitFor.
constexpr int kSendFlags = MSG_NOSIGNAL | MSG_DONTWAIT;

CVxCommResolver SystemResolver() {
  CVxCommResolver resolver;
  resolver.m_byName = [](const std::string& name, uint32_t& hostAddress) {
    addrinfo hints{};
    // Restricts the results to IPv4, which the cast to sockaddr_in below depends on.
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return false;
    hostAddress = ntohl(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
    freeaddrinfo(found);
    return true;
  };
  resolver.m_byAddress = [](uint32_t hostAddress, std::string& name) {
    const CSockAddr address(hostAddress, 0);
    char host[NI_MAXHOST] = {};
    // NI_NAMEREQD makes an address without a name fail; otherwise its digits would come back as
    // the name.
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), sizeof address, host, sizeof host,
                    nullptr, 0, NI_NAMEREQD) != 0) {
      return false;
    }
    name = host;
    return true;
  };
  return resolver;
}

std::mutex& ResolverMutex() {
  static std::mutex mutex;
  return mutex;
}

// Callers hold ResolverMutex for as long as they use the reference, since SetResolver swaps the
// object behind it.
CVxCommResolver& CurrentResolver() {
  static CVxCommResolver resolver = SystemResolver();
  return resolver;
}

}  // namespace

// One operation on the socket: a closing thread waits until it has left.
class CVxCommBlockingSocket::Use {
 public:
  explicit Use(CVxCommBlockingSocket& socket) : m_socket(socket) {
    std::lock_guard<std::mutex> lock(m_socket.m_usersMutex);
    ++m_socket.m_nUsers;
  }
  ~Use() {
    std::lock_guard<std::mutex> lock(m_socket.m_usersMutex);
    // Notified under the lock, so Release cannot go on to close the socket before notify_all has
    // returned.
    if (--m_socket.m_nUsers == 0) m_socket.m_usersLeft.notify_all();
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

 private:
  CVxCommBlockingSocket& m_socket;
};

// The event is manual-reset: once set it ends the waits of all operations in progress, and it
// stays set until Adopt resets it.
CVxCommBlockingSocket::CVxCommBlockingSocket(int family)
    : m_nFamily(family), m_interrupt(platform::CreateEvent(true, false)) {}

CVxCommBlockingSocket::~CVxCommBlockingSocket() { Cleanup(); }

// Reads errno, so no call that may change it can come between the failing step and this one.
void CVxCommBlockingSocket::Raise(const char* text) {
  throw CVxCommBlockSockException(text, comm::WinsockErrorFromErrno(errno));
}

void CVxCommBlockingSocket::RaiseTimeout(const char* text) { throw CVxCommBlockSockException(text, 0); }

void CVxCommBlockingSocket::RequireSocket() const {
  if (m_hSocket == kInvalidSocket) throw CVxCommBlockSockException("m_hSocket", comm::WinsockErrorFromErrno(ENOTSOCK));
}

// Takes ownership of fd. The previous socket must have been released before, as its descriptor
// would be overwritten here. Resetting the event lets an object closed during a wait be used
// again.
void CVxCommBlockingSocket::Adopt(int fd, int maxMessage) {
  m_hSocket = fd;
  m_nMaxMessage = maxMessage;
  m_readable = platform::CreateDescriptorWait(fd, platform::DescriptorWait::Readiness::Readable);
  m_writable = platform::CreateDescriptorWait(fd, platform::DescriptorWait::Readiness::Writable);
  platform::ResetEvent(m_interrupt);
}

CVxCommBlockingSocket::Readiness CVxCommBlockingSocket::WaitFor(bool writable, int timeoutMs,
                                                                  const platform::Handle& stop) {
  const uint32_t timeout = timeoutMs < 0 ? platform::INFINITE : static_cast<uint32_t>(timeoutMs);
  // The positions decide the cases below: the interrupt event is 0, the descriptor 1 and the
  // optional stop event 2. A new handle has to go at the end.
  std::vector<platform::Handle> handles{m_interrupt, writable ? m_writable : m_readable};
  if (stop) handles.push_back(stop);
  switch (platform::WaitForMultipleObjects(handles, timeout)) {
    case platform::WAIT_OBJECT_0: return Readiness::Interrupted;
    case platform::WAIT_OBJECT_0 + 1: return Readiness::Ready;
    case platform::WAIT_OBJECT_0 + 2: return Readiness::Interrupted;
    case platform::WAIT_TIMEOUT: return Readiness::Timeout;
    default: return Readiness::Failed;
  }
}

void CVxCommBlockingSocket::Create(int type, int broadcast, int reuse) {
  // Releases an earlier socket first, so one object can be created again and again.
  Cleanup();
  const int protocol = 0;
  const int fd = socket(m_nFamily, type | SOCK_CLOEXEC, protocol);
  if (fd < 0) Raise("Create(), socket()");
  if ((broadcast != 0 && setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &broadcast, sizeof broadcast) != 0) ||
      (reuse != 0 && setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0)) {
    // close may change errno, so the cause of the failure is kept across it.
    const int error = errno;
    close(fd);
    errno = error;
    Raise("Create(), setsockopt()");
  }
  Adopt(fd, type == SOCK_DGRAM ? kMaxDatagramSize : kDefaultMaxMessage);
}

void CVxCommBlockingSocket::Bind(const CSockAddr* psa) {
  RequireSocket();
  // A missing address is reported with code 0, which gives the message "psa error".
  if (psa == nullptr) RaiseTimeout("psa");
  if (bind(m_hSocket, reinterpret_cast<const sockaddr*>(psa), sizeof(sockaddr_in)) != 0) Raise("Bind");
}

void CVxCommBlockingSocket::Listen() {
  RequireSocket();
  if (listen(m_hSocket, 5) != 0) Raise("Listen");
  // A connection that goes away between the wait and accept must not block it.
  fcntl(m_hSocket, F_SETFL, fcntl(m_hSocket, F_GETFL) | O_NONBLOCK);
}

int CVxCommBlockingSocket::Accept(CVxCommBlockingSocket& connection, CSockAddr* psa) {
  RequireSocket();
  const Use use(*this);
  for (;;) {
    // Waits without a time limit; an interrupt and a failed wait both return 0, leaving connection
    // as it was.
    if (WaitFor(false, -1) != Readiness::Ready) return 0;
    CSockAddr scratch;
    socklen_t length = sizeof(sockaddr_in);
    const int fd = accept4(m_hSocket, reinterpret_cast<sockaddr*>(psa ? psa : &scratch), &length,
                           SOCK_CLOEXEC);
    if (fd >= 0) {
      // The old socket of connection is given up only now that a new one exists.
      connection.Cleanup();
      connection.Adopt(fd, kDefaultMaxMessage);
      return 1;
    }
    // The client went away between the wait and accept4, so the next one is waited for.
    if (errno == EAGAIN || errno == ECONNABORTED) continue;
    if (errno == EINTR || errno == EINVAL) return 0;  // shut down by a closing thread
    Raise("Accept");
  }
}

// Tries the connection in non-blocking mode and restores the descriptor's flags on each way out,
// with or without an error.
void CVxCommBlockingSocket::Connect(const CSockAddr* psa, const platform::Handle& stop) {
  RequireSocket();
  if (psa == nullptr) RaiseTimeout("psa");
  const Use use(*this);
  // Connected without blocking, so that a closing thread or the stop event
  // ends the wait.
  const int flags = fcntl(m_hSocket, F_GETFL);
  fcntl(m_hSocket, F_SETFL, flags | O_NONBLOCK);
  int result = connect(m_hSocket, reinterpret_cast<const sockaddr*>(psa), sizeof(sockaddr_in));
  if (result != 0 && errno == EINPROGRESS) {
    if (WaitFor(true, -1, stop) != Readiness::Ready) {
      fcntl(m_hSocket, F_SETFL, flags);
      // No system call has failed here, so the error code for an interrupted attempt is set by
      // hand.
      errno = EINTR;
      Raise("Connect");
    }
    int error = 0;
    socklen_t length = sizeof error;
    // A writable socket only says that the attempt has ended; SO_ERROR tells how, with 0 for a
    // connection.
    getsockopt(m_hSocket, SOL_SOCKET, SO_ERROR, &error, &length);
    errno = error;
    result = error == 0 ? 0 : -1;
  }
  // Restoring the flags may change errno, which Raise still needs.
  const int error = errno;
  fcntl(m_hSocket, F_SETFL, flags);
  errno = error;
  if (result != 0) Raise("Connect");
}

// Ends the waits of other threads before closing. A thread must not get here from inside its own
// Use, because it would wait for itself to leave.
void CVxCommBlockingSocket::Release(bool raise) {
  if (m_hSocket == kInvalidSocket) {
    if (raise) throw CVxCommBlockSockException("Close", comm::WinsockErrorFromErrno(ENOTSOCK));
    return;
  }
  std::unique_lock<std::mutex> lock(m_usersMutex);
  if (m_nUsers > 0) {
    // Both steps are needed: the shutdown affects the socket calls themselves, the event wakes the
    // threads inside WaitFor.
    shutdown(m_hSocket, SHUT_RDWR);
    platform::SetEvent(m_interrupt);
    // The wait gives up the mutex meanwhile, which lets the Use destructors count down.
    m_usersLeft.wait(lock, [this] { return m_nUsers == 0; });
  }
  // Linux releases the descriptor even when close reports an error, so it is
  // never closed twice (it could belong to another channel by then).
  const int result = close(m_hSocket);
  const int error = errno;
  m_hSocket = kInvalidSocket;
  m_readable.reset();
  m_writable.reset();
  m_nMaxMessage = kDefaultMaxMessage;
  lock.unlock();
  if (result != 0 && raise) {
    errno = error;
    Raise("Close");
  }
}

void CVxCommBlockingSocket::Close() { Release(true); }

void CVxCommBlockingSocket::Cleanup() { Release(false); }

void CVxCommBlockingSocket::GetPeerAddr(CSockAddr* psa) {
  RequireSocket();
  if (psa == nullptr) RaiseTimeout("psa");
  socklen_t length = sizeof(sockaddr_in);
  if (getpeername(m_hSocket, reinterpret_cast<sockaddr*>(psa), &length) != 0) Raise("GetPeerName");
}

void CVxCommBlockingSocket::GetSockAddr(CSockAddr* psa) {
  RequireSocket();
  if (psa == nullptr) RaiseTimeout("psa");
  socklen_t length = sizeof(sockaddr_in);
  if (getsockname(m_hSocket, reinterpret_cast<sockaddr*>(psa), &length) != 0) Raise("GetSockName");
}

CVxCommResolver CVxCommBlockingSocket::SetResolver(CVxCommResolver resolver) {
  std::lock_guard<std::mutex> lock(ResolverMutex());
  // After the swap the parameter holds the previous look-ups, so a caller can put them back later.
  std::swap(CurrentResolver(), resolver);
  return resolver;
}

CSockAddr CVxCommBlockingSocket::GetHostByName(const char* name, uint16_t port) {
  uint32_t address = 0;
  bool found = false;
  {
    // The look-up itself runs under this mutex: a slow one holds up the others, and a resolver
    // function must not call SetResolver or a look-up of this class.
    std::lock_guard<std::mutex> lock(ResolverMutex());
    const CVxCommResolver& resolver = CurrentResolver();
    found = name != nullptr && resolver.m_byName && resolver.m_byName(name, address);
  }
  if (!found) throw CVxCommBlockSockException("GetHostByName", comm::WSAHOST_NOT_FOUND);
  return CSockAddr(address, port);
}

std::string CVxCommBlockingSocket::GetHostByAddr(const CSockAddr* psa) {
  std::string name;
  bool found = false;
  if (psa != nullptr) {
    std::lock_guard<std::mutex> lock(ResolverMutex());
    const CVxCommResolver& resolver = CurrentResolver();
    found = resolver.m_byAddress && resolver.m_byAddress(psa->HostOrderAddress(), name);
  }
  if (!found) throw CVxCommBlockSockException("GetHostByAddr", comm::WSAHOST_NOT_FOUND);
  return name;
}

int CVxCommBlockingSocket::Receive(char* buffer, int size, int timeoutMs) {
  RequireSocket();
  const Use use(*this);
  for (;;) {
    // Each round waits with the full time-out again, so the whole call can take longer than
    // timeoutMs after stale readiness.
    if (WaitFor(false, timeoutMs) == Readiness::Timeout) RaiseTimeout("Receive timeout");
    const ssize_t count = recv(m_hSocket, buffer, static_cast<size_t>(std::max(size, 0)), MSG_DONTWAIT);
    // On a stream, 0 for a non-empty buffer means that the peer has ended the connection.
    if (count >= 0) return static_cast<int>(count);
    if (errno != EAGAIN) Raise("Receive");
  }
}

int CVxCommBlockingSocket::ReceiveSegment(char* buffer, int size, int timeoutMs, int raiseOnTimeout) {
  return ReceiveDatagram(buffer, size, timeoutMs, nullptr, raiseOnTimeout);
}

int CVxCommBlockingSocket::ReceiveDatagram(char* buffer, int size, int timeoutMs, CSockAddr* psa,
                                           int raiseOnTimeout) {
  RequireSocket();
  const Use use(*this);
  // Both receive methods share this body; a null psa selects the other name for the error and lets
  // a scratch address take the source.
  const char* failure = psa ? "ReceiveDatagram" : "ReceiveSegment";
  for (;;) {
    if (WaitFor(false, timeoutMs) == Readiness::Timeout) {
      if (raiseOnTimeout) RaiseTimeout("Receive timeout");
      // An empty datagram also returns 0, so a caller that does not raise on time-outs cannot tell
      // the two apart.
      return 0;
    }
    CSockAddr scratch;
    socklen_t length = sizeof(sockaddr_in);
    // A datagram longer than size is cut to size and its remainder is lost.
    const ssize_t count = recvfrom(m_hSocket, buffer, static_cast<size_t>(std::max(size, 0)),
                                   MSG_DONTWAIT, reinterpret_cast<sockaddr*>(psa ? psa : &scratch),
                                   &length);
    if (count >= 0) return static_cast<int>(count);
    if (errno != EAGAIN) Raise(failure);
  }
}

int CVxCommBlockingSocket::Send(const char* bytes, int length, int timeoutMs) {
  RequireSocket();
  const Use use(*this);
  for (;;) {
    const Readiness ready = WaitFor(true, timeoutMs);
    if (ready == Readiness::Timeout) RaiseTimeout("Send timeout");
    if (ready != Readiness::Ready) Raise("Send error");
    const ssize_t count = send(m_hSocket, bytes, static_cast<size_t>(std::max(length, 0)), kSendFlags);
    // A stream may take only part of the bytes; Write goes on with the rest.
    if (count >= 0) return static_cast<int>(count);
    if (errno != EAGAIN) Raise("Send");
  }
}

// The time-out applies to each Send and not to the whole. When a later Send raises, the count
// already sent is lost to the caller.
int CVxCommBlockingSocket::Write(const char* bytes, int length, int timeoutMs) {
  int sent = 0;
  while (sent < length) sent += Send(bytes + sent, length - sent, timeoutMs);
  return length;
}

int CVxCommBlockingSocket::BlockedSendTo(const char* bytes, int length, int timeoutMs,
                                         const CSockAddr* psa) {
  RequireSocket();
  if (psa == nullptr) RaiseTimeout("psa");
  const Use use(*this);
  for (;;) {
    if (WaitFor(true, timeoutMs) == Readiness::Timeout) RaiseTimeout("Send timeout");
    const ssize_t count = sendto(m_hSocket, bytes, static_cast<size_t>(std::max(length, 0)),
                                 kSendFlags, reinterpret_cast<const sockaddr*>(psa),
                                 sizeof(sockaddr_in));
    if (count >= 0) return static_cast<int>(count);
    if (errno != EAGAIN) Raise("SendDatagram");
  }
}

int CVxCommBlockingSocket::SendDatagram(const char* bytes, int length, int timeoutMs,
                                        const CSockAddr* psa, const platform::Handle& stop) {
  RequireSocket();
  if (psa == nullptr) RaiseTimeout("psa");
  int offset = 0;
  int remaining = length;
  // The body runs at least once, so a length of 0 sends one empty datagram. 1200 bytes go as 512,
  // 512 and 176, with three pauses of 10 ms in all.
  do {
    const int sent = BlockedSendTo(bytes + offset, std::min(remaining, kDatagramPiece), timeoutMs, psa);
    if (stop) {
      // Any result but a time-out ends the sending. The piece just sent is not in offset yet, so
      // it is added: a stop after the second of three pieces returns 1024.
      if (platform::WaitForSingleObject(stop, kDatagramPauseMs) != platform::WAIT_TIMEOUT) {
        return offset + sent;
      }
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(kDatagramPauseMs));
    }
    offset += sent;
    remaining -= sent;
  } while (remaining > 0);
  return length;
}

// Reports failure by returning 0 and never raises, even without a socket.
int CVxCommBlockingSocket::TCPSetNoDelay() {
  const int on = 1;
  return m_hSocket != kInvalidSocket &&
                 setsockopt(m_hSocket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) == 0
             ? 1
             : 0;
}

int CVxCommBlockingSocket::WaitForData(const platform::Handle& stop) {
  RequireSocket();
  const Use use(*this);
  // Nothing is read here, so the data is left for the next receive; an interrupt, the stop event
  // and a failed wait all give 0.
  return WaitFor(false, -1, stop) == Readiness::Ready ? 1 : 0;
}
