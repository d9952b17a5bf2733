/*
 * Tests whether a web address's host accepts a TCP connection, without sending it any data. The
 * address is split into host and port, the name is resolved, and the resulting addresses are tried
 * in turn until one connects. The attempts share one deadline.
 */
#include "engine/centralsync/service/ServiceConnection.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/net/CurlSession.h"

namespace {

using Clock = std::chrono::steady_clock;

struct AddrInfoDeleter {
  void operator()(addrinfo* info) const { freeaddrinfo(info); }
};

// A non-blocking connect to one address, waited on until the deadline.
bool ConnectBefore(const addrinfo& address, Clock::time_point deadline) {
  const int fd = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
  if (fd < 0) return false;
  bool connected = connect(fd, address.ai_addr, address.ai_addrlen) == 0;
  if (!connected && errno == EINPROGRESS) {
    // What earlier attempts used is gone: after 3000 of the 5000 ms, 2000 remain. With nothing
    // left poll is skipped, since a negative time would make it wait without end.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd wait{fd, POLLOUT, 0};
    int error = 0;
    socklen_t size = sizeof(error);
    // A refused connection also makes the socket writable, so SO_ERROR decides whether it was
    // made.
    connected = left > 0 && poll(&wait, 1, static_cast<int>(left)) == 1 &&
                getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
  }
  close(fd);
  return connected;
}

}  // namespace

int HaveInternetAndIsapiConnection(const std::string& address) {
  std::string host;
  uint16_t port = 0;
  if (!platform::ParseWebAddress(address, host, port)) return 0;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kServiceConnectTimeoutMs);
  addrinfo hints{};
  // IPv4 and IPv6 addresses are both tried.
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return 0;
  const std::unique_ptr<addrinfo, AddrInfoDeleter> addresses(found);
  for (const addrinfo* each = found; each; each = each->ai_next)
    if (ConnectBefore(*each, deadline)) return 1;
  return 0;
}
