// The end of a wait given in milliseconds; INFINITE never ends.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

namespace platform {

inline constexpr uint32_t INFINITE = 0xFFFFFFFF;

class Deadline {
 public:
  explicit Deadline(uint32_t timeoutMs) : m_timeoutMs(timeoutMs) { Restart(); }

  // Counts the time-out again from now.
  void Restart() {
    if (!Endless()) m_end = Clock::now() + std::chrono::milliseconds(m_timeoutMs);
  }
  bool Expired() const { return !Endless() && Clock::now() >= m_end; }
  // Time left; none for an endless wait.
  std::optional<std::chrono::nanoseconds> Remaining() const {
    if (Endless()) return std::nullopt;
    return std::max(std::chrono::nanoseconds(0), m_end - Clock::now());
  }
  // Milliseconds left, rounded up; INFINITE for an endless wait.
  uint32_t RemainingMs() const {
    const auto left = Remaining();
    if (!left) return INFINITE;
    return static_cast<uint32_t>(std::chrono::ceil<std::chrono::milliseconds>(*left).count());
  }

 private:
  using Clock = std::chrono::steady_clock;
  bool Endless() const { return m_timeoutMs == INFINITE; }

  uint32_t m_timeoutMs;
  Clock::time_point m_end{};
};

}  // namespace platform
