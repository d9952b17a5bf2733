/*
 * Collects received and sent blocks in two lists under one mutex, and wakes waiting tests at each
 * new block so that they count again.
 */
#include "comm/testing/RecordingStreamPort.h"

namespace testing_comm {

int RecordingStreamPort::Record(std::vector<StreamBlock>& list, const char* bytes, int length, const char* source) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Copies the bytes by length, so zero bytes survive and the caller's buffer may be reused.
  list.push_back({std::string(bytes, static_cast<size_t>(length)), source ? source : "(null)"});
  m_changed.notify_all();
  return 1;
}

std::string RecordingStreamPort::Joined(const std::vector<StreamBlock>& blocks) {
  std::string bytes;
  for (const StreamBlock& block : blocks) bytes += block.m_bytes;
  return bytes;
}

std::vector<StreamBlock> RecordingStreamPort::WaitForReceivedBytes(size_t bytes, std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_changed.wait_for(lock, limit, [&] { return Joined(m_received).size() >= bytes; });
  // A copy of the whole list, returned on timeout too: a caller sees a missed count only from the
  // contents.
  return m_received;
}

std::vector<StreamBlock> RecordingStreamPort::WaitForSent(size_t blocks, std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(m_mutex);
  m_changed.wait_for(lock, limit, [&] { return m_sent.size() >= blocks; });
  return m_sent;
}

std::vector<StreamBlock> RecordingStreamPort::Received() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_received;
}

std::vector<StreamBlock> RecordingStreamPort::Sent() {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_sent;
}

}  // namespace testing_comm
