// Raw TCP peers of the stream-port tests on 127.0.0.1: a client that
// connects, sends and collects what it receives, and a listener that takes
// one connection at a time and records what arrives.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_comm {

// A TCP port number of 127.0.0.1 nothing listens on just now.
uint16_t FreeTcpPort();

class RawClient {
 public:
  // Connects at once; Connected tells whether it did.
  explicit RawClient(uint16_t port, const char* address = "127.0.0.1");
  ~RawClient();
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool Connected() const { return m_fd >= 0; }
  bool Send(const std::string& bytes);
  // Everything received until `count` bytes have come, the peer closes, or
  // the time passes.
  std::string ReceiveAtLeast(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Everything until the peer closes (or the time passes); true when it closed.
  bool ReceiveUntilClosed(std::string& bytes, std::chrono::milliseconds limit = std::chrono::seconds(5));
  // The segments read one by one, each as one recv gave it.
  std::vector<std::string> Segments(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5));
  uint16_t LocalPort() const;
  // Closes with a reset instead of an orderly end.
  void Reset();
  int Fd() const { return m_fd; }

 private:
  int m_fd = -1;
};

class RawListener {
 public:
  explicit RawListener(uint16_t port);
  ~RawListener();
  RawListener(const RawListener&) = delete;
  RawListener& operator=(const RawListener&) = delete;

  // Waits until `count` connections have been accepted.
  bool WaitForConnections(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Waits until the bytes received on all connections reach `count`.
  std::string WaitForBytes(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5));
  // Sends on the newest connection.
  bool Send(const std::string& bytes);

 private:
  void Run();

  int m_fd = -1;
  std::atomic<bool> m_stop{false};
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<int> m_connections;
  std::string m_bytes;
  std::thread m_thread;
};

}  // namespace testing_comm
