// A stand-in for the port a stream channel serves: settings the test sets,
// and every delivered and sent block with its source text.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "comm/socket/StreamPort.h"

namespace testing_comm {

struct StreamBlock {
  std::string m_bytes;
  std::string m_source;  // "(null)" when none was given
};

class RecordingStreamPort : public IVxCommStreamPort {
 public:
  RecordingStreamPort(int port, int enableTx, int enableRx, std::string list)
      : m_nPort(port), m_bTx(enableTx), m_bRx(enableRx), m_sList(std::move(list)) {}

  int GetPort() const override { return m_nPort; }
  int GetEnableTx() const override { return m_bTx; }
  int GetEnableRx() const override { return m_bRx; }
  std::string GetOutputAddrList() const override { return m_sList; }
  int DeliverStreamData(const char* bytes, int length, const char* source) override {
    return Record(m_received, bytes, length, source);
  }
  int ShowTx(const char* bytes, int length, const char* source) override {
    return Record(m_sent, bytes, length, source);
  }

  // Waits until the received bytes (or sent blocks) reach the count.
  std::vector<StreamBlock> WaitForReceivedBytes(size_t bytes, std::chrono::milliseconds limit = std::chrono::seconds(5));
  std::vector<StreamBlock> WaitForSent(size_t blocks, std::chrono::milliseconds limit = std::chrono::seconds(5));
  std::vector<StreamBlock> Received();
  std::vector<StreamBlock> Sent();
  static std::string Joined(const std::vector<StreamBlock>& blocks);

 private:
  int Record(std::vector<StreamBlock>& list, const char* bytes, int length, const char* source);

  int m_nPort;
  int m_bTx;
  int m_bRx;
  std::string m_sList;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<StreamBlock> m_received;
  std::vector<StreamBlock> m_sent;
};

}  // namespace testing_comm
