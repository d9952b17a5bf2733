// One destination of an HTTP port: a thread that posts each block handed to
// it (thread message 1144: wParam the length, lParam the block) to
// "http://<host>/QLComm/WriteHttp" at the port number, on one libcurl
// handle that keeps its connection. A block gets up to 4 attempts; a
// failed one (no reply, or a status outside 200-299) drops the connection.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "comm/http/HttpPortIO.h"
#include "platform/sys/Handle.h"

class CVxCommHttpPortIO::CWriteHttpThread {
 public:
  static constexpr uint32_t kWriteMessage = 0x0400 + 120;
  static constexpr int kAttempts = 4;
  static constexpr long kConnectTimeoutMs = 5000;
  static constexpr long kRequestTimeoutMs = 10000;

  // Starts the thread; `dropped` counts the blocks given up on.
  CWriteHttpThread(const std::string& host, uint16_t portNumber, IVxCommStreamPort* port,
                   std::atomic<uint64_t>& dropped);
  // Abandons a transfer under way (within 100 ms) and waits for the thread.
  ~CWriteHttpThread();
  CWriteHttpThread(const CWriteHttpThread&) = delete;
  CWriteHttpThread& operator=(const CWriteHttpThread&) = delete;

  // Queues a copy of the block; false when it could not be.
  bool Post(const char* bytes, int length);

 private:
  class CTransfer;
  uint32_t Run();
  // Sends what is posted until the writer is deleted.
  void Serve();

  std::string m_sHost;
  uint16_t m_nPortNumber;
  IVxCommStreamPort* m_pPort;
  std::atomic<uint64_t>& m_nDropped;
  std::atomic<bool> m_bStop{false};
  platform::Handle m_hStop;
  platform::Handle m_hReady;
  platform::Handle m_hThread;
  std::atomic<uint32_t> m_nThreadId{0};
  // The running transfer's multi handle, which the destructor wakes.
  std::mutex m_multiLock;
  void* m_pMulti = nullptr;
};
