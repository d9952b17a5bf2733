#include "platform/sys/testing/MessageBusFixture.h"

#include <chrono>
#include <thread>

namespace platform {

namespace {
constexpr int kPollMs = 10;
constexpr int kGenerousPolls = 500;
constexpr int kSettleMs = 100;
}  // namespace

CRecordingBusMember::CRecordingBusMember()
    : m_bus([this](uint32_t message, uintptr_t wParam, intptr_t lParam) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.push_back({message, wParam, lParam});
        return true;
      }) {}

size_t CRecordingBusMember::Size() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_messages.size();
}

std::vector<SWindowMessage> CRecordingBusMember::Await(size_t count) {
  for (int i = 0; i < kGenerousPolls && Size() < count; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_messages;
}

std::vector<SWindowMessage> CRecordingBusMember::Settle() {
  std::this_thread::sleep_for(std::chrono::milliseconds(kSettleMs));
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_messages;
}

}  // namespace platform
