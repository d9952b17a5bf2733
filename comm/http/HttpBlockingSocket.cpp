/*
 * Buffers received bytes in a ring and takes lines or exact byte counts out of it, so that bytes
 * beyond one request stay for the next call. Both receiving calls first look in the ring and
 * receive more only while it lacks what they need. The read and write positions wrap at the ring's
 * end, and a separate unread count tells a full ring from an empty one, where the two positions
 * are equal.
 */
#include "comm/http/HttpBlockingSocket.h"

#include <algorithm>
#include <cstring>

#include "platform/text/Text.h"

const platform::CRuntimeClass CVxCommHttpBlockingSocket::s_runtimeClass(
    "CVxCommHttpBlockingSocket", platform::kNoSchema, &CVxCommBlockingSocket::s_runtimeClass, nullptr);

// Has to run before any receive: with an empty ring FreeSpace is 0, which ReceiveLine would take
// for a line that is too long.
void CVxCommHttpBlockingSocket::CreateBuffers() {
  if (!m_ring.empty()) return;
  m_receive.resize(kReceiveBytes);
  m_ring.resize(kRingCapacity);
}

bool CVxCommHttpBlockingSocket::Append(const char* bytes, size_t count) {
  if (count > FreeSpace()) return false;
  if (count == 0) return true;
  // A block that crosses the ring's end is copied in two parts. Writing 10 bytes at position
  // 262140 puts 4 at the end and 6 at the front, and m_nWrite becomes 6.
  const size_t first = std::min(count, m_ring.size() - m_nWrite);
  std::memcpy(m_ring.data() + m_nWrite, bytes, first);
  std::memcpy(m_ring.data(), bytes + first, count - first);
  m_nWrite = (m_nWrite + count) % m_ring.size();
  m_nUnread += count;
  return true;
}

bool CVxCommHttpBlockingSocket::Take(char* buffer, size_t count) {
  if (count > m_nUnread) return false;
  if (count == 0) return true;
  const size_t first = std::min(count, m_ring.size() - m_nRead);
  std::memcpy(buffer, m_ring.data() + m_nRead, first);
  std::memcpy(buffer + first, m_ring.data(), count - first);
  m_nRead = (m_nRead + count) % m_ring.size();
  m_nUnread -= count;
  return true;
}

bool CVxCommHttpBlockingSocket::FindLine(std::string& text) {
  for (size_t i = 0; i < m_nUnread; ++i) {
    if (m_ring[(m_nRead + i) % m_ring.size()] == '\n') {
      // The line feed counts, hence i + 1. A line feed without a carriage return ends a line too.
      text.resize(i + 1);
      return Take(text.data(), i + 1);
    }
  }
  return false;
}

int CVxCommHttpBlockingSocket::ReceiveIntoRing(int timeoutMs) {
  // Never more than the ring has room for, so nothing received is lost.
  const int room = static_cast<int>(std::min<size_t>(m_receive.size(), FreeSpace()));
  const int count = Receive(m_receive.data(), room, timeoutMs / kReceiveTries);
  if (count > 0) Append(m_receive.data(), static_cast<size_t>(count));
  return count;
}

int CVxCommHttpBlockingSocket::ReceiveLine(std::string& text, int timeoutMs, size_t maxLine) {
  m_bLineTooLong = false;
  try {
    CreateBuffers();
    int failures = 0;
    for (;;) {
      // Looks for a line before testing for space, so a line that exactly fills the ring is still
      // delivered. One longer than maxLine has already left the ring when 0 is returned.
      if (FindLine(text)) {
        if (text.size() <= maxLine) return 1;
        m_bLineTooLong = true;
        return 0;
      }
      // With maxLine bytes waiting and no line feed among them, the line would need at least one
      // more. These bytes stay in the ring.
      if (m_nUnread >= maxLine || FreeSpace() == 0) {
        m_bLineTooLong = true;
        return 0;
      }
      if (failures >= kReceiveTries) return 0;
      if (ReceiveIntoRing(timeoutMs) == 0) ++failures;
    }
  } catch (const CVxCommBlockSockException&) {
    return 0;
  }
}

int CVxCommHttpBlockingSocket::ReceiveExact(char* buffer, int count, int timeoutMs) {
  // More than the ring holds could never be gathered. Within that limit, a ring still short of
  // count bytes has free space, so the next receive has room.
  if (count < 0 || static_cast<size_t>(count) > kRingCapacity) return 0;
  try {
    CreateBuffers();
    int emptyTries = 0;
    for (;;) {
      if (m_nUnread >= static_cast<size_t>(count)) return Take(buffer, static_cast<size_t>(count)) ? 1 : 0;
      if (emptyTries >= kReceiveTries) return 0;
      // Only a receive that brought nothing counts, so a body of the ring's
      // size arriving in many pieces is still taken whole.
      if (ReceiveIntoRing(timeoutMs) == 0) ++emptyTries;
    }
  } catch (const CVxCommBlockSockException&) {
    return 0;
  }
}

int CVxCommHttpBlockingSocket::PostRequest(const char* path, const char* body, int length, int timeoutMs,
                                           const char* host) {
  try {
    const std::string hostText = host ? host : "";
    const std::string hostLine = host ? "Host: " + hostText + "\r\n" : "";
    const std::string head = platform::Format(
        "POST %s%s HTTP/1.0\r\nUser-Agent: CVxCommHttpBlockingSocket\r\n%sContent-Length: %d\r\nPragma: "
        "No-Cache\r\n\r\n",
        hostText.c_str(), path ? path : "", hostLine.c_str(), length);
    const int headLength = static_cast<int>(head.size());
    // A short write counts as a failure, since the peer would wait for the rest of the announced
    // length.
    if (Write(head.data(), headLength, timeoutMs) != headLength) return -1;
    if (length > 0 && Write(body, length, timeoutMs) != length) return -1;
    return 1;
  } catch (...) {
    return -1;
  }
}
