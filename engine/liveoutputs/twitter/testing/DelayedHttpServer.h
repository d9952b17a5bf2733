// A web server on 127.0.0.1 that answers each request with 200 and "{}"
// after a delay, one connection at a time; a delay under way ends when the
// server goes.
#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/liveoutputs/twitter/testing/LoopbackListener.h"

namespace twitter_testing {

class DelayedHttpServer {
 public:
  explicit DelayedHttpServer(std::chrono::milliseconds delay)
      : m_thread([this, delay] {
          for (;;) {
            const int peer = accept(m_listener.Socket(), nullptr, nullptr);
            if (peer < 0) return;
            char buffer[8192];
            (void)!recv(peer, buffer, sizeof buffer, 0);
            const auto until = std::chrono::steady_clock::now() + delay;
            while (!m_bStop && std::chrono::steady_clock::now() < until)
              std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
            (void)!send(peer, reply, sizeof reply - 1, MSG_NOSIGNAL);
            close(peer);
          }
        }) {}
  ~DelayedHttpServer() {
    m_bStop = true;
    m_listener.Close();
    m_thread.join();
  }
  DelayedHttpServer(const DelayedHttpServer&) = delete;
  DelayedHttpServer& operator=(const DelayedHttpServer&) = delete;

  uint16_t Port() const { return m_listener.Port(); }

 private:
  LoopbackListener m_listener;
  std::atomic<bool> m_bStop{false};
  std::thread m_thread;
};

}  // namespace twitter_testing
