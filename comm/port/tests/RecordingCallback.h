// A port callback for the tests: keeps every block it receives and when it came.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "comm/port/CommPortCallback.h"

namespace testing_port {

class RecordingCallback : public IVxCommPortCallback {
 public:
  using Clock = std::chrono::steady_clock;

  void OnReceiveData(const char* bytes, int length) override {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_blocks.emplace_back(bytes, static_cast<size_t>(length));
    m_times.push_back(Clock::now());
    m_arrived.notify_all();
  }
  // The blocks once there are `count` of them, or when the limit has passed.
  std::vector<std::string> WaitFor(size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_arrived.wait_for(lock, limit, [&] { return m_blocks.size() >= count; });
    return m_blocks;
  }
  std::vector<std::string> Get() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_blocks;
  }
  size_t Count() { return Get().size(); }
  size_t Bytes() {
    size_t total = 0;
    for (const std::string& block : Get()) total += block.size();
    return total;
  }
  std::vector<Clock::time_point> Times() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_times;
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_arrived;
  std::vector<std::string> m_blocks;
  std::vector<Clock::time_point> m_times;
};

}  // namespace testing_port
