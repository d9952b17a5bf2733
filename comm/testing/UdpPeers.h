// Loopback peers of the port tests: a capture peer bound on 127.0.0.2:N
// (with address re-use, beside a port bound on N) that records every
// datagram on a thread of its own, a sending peer aimed at 127.0.0.1:N, and
// a free port number N found at run time.
#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "comm/socket/BlockingSocket.h"

namespace testing_comm {

// A UDP port number nothing is bound to just now.
uint16_t FreeUdpPort();

struct Datagram {
  std::string m_bytes;
  std::string m_source;
  // When the peer read it, and when the system received it (the peer may
  // read several at once when it is held up).
  std::chrono::steady_clock::time_point m_arrived;
  std::chrono::system_clock::time_point m_received;
};

class CapturePeer {
 public:
  explicit CapturePeer(uint16_t port, const char* address = "127.0.0.2");
  ~CapturePeer();
  CapturePeer(const CapturePeer&) = delete;
  CapturePeer& operator=(const CapturePeer&) = delete;

  // Waits until `count` datagrams have come (or the time passes) and gives all.
  std::vector<Datagram> WaitFor(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5));
  // What came without waiting.
  std::vector<Datagram> Received();

 private:
  void Run();

  int m_fd = -1;
  std::atomic<bool> m_stop{false};
  std::mutex m_mutex;
  std::condition_variable m_arrived;
  std::vector<Datagram> m_datagrams;
  std::thread m_thread;
};

class SendingPeer {
 public:
  explicit SendingPeer(uint16_t port, const char* from = "127.0.0.2");
  ~SendingPeer();
  SendingPeer(const SendingPeer&) = delete;
  SendingPeer& operator=(const SendingPeer&) = delete;

  bool Send(const std::string& bytes);

 private:
  int m_fd = -1;
  sockaddr_in m_target{};
};

// Resolves "localhost" to 127.0.0.1 and refuses every other name, for the
// life of the object.
class LoopbackResolver {
 public:
  LoopbackResolver();
  ~LoopbackResolver();
  LoopbackResolver(const LoopbackResolver&) = delete;
  LoopbackResolver& operator=(const LoopbackResolver&) = delete;

 private:
  CVxCommResolver m_previous;
};

}  // namespace testing_comm
