/*
 * Gives tests real UDP partners on the loopback network. CapturePeer's thread appends datagrams to
 * a list under a mutex, and WaitFor and Received return copies of that list, so a caller never
 * shares memory with the thread. SendingPeer sends from a port the system picks, and
 * LoopbackResolver swaps the socket class's resolver for as long as it lives. Create a CapturePeer
 * before the traffic it should see, because its socket is bound in the constructor.
 */
#include "comm/testing/UdpPeers.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace testing_comm {
namespace {

int BoundSocket(const char* address, uint16_t port) {
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  // Must come before bind, which is where the option is consulted.
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_port = htons(port);
  inet_pton(AF_INET, address, &local.sin_addr);
  if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
    if (fd >= 0) close(fd);
    throw std::runtime_error(std::string("cannot bind a test peer on ") + address);
  }
  return fd;
}

}  // namespace

uint16_t FreeUdpPort() {
  // Port 0 lets the system choose, and getsockname then reads the choice back. The number is not
  // reserved once the socket is closed.
  const int fd = BoundSocket("0.0.0.0", 0);
  sockaddr_in local{};
  socklen_t length = sizeof local;
  getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
  close(fd);
  return ntohs(local.sin_port);
}

CapturePeer::CapturePeer(uint16_t port, const char* address) : m_fd(BoundSocket(address, port)) {
  const int on = 1;
  // Asks the kernel to attach its receive time to each datagram; Run finds it in the control data.
  setsockopt(m_fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
  // Started last, since Run uses the descriptor straight away.
  m_thread = std::thread([this] { Run(); });
}

CapturePeer::~CapturePeer() {
  // The order matters: the thread must have ended before its descriptor is closed. Run notices the
  // flag within about 20 ms, its poll timeout.
  m_stop = true;
  m_thread.join();
  close(m_fd);
}

void CapturePeer::Run() {
  // Larger than any UDP payload, so no datagram is truncated.
  std::vector<char> buffer(70000);
  while (!m_stop) {
    pollfd descriptor{m_fd, POLLIN, 0};
    if (poll(&descriptor, 1, 20) <= 0) continue;
    sockaddr_in sender{};
    iovec data{buffer.data(), buffer.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
    msghdr header{};
    header.msg_name = &sender;
    header.msg_namelen = sizeof sender;
    header.msg_iov = &data;
    header.msg_iovlen = 1;
    header.msg_control = control;
    header.msg_controllen = sizeof control;
    // Readiness from poll does not guarantee a datagram; a blocking read could hang the thread and
    // with it the destructor's join. A count of 0 is an empty datagram and is recorded.
    const ssize_t count = recvmsg(m_fd, &header, MSG_DONTWAIT);
    if (count < 0) continue;
    // Stands in when no kernel timestamp came along.
    auto received = std::chrono::system_clock::now();
    for (cmsghdr* part = CMSG_FIRSTHDR(&header); part; part = CMSG_NXTHDR(&header, part)) {
      if (part->cmsg_level == SOL_SOCKET && part->cmsg_type == SCM_TIMESTAMPNS) {
        timespec stamp{};
        std::memcpy(&stamp, CMSG_DATA(part), sizeof stamp);
        received = std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec)));
      }
    }
    char source[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &sender.sin_addr, source, sizeof source);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_datagrams.push_back({std::string(buffer.data(), static_cast<size_t>(count)), source,
                           std::chrono::steady_clock::now(), received});
    m_arrived.notify_all();
  }
}

std::vector<Datagram> CapturePeer::WaitFor(size_t count, std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(m_mutex);
  // A timeout is not reported: the caller gets what has arrived and must check the size.
  m_arrived.wait_for(lock, limit, [&] { return m_datagrams.size() >= count; });
  return m_datagrams;
}

std::vector<Datagram> CapturePeer::Received() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_datagrams;
}

SendingPeer::SendingPeer(uint16_t port, const char* from) : m_fd(BoundSocket(from, 0)) {
  m_target.sin_family = AF_INET;
  m_target.sin_port = htons(port);
  inet_pton(AF_INET, "127.0.0.1", &m_target.sin_addr);
}

SendingPeer::~SendingPeer() { close(m_fd); }

bool SendingPeer::Send(const std::string& bytes) {
  return sendto(m_fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&m_target),
                sizeof m_target) == static_cast<ssize_t>(bytes.size());
}

LoopbackResolver::LoopbackResolver() {
  CVxCommResolver resolver;
  resolver.m_byName = [](const std::string& name, uint32_t& address) {
    if (name != "localhost") return false;
    // The constant is in host byte order, 0x7F000001.
    address = INADDR_LOOPBACK;
    return true;
  };
  resolver.m_byAddress = [](uint32_t address, std::string& name) {
    if (address != INADDR_LOOPBACK) return false;
    name = "localhost";
    return true;
  };
  m_previous = CVxCommBlockingSocket::SetResolver(resolver);
}

// Nested objects must end in reverse order of creation, or an outdated resolver is put back.
LoopbackResolver::~LoopbackResolver() { CVxCommBlockingSocket::SetResolver(m_previous); }

}  // namespace testing_comm
