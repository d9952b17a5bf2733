/*
 * Plain blocking sockets that play the far end in the TCP tests. RawClient works on the calling
 * thread, with poll before each read to keep to a time limit. RawListener runs its own thread,
 * which accepts, reads and drops connections, and shares the connection list and the received
 * bytes with the test under a mutex. Its condition variable is signalled at each change, which is
 * what the waiting calls rely on.
 */
#include "comm/testing/TcpPeers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testing_comm {
namespace {

sockaddr_in Address(const char* text, uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  inet_pton(AF_INET, text, &address.sin_addr);
  return address;
}

// Never negative, since poll takes a negative timeout as waiting for ever.
int Remaining(std::chrono::steady_clock::time_point end) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

// Binding to port 0 lets the kernel choose, and getsockname tells which number it took. The socket
// is closed again so that the caller can bind that number.
uint16_t FreeTcpPort() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in local = Address("127.0.0.1", 0);
  bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local);
  socklen_t length = sizeof local;
  getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
  close(fd);
  return ntohs(local.sin_port);
}

RawClient::RawClient(uint16_t port, const char* address) {
  m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const sockaddr_in target = Address(address, port);
  if (m_fd >= 0 && connect(m_fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
    close(m_fd);
    // The other methods take -1 as not connected, so a refused connection needs no further
    // handling.
    m_fd = -1;
  }
}

RawClient::~RawClient() {
  if (m_fd >= 0) close(m_fd);
}

bool RawClient::Send(const std::string& bytes) {
  size_t sent = 0;
  while (m_fd >= 0 && sent < bytes.size()) {
    // One send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
    // into an error return instead of a SIGPIPE that would end the test process.
    const ssize_t count = send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (count <= 0) return false;
    sent += static_cast<size_t>(count);
  }
  return m_fd >= 0;
}

std::string RawClient::ReceiveAtLeast(size_t count, std::chrono::milliseconds limit) {
  std::string bytes;
  const auto end = std::chrono::steady_clock::now() + limit;
  while (m_fd >= 0 && bytes.size() < count) {
    pollfd wait{m_fd, POLLIN, 0};
    // The limit covers the whole call, not each read: after 3 of 5 seconds, the next poll waits at
    // most 2.
    if (poll(&wait, 1, Remaining(end)) <= 0) break;
    char buffer[65536];
    const ssize_t got = recv(m_fd, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return bytes;
}

bool RawClient::ReceiveUntilClosed(std::string& bytes, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (m_fd >= 0) {
    pollfd wait{m_fd, POLLIN, 0};
    if (poll(&wait, 1, Remaining(end)) <= 0) return false;
    char buffer[65536];
    const ssize_t got = recv(m_fd, buffer, sizeof buffer, 0);
    // An orderly end (0) and an error such as a reset (-1) both count as closed.
    if (got <= 0) return true;
    bytes.append(buffer, static_cast<size_t>(got));
  }
  return false;
}

std::vector<std::string> RawClient::Segments(size_t count, std::chrono::milliseconds limit) {
  std::vector<std::string> segments;
  const auto end = std::chrono::steady_clock::now() + limit;
  while (m_fd >= 0 && segments.size() < count) {
    pollfd wait{m_fd, POLLIN, 0};
    if (poll(&wait, 1, Remaining(end)) <= 0) break;
    char buffer[65536];
    const ssize_t got = recv(m_fd, buffer, sizeof buffer, 0);
    if (got <= 0) break;
    // One entry per recv, which need not match one send: blocks sent in quick succession may
    // arrive merged.
    segments.emplace_back(buffer, static_cast<size_t>(got));
  }
  return segments;
}

uint16_t RawClient::LocalPort() const {
  sockaddr_in local{};
  socklen_t length = sizeof local;
  getsockname(m_fd, reinterpret_cast<sockaddr*>(&local), &length);
  return ntohs(local.sin_port);
}

void RawClient::Reset() {
  if (m_fd < 0) return;
  // Lingering switched on with zero seconds makes close drop unsent data and send a reset.
  const linger abort{1, 0};
  setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
  close(m_fd);
  m_fd = -1;
}

RawListener::RawListener(uint16_t port) {
  m_fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  // Lets a new listener bind the port while connections of an earlier one are still in TIME_WAIT.
  setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  const sockaddr_in local = Address("127.0.0.1", port);
  if (bind(m_fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0 || listen(m_fd, 16) != 0) {
    // The destructor doesn't run when a constructor throws, so the socket is closed here.
    close(m_fd);
    throw std::runtime_error("cannot listen on the test port");
  }
  m_thread = std::thread([this] { Run(); });
}

RawListener::~RawListener() {
  m_stop = true;
  // Joined before any close, as the thread polls and reads these descriptors. It sees the flag
  // after at most one 20 ms poll.
  m_thread.join();
  close(m_fd);
  for (const int fd : m_connections) close(fd);
}

void RawListener::Run() {
  while (!m_stop) {
    // Entry 0 is the listening socket, the rest a copy of the connections, so poll runs without
    // the lock. A connection accepted in this round is first read in the next.
    std::vector<pollfd> waits{{m_fd, POLLIN, 0}};
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      for (const int fd : m_connections) waits.push_back({fd, POLLIN, 0});
    }
    if (poll(waits.data(), waits.size(), 20) <= 0) continue;
    if (waits[0].revents & POLLIN) {
      const int fd = accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
      std::lock_guard<std::mutex> lock(m_mutex);
      if (fd >= 0) m_connections.push_back(fd);
      m_changed.notify_all();
    }
    for (size_t i = 1; i < waits.size(); ++i) {
      if (!(waits[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      // MSG_DONTWAIT keeps one connection from stalling the thread; EAGAIN just leaves it for the
      // next round.
      const ssize_t got = recv(waits[i].fd, buffer, sizeof buffer, MSG_DONTWAIT);
      std::lock_guard<std::mutex> lock(m_mutex);
      if (got > 0) {
        m_bytes.append(buffer, static_cast<size_t>(got));
      } else if (got == 0 || errno != EAGAIN) {
        // The peer has gone: its connection is let go.
        std::erase(m_connections, waits[i].fd);
        close(waits[i].fd);
      }
      m_changed.notify_all();
    }
  }
}

bool RawListener::WaitForConnections(size_t count, std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(m_mutex);
  // Counts connections open now: Run erases those that ended, so two accepted and one closed make
  // 1.
  return m_changed.wait_for(lock, limit, [&] { return m_connections.size() >= count; });
}

std::string RawListener::WaitForBytes(size_t count, std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_changed.wait_for(lock, limit, [&] { return m_bytes.size() >= count; });
  // The bytes of all connections since the start, never cleared: after "first", waiting for 4 more
  // takes a count of 9.
  return m_bytes;
}

bool RawListener::Send(const std::string& bytes) {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_connections.empty()) return false;
  // Sent under the lock, so Run can't close this descriptor meanwhile.
  return send(m_connections.back(), bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

}  // namespace testing_comm
