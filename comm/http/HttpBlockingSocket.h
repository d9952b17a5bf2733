// The HTTP server's connection socket: a ring of received bytes from which
// request lines and bodies are taken, and a request sender. An append that
// would overwrite unread bytes is refused, so lines and bodies up to the
// ring's capacity are delivered whole.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "comm/socket/BlockingSocket.h"

class CVxCommHttpBlockingSocket : public CVxCommBlockingSocket {
 public:
  static const platform::CRuntimeClass s_runtimeClass;
  const platform::CRuntimeClass* GetRuntimeClass() const override { return &s_runtimeClass; }

  static constexpr size_t kRingCapacity = 262144;
  static constexpr int kReceiveBytes = 65536;
  // Receives tried (each with a fifth of the time-out) before giving up.
  static constexpr int kReceiveTries = 5;

  CVxCommHttpBlockingSocket() : CVxCommBlockingSocket(AF_INET) {}

  // 1 with the next line, its CR LF kept; 0 on a time-out, after five
  // receives that found the connection closed, or when the line would be
  // longer than maxLine (LineTooLong tells that case).
  int ReceiveLine(std::string& text, int timeoutMs, size_t maxLine = kRingCapacity);
  bool LineTooLong() const { return m_bLineTooLong; }
  // True while received bytes wait in the ring (a request sent right
  // after another).
  bool HasBufferedBytes() const { return m_nUnread > 0; }
  // 1 when exactly count bytes were delivered (at once for 0).
  int ReceiveExact(char* buffer, int count, int timeoutMs);
  // 1 once the head and the body are written, -1 on failure.
  int PostRequest(const char* path, const char* body, int length, int timeoutMs, const char* host);

 private:
  void CreateBuffers();
  size_t FreeSpace() const { return m_ring.size() - m_nUnread; }
  bool Append(const char* bytes, size_t count);
  bool Take(char* buffer, size_t count);
  // Takes a whole line when the unread bytes hold one.
  bool FindLine(std::string& text);
  // One receive into the ring with a fifth of the time-out; the count.
  int ReceiveIntoRing(int timeoutMs);

  std::vector<char> m_receive;
  std::vector<char> m_ring;
  size_t m_nRead = 0;
  size_t m_nWrite = 0;
  size_t m_nUnread = 0;
  bool m_bLineTooLong = false;
};
