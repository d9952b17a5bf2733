// The channel of an HTTP port: every written block is posted to each
// destination of the output address list (one sender thread each, keeping
// its connection), and a server on the port number hands every POST body
// to the port.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "comm/http/HttpPortServer.h"
#include "comm/socket/StreamPort.h"

class CVxCommHttpPortIO : public IVxCommStreamIO {
 public:
  class CWriteHttpThread;

  CVxCommHttpPortIO();
  ~CVxCommHttpPortIO() override;
  CVxCommHttpPortIO(const CVxCommHttpPortIO&) = delete;
  CVxCommHttpPortIO& operator=(const CVxCommHttpPortIO&) = delete;

  int Open(IVxCommStreamPort* port) override;
  void Close() override;
  // A copy of the block to every sender; nothing for an empty block.
  int Write(const char* bytes, int length) override;
  SVxCommStreamDrops GetDrops() const override;

  // A received body to the port (an empty one is not), unless Close has
  // cleared the link; a delivery and Close exclude each other.
  void Deliver(const char* bytes, int length);
  CVxCommHttpPortServer& GetServer() { return m_server; }

 private:
  std::recursive_mutex m_lock;
  int m_bOpen = 0;
  IVxCommStreamPort* m_pPort = nullptr;
  std::mutex m_deliveryLock;
  IVxCommStreamPort* m_pReceiver = nullptr;
  CVxCommHttpPortServer m_server;
  std::vector<std::unique_ptr<CWriteHttpThread>> m_writers;
  std::atomic<uint64_t> m_nDropped{0};
};
