/*
 * Records what a bus member receives and lets a test wait for it. The bus calls back into a lambda
 * that appends to a list under a mutex, while the test polls that list through Await and Settle.
 * Settle sends a marker datagram to the member's own socket; markers are counted and not recorded,
 * so the count shows when everything queued earlier has been handled.
 */
#include "platform/sys/testing/MessageBusFixture.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "platform/sys/WindowMessageRegistry.h"

namespace platform {

namespace {
constexpr int kPollMs = 10;
// 500 polls of 10 ms make a wait of about 5 seconds at most.
constexpr int kGenerousPolls = 500;
constexpr const char kMarkerName[] = "TAVRIX_TEST_BUS_MARKER";

uint32_t Marker() {
  static const uint32_t marker = CWindowMessageRegistry::RegisterWindowMessage(kMarkerName);
  return marker;
}

// Sends the datagram to the one socket.
bool SendTo(const std::filesystem::path& socketPath, const std::string& datagram) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // A path that fills the whole array is refused, because the zeroed address must keep at least
  // one zero byte after it.
  if (socketPath.native().size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.native().size());
  const int fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool sent = sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<sockaddr*>(&address),
                           sizeof address) == static_cast<ssize_t>(datagram.size());
  close(fd);
  return sent;
}
}  // namespace

CRecordingBusMember::CRecordingBusMember()
    : m_bus([this](uint32_t message, uintptr_t wParam, intptr_t lParam) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (message == Marker()) {
          ++m_nMarkers;
        } else {
          m_messages.push_back({message, wParam, lParam});
        }
        return true;
      }) {}

size_t CRecordingBusMember::Size() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_messages.size();
}

std::vector<SWindowMessage> CRecordingBusMember::Await(size_t count) {
  // Size takes and drops the mutex on each poll, so the callback can append between polls.
  for (int i = 0; i < kGenerousPolls && Size() < count; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_messages;
}

std::vector<SWindowMessage> CRecordingBusMember::Settle() {
  // A datagram is in the receiver's queue once its send returns, so the
  // marker lands behind everything sent before.
  const intptr_t marker = ++m_nMarkersSent;
  Marker();  // registered, or the reader drops it
  if (SendTo(m_bus.GetSocketPath(), CWindowMessageBus::EncodeDatagram(kMarkerName, 0, marker))) {
    for (int i = 0; i < kGenerousPolls; ++i) {
      {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_nMarkers >= marker) return m_messages;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    }
  }
  // Reached when the send failed or the marker did not come in time; the caller gets whatever has
  // been recorded so far.
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_messages;
}

}  // namespace platform
